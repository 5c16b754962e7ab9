/*
 * Translates single window messages into the widget layer's input terms and keeps no state between
 * calls. TranslateKey handles key presses, TranslateInput the pointer, the buttons and the close
 * request. An empty result means the message is not input for the widgets, and the window
 * procedure passes it on to the system's default handling.
 */
#include "ui/win32/InputMessage.h"

#include <windowsx.h>

namespace ui::win32 {
namespace {

// Each coordinate is a signed 16-bit half of lParam: a low word of 0xFFFB is x = -5, not 65531.
InputMessage Button(BackendEvent::Kind kind, TMouseButton button, LPARAM lParam) {
  // Signed: while a button is held the pointer may be left of or above the window.
  return {kind, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, button};
}

std::optional<Key> KeyOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_TAB:
      return Key::Tab;
    case VK_UP:
      return Key::Up;
    case VK_DOWN:
      return Key::Down;
    case VK_LEFT:
      return Key::Left;
    case VK_RIGHT:
      return Key::Right;
    case VK_RETURN:
      return Key::Return;
    case VK_SPACE:
      return Key::Space;
    case VK_ESCAPE:
      return Key::Escape;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<InputMessage> TranslateKey(WPARAM virtualKey, LPARAM lParam, bool shift, bool control) {
  const std::optional<Key> key = KeyOf(virtualKey);
  // Combinations with Control are not taken, so Control+Tab does not count as Tab.
  if (!key || control) return std::nullopt;
  InputMessage input;
  input.kind = BackendEvent::Kind::KeyDown;
  input.key = *key;
  input.shift = shift;
  // Bit 30: the key was already down, so this is its auto-repeat.
  input.repeat = (lParam & (LPARAM(1) << 30)) != 0;
  return input;
}

std::optional<InputMessage> TranslateInput(UINT message, WPARAM, LPARAM lParam) {
  using Kind = BackendEvent::Kind;
  switch (message) {
    case WM_MOUSEMOVE:
      // A move belongs to no button; mbLeft only fills the field.
      return Button(Kind::PointerMove, TMouseButton::mbLeft, lParam);
    case WM_MOUSELEAVE:
      // This message carries no coordinates, so the position stays empty and Enqueue asks for the
      // pointer's place on the screen.
      return InputMessage{Kind::PointerLeave, {}, TMouseButton::mbLeft};
    case WM_LBUTTONDOWN:
      return Button(Kind::ButtonDown, TMouseButton::mbLeft, lParam);
    case WM_LBUTTONUP:
      return Button(Kind::ButtonUp, TMouseButton::mbLeft, lParam);
    case WM_RBUTTONDOWN:
      return Button(Kind::ButtonDown, TMouseButton::mbRight, lParam);
    case WM_RBUTTONUP:
      return Button(Kind::ButtonUp, TMouseButton::mbRight, lParam);
    case WM_MBUTTONDOWN:
      return Button(Kind::ButtonDown, TMouseButton::mbMiddle, lParam);
    case WM_MBUTTONUP:
      return Button(Kind::ButtonUp, TMouseButton::mbMiddle, lParam);
    case WM_CLOSE:
      return InputMessage{Kind::CloseRequest, {}, TMouseButton::mbLeft};
    default:
      return std::nullopt;
  }
}

}  // namespace ui::win32
