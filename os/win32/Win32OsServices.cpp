// The Windows calls behind the services, each made as the launch actions
// require it and its result translated into the services' codes. Every call
// is the wide one: paths and texts pass in UTF-8 and reach the system whole,
// whatever the ANSI code page can spell.
#include "os/win32/Win32OsServices.h"

#include "encoding/WideText.h"
#include "os/win32/CommandLine.h"
#include "os/win32/LongPaths.h"
#include "os/win32/PassingFailures.h"
#include "os/win32/SystemMessage.h"
#include "os/win32/WindowsApi.h"

namespace os::win32 {

namespace {

// ShellExecuteW reports success by any value above 31.
constexpr INT_PTR kHighestFailure = 31;

// A failure of the system's code `code` about `subject`, with the system's
// own words for it.
SystemError Failure(unsigned long code, std::wstring_view subject) {
  SystemError error(static_cast<int>(code));
  error.systemMessage = SystemMessage(code, subject);
  return error;
}

// Starts a program with its first window shown as `show` asks, trying again
// after a failure that may pass.
Result<void> Start(const std::wstring* applicationName, const std::wstring& commandLine, DWORD startFlags,
                   ShowMode show) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = startFlags;
  startup.wShowWindow = static_cast<WORD>(show);
  const unsigned long error = RetryingPassingFailures([&]() -> unsigned long {
    // CreateProcessW may write into the command line: each attempt has its own copy.
    std::wstring line = commandLine;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(applicationName ? applicationName->c_str() : nullptr, line.empty() ? nullptr : line.data(),
                        nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &started)) {
      return GetLastError();
    }
    // Nothing waits for the program or its first thread.
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
  });
  if (error != 0) return Failure(error, applicationName ? *applicationName : commandLine);
  return {};
}

}  // namespace

Result<std::string> Win32OsServices::OwnPath() {
  // The buffer grows until the whole path fits: a path may be longer than
  // MAX_PATH, and a truncated one would name another folder.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return SystemError(static_cast<int>(GetLastError()), FailureCause::OwnLocationUnknown);
    if (length < path.size()) {
      path.resize(length);
      return encoding::Utf8FromWide(path);
    }
    path.resize(path.size() * 2);
  }
}

Result<void> Win32OsServices::SetCurrentDirectory(const std::string& path) {
  const std::wstring folder = encoding::WideFromUtf8(path);
  if (SetCurrentDirectoryW(EnterableFolder(folder).c_str())) return {};
  return Failure(GetLastError(), folder);
}

Result<void> Win32OsServices::StartProcess(const std::string& applicationPath,
                                           const std::optional<std::vector<std::string>>& commandLine,
                                           const StartSettings& settings) {
  DWORD flags = STARTF_USESHOWWINDOW;
  if (settings.feedback == StartupFeedback::On) flags |= STARTF_FORCEONFEEDBACK;
  // Without a command line the system takes the application name as the whole command line.
  const std::wstring program = StartableProgram(encoding::WideFromUtf8(applicationPath));
  return Start(&program, commandLine ? encoding::WideFromUtf8(JoinCommandLine(*commandLine)) : std::wstring(),
               flags, settings.show);
}

Result<void> Win32OsServices::RunCommand(const std::vector<std::string>& command, ShowMode show) {
  if (command.empty()) return SystemError(kFileNotFound);
  // As the system's older WinExec runs a command line: the program is found by
  // the search order of a start without application name, its first window
  // shown as asked. Unlike WinExec, nothing waits for the program to come up.
  return Start(nullptr, encoding::WideFromUtf8(JoinCommandLine(command)), STARTF_USESHOWWINDOW, show);
}

Result<void> Win32OsServices::OpenDocument(OwnerWindow owner, const std::string& path, ShowMode show) {
  const std::wstring document = encoding::WideFromUtf8(path);
  const HINSTANCE result = ShellExecuteW(reinterpret_cast<HWND>(owner), nullptr, document.c_str(), nullptr,
                                         nullptr, static_cast<int>(show));
  const INT_PTR code = reinterpret_cast<INT_PTR>(result);
  if (code > kHighestFailure) return {};
  return SystemError(static_cast<int>(code));
}

}  // namespace os::win32
