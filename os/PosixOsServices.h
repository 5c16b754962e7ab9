// The operating-system services on Linux: processes started without a shell,
// documents opened through the desktop's opener.
#pragma once

#include "os/OsServices.h"

namespace os {

// The program that opens documents and folders in the user's chosen
// application, looked up on the search path.
inline constexpr const char* kDesktopOpener = "xdg-open";

class PosixOsServices : public OsServices {
 public:
  PathStyle Style() const override { return PathStyle::Posix; }
  // From /proc/self/exe. Throws when it cannot be read, or when the file it
  // names has been deleted or replaced since the program started.
  std::string OwnPath() override;
  // From /proc/self/mountinfo; throws when that cannot be read.
  std::string MountPointOf(const std::string& path) override;
  int SetCurrentDirectory(const std::string& path) override;
  // Show modes and start-up feedback have no meaning for another program's
  // windows here: they are accepted and not passed on.
  int StartProcess(const std::string& applicationPath,
                   const std::optional<std::vector<std::string>>& commandLine,
                   const StartSettings& settings) override;
  int RunCommand(const std::vector<std::string>& command, ShowMode show) override;
  // Opens with kDesktopOpener. A missing document is kFileNotFound; a type
  // without an application under the XDG rules is kNoAssociation, decided
  // before anything starts: the opener's exit status is never waited for.
  // The owner window is not passed on.
  int OpenDocument(OwnerWindow owner, const std::string& path, ShowMode show) override;
};

}  // namespace os
