#include "os/win32/PassingFailures.h"

#include "os/win32/WindowsApi.h"

namespace os::win32 {

namespace {

// Long enough for a loaded system to settle, short enough for the click to
// feel answered: the pauses together stay under a fifth of a second.
constexpr DWORD kPauseMilliseconds = 60;

}  // namespace

bool MayPass(unsigned long code) {
  switch (code) {
    case ERROR_INTERNAL_ERROR:
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES:
    case ERROR_TOO_MANY_OPEN_FILES:
      return true;
    default:
      return false;
  }
}

unsigned long RetryingPassingFailures(const std::function<unsigned long()>& attempt) {
  unsigned long result = attempt();
  for (int tried = 1; tried < kStartAttempts && result != 0 && MayPass(result); ++tried) {
    Sleep(kPauseMilliseconds * DWORD(tried));
    result = attempt();
  }
  return result;
}

}  // namespace os::win32
