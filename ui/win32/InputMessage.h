// What a window message means to the widget layer, before the back-end adds
// the window, the screen position and the time.
#pragma once

#include <optional>

#include "ui/display/Backend.h"
#include "ui/graphics/gdi/WindowsApi.h"

namespace ui::win32 {

struct InputMessage {
  BackendEvent::Kind kind = BackendEvent::Kind::PointerMove;
  TPoint pos;  // client coordinates; none for a leave, a close or a key
  TMouseButton button = TMouseButton::mbLeft;
  Key key = Key::Tab;
  bool shift = false;
  bool repeat = false;
};

// Pointer moves, the pointer leaving, the three buttons and the close
// request; nothing for every other message.
std::optional<InputMessage> TranslateInput(UINT message, WPARAM wParam, LPARAM lParam);

// A WM_KEYDOWN of Tab, an arrow, Return, Space or Escape, with Shift held or
// not; nothing for other keys, nor for any key held with Control: those
// belong to the system. (Keys held with Alt come as WM_SYSKEYDOWN.)
std::optional<InputMessage> TranslateKey(WPARAM virtualKey, LPARAM lParam, bool shift, bool control);

}  // namespace ui::win32
