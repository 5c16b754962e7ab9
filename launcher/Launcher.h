// Launcher: everything one run of the launcher holds, on the back-end and the
// system it is given: its texts, its window classes, its class registry and
// the application.
#pragma once

#include <string_view>

#include "launcher/Editions.h"
#include "launcher/WindowClasses.h"
#include "os/OsServices.h"
#include "texts/LaunchTexts.h"
#include "ui/Application.h"
#include "ui/descriptions/ClassRegistry.h"
#include "ui/display/Backend.h"

namespace launcher {

class Launcher {
 public:
  // `backend` and `os` must outlive the launcher. The windows and their
  // descriptions speak `texts`, by default the default language.
  Launcher(ui::Backend& backend, os::OsServices& os, std::string_view programPath,
           texts::LaunchTexts texts = {});

  // Creates the edition's main window and the picture holder (StartLauncher)
  // and returns the main window, not yet shown.
  ui::TForm& Start(TBuildEdition edition);

  ui::TApplication& App() { return app_; }

 private:
  texts::LaunchTexts texts_;
  WindowClasses windows_;
  ui::descriptions::ClassRegistry classes_;  // points at the records of windows_
  ui::TApplication app_;  // last: its windows use the members above until they go
};

}  // namespace launcher
