// The words the user reads for a failure that no action explains itself: the
// launcher's own location, the display, a system error known only by its code.
// The services below the launcher report these as values, in no language.
#pragma once

#include <exception>
#include <string>

#include "os/SystemError.h"
#include "texts/LaunchTexts.h"

namespace launcher {

std::string SystemFailureText(const os::SystemError& error, const texts::LaunchTexts& texts);

// SystemFailureText for a system failure or an unreachable display, the
// error's own message for anything else (which already speaks the user's
// language: the actions' errors are worded from the catalogue).
std::string FailureMessage(const std::exception& error, const texts::LaunchTexts& texts);

}  // namespace launcher
