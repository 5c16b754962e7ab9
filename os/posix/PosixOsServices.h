// The operating-system services on Linux: processes started without a shell,
// documents opened through the desktop's opener. Paths below the launcher are
// found whatever their letter case, as a disc's names may come out in another.
#pragma once

#include <utility>

#include "os/OsServices.h"
#include "os/posix/StartupAnnouncer.h"

namespace os {

// The program that opens documents and folders in the user's chosen
// application, looked up on the search path.
inline constexpr const char* kDesktopOpener = "xdg-open";

class PosixOsServices : public OsServices {
 public:
  PathStyle Style() const override { return PathStyle::Posix; }
  // From /proc/self/exe. Fails when it cannot be read, or when the file it
  // names has been deleted or replaced since the program started.
  Result<std::string> OwnPath() override;
  // From /proc/self/mountinfo.
  Result<std::string> MountPointOf(const std::string& path) override;
  Result<void> SetCurrentDirectory(const std::string& path) override;
  // Show modes have no meaning for another program's windows here: they are
  // recorded intent, not passed on; start-up feedback goes through the
  // announcer. A program that
  // may not be run says why: no right to run it, a file system mounted
  // without that right, or not a program at all.
  Result<void> StartProcess(const std::string& applicationPath,
                            const std::optional<std::vector<std::string>>& commandLine,
                            const StartSettings& settings) override;
  Result<void> RunCommand(const std::vector<std::string>& command, ShowMode show) override;
  // Opens with kDesktopOpener. A missing document is kFileNotFound; a type
  // without an application that the opener would find is kNoAssociation,
  // decided before anything starts: the opener's exit status is never waited
  // for. The owner window is recorded intent; no desktop here honours it.
  Result<void> OpenDocument(OwnerWindow owner, const std::string& path, ShowMode show) override;

  // Start-up feedback for every program started from now on: installers,
  // the file manager and the document opener.
  void SetStartupAnnouncer(StartupAnnouncer announcer) { announcer_ = std::move(announcer); }

 private:
  // Starts `program`, with start-up feedback when asked and an announcer is
  // set; 0 or the error code.
  int Spawn(const std::string& program, const std::vector<std::string>& arguments, bool feedback);

  StartupAnnouncer announcer_;
};

}  // namespace os
