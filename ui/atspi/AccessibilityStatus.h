// Whether the desktop asks programs to expose themselves to assistive
// technology, as toolkits decide it: the accessibility bus's status on the
// session bus (IsEnabled, which GNOME keeps equal to its
// toolkit-accessibility setting, or ScreenReaderEnabled), unless
// NO_AT_BRIDGE=1 turns the bridge off.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ui::atspi {

// What the desktop answered.
struct DesktopAccessibility {
  bool wanted = false;
  // When wanted: the accessibility bus's address; it answered as it was asked.
  std::string busAddress;
};

// The question as dbus-send calls, one after the other: whether anybody runs
// the accessibility bus (dbus-send cannot ask without starting what it
// asks), its status, its address, and whether that bus answers (the
// toolkit's bridge waits for its greeting without a limit of its own).
class AccessibilityStatus {
 public:
  // Whether there is anything to ask: false with NO_AT_BRIDGE=1, or when no
  // session bus is known (D-Bus would then try to start one).
  static bool MayAsk();

  // The arguments of the call to make now.
  std::vector<std::string> NextCall() const;
  // Takes the reply to that call, as dbus-send printed it (nothing: the call
  // failed); the answer once it is known.
  std::optional<DesktopAccessibility> Take(const std::optional<std::string>& reply);

 private:
  enum class Step { Running, IsEnabled, ScreenReaderEnabled, Address, Greeting };
  Step step_ = Step::Running;
  std::string address_;
};

}  // namespace ui::atspi
