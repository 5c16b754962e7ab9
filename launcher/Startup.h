// Start-up: the window of the build's edition, the picture holder, the
// background, then the event loop until the main window is closed.
#pragma once

#include <string_view>

#include "launcher/Editions.h"
#include "launcher/WindowClasses.h"
#include "os/OsServices.h"
#include "texts/LaunchTexts.h"
#include "ui/Application.h"
#include "ui/display/Backend.h"

namespace launcher {

// Creates the main window of `edition` and the picture holder in `app`, of
// their classes in `windows`, and gives the main window its background.
// Returns the main window.
ui::TForm& StartLauncher(ui::TApplication& app, const WindowClasses& windows, TBuildEdition edition);

// The whole run of `edition`'s launcher on `backend`, acting through `os` and
// speaking `texts`: returns the exit status once the main window has been
// closed and everything is freed.
int RunLauncher(ui::Backend& backend, os::OsServices& os, std::string_view programPath,
                TBuildEdition edition, const texts::LaunchTexts& texts);

}  // namespace launcher
