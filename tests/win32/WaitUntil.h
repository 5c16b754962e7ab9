// Waiting for a state of other processes' windows and files.
#pragma once

#include <chrono>
#include <thread>

namespace win32_stubs {

// Polls `condition` until it holds or `timeout` has passed, and says which.
// The timeout is a generous bound for a loaded machine, never a measure.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
}

}  // namespace win32_stubs
