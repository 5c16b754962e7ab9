// TENTForm: the enterprise suite's window, the one this build shows by default.
#pragma once

#include "launcher/PROMain.h"

namespace launcher {

class TENTForm : public TPROForm {
 public:
  static const ui::TFormClass Class;
  using TPROForm::TPROForm;

  void FormCreate(ui::TObject* Sender);
};

}  // namespace launcher
