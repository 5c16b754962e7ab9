// The dots per inch of a window's monitor, on every Windows the launcher runs
// on: the per-window answer where the system has it (Windows 10 1607 on),
// else the system's.
#pragma once

#include <windows.h>

namespace ui::win32 {

// The screen's dots per inch for the whole system (the primary monitor's
// when the program started).
int SystemDpi();

// The dots per inch of the monitor `window` is on, as the program declared
// in its manifest lets it see them.
int WindowDpi(HWND window);

}  // namespace ui::win32
