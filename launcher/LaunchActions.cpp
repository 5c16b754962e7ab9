// Browsing and registration. Every path comes from the launcher's own location
// at the moment of the click; results are examined only for the two fall-backs.
#include "launcher/LaunchActions.h"

#include <array>

#include "os/LauncherLocation.h"

namespace launcher {

namespace {

// The file explorer and, when it is missing, the file managers tried in turn.
// On POSIX desktops the explorer is the desktop's opener, which shows a folder
// in the user's own file manager.
constexpr std::string_view kWindowsExplorer = "Explorer";
constexpr std::string_view kWindowsFileManager = "Winfile";
constexpr std::string_view kPosixExplorer = "xdg-open";
constexpr std::array<std::string_view, 6> kPosixFileManagers{"pcmanfm", "thunar", "nautilus",
                                                             "dolphin", "caja",   "nemo"};

std::vector<std::vector<std::string>> FileManagerCommands(os::PathStyle style,
                                                          const std::string& drive) {
  if (style == os::PathStyle::Windows) return {{std::string(kWindowsFileManager)}};
  std::vector<std::vector<std::string>> commands;
  for (const std::string_view program : kPosixFileManagers) {
    commands.push_back({std::string(program), drive});
  }
  return commands;
}

}  // namespace

void BrowseCD(os::OsServices& os) {
  const os::PathStyle style = os.Style();
  const std::string drive = os::LauncherLocation::DriveOf(os);
  const std::string_view explorer =
      style == os::PathStyle::Windows ? kWindowsExplorer : kPosixExplorer;
  if (os.RunCommand({std::string(explorer), drive}, os::ShowMode::Maximized) != os::kFileNotFound) {
    return;
  }
  // The first file manager that is there is the one started; whether it then
  // comes up is not examined.
  for (const std::vector<std::string>& command : FileManagerCommands(style, drive)) {
    if (os.RunCommand(command, os::ShowMode::Maximized) != os::kFileNotFound) return;
  }
}

void OpenRegistration(os::OsServices& os, os::OwnerWindow owner) {
  const os::LauncherLocation location = os::LauncherLocation::Of(os);
  const int result =
      os.OpenDocument(owner, location.Below("Register.HTM"), os::ShowMode::Maximized);
  if (result == os::kNoAssociation) {
    os.OpenDocument(owner, location.Below("Register.TXT"), os::ShowMode::Show);
  }
}

}  // namespace launcher
