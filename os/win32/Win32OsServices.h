// The operating-system services on Windows, through the system's own wide
// calls: GetModuleFileNameW, SetCurrentDirectoryW, CreateProcessW (for
// installers and for commands) and ShellExecuteW, with paths and texts in
// UTF-8. Paths of MAX_PATH characters or more are passed in the forms the
// system accepts for them (os/win32/LongPaths.h).
#pragma once

#include "os/OsServices.h"

namespace os::win32 {

class Win32OsServices : public OsServices {
 public:
  PathStyle Style() const override { return PathStyle::Windows; }
  Result<std::string> OwnPath() override;
  // Windows paths carry their drive.
  Result<std::string> MountPointOf(const std::string&) override { return std::string(); }
  // Fails with the system's code (GetLastError).
  Result<void> SetCurrentDirectory(const std::string& path) override;
  // A program that runs in the background keeps its own window; the start
  // settings reach the program's first window and the pointer's feedback.
  Result<void> StartProcess(const std::string& applicationPath,
                            const std::optional<std::vector<std::string>>& commandLine,
                            const StartSettings& settings) override;
  // The program is found by the system's search order: the launcher's own
  // folder first, then the current one, the system folders and the PATH.
  // Fails with the system's code: kFileNotFound when the program is not there.
  Result<void> RunCommand(const std::vector<std::string>& command, ShowMode show) override;
  // `owner` is the window handle whose messages the shell's own boxes belong to.
  // Fails with ShellExecuteW's result, which is below 32.
  Result<void> OpenDocument(OwnerWindow owner, const std::string& path, ShowMode show) override;
};

}  // namespace os::win32
