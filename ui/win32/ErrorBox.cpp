#include "ui/win32/ErrorBox.h"

#include <cwchar>
#include <vector>

#include "encoding/WideText.h"

namespace ui::win32 {
namespace {

BOOL CALLBACK DisableEnabled(HWND window, LPARAM disabled) {
  if (IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    reinterpret_cast<std::vector<HWND>*>(disabled)->push_back(window);
  }
  return TRUE;
}

// The system's message box is a dialog: the only one the program opens.
BOOL CALLBACK PressOk(HWND window, LPARAM) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (wcscmp(className, L"#32770") != 0) return TRUE;
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return FALSE;
}

}  // namespace

void DismissErrorBox() { EnumThreadWindows(GetCurrentThreadId(), PressOk, 0); }

void ShowErrorBox(HWND owner, const std::string& captionUtf8, const std::string& messageUtf8) {
  // The message box itself disables only its owner: the program's other
  // windows (the picture holder, the hint) go too, and come back afterwards.
  std::vector<HWND> disabled;
  EnumThreadWindows(GetCurrentThreadId(), DisableEnabled, reinterpret_cast<LPARAM>(&disabled));
  UINT style = MB_OK | MB_ICONSTOP;
  if (!owner) style |= MB_TASKMODAL;
  MessageBoxW(owner, encoding::WideFromUtf8(messageUtf8).c_str(), encoding::WideFromUtf8(captionUtf8).c_str(),
              style);
  for (HWND window : disabled)
    if (IsWindow(window)) EnableWindow(window, TRUE);
  if (owner && IsWindowVisible(owner)) SetActiveWindow(owner);
}

}  // namespace ui::win32
