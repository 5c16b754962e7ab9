// TZarnexForm: the Zarnex middleware edition's window, whose product and
// registration hot spots do nothing.
#pragma once

#include "launcher/InstMain.h"

namespace launcher {

class TZarnexForm : public TMainForm {
 public:
  static const WindowClass Class;
  using TMainForm::TMainForm;

  // Replace the base window's handlers of the same names.
  void OrvaneInstallClick(ui::TObject* Sender);
  void OnlineRegClick(ui::TObject* Sender);
};

}  // namespace launcher
