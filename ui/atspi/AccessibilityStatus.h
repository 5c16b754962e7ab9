// Whether the desktop asks programs to expose themselves to assistive
// technology, as toolkits decide it: the accessibility bus's status on the
// session bus (IsEnabled, which GNOME keeps equal to its
// toolkit-accessibility setting, or ScreenReaderEnabled), unless
// NO_AT_BRIDGE=1 turns the bridge off.
#pragma once

namespace ui::atspi {

// Asks the session bus once, without starting anything on it; false when
// there is no session bus, no accessibility bus, or D-Bus is missing. The
// D-Bus library is loaded for the question and let go of when the answer is no.
bool DesktopWantsAccessibility();

}  // namespace ui::atspi
