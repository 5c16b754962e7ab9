// A stand-in for the operating system that starts nothing: it records each
// call as one line of text and answers from results set up beforehand.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "os/OsServices.h"

namespace os {

class RecordingOsServices : public OsServices {
 public:
  // The launcher's own path and how paths are spelt; POSIX paths take their
  // drive from `mountPoints` by the longest match.
  PathStyle style = PathStyle::Posix;
  std::string ownPath = "/media/cdrom/Install";
  // Set to make finding the own path fail.
  std::optional<SystemError> ownPathFailure;
  std::vector<std::string> mountPoints{"/", "/media/cdrom"};

  // Folders that cannot be entered, with the error code that says why.
  std::map<std::string, int> folderErrors;
  // Set to make every process start fail.
  std::optional<SystemError> startFailure;
  // By program name or document path; those not listed start.
  std::map<std::string, SystemError> commandFailures;
  std::map<std::string, SystemError> documentFailures;

  std::string currentDirectory = "/";
  // One line per call, each text in double quotes:
  //   cd "D:\INSTALL"
  //   start "D:\INSTALL\Setup.exe" show=1 feedback=on
  //   start "/x/Setup" ["Setup" "-q"] show=1 feedback=off
  //   start "/media/cdrom/Trovel/trovel.exe" show=1 feedback=on name="Trovel"
  //   run ["xdg-open" "/media/cdrom"] show=3
  //   open "D:\Register.HTM" show=3 owner=7
  // A failed folder change is recorded too.
  std::vector<std::string> calls;

  PathStyle Style() const override { return style; }
  Result<std::string> OwnPath() override {
    if (ownPathFailure) return *ownPathFailure;
    return ownPath;
  }
  Result<std::string> MountPointOf(const std::string& path) override;
  Result<void> SetCurrentDirectory(const std::string& path) override;
  Result<void> StartProcess(const std::string& applicationPath,
                            const std::optional<std::vector<std::string>>& commandLine,
                            const StartSettings& settings) override;
  Result<void> RunCommand(const std::vector<std::string>& command, ShowMode show) override;
  Result<void> OpenDocument(OwnerWindow owner, const std::string& path, ShowMode show) override;
};

}  // namespace os
