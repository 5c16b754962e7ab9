// What a key press means to the widget layer: the keys the windows answer.
#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "ui/atspi/AtspiBridge.h"
#include "ui/display/Backend.h"

namespace ui::x11 {

struct KeyInput {
  Key key = Key::Tab;
  bool shift = false;
};

// Tab (Shift+Tab arrives as ISO_Left_Tab on most layouts), the arrows,
// Return, Space and Escape, keypad ones included; nothing for other keys,
// nor for any key held with Control or Alt: those belong to the desktop.
std::optional<KeyInput> TranslateKey(const XKeyEvent& event);

// Any key pressed or released, as screen readers hear it: the text is the
// character the key types when it types a visible one (or any, with
// Control held), else the name of its symbol ("Return", "KP_Enter").
atspi::KeyStroke KeyStrokeOf(const XKeyEvent& event);

}  // namespace ui::x11
