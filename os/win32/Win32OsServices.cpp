// The Windows calls behind the services, each made as the launch actions
// require it and its result translated into the services' codes.
#include "os/win32/Win32OsServices.h"


#include "os/win32/CommandLine.h"
#include "os/win32/WindowsApi.h"

namespace os::win32 {

namespace {

// WinExec and ShellExecuteA report success by any value above 31.
constexpr INT_PTR kHighestFailure = 31;

Result<void> ResultOf(INT_PTR returned) {
  if (returned > kHighestFailure) return {};
  return SystemError(static_cast<int>(returned));
}

SystemError LastError(const std::string& what) {
  const DWORD code = GetLastError();
  return SystemError(static_cast<int>(code), FailureCause::Unspecified,
                     what + " (erreur " + std::to_string(code) + ")");
}

}  // namespace

Result<std::string> Win32OsServices::OwnPath() {
  // The buffer grows until the whole path fits: a path may be longer than
  // MAX_PATH, and a truncated one would name another folder.
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return LastError("le chemin du programme est inconnu");
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

Result<void> Win32OsServices::SetCurrentDirectory(const std::string& path) {
  if (SetCurrentDirectoryA(path.c_str())) return {};
  return SystemError(static_cast<int>(GetLastError()));
}

Result<void> Win32OsServices::StartProcess(const std::string& applicationPath,
                                           const std::optional<std::vector<std::string>>& commandLine,
                                           const StartSettings& settings) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  if (settings.feedback == StartupFeedback::On) startup.dwFlags |= STARTF_FORCEONFEEDBACK;
  startup.wShowWindow = static_cast<WORD>(settings.show);

  // CreateProcessA may write into the command line; without one the system
  // takes the application name as the whole command line.
  std::string line = commandLine ? JoinCommandLine(*commandLine) : std::string();
  PROCESS_INFORMATION started{};
  if (!CreateProcessA(applicationPath.c_str(), commandLine ? line.data() : nullptr, nullptr, nullptr, FALSE,
                      NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &started)) {
    return SystemError(static_cast<int>(GetLastError()));
  }
  // Nothing waits for the program or its first thread.
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return {};
}

Result<void> Win32OsServices::RunCommand(const std::vector<std::string>& command, ShowMode show) {
  if (command.empty()) return SystemError(kFileNotFound);
  const std::string line = JoinCommandLine(command);
  return ResultOf(WinExec(line.c_str(), static_cast<UINT>(show)));
}

Result<void> Win32OsServices::OpenDocument(OwnerWindow owner, const std::string& path, ShowMode show) {
  const HINSTANCE result = ShellExecuteA(reinterpret_cast<HWND>(owner), nullptr, path.c_str(), nullptr,
                                         nullptr, static_cast<int>(show));
  return ResultOf(reinterpret_cast<INT_PTR>(result));
}

}  // namespace os::win32
