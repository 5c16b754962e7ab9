// The standard error box: the system's message box with the stop icon and one
// OK button, owned by the application's main window, with every window of
// the program disabled while it is open.
#pragma once

#include <string>

#include "ui/graphics/gdi/WindowsApi.h"

namespace ui::win32 {

// Returns once the user has dismissed the box. `owner` may be null (an error
// before any window exists): the box then stands alone.
void ShowErrorBox(HWND owner, const std::string& captionUtf8, const std::string& messageUtf8);

// Dismisses the error box that this thread has open, as its OK button would;
// ShowErrorBox then returns. Nothing happens when none is open.
void DismissErrorBox();

}  // namespace ui::win32
