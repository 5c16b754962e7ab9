// Starting a program can fail for a moment and succeed when tried again: Wine
// reports a new process that ended before it had started (ERROR_INTERNAL_ERROR)
// when the machine is loaded, and a loaded system may lack memory or handles
// for an instant. Such a start is tried again before anything is reported.
#pragma once

#include <functional>

namespace os::win32 {

inline constexpr int kStartAttempts = 3;

// Whether a start that failed with the system's `code` may succeed if tried again.
bool MayPass(unsigned long code);

// Calls `attempt`, which returns 0 or the system's error code, until it
// succeeds or fails for a lasting reason, at most kStartAttempts times with a
// short pause in between; its last result.
unsigned long RetryingPassingFailures(const std::function<unsigned long()>& attempt);

}  // namespace os::win32
