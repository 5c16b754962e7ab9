// An error that ends start-up: one line on stderr and, when a display is
// open, the application error box, before the program exits with status 1.
#pragma once

#include <exception>

#include "texts/LaunchTexts.h"
#include "ui/display/Backend.h"

namespace launcher {

// Reports `error` in a box captioned in the language of `texts`; `backend` is
// null when no display could be opened. Returns the exit status.
int ReportStartupError(const std::exception& error, ui::Backend* backend, const texts::LaunchTexts& texts);

}  // namespace launcher
