/*
 * Launches the program as a child process, then drives it through the system input queue and
 * observes it from outside through window lookups and copies of the screen's pixels. The
 * constructor must find the main window and see it settle first, because client coordinates are
 * turned into screen coordinates from the window's current origin. Hint and dialog lookups are
 * repeated on each call and tied to the child's process id, so windows of other processes don't
 * match. Click timing is the state carried from one click to the next.
 */
#include "tests/win32/LauncherSession.h"

#include <cstdlib>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/win32/StubRecords.h"
#include "tests/win32/WaitUntil.h"

namespace win32_stubs {

namespace {

constexpr const wchar_t* kMainWindowClass = L"LauncherForm";
constexpr const wchar_t* kHintWindowClass = L"LauncherHint";
constexpr const wchar_t* kDialogClass = L"#32770";

struct Search {
  DWORD process;
  const wchar_t* windowClass;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  // Hidden windows are passed over, so a window that exists but isn't shown counts as absent.
  // Returning FALSE ends the enumeration at the first match.
  if (process == search->process && IsWindowVisible(window) && wcscmp(name, search->windowClass) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

POINT ClientOrigin(HWND window) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return origin;
}

void SendKey(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

// The screen's pixels in `area`, four bytes each (blue, green, red, unused),
// top row first.
std::vector<BYTE> ScreenPixels(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  // An empty or inverted rectangle gives no pixels, which the callers count as zero matches.
  if (width <= 0 || height <= 0) return {};
  HDC screen = GetDC(nullptr);
  HDC copy = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::vector<BYTE> pixels;
  if (bitmap) {
    HGDIOBJ previous = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // GDI may batch drawing calls, so the blit has to be flushed before the bitmap's memory is
    // read directly.
    GdiFlush();
    const auto* first = static_cast<const BYTE*>(bits);
    // Rows of 32-bit pixels need no padding, so width * height * 4 bytes cover the whole bitmap.
    pixels.assign(first, first + std::size_t(width) * std::size_t(height) * 4);
    // A bitmap can't be deleted while it is selected into a device context, so the previous one
    // goes back first.
    SelectObject(copy, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(copy);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// All three limits must hold: blue 0x30, green 0xD0, red 0xE0 counts, while white fails on its
// blue of 0xFF.
bool IsHighlightYellow(const BYTE* bgra) {
  // Smoothed strokes have few pure yellow pixels: red and green well above blue.
  return bgra[2] >= 0xC0 && bgra[1] >= 0xC0 && bgra[0] <= 0x40;
}

}  // namespace

std::string WindowText(HWND window) {
  std::vector<wchar_t> text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1);
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  // The explicit length keeps the terminator out of the result. A first call measures the bytes
  // and a second fills them: "é" is one wide character but two bytes. Empty text has length 0,
  // which yields 0 bytes and an empty string.
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

LauncherSession::LauncherSession(const std::string& program, const std::string& workingDirectory) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  const std::wstring wideProgram = PathOf(program).wstring();
  // The quotes keep a path with spaces together as one argument. CreateProcessW may write to this
  // buffer, so it must be a modifiable string.
  std::wstring commandLine = L"\"" + wideProgram + L"\"";
  if (!CreateProcessW(wideProgram.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      PathOf(workingDirectory).wstring().c_str(), &startup, &process_))
    throw std::runtime_error("cannot start " + program + ": error " + std::to_string(GetLastError()));
  WaitUntil([&] { return (window_ = FindVisible(kMainWindowClass)) != nullptr; });
  if (!window_) throw std::runtime_error(program + " showed no window");
  // Settled once the client area has stayed put for a few looks in a row.
  POINT last = ClientOrigin(window_);
  // Counts equal looks in a row; any movement starts it again, so same, same, moved gives 1, 2, 0.
  int unchanged = 0;
  WaitUntil([&] {
    const POINT now = ClientOrigin(window_);
    unchanged = now.x == last.x && now.y == last.y ? unchanged + 1 : 0;
    last = now;
    return unchanged >= 5;
  });
}

LauncherSession::~LauncherSession() {
  // A zero timeout only asks whether the process still runs. Termination is asynchronous, hence
  // the second wait before the handles are closed.
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 60000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

std::string LauncherSession::Caption() const { return WindowText(window_); }

SIZE LauncherSession::ClientSize() const {
  RECT client{};
  GetClientRect(window_, &client);
  return {client.right - client.left, client.bottom - client.top};
}

void LauncherSession::PointAt(int clientX, int clientY) const {
  const POINT origin = ClientOrigin(window_);
  PointAtScreen(origin.x + clientX, origin.y + clientY);
}

void LauncherSession::PointAt(const ClientArea& area) const {
  // Integer halves: left 124 and width 91 give x = 169, and a 1 by 1 area gives its own corner.
  PointAt(area.left + area.width / 2, area.top + area.height / 2);
}

void LauncherSession::PointAtScreen(int x, int y) const {
  // Absolute input is in 65536ths of the primary screen, rounded down to a
  // pixel: rounding up here lands on the pixel meant.
  const LONG width = GetSystemMetrics(SM_CXSCREEN);
  const LONG height = GetSystemMetrics(SM_CYSCREEN);
  // On a screen 1920 wide, x = 1 becomes 35, which maps back to pixel 1; rounding down would give
  // 34 and land on pixel 0.
  SendPointerInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, (x * 65536 + width - 1) / width,
                   (y * 65536 + height - 1) / height);
  const bool arrived = WaitUntil([&] {
    POINT now{};
    GetCursorPos(&now);
    return now.x == x && now.y == y;
  });
  if (!arrived) throw std::runtime_error("the pointer never reached " + std::to_string(x) + "," + std::to_string(y));
}

void LauncherSession::Click() {
  POINT at{};
  GetCursorPos(&at);
  const bool samePlace = std::abs(at.x - lastClick_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                    std::abs(at.y - lastClick_.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
  const ULONGLONG since = GetTickCount64() - lastClickTime_;
  // With a double-click time of 500 ms and 200 ms gone, this sleeps 350 ms, so the next press
  // falls outside the interval.
  if (samePlace && since <= GetDoubleClickTime()) Sleep(static_cast<DWORD>(GetDoubleClickTime() - since) + 50);
  lastClick_ = at;
  // Read after the sleep, so the next call measures from this press and not from before the wait.
  lastClickTime_ = GetTickCount64();
  SendPointerInput(MOUSEEVENTF_LEFTDOWN);
  SendPointerInput(MOUSEEVENTF_LEFTUP);
}

void LauncherSession::PressAltF4() const {
  // Alt has to be down around the whole F4 stroke, and is released last so that it doesn't stay
  // held for later input.
  SendKey(VK_MENU, 0);
  SendKey(VK_F4, 0);
  SendKey(VK_F4, KEYEVENTF_KEYUP);
  SendKey(VK_MENU, KEYEVENTF_KEYUP);
}

void LauncherSession::SendPointerInput(DWORD flags, LONG dx, LONG dy) const {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

int LauncherSession::YellowPixels(const ClientArea& area) const {
  const POINT origin = ClientOrigin(window_);
  const std::vector<BYTE> pixels =
      ScreenPixels({origin.x + area.left, origin.y + area.top, origin.x + area.left + area.width,
                    origin.y + area.top + area.height});
  int count = 0;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) count += IsHighlightYellow(&pixels[i]);
  return count;
}

double LauncherSession::HintBackgroundShare() const {
  HWND hint = FindVisible(kHintWindowClass);
  RECT bounds{};
  if (!hint || !GetWindowRect(hint, &bounds)) return 0;
  // A COLORREF keeps red in its lowest byte while the pixels start with blue, so the loop below
  // rebuilds each colour with RGB before comparing.
  const COLORREF background = GetSysColor(COLOR_INFOBK);
  const std::vector<BYTE> pixels = ScreenPixels(bounds);
  if (pixels.empty()) return 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
    count += RGB(pixels[i + 2], pixels[i + 1], pixels[i]) == background;
  // A hint of 100 by 20 gives 8000 bytes, or 2000 pixels; 1500 matches make 0.75.
  return static_cast<double>(count) / static_cast<double>(pixels.size() / 4);
}

std::optional<std::string> LauncherSession::VisibleHint() const {
  HWND hint = FindVisible(kHintWindowClass);
  // No hint gives nullopt, which differs from a visible hint with empty text.
  if (!hint) return std::nullopt;
  return WindowText(hint);
}

HWND LauncherSession::ErrorBox() const { return FindVisible(kDialogClass); }

std::optional<DWORD> LauncherSession::WaitForExit() {
  // A timeout or a failed wait gives nullopt. The handle stays open here, and the destructor
  // closes it.
  if (WaitForSingleObject(process_.hProcess, 60000) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

HWND LauncherSession::FindVisible(const wchar_t* windowClass) const {
  Search search{process_.dwProcessId, windowClass, nullptr};
  // The call returns only once the enumeration is over, so passing a local by address is fine. Its
  // result is no sign of failure, since it is also FALSE when the callback stops at a match;
  // `found` stays null if nothing matched.
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace win32_stubs
