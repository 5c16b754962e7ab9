// The launcher's folder and drive, worked out afresh from its own path by the
// rules of the system's path style.
#pragma once

#include <string>
#include <string_view>

#include "os/OsServices.h"

namespace os {

class LauncherLocation {
 public:
  // Reads the own path now; never the mount table. Throws SystemFailure, with
  // a readable message, when the own path cannot be read.
  static LauncherLocation Of(OsServices& os);

  // The launcher's drive, read now: "D:", "\\SRV\CD", or for POSIX paths the
  // mount point that holds the launcher ("/media/cd"), from the mount table.
  // No separator after it. Only browsing needs it. Throws SystemFailure when
  // the own path or the mount table cannot be read.
  static std::string DriveOf(OsServices& os);

  // Ends with the separator: "D:\" or "/media/cd/".
  const std::string& Folder() const { return folder_; }
  char Separator() const { return separator_; }

  // `relative` below the launcher folder. The disc's folders are written with
  // "\" between levels ("Ferrox5\Ferrox"); each becomes this system's separator.
  std::string Below(std::string_view relative) const;

 private:
  std::string folder_;
  char separator_ = '/';
};

}  // namespace os
