// The X11 event loop and the translation of X events for the widget layer.
#include "ui/x11/X11Backend.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/atspi/AccessibilityQuestion.h"
#include "ui/atspi/AtspiBridge.h"
#include "ui/display/DisplayScale.h"
#include "ui/x11/Connection.h"
#include "ui/x11/DesktopScale.h"
#include "ui/x11/ErrorBox.h"
#include "ui/x11/HintWindow.h"
#include "ui/x11/KeyInput.h"
#include "ui/x11/Monitors.h"
#include "ui/x11/StartupNotifier.h"
#include "ui/x11/WindowProperties.h"
#include "ui/x11/WindowRegistry.h"
#include "ui/x11/X11Window.h"

namespace ui::x11 {
namespace {

std::optional<TMouseButton> ButtonOf(unsigned button) {
  switch (button) {
    case Button1:
      return TMouseButton::mbLeft;
    case Button2:
      return TMouseButton::mbMiddle;
    case Button3:
      return TMouseButton::mbRight;
    default:
      return std::nullopt;  // wheel and extra buttons: the widget layer has no use for them
  }
}

bool IsProtocol(const XEvent& event, Atom protocols, Atom which) {
  return event.type == ClientMessage && event.xclient.message_type == protocols &&
         Atom(event.xclient.data.l[0]) == which;
}

// Room for the frame of a window that has none yet: a title bar and borders
// as wide as the usual themes draw them, and a little more.
constexpr TSize kFrameAllowance{16, 48};

}  // namespace

X11Backend::X11Backend(std::string resourceName)
    : connection_(std::make_unique<Connection>(std::move(resourceName))),
      windows_(std::make_unique<WindowRegistry>()),
      startup_(std::make_unique<StartupNotifier>(*connection_)),
      scale_(DesktopScaleOf(connection_->Native())) {
  // A held key then repeats its presses alone, without a release before
  // each: a repeat can be told from a new press.
  XkbSetDetectableAutoRepeat(connection_->Native(), True, nullptr);
}

X11Backend::~X11Backend() = default;

void X11Backend::SetProgramIcon(std::span<const unsigned char> netWmIcon) {
  connection_->SetProgramIcon(IconPropertyData(netWmIcon));
}

void X11Backend::SetAccessibleTexts(AccessibleTexts texts) {
  accessibleTexts_ = std::move(texts);
  if (accessibility_) accessibility_->SetTexts(accessibleTexts_);
}

Display* X11Backend::NativeDisplay() const { return connection_->Native(); }

std::unique_ptr<NativeWindow> X11Backend::CreateWindow(const WindowSettings& settings, WindowClient& client) {
  auto window = std::make_unique<X11Window>(*connection_, *windows_, settings, client, ScaleFor(settings));
  // The window manager ends our start-up feedback when this window maps.
  if (settings.kind == WindowKind::Main && !startup_->OwnId().empty())
    SetStartupId(*connection_, window->Handle(), startup_->OwnId());
  if (settings.kind == WindowKind::Main) {
    if (accessibility_) window->ExposeTo(*accessibility_);
    // Asked once the window is on its way to the screen, while it is drawn.
    window->OnFirstShow([this] {
      if (!std::exchange(accessibilityAsked_, true))
        accessibilityQuestion_ = atspi::AccessibilityQuestion::Ask();
    });
  }
  return window;
}

ScaleFactor X11Backend::ScaleFor(const WindowSettings& settings) const {
  return ScaleToFit({settings.clientWidth, settings.clientHeight});
}

ScaleFactor X11Backend::ScaleToFit(TSize designed) const {
  if (scale_ == ScaleFactor()) return scale_;
  const TSize screen = connection_->ScreenSize();
  TRect monitorBounds = Bounds(0, 0, screen.cx, screen.cy);
  for (const Monitor& monitor : ListMonitors(connection_->Native(), connection_->Root()))
    if (monitor.primary) monitorBounds = monitor.bounds;
  const TRect area = UsableArea(monitorBounds, ReadWorkArea(*connection_));
  // The frame is the window manager's and is not scaled; its size is known
  // only once the window exists, so a usual title bar and borders are left free.
  return ScaleThatFits(scale_, designed,
                       {area.Width() - kFrameAllowance.cx, area.Height() - kFrameAllowance.cy});
}

std::string X11Backend::BeginStartupFeedback(const std::string& name, const std::string& programPath,
                                             const std::string& icon) {
  return startup_->Begin({name, programPath, icon}, lastUserTime_);
}

void X11Backend::CancelStartupFeedback(const std::string& id) { startup_->Cancel(id); }

std::optional<BackendEvent> X11Backend::WaitEvent(std::optional<TimePoint> deadline) {
  if (afterModal_) return std::exchange(afterModal_, std::nullopt);
  Display* display = connection_->Native();
  for (;;) {
    if (auto request = ScreenReaderRequest()) return request;
    // Start-up feedback is followed even while events keep coming; its
    // next look wakes us as the caller's deadline does.
    startup_->Update(Clock::now());
    // XPending flushes our requests and reads what the server sent, without blocking.
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (auto translated = Dispatch(event)) return translated;
    }
    std::optional<TimePoint> wake = startup_->NextUpdate();
    if (deadline && (!wake || *deadline < *wake)) wake = deadline;
    if (!WaitForInput(wake) && deadline && Clock::now() >= *deadline) return std::nullopt;
  }
}

std::optional<BackendEvent> X11Backend::PollEvent() {
  if (afterModal_) return std::exchange(afterModal_, std::nullopt);
  if (auto request = ScreenReaderRequest()) return request;
  Display* display = connection_->Native();
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (auto translated = Dispatch(event)) return translated;
  }
  return std::nullopt;
}

bool X11Backend::WaitForInput(std::optional<TimePoint> deadline) {
  int timeout = -1;
  if (deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
    if (left.count() <= 0) return false;
    timeout = int(std::min<long long>(left.count(), INT_MAX));
  }
  std::vector<pollfd> fds{{ConnectionNumber(connection_->Native()), POLLIN, 0}};
  if (accessibility_) accessibility_->PrepareWait(fds, timeout);
  if (accessibilityQuestion_) accessibilityQuestion_->PrepareWait(fds, timeout);
  const int ready = poll(fds.data(), fds.size(), timeout);
  const int error = errno;
  if (accessibility_) accessibility_->FinishWait(fds);
  if (accessibilityQuestion_) {
    if (std::optional<atspi::DesktopAccessibility> answer = accessibilityQuestion_->FinishWait(fds)) {
      accessibilityQuestion_.reset();
      if (answer->wanted) StartAccessibility(answer->busAddress);
    }
  }
  // A signal wakes us early: the caller looks again and waits for the rest.
  return ready > 0 || (ready < 0 && error == EINTR);
}

void X11Backend::StartAccessibility(const std::string& busAddress) {
  accessibility_ = atspi::AtspiBridge::Start(connection_->ResourceName(), busAddress);
  if (!accessibility_) return;
  accessibility_->SetTexts(accessibleTexts_);
  for (X11Window* window : windows_->All())
    if (window->Kind() == WindowKind::Main) window->ExposeTo(*accessibility_);
}

std::optional<BackendEvent> X11Backend::ScreenReaderRequest() {
  if (!accessibility_) return std::nullopt;
  const std::optional<atspi::ChoiceRequest> request = accessibility_->TakeRequest();
  if (!request) return std::nullopt;
  auto& window = static_cast<X11Window&>(*request->window);
  BackendEvent event;
  event.kind = request->kind == atspi::ChoiceRequest::Act ? BackendEvent::Kind::ActOnChoice
                                                          : BackendEvent::Kind::Choose;
  event.window = &window;
  event.client = &window.Client();
  event.choice = request->choice;
  event.time = Clock::now();
  return event;
}

std::optional<BackendEvent> X11Backend::Dispatch(const XEvent& event) {
  Display* display = connection_->Native();
  const Atoms& atoms = connection_->atoms();

  // What happens whatever the error box says: repaint from the buffers, pings.
  if (event.type == Expose) {
    if (X11Window* window = windows_->Find(event.xexpose.window)) {
      window->Exposed(Bounds(event.xexpose.x, event.xexpose.y, event.xexpose.width,
                                  event.xexpose.height));
      if (event.xexpose.count == 0) XFlush(display);
      return std::nullopt;
    }
    if (hint_ && event.xexpose.window == hint_->Handle()) {
      hint_->CopyExposed();
      XFlush(display);
      return std::nullopt;
    }
  }
  if (event.type == DestroyNotify && hint_ && event.xdestroywindow.window == hint_->Handle()) {
    // Destroyed by another program: the next hint gets a window of its own
    // instead of sending every request to one that is gone.
    hint_->Lost();
    hint_.reset();
    return std::nullopt;
  }
  if (event.type == DestroyNotify) {
    if (X11Window* window = windows_->Find(event.xdestroywindow.window)) return Destroyed(*window);
  }
  if (IsProtocol(event, atoms.WM_PROTOCOLS, atoms.NET_WM_PING)) {
    XEvent reply = event;
    reply.xclient.window = connection_->Root();
    XSendEvent(display, connection_->Root(), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &reply);
    XFlush(display);
    return std::nullopt;
  }
  if (event.type == PropertyNotify) {
    if (X11Window* window = windows_->Find(event.xproperty.window))
      window->PropertyChanged(event.xproperty.atom);
    return std::nullopt;
  }
  if (event.type == MapNotify) {
    // A window manager may not end the feedback itself: say that we are up.
    if (X11Window* window = windows_->Find(event.xmap.window); window && window->Kind() == WindowKind::Main)
      startup_->CompleteOwnStart();
    return std::nullopt;
  }
  if (event.type == ButtonPress || event.type == ButtonRelease) lastUserTime_ = event.xbutton.time;
  if (event.type == KeyPress || event.type == KeyRelease) lastUserTime_ = event.xkey.time;
  if (event.type == ConfigureNotify) {
    if (X11Window* window = windows_->Find(event.xconfigure.window))
      window->Configured(event.xconfigure.width, event.xconfigure.height);
    return std::nullopt;
  }
  if (event.type == MappingNotify) {
    XMappingEvent mapping = event.xmapping;
    XRefreshKeyboardMapping(&mapping);
    return std::nullopt;
  }

  if (event.type == FocusIn || event.type == FocusOut) {
    // Focus that moves inside the window, or follows a grab, does not change
    // which window is active.
    const XFocusChangeEvent& focus = event.xfocus;
    X11Window* window = windows_->Find(focus.window);
    if (window && focus.detail != NotifyInferior && focus.detail != NotifyPointer &&
        focus.mode != NotifyGrab && focus.mode != NotifyUngrab)
      window->FocusChanged(event.type == FocusIn);
    return std::nullopt;
  }
  if ((event.type == KeyPress || event.type == KeyRelease) && ScreenReaderKeepsKey(event))
    return std::nullopt;

  if (modalBox_ != nullptr) {
    // While the box is open the other windows take no input at all.
    if (event.xany.window == modalBox_->Handle()) modalBox_->HandleEvent(event);
    return std::nullopt;
  }
  return Translate(event);
}

bool X11Backend::ScreenReaderKeepsKey(const XEvent& event) {
  if (!accessibility_) return false;
  const XKeyEvent& key = event.xkey;
  const bool ours = windows_->Find(key.window) != nullptr || (modalBox_ && key.window == modalBox_->Handle());
  if (!ours || !accessibility_->KeyHeard(KeyStrokeOf(key))) return false;
  // A release it kept still ends the key's hold: its next press is no repeat.
  if (key.type == KeyRelease && heldKey_ == key.keycode) heldKey_ = 0;
  return true;
}

TimePoint X11Backend::TimeOfInput(Time serverTime) {
  // The server counts milliseconds in 32 bits: the step since the last input
  // is read as a signed difference, which also spans the count's wrap.
  const auto step = static_cast<std::int32_t>(static_cast<std::uint32_t>(serverTime) -
                                              static_cast<std::uint32_t>(lastInput_.serverTime));
  lastInput_.time = lastInput_.serverTime == 0 ? Clock::now() : lastInput_.time + std::chrono::milliseconds(step);
  lastInput_.serverTime = serverTime;
  return lastInput_.time;
}

std::optional<BackendEvent> X11Backend::Destroyed(X11Window& window) {
  window.Lost();
  if (window.Kind() != WindowKind::Main) return std::nullopt;
  // The main window gone from the screen, the program has nothing left to
  // show: it ends as if the user had closed it.
  BackendEvent close;
  close.kind = BackendEvent::Kind::CloseRequest;
  close.window = &window;
  close.client = &window.Client();
  close.time = Clock::now();
  if (modalBox_ == nullptr) return close;
  // An error box open over it goes as its OK button would make it go, and
  // the close follows.
  modalBox_->Dismiss();
  afterModal_ = close;
  return std::nullopt;
}

std::optional<BackendEvent> X11Backend::Translate(const XEvent& event) {
  X11Window* window = windows_->Find(event.xany.window);
  if (window == nullptr) return std::nullopt;

  BackendEvent out;
  out.window = window;
  out.client = &window->Client();
  out.time = Clock::now();
  switch (event.type) {
    case MotionNotify:
      out.kind = BackendEvent::Kind::PointerMove;
      out.pos = {event.xmotion.x, event.xmotion.y};
      out.screenPos = {event.xmotion.x_root, event.xmotion.y_root};
      return out;
    case EnterNotify:
      out.kind = BackendEvent::Kind::PointerMove;
      out.pos = {event.xcrossing.x, event.xcrossing.y};
      out.screenPos = {event.xcrossing.x_root, event.xcrossing.y_root};
      return out;
    case LeaveNotify:
      if (event.xcrossing.detail == NotifyInferior) return std::nullopt;
      out.kind = BackendEvent::Kind::PointerLeave;
      out.pos = {event.xcrossing.x, event.xcrossing.y};
      out.screenPos = {event.xcrossing.x_root, event.xcrossing.y_root};
      return out;
    case ButtonPress:
    case ButtonRelease: {
      const auto button = ButtonOf(event.xbutton.button);
      if (!button) return std::nullopt;
      out.kind = event.type == ButtonPress ? BackendEvent::Kind::ButtonDown
                                           : BackendEvent::Kind::ButtonUp;
      out.time = TimeOfInput(event.xbutton.time);
      out.button = *button;
      out.pos = {event.xbutton.x, event.xbutton.y};
      out.screenPos = {event.xbutton.x_root, event.xbutton.y_root};
      return out;
    }
    case KeyPress: {
      const bool repeat = heldKey_ == event.xkey.keycode;
      heldKey_ = event.xkey.keycode;
      const std::optional<KeyInput> key = TranslateKey(event.xkey);
      if (!key) return std::nullopt;
      out.kind = BackendEvent::Kind::KeyDown;
      out.time = TimeOfInput(event.xkey.time);
      out.key = key->key;
      out.shift = key->shift;
      out.repeat = repeat;
      return out;
    }
    case KeyRelease:
      if (heldKey_ == event.xkey.keycode) heldKey_ = 0;
      return std::nullopt;
    case ClientMessage:
      if (window->Kind() == WindowKind::Main &&
          IsProtocol(event, connection_->atoms().WM_PROTOCOLS, connection_->atoms().WM_DELETE_WINDOW)) {
        out.kind = BackendEvent::Kind::CloseRequest;
        return out;
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void X11Backend::ShowHint(const std::string& utf8, TPoint pointer, ScaleFactor scale) {
  if (!hint_) hint_ = std::make_unique<HintWindow>(*connection_);
  hint_->Show(utf8, pointer, scale);
}

void X11Backend::ShowHintBelow(const std::string& utf8, NativeWindow& window, const TRect& rect) {
  auto* x11Window = dynamic_cast<X11Window*>(&window);
  if (x11Window == nullptr || x11Window->Handle() == 0) return;
  int x = 0, y = 0;
  Window child = 0;
  if (!XTranslateCoordinates(connection_->Native(), x11Window->Handle(), connection_->Root(), rect.Left,
                             rect.Top, &x, &y, &child))
    return;
  if (!hint_) hint_ = std::make_unique<HintWindow>(*connection_);
  hint_->ShowBelow(utf8, Bounds(x, y, rect.Width(), rect.Height()), window.Scale());
}

void X11Backend::HideHint() {
  if (hint_) hint_->Hide();
}

void X11Backend::ShowErrorBox(NativeWindow* owner, const std::string& caption,
                              const std::string& message) {
  HideHint();
  auto* ownerWindow = dynamic_cast<X11Window*>(owner);
  ErrorBox box(*connection_, ownerWindow, caption, message,
               owner ? owner->Scale() : ScaleToFit(graphics::ErrorBoxPicture::DesignedSize()));
  modalBox_ = &box;
  box.Show();
  if (accessibility_) accessibility_->AlertOpened(box, ownerWindow);
  Display* display = connection_->Native();
  while (!box.Dismissed()) {
    while (!box.Dismissed() && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      Dispatch(event);
    }
    if (!box.Dismissed()) WaitForInput(std::nullopt);
    // The other windows take no input meanwhile, a screen reader's included.
    while (ScreenReaderRequest()) {
    }
  }
  if (accessibility_) accessibility_->AlertClosed(box);
  modalBox_ = nullptr;
  // The pointer's moves were dropped while the box was open: the widget layer
  // learns where it is now, so the control under it lights up at once.
  if (ownerWindow && !afterModal_) afterModal_ = PointerNow(*ownerWindow);
}

BackendEvent X11Backend::PointerNow(X11Window& window) {
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned buttons = 0;
  const bool sameScreen =
      XQueryPointer(connection_->Native(), window.Handle(), &root, &child, &rootX, &rootY, &x, &y, &buttons);
  BackendEvent event;
  event.window = &window;
  event.client = &window.Client();
  event.time = Clock::now();
  event.pos = {x, y};
  event.screenPos = {rootX, rootY};
  const TRect client = window.ScreenBounds();
  event.kind = sameScreen && PtInRect({0, 0, client.Width(), client.Height()}, event.pos)
                   ? BackendEvent::Kind::PointerMove
                   : BackendEvent::Kind::PointerLeave;
  return event;
}

}  // namespace ui::x11
