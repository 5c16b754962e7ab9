// Start-up feedback on the X desktop (the freedesktop start-up notification
// protocol): the busy pointer or task-bar entry that the desktop shows while
// a program we started comes up, and the end of the one shown for us.
#pragma once

#include <X11/Xlib.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "ui/x11/Connection.h"

namespace ui::x11 {

class StartupNotifier {
 public:
  // Takes the launcher's own start-up id from DESKTOP_STARTUP_ID and removes
  // it from the environment, so that the programs we start do not inherit it.
  explicit StartupNotifier(Connection& connection);
  ~StartupNotifier();
  StartupNotifier(const StartupNotifier&) = delete;
  StartupNotifier& operator=(const StartupNotifier&) = delete;

  // The id the desktop gave the launcher; empty when none.
  const std::string& OwnId() const { return ownId_; }
  // Our window is on screen: the desktop's feedback for our own start ends.
  void CompleteOwnStart();

  // Announces the start of `programPath` and returns the id the program is to
  // find in its DESKTOP_STARTUP_ID. `userTime` is the server time of the
  // click that asked for it.
  std::string Begin(const std::string& programPath, Time userTime);
  // Ends the feedback of `id` when its program could not be started.
  void Cancel(const std::string& id);

  // One protocol message: `kind` ("new", "remove", ...) and its key/value
  // pairs, values quoted where the protocol needs it.
  static std::string Message(const std::string& kind,
                             std::initializer_list<std::pair<const char*, std::string>> fields);

 private:
  void Send(const std::string& message);

  Connection& connection_;
  Window sender_ = 0;  // the messages' window: one of ours, as the protocol asks
  std::string ownId_;
  unsigned sequence_ = 0;
};

}  // namespace ui::x11
