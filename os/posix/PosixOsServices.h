// The operating-system services on Linux: processes started without a shell,
// documents opened through the desktop's opener. Paths below the launcher are
// found whatever their letter case, as a disc's names may come out in another.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "os/OsServices.h"
#include "os/posix/DesktopFileIndex.h"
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
  // announcer. A Windows program is run through kWindowsProgramRunner, found
  // on the search path, in the same current directory. A program that may
  // not be run says why: no right to run it, a file system mounted without
  // that right, not a program at all, or a Windows program with no runner.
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
  // Starts `program`, with start-up feedback when one is given and an
  // announcer is set; 0 or the error code.
  int Spawn(const std::string& program, const std::vector<std::string>& arguments,
            const std::optional<Announcement>& feedback);
  Result<void> StartWindowsProgram(const std::string& program, const std::vector<std::string>& arguments,
                                   std::optional<Announcement> feedback);

  StartupAnnouncer announcer_;
  // The desktop files the opener would choose from: walked once, for the
  // HTML and then the plain-text lookup of one click and for later clicks,
  // until their folders change.
  DesktopFileIndex desktopFiles_;
};

}  // namespace os
