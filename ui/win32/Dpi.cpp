// GetDpiForWindow looked up at run time: older systems lack it.
#include "ui/win32/Dpi.h"

namespace ui::win32 {

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  // 96 is the system's density at 100 % scaling, used when there is no screen to ask.
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

int WindowDpi(HWND window) {
  using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
  // Looked up at the first call and kept; null on a system without the function.
  static const auto getDpiForWindow = [] {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    FARPROC found = user32 ? GetProcAddress(user32, "GetDpiForWindow") : nullptr;
    return reinterpret_cast<GetDpiForWindowCall>(reinterpret_cast<void*>(found));
  }();
  if (getDpiForWindow && window) {
    // A 0 means the window was not valid: the system's value answers instead.
    if (const UINT dpi = getDpiForWindow(window); dpi > 0) return int(dpi);
  }
  return SystemDpi();
}

}  // namespace ui::win32
