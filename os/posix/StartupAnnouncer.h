// Start-up feedback for the programs we start: the desktop shows that one is
// coming up until its first window appears. The display side is not ours to
// know; whoever owns the display fills these in.
#pragma once

#include <functional>
#include <string>

namespace os {

// A program about to be started, as the feedback names it.
struct Announcement {
  std::string name;         // what the user knows it as
  std::string programPath;  // the file started
  std::string icon;         // an icon theme's name for it; empty for none
};

struct StartupAnnouncer {
  // Announces a start; returns the id the program finds in
  // DESKTOP_STARTUP_ID and XDG_ACTIVATION_TOKEN, or nothing for no feedback.
  std::function<std::string(const Announcement& announcement)> begin;
  // The program announced as `id` could not be started after all.
  std::function<void(const std::string& id)> cancel;
};

}  // namespace os
