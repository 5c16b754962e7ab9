// Whether the desktop asks programs to expose themselves to assistive
// technology, as toolkits decide it: the accessibility bus's status on the
// session bus (IsEnabled, which GNOME keeps equal to its
// toolkit-accessibility setting, or ScreenReaderEnabled), unless
// NO_AT_BRIDGE=1 turns the bridge off.
#pragma once

#include <string>

#include "ui/atspi/HelperProcess.h"

namespace ui::atspi {

// What the desktop answered.
struct DesktopAccessibility {
  bool wanted = false;
  // When wanted: the accessibility bus's address; it answered as it was asked.
  std::string busAddress;
};

// Whether there is anything to ask: false with NO_AT_BRIDGE=1, or when no
// session bus is known (D-Bus would then try to start one).
bool MayAskDesktop();

// Asks the session bus once, without starting anything on it, and when the
// answer is yes, asks it for the accessibility bus and makes sure that bus
// answers too; not wanted when any of them is missing. Each call is made by
// D-Bus's own dbus-send in a process of its own, so that the D-Bus library,
// a megabyte of pages, is never loaded here for a question whose answer is
// mostly no. It waits as long as the buses take: AccessibilityQuestion asks
// it on a thread of its own.
DesktopAccessibility AskDesktop(HelperProcess& helper);

}  // namespace ui::atspi
