// TENTForm: the enterprise suite's window, the one this build shows by default.
#pragma once

#include "launcher/PROMain.h"

namespace launcher {

class TENTForm : public TPROForm {
 public:
  using TPROForm::TPROForm;
};

}  // namespace launcher
