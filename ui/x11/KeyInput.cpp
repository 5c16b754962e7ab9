/*
 * Turns X key events into what two listeners need. One path reduces a press to a navigation key
 * plus Shift, or to nothing when the widgets have no use for it. The other describes any press or
 * release with its symbol, codes and text for screen readers. Both look symbols up on a copy of
 * the event, since Xlib's lookup functions take a pointer to a modifiable one.
 */
#include "ui/x11/KeyInput.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace ui::x11 {
namespace {

std::optional<Key> KeyOf(KeySym symbol) {
  switch (symbol) {
    case XK_Tab:
    case XK_ISO_Left_Tab:
    case XK_KP_Tab:
      return Key::Tab;
    case XK_Up:
    case XK_KP_Up:
      return Key::Up;
    case XK_Down:
    case XK_KP_Down:
      return Key::Down;
    case XK_Left:
    case XK_KP_Left:
      return Key::Left;
    case XK_Right:
    case XK_KP_Right:
      return Key::Right;
    case XK_Return:
    case XK_KP_Enter:
      return Key::Return;
    case XK_space:
    case XK_KP_Space:
      return Key::Space;
    case XK_Escape:
      return Key::Escape;
    default:
      return std::nullopt;
  }
}

// One character of X's Latin-1 lookup, in UTF-8.
std::string Utf8OfLatin1(unsigned char c) {
  if (c < 0x80) return std::string(1, char(c));
  // Two bytes reach U+00FF: 0xE9 (é) gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
  return {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
}

}  // namespace

atspi::KeyStroke KeyStrokeOf(const XKeyEvent& event) {
  XKeyEvent copy = event;
  char typed[8] = {};
  KeySym symbol = NoSymbol;
  // Unlike the lookup in TranslateKey, this one applies Shift, Lock and Control.
  const int length = XLookupString(&copy, typed, sizeof typed, &symbol, nullptr);
  atspi::KeyStroke key;
  key.press = event.type == KeyPress;
  key.modifiers = event.state;
  key.keysym = unsigned(symbol);
  key.keycode = event.keycode;
  key.time = std::uint32_t(event.time);
  const auto first = static_cast<unsigned char>(typed[0]);
  // Leaves out the control ranges, and also the space and the no-break space 0xA0, so the space
  // bar is reported by its symbol's name, "space".
  const bool visible = (first > 0x20 && first < 0x7F) || first >= 0xA1;
  // With Control held the character may be a control code, Ctrl+A giving 0x01, and is passed on as
  // it is.
  if (length == 1 && (visible || (event.state & ControlMask))) {
    key.text = Utf8OfLatin1(first);
  } else if (const char* name = symbol == NoSymbol ? nullptr : XKeysymToString(symbol)) {
    key.text = name;
  }
  return key;
}

std::optional<KeyInput> TranslateKey(const XKeyEvent& event) {
  if (event.state & (ControlMask | Mod1Mask)) return std::nullopt;
  // The key's first symbol, whatever Shift or Num Lock make of it: Shift is
  // read from the state, and the keypad's arrows stay arrows.
  XKeyEvent copy = event;
  const KeySym symbol = XLookupKeysym(&copy, 0);
  const std::optional<Key> key = KeyOf(symbol == XK_ISO_Left_Tab ? XK_Tab : symbol);
  if (!key) return std::nullopt;
  return KeyInput{*key, (event.state & ShiftMask) != 0};
}

}  // namespace ui::x11
