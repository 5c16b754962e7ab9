// A launcher window made bare, with no description and no application, over
// the services given: enough for its click handlers, which act on the system
// and touch none of its controls.
#pragma once

#include "launcher/PROMain.h"
#include "os/OsServices.h"
#include "texts/LaunchTexts.h"

namespace launcher::testing {

// The Professional window's class declares every click handler there is.
class BareWindow {
 public:
  explicit BareWindow(os::OsServices& os) : window_(nullptr, {os, texts_}, TPROForm::Class) {}

  TPROForm& operator*() { return window_; }
  TPROForm* operator->() { return &window_; }

 private:
  const texts::LaunchTexts texts_;
  TPROForm window_;
};

}  // namespace launcher::testing
