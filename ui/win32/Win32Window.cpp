// Window styles: a dialog frame (WS_EX_DLGMODALFRAME: no icon in the title
// bar) with the close box only; the main window is unowned and marked as an
// application window, so it is the program's task-bar entry and shows the
// window class's icon there.
#include "ui/win32/Win32Window.h"

#include <algorithm>

#include "encoding/WideText.h"
#include "ui/display/DisplayScale.h"
#include "ui/graphics/Surface.h"
#include "ui/graphics/gdi/GdiSurface.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/InputMessage.h"
#include "ui/win32/Win32Backend.h"

namespace ui::win32 {
namespace {

// The window moved to a monitor of other dots per inch (Windows 8.1 on).
constexpr UINT kDpiChanged = 0x02E0;

DWORD StyleOf(const WindowSettings& settings) {
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  if (settings.resizable) style |= WS_THICKFRAME;
  if (settings.minimizeBox) style |= WS_MINIMIZEBOX;
  if (settings.maximizeBox) style |= WS_MAXIMIZEBOX;
  return style;
}

DWORD ExStyleOf(const WindowSettings& settings) {
  DWORD exStyle = settings.resizable ? 0 : WS_EX_DLGMODALFRAME;
  if (settings.kind == WindowKind::Main) exStyle |= WS_EX_APPWINDOW;
  return exStyle;
}

RECT FrameFor(int clientWidth, int clientHeight, DWORD style, DWORD exStyle) {
  RECT frame{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  return frame;
}

LPCSTR SystemCursorOf(TCursor cursor) {
  switch (cursor) {
    case TCursor::crHandPoint:
      return IDC_HAND;
    case TCursor::crIBeam:
      return IDC_IBEAM;
    case TCursor::crHourGlass:
      return IDC_WAIT;
    case TCursor::crDefault:
    case TCursor::crArrow:
      break;
  }
  return IDC_ARROW;
}

// The system menu of a fixed window offers only moving and closing.
void TrimSystemMenu(HWND handle, const WindowSettings& settings) {
  HMENU menu = GetSystemMenu(handle, FALSE);
  if (!menu) return;
  if (!settings.resizable) DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
  if (!settings.minimizeBox) DeleteMenu(menu, SC_MINIMIZE, MF_BYCOMMAND);
  if (!settings.maximizeBox) DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
  if (!settings.minimizeBox && !settings.maximizeBox) DeleteMenu(menu, SC_RESTORE, MF_BYCOMMAND);
}

}  // namespace

Win32Window::Win32Window(Win32Backend& backend, const WindowSettings& settings, WindowClient& client)
    : backend_(backend),
      client_(client),
      kind_(settings.kind),
      style_(StyleOf(settings)),
      exStyle_(ExStyleOf(settings)),
      designedSize_{settings.clientWidth, settings.clientHeight} {
  const RECT frame = FrameFor(settings.clientWidth, settings.clientHeight, style_, exStyle_);
  handle_ = CreateWindowExW(exStyle_, kClassName, encoding::WideFromUtf8(settings.caption).c_str(), style_, 0,
                            0, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  if (!handle_) throw std::runtime_error("cannot create a window");
  TrimSystemMenu(handle_, settings);
  leave_.emplace(handle_);
}

Win32Window::~Win32Window() {
  backend_.Forget(*this);
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  leave_.reset();
  DestroyWindow(handle_);
}

LRESULT CALLBACK Win32Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* window = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  // Messages before WM_NCCREATE and after the window's destructor began.
  if (!window || (window->handle_ && window->handle_ != handle))
    return DefWindowProcW(handle, message, wParam, lParam);
  if (!window->handle_) window->handle_ = handle;
  return window->HandleMessage(message, wParam, lParam);
}

LRESULT Win32Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT answer = 0; kind_ == WindowKind::Main && accessibility_.Answer(message, wParam, lParam, answer))
    return answer;
  // Under Wine a pointer event made from the X server's queue may come late,
  // after the pointer has moved on (a box closing under a busy X server
  // sends one): the window then believes in a place the pointer has left,
  // and no move follows to mend it. Once the pointer has rested, Wine asks
  // the X server where it really is: the widget layer is told that place.
  if (message == WM_TIMER && wParam == LeaveTracker::kRestTimer) backend_.TellWherePointerIs(*this);
  if (leave_ && leave_->Handle(message, wParam)) return 0;
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the back buffer covers the whole client area
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == handle_) {
        ::SetCursor(LoadCursorA(nullptr, SystemCursorOf(cursor_)));
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      if (leave_) leave_->Moved();
      break;
    case WM_MOUSELEAVE:
      // Wine looks for the leave by asking where the pointer is now and
      // then, and may report one that the pointer has already undone: the
      // pointer is back inside, and the window goes on tracking.
      if (PointerInside()) {
        if (leave_) leave_->Rearm();
        return 0;
      }
      if (leave_) leave_->Ended();
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // Moves and the release reach the window wherever the pointer goes.
      SetCapture(handle_);
      break;
    case WM_KEYDOWN:
      // GetKeyState: Shift and Control as they were when this key went down.
      if (const auto key = TranslateKey(wParam, lParam, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0)) {
        backend_.Deliver(*this, *key);
        return 0;
      }
      break;
    case kDpiChanged: {
      // The system suggests the frame for the new density: take it, then
      // the form redraws itself at the new scale and sets the exact size.
      // Another program may post the message without a frame: the form's
      // own size then follows alone.
      if (const auto* suggested = reinterpret_cast<const RECT*>(lParam))
        SetWindowPos(handle_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      backend_.Deliver(*this, {BackendEvent::Kind::ScaleChange, {}, TMouseButton::mbLeft});
      return 0;
    }
    case WM_QUERYENDSESSION:
      // The session is ending: the launcher closes as its close box closes it,
      // and agrees at once, having nothing to save. It closes on the question
      // rather than on WM_ENDSESSION, because once that message returns the
      // system may end the process before the application has run the close.
      if (kind_ == WindowKind::Main) backend_.EndSession(*this);
      return TRUE;
    case WM_ENDSESSION:
      // The close normally began at the question; this is an end that was
      // not asked first (a forced one).
      if (wParam && kind_ == WindowKind::Main) backend_.EndSession(*this);
      return 0;
    default:
      break;
  }
  if (const auto input = TranslateInput(message, wParam, lParam)) {
    backend_.Deliver(*this, *input);
    if (input->kind == BackendEvent::Kind::ButtonUp) ReleaseButtons(wParam);
    return 0;  // WM_CLOSE included: the application decides, nothing is destroyed here
  }
  return DefWindowProcW(handle_, message, wParam, lParam);
}

void Win32Window::ChoiceChanged(int index) { accessibility_.ChoiceChanged(index); }

std::string Win32Window::ChoiceActionName() const { return backend_.ChoiceActionName(); }

void Win32Window::RequestChoice(BackendEvent::Kind kind, int choice) {
  backend_.RequestChoice(*this, kind, choice);
}

void Win32Window::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(handle_, &paint);
  CopyBuffer(dc, paint.rcPaint);
  EndPaint(handle_, &paint);
}

void Win32Window::CopyBuffer(HDC dc, const RECT& rect) {
  graphics::Surface* buffer = client_.BackBuffer();
  if (!buffer) return;
  HDC source = graphics::AsGdi(*buffer).DeviceContext();
  BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source, rect.left,
         rect.top, SRCCOPY);
}

void Win32Window::Present(const TRect& rect) {
  if (!IsWindowVisible(handle_)) return;
  HDC dc = GetDC(handle_);
  CopyBuffer(dc, RECT{rect.Left, rect.Top, rect.Right, rect.Bottom});
  ReleaseDC(handle_, dc);
}

void Win32Window::TrackLeaveAgain() {
  if (leave_) leave_->Rearm();
}

void Win32Window::ReleaseButtons(WPARAM heldButtons) {
  if (heldButtons & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) return;
  if (GetCapture() != handle_) return;
  ReleaseCapture();
  // Released outside: the leave that the capture held back.
  if (!PointerInside()) {
    if (leave_) leave_->Ended();
    backend_.Deliver(*this, {BackendEvent::Kind::PointerLeave, {}, TMouseButton::mbLeft});
  }
}

bool Win32Window::PointerInside() const {
  POINT pointer;
  if (!GetCursorPos(&pointer) || WindowFromPoint(pointer) != handle_) return false;
  RECT client;
  GetClientRect(handle_, &client);
  ScreenToClient(handle_, &pointer);
  return PtInRect(&client, pointer) != FALSE;
}

void Win32Window::SetCaption(const std::string& utf8) {
  SetWindowTextW(handle_, encoding::WideFromUtf8(utf8).c_str());
}

void Win32Window::SetClientSize(int width, int height) {
  const RECT frame = FrameFor(width, height, style_, exStyle_);
  SetWindowPos(handle_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The frame was reckoned at the system's density; on a monitor of another
  // its borders differ: mend the client size by what is missing.
  RECT client;
  GetClientRect(handle_, &client);
  const int missingX = width - (client.right - client.left);
  const int missingY = height - (client.bottom - client.top);
  if (missingX != 0 || missingY != 0)
    SetWindowPos(handle_, nullptr, 0, 0, frame.right - frame.left + missingX, frame.bottom - frame.top + missingY,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

ScaleFactor Win32Window::Scale() const {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(handle_, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  // The frame's title bar and borders, as the system draws them now, take
  // their part of the work area whatever the scale of the client.
  const RECT frame = FrameFor(0, 0, style_, exStyle_);
  return ScaleThatFits(ScaleForDpi(WindowDpi(handle_)), designedSize_,
                       {work.right - work.left - (frame.right - frame.left),
                        work.bottom - work.top - (frame.bottom - frame.top)});
}

void Win32Window::Show(ShowPlacement placement) {
  if (placement == ShowPlacement::ScreenCenter && !shownBefore_) CenterOnScreen();
  ShowWindow(handle_, shownBefore_ ? SW_SHOW : FirstShowCommand());
  shownBefore_ = true;
  UpdateWindow(handle_);
}

void Win32Window::Hide() { ShowWindow(handle_, SW_HIDE); }

void Win32Window::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  // The system asks again only on the next move: the new shape shows now.
  if (PointerInside()) ::SetCursor(LoadCursorA(nullptr, SystemCursorOf(cursor_)));
}

void Win32Window::CenterOnScreen() {
  RECT frame;
  GetWindowRect(handle_, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  const int y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
  SetWindowPos(handle_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The main window's first showing follows the show request the program was
// started with: maximised or minimised when it asked so, otherwise normal.
int Win32Window::FirstShowCommand() const {
  if (kind_ != WindowKind::Main) return SW_SHOWNORMAL;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  if (!(startup.dwFlags & STARTF_USESHOWWINDOW)) return SW_SHOWNORMAL;
  switch (startup.wShowWindow) {
    case SW_SHOWMAXIMIZED:
      return SW_SHOWMAXIMIZED;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      return SW_SHOWMINIMIZED;
    default:
      return SW_SHOWNORMAL;
  }
}

}  // namespace ui::win32
