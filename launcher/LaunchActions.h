// The launcher's actions that start no installer: browsing the disc and
// opening the registration document. Installers are started by
// TMainForm::LaunchFromCD.
#pragma once

#include "os/OsServices.h"

namespace launcher {

// Opens the disc's whole drive in the file explorer, maximised; when there is
// no explorer program, in a file manager instead.
void BrowseCD(os::OsServices& os);

// Opens "Register.HTM" beside the launcher, maximised, on behalf of `owner`;
// when no program is associated with it, "Register.TXT" instead.
void OpenRegistration(os::OsServices& os, os::OwnerWindow owner);

}  // namespace launcher
