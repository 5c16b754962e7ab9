// TSTDForm: the Standard edition's window.
#pragma once

#include "launcher/InstMain.h"

namespace launcher {

class TSTDForm : public TMainForm {
 public:
  using TMainForm::TMainForm;
};

}  // namespace launcher
