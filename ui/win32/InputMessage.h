// What a window message means to the widget layer, before the back-end adds
// the window, the screen position and the time.
#pragma once

#include <optional>

#include "ui/display/Backend.h"
#include "ui/graphics/gdi/WindowsApi.h"

namespace ui::win32 {

struct InputMessage {
  BackendEvent::Kind kind = BackendEvent::Kind::PointerMove;
  TPoint pos;  // client coordinates; none for a leave or a close
  TMouseButton button = TMouseButton::mbLeft;
};

// Pointer moves, the pointer leaving, the three buttons and the close
// request; nothing for every other message.
std::optional<InputMessage> TranslateInput(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace ui::win32
