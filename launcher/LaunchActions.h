// What the launcher does when a hot spot is clicked: start an installer from a
// folder of the disc, browse the disc, open the registration document. The
// window handlers only call these.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/OsServices.h"

namespace launcher {

// Enters `cdFolder` (below the launcher's folder, levels separated by "\")
// and starts `programFile` there, without waiting. The folder stays the
// current directory afterwards. Throws os::EInOutError, having started
// nothing and kept the current directory, when the folder cannot be entered.
// A program that then fails to start is not reported.
void LaunchFromCD(os::OsServices& os, std::string_view cdFolder, std::string_view programFile,
                  const std::optional<std::vector<std::string>>& commandLine = std::nullopt);

// The installers of the disc.
void OrvaneInstallClick(os::OsServices& os);
void TrovelInstallClick(os::OsServices& os);
void NTFerroxClick(os::OsServices& os);
void LocalFerroxClick(os::OsServices& os);
void RDBugInstallClick(os::OsServices& os);
void ISXInstallClick(os::OsServices& os);

// Opens the disc's whole drive in the file explorer, maximised; when there is
// no explorer program, in a file manager instead.
void BrowseCDClick(os::OsServices& os);

// Opens "Register.HTM" beside the launcher, maximised, on behalf of `owner`;
// when no program is associated with it, "Register.TXT" instead.
void OnlineRegClick(os::OsServices& os, os::OwnerWindow owner);

}  // namespace launcher
