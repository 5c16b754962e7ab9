// Start-up feedback on the X desktop (the freedesktop start-up notification
// protocol): the busy pointer or task-bar entry that the desktop shows while
// a program we started comes up, and the end of the one shown for us.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/display/Backend.h"
#include "ui/x11/Connection.h"

namespace ui::x11 {

// A program about to be started, as the feedback shows it.
struct Launchee {
  std::string name;     // what the user knows it as
  std::string program;  // its file's name
  std::string icon;     // an icon theme's name for it; empty for none
};

class StartupNotifier {
 public:
  // Most installers never end their feedback themselves, and a desktop's own
  // time-out is longer: ours ends it after this, window or not.
  static constexpr std::chrono::seconds kLongestFeedback{10};
  // Feedback going on at once, at most: a start beyond ends the oldest, so
  // that what we hold stays small however fast the clicks come.
  static constexpr std::size_t kMostAtOnce = 16;
  // How soon after its window comes up a program's feedback ends.
  static constexpr std::chrono::milliseconds kLookEvery{250};
  // How many of the newest clients a look reads: the window manager lists
  // windows in the order it took them in, and a list another program made
  // huge must not make each look slow.
  static constexpr unsigned long kNewestClients = 64;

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

  // Announces the start of `launchee` and returns the id the program is to
  // find in its DESKTOP_STARTUP_ID. `userTime` is the server time of the
  // click that asked for it. The feedback ends once a window carrying the id
  // is managed, or after kLongestFeedback (see Update).
  std::string Begin(const Launchee& launchee, Time userTime);
  // Ends the feedback of `id` when its program could not be started.
  void Cancel(const std::string& id);

  // Ends the feedback of each program whose window the window manager has
  // taken among its clients since, and of each whose time is up at `now`.
  // The client list is read at most every kLookEvery: watching it through
  // the root's property changes would also bring back every message we send
  // there, a flood when clicks come fast.
  void Update(TimePoint now);
  // When Update next has something to do; nothing while no feedback goes on.
  std::optional<TimePoint> NextUpdate() const;

  // One protocol message: `kind` ("new", "remove", ...) and its key/value
  // pairs, values quoted where the protocol needs it.
  static std::string Message(const std::string& kind,
                             std::initializer_list<std::pair<const char*, std::string>> fields);

 private:
  struct Going {
    std::string id;
    TimePoint expiry;
  };

  void Send(const std::string& message);
  void End(const std::string& id);
  // Ends the feedback of each program whose window has joined the list.
  void EndForNewClients();
  // The end of the window manager's client list, at most kNewestClients.
  std::vector<Window> NewestClients();
  // Inside an IgnoredErrors: the window may be gone already.
  std::string StartupIdOf(Window window);

  Connection& connection_;
  Window sender_ = 0;  // the messages' window: one of ours, as the protocol asks
  std::string ownId_;
  unsigned sequence_ = 0;
  std::vector<Going> going_;
  std::vector<Window> knownClients_;  // the newest clients, already looked at
  TimePoint nextLook_{};
};

}  // namespace ui::x11
