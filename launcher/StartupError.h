// An error that ends start-up: one line on stderr and, when a display is
// open, the application error box, before the program exits with status 1.
#pragma once

#include <exception>

#include "ui/display/Backend.h"

namespace launcher {

// The caption of the box that reports an error escaping start-up.
inline constexpr const char* kApplicationErrorCaption = "Erreur d'application";

// Reports `error`; `backend` is null when no display could be opened.
// Returns the exit status.
int ReportStartupError(const std::exception& error, ui::Backend* backend);

}  // namespace launcher
