// Start-up feedback for the programs we start: the desktop shows that one is
// coming up until its first window appears. The display side is not ours to
// know; whoever owns the display fills these in.
#pragma once

#include <functional>
#include <string>

namespace os {

struct StartupAnnouncer {
  // Announces the start of `programPath`; returns the id the program finds
  // in DESKTOP_STARTUP_ID, or nothing for no feedback.
  std::function<std::string(const std::string& programPath)> begin;
  // The program announced as `id` could not be started after all.
  std::function<void(const std::string& id)> cancel;
};

}  // namespace os
