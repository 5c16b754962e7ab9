// TSTDForm: the Standard edition's window.
#pragma once

#include "launcher/InstMain.h"

namespace launcher {

class TSTDForm : public TMainForm {
 public:
  static const ui::TFormClass Class;
  using TMainForm::TMainForm;

  void FormCreate(ui::TObject* Sender);
};

}  // namespace launcher
