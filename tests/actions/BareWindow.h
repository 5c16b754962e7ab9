// A launcher window made bare, with no description and no application, over
// the services given: enough for its click handlers, which act on the system
// and touch none of its controls.
#pragma once

#include "launcher/PROMain.h"
#include "launcher/WindowClasses.h"
#include "os/OsServices.h"
#include "texts/LaunchTexts.h"

namespace launcher::testing {

// The Professional window's class declares every click handler there is.
class BareWindow {
 public:
  explicit BareWindow(os::OsServices& os)
      : classes_({os, texts_}), window_(nullptr, {os, texts_}, classes_.Named("TPROForm")) {}

  TPROForm& operator*() { return window_; }
  TPROForm* operator->() { return &window_; }

 private:
  const texts::LaunchTexts texts_;
  const WindowClasses classes_;
  TPROForm window_;
};

}  // namespace launcher::testing
