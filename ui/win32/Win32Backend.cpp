#include "ui/win32/Win32Backend.h"

#include <algorithm>
#include <stdexcept>

#include "ui/win32/ErrorBox.h"
#include "ui/win32/HintWindow.h"
#include "ui/win32/InputMessage.h"
#include "ui/win32/Win32Window.h"

namespace ui::win32 {
namespace {

HICON LoadProgramIcon(int resource, int sizeMetric) {
  if (resource == 0) return nullptr;
  // The system's own size for this kind of icon, so that the best matching image in the resource
  // is loaded.
  const int side = GetSystemMetrics(sizeMetric);
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), IMAGE_ICON,
                                       side, side, LR_DEFAULTCOLOR));
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon, HICON smallIcon) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = icon;
  windowClass.hIconSm = smallIcon;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  // A class already registered under this name is accepted; any other failure throws.
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw std::runtime_error("cannot register a window class");
}

}  // namespace

Win32Backend::Win32Backend(int iconResource) {
  RegisterWindowClass(Win32Window::kClassName, Win32Window::Procedure, LoadProgramIcon(iconResource, SM_CXICON),
                LoadProgramIcon(iconResource, SM_CXSMICON));
  RegisterWindowClass(HintWindow::kClassName, HintWindow::Procedure, nullptr, nullptr);
}

Win32Backend::~Win32Backend() {
  // A class cannot be unregistered while a window of it exists, so the hint goes first. The native
  // windows must be gone by now as well: their destructors call Forget on this object.
  hint_.reset();
  UnregisterClassW(Win32Window::kClassName, GetModuleHandleW(nullptr));
  UnregisterClassW(HintWindow::kClassName, GetModuleHandleW(nullptr));
}

std::unique_ptr<NativeWindow> Win32Backend::CreateWindow(const WindowSettings& settings, WindowClient& client) {
  auto window = std::make_unique<Win32Window>(*this, settings, client);
  // The first main window keeps this role until Forget clears it; a second one does not replace
  // it.
  if (settings.kind == WindowKind::Main && !mainWindow_) mainWindow_ = window.get();
  return window;
}

std::chrono::milliseconds Win32Backend::DoubleClickTime() const {
  return std::chrono::milliseconds(GetDoubleClickTime());
}

TSize Win32Backend::DoubleClickArea() const {
  return {GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK)};
}

void Win32Backend::Deliver(Win32Window& window, const InputMessage& input) {
  if (!modal_) Enqueue(window, input);
}

void Win32Backend::EndSession(Win32Window& window) {
  // While the box is open the application's loop waits in the handler that
  // raised it: the close is queued now and taken once that handler has
  // been left.
  if (modal_) DismissErrorBox();
  // Enqueue rather than Deliver: modal_ is still set until ShowErrorBox has returned, and Deliver
  // would drop the close.
  Enqueue(window, {BackendEvent::Kind::CloseRequest, {}, TMouseButton::mbLeft});
}

void Win32Backend::Enqueue(Win32Window& window, const InputMessage& input) {
  BackendEvent event;
  event.kind = input.kind;
  event.window = &window;
  event.client = &window.Client();
  event.pos = input.pos;
  event.button = input.button;
  event.key = input.key;
  event.shift = input.shift;
  event.repeat = input.repeat;
  // When the input was made, from the time the system stamped on its message:
  // a launcher held up for a moment reads two clicks made well apart one
  // right after the other, and the second would pass for a double click's.
  const DWORD age = GetTickCount() - static_cast<DWORD>(GetMessageTime());
  // The unsigned subtraction survives the tick counter's wrap: stamped at 0xFFFFFFF0 and read at
  // 0x10, the age is 32 ms.
  event.time = Clock::now() - std::chrono::milliseconds(age);
  // Converted from the message's own position, since the pointer may have moved on by now. A leave
  // has no position, so the pointer's present one is used.
  POINT screen{input.pos.X, input.pos.Y};
  if (input.kind == BackendEvent::Kind::PointerLeave)
    GetCursorPos(&screen);
  else
    ClientToScreen(window.Handle(), &screen);
  event.screenPos = {screen.x, screen.y};
  queue_.push_back(event);
}

void Win32Backend::RequestChoice(Win32Window& window, BackendEvent::Kind kind, int choice) {
  if (modal_) return;
  BackendEvent event;
  event.kind = kind;
  event.window = &window;
  event.client = &window.Client();
  event.choice = choice;
  event.time = Clock::now();
  queue_.push_back(event);
}

void Win32Backend::Forget(const Win32Window& window) {
  // Runs while the main window still exists. The system destroys owned windows along with their
  // owner, which would leave the hint object with a dead handle.
  if (mainWindow_ == &window) {
    // The hint belongs to the main window and goes with it.
    hint_.reset();
    mainWindow_ = nullptr;
  }
  std::erase_if(queue_, [&window](const BackendEvent& event) { return event.window == &window; });
}

std::optional<BackendEvent> Win32Backend::TakeQueued() {
  if (queue_.empty()) return std::nullopt;
  BackendEvent event = queue_.front();
  queue_.pop_front();
  return event;
}

bool Win32Backend::PumpUntilEvent() {
  MSG message;
  // Stops at the first message that gave an event, leaving the later ones with the system. One
  // message can give two events: a button released outside the window queues the release and then
  // a leave.
  while (queue_.empty() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quit_ = true;
      continue;
    }
    TranslateMessage(&message);  // Alt+Space and the system menu's keys
    DispatchMessageW(&message);
  }
  // Asks the queue, not PeekMessageW's result: that call also runs window procedures for sent
  // messages, which may queue an event even when it finds nothing to return.
  return !queue_.empty();
}

std::optional<BackendEvent> Win32Backend::PollEvent() {
  if (queue_.empty()) PumpUntilEvent();
  return TakeQueued();
}

std::optional<BackendEvent> Win32Backend::WaitEvent(std::optional<TimePoint> deadline) {
  for (;;) {
    // Pumped before the deadline is checked, so an event already waiting is returned even when the
    // deadline has passed. A wake-up that brings no event goes round again with the time then
    // left.
    if (PumpUntilEvent()) return TakeQueued();
    DWORD timeout = INFINITE;
    if (deadline) {
      // Rounded up: with 0.4 ms left it waits 1 ms, where rounding down would give 0 and report
      // the deadline too early.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
      if (left.count() <= 0) return std::nullopt;
      // Capped just below INFINITE, so that a very distant deadline is not taken for an endless
      // wait.
      timeout = DWORD(std::min<long long>(left.count(), INFINITE - 1));
    }
    // MWMO_INPUTAVAILABLE: messages already seen but left in the queue wake us too.
    MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

void Win32Backend::ShowHint(const std::string& utf8, TPoint pointer, ScaleFactor scale) {
  if (!hint_) hint_ = std::make_unique<HintWindow>(mainWindow_ ? mainWindow_->Handle() : nullptr);
  hint_->Show(utf8, pointer, scale);
}

void Win32Backend::ShowHintBelow(const std::string& utf8, NativeWindow& window, const TRect& rect) {
  auto* win32Window = dynamic_cast<Win32Window*>(&window);
  if (!win32Window) return;
  POINT corners[2] = {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}};
  // The rectangle comes in the window's client coordinates; the hint is placed in screen
  // coordinates.
  MapWindowPoints(win32Window->Handle(), nullptr, corners, 2);
  if (!hint_) hint_ = std::make_unique<HintWindow>(mainWindow_ ? mainWindow_->Handle() : nullptr);
  hint_->ShowBelow(utf8, {corners[0].x, corners[0].y, corners[1].x, corners[1].y}, window.Scale());
}

void Win32Backend::HideHint() {
  if (hint_) hint_->Hide();
}

void Win32Backend::ShowErrorBox(NativeWindow* owner, const std::string& caption, const std::string& message) {
  HideHint();
  auto* ownerWindow = dynamic_cast<Win32Window*>(owner);
  modal_ = true;
  win32::ShowErrorBox(ownerWindow ? ownerWindow->Handle() : nullptr, caption, message);
  modal_ = false;
  // The pointer's moves were dropped while the box was open: the widget layer
  // learns where it is now, so the control under it lights up at once, and
  // its leave is watched for again, for a pointer that then leaves without
  // moving inside.
  if (ownerWindow && IsWindowVisible(ownerWindow->Handle())) {
    TellWherePointerIs(*ownerWindow);
    ownerWindow->TrackLeaveAgain();
  }
}

void Win32Backend::TellWherePointerIs(Win32Window& window) {
  if (!modal_) queue_.push_back(PointerNow(window));
}

BackendEvent Win32Backend::PointerNow(Win32Window& window) const {
  POINT screen{};
  GetCursorPos(&screen);
  POINT client = screen;
  ScreenToClient(window.Handle(), &client);
  BackendEvent event;
  // A pointer over another window that covers this one counts as outside, so a leave is reported,
  // not a move.
  event.kind = window.PointerInside() ? BackendEvent::Kind::PointerMove : BackendEvent::Kind::PointerLeave;
  event.window = &window;
  event.client = &window.Client();
  event.pos = {client.x, client.y};
  event.screenPos = {screen.x, screen.y};
  event.time = Clock::now();
  return event;
}

}  // namespace ui::win32
