// TSTDForm: the Standard edition's window.
#pragma once

#include "launcher/InstMain.h"

namespace launcher {

class TSTDForm : public TMainForm {
 public:
  static const WindowClass Class;
  using TMainForm::TMainForm;
};

}  // namespace launcher
