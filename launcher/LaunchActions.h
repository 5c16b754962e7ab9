// The launcher's actions that start no installer: browsing the disc and
// opening the registration document; and the error an installer launch raises.
// Installers are started by TMainForm::LaunchFromCD.
#pragma once

#include "os/OsServices.h"
#include "texts/LaunchTexts.h"

namespace launcher {

// Opens the disc's whole drive in the file explorer, maximised; when there is
// no explorer program, in a file manager instead. Throws os::NoProgramError
// when there is none of them.
void BrowseCD(os::OsServices& os, const texts::LaunchTexts& texts);

// Opens "Register.HTM" beside the launcher, maximised, on behalf of `owner`;
// when no program is associated with it, "Register.TXT" instead. Throws
// os::NoProgramError when no program is associated with that either.
void OpenRegistration(os::OsServices& os, const texts::LaunchTexts& texts, os::OwnerWindow owner);

// Throws os::EInOutError for a disc folder that could not be entered or a
// program of it that could not be started, adding why in a sentence of its own
// where the user can act on the reason; os::NoProgramError, without a number,
// for a Windows program that nothing here can run.
[[noreturn]] void RaiseInOutError(const os::SystemError& error, const texts::LaunchTexts& texts);

}  // namespace launcher
