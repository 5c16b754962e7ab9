// TZarnexForm: the Zarnex middleware edition's window, whose product and
// registration hot spots do nothing.
#pragma once

#include "launcher/InstMain.h"

namespace launcher {

class TZarnexForm : public TMainForm {
 public:
  using TMainForm::TMainForm;

  // This edition carries neither the product's installer nor its
  // registration: these replace the base window's handlers with nothing.
  void OrvaneInstallClick(ui::TObject* /*Sender*/) {}
  void OnlineRegClick(ui::TObject* /*Sender*/) {}
};

}  // namespace launcher
