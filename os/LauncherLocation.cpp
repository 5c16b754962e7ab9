// Chooses the path rules by the system's path style.
#include "os/LauncherLocation.h"

#include "os/PosixPaths.h"
#include "os/WindowsPaths.h"

namespace os {

LauncherLocation LauncherLocation::Of(OsServices& os) {
  LauncherLocation location;
  const std::string ownPath = os.OwnPath().Value();
  if (os.Style() == PathStyle::Windows) {
    location.folder_ = WindowsLauncherFolder(ownPath);
    location.separator_ = '\\';
  } else {
    location.folder_ = PosixLauncherFolder(ownPath);
    location.separator_ = '/';
  }
  return location;
}

std::string LauncherLocation::DriveOf(OsServices& os) {
  const std::string ownPath = os.OwnPath().Value();
  // Windows paths carry their drive in the text, while a POSIX path needs a mount table lookup.
  return os.Style() == PathStyle::Windows ? WindowsLauncherDrive(ownPath)
                                          : os.MountPointOf(ownPath).Value();
}

// No separator is inserted, as the folder already ends with one, so `relative` should not begin
// with one. With the folder "/media/cd/", "Ferrox5\Ferrox" becomes "/media/cd/Ferrox5/Ferrox";
// other characters are copied unchanged.
std::string LauncherLocation::Below(std::string_view relative) const {
  std::string path = folder_;
  for (const char c : relative) path += c == '\\' ? separator_ : c;
  return path;
}

}  // namespace os
