// The launcher's folder and drive, worked out afresh from its own path by the
// rules of the system's path style.
#pragma once

#include <string>
#include <string_view>

#include "os/OsServices.h"

namespace os {

class LauncherLocation {
 public:
  // Reads the own path (and, for POSIX paths, the mount table) now.
  static LauncherLocation Of(OsServices& os);

  // Ends with the separator: "D:\" or "/media/cd/".
  const std::string& Folder() const { return folder_; }
  // "D:", "\\SRV\CD" or the mount point "/media/cd", without a separator after it.
  const std::string& Drive() const { return drive_; }
  char Separator() const { return separator_; }

  // `relative` below the launcher folder. The disc's folders are written with
  // "\" between levels ("Ferrox5\Ferrox"); each becomes this system's separator.
  std::string Below(std::string_view relative) const;

 private:
  std::string folder_;
  std::string drive_;
  char separator_ = '/';
};

}  // namespace os
