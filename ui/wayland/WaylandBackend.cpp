// The Wayland event loop and the translation of the seat's input for the
// widget layer.
#include "ui/wayland/WaylandBackend.h"

#include <linux/input-event-codes.h>
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "ui/atspi/AccessibilityQuestion.h"
#include "ui/atspi/AtspiBridge.h"
#include "ui/display/DisplayScale.h"
#include "ui/wayland/Connection.h"
#include "ui/wayland/ErrorBox.h"
#include "ui/wayland/HintPopup.h"
#include "ui/wayland/KeyInput.h"
#include "ui/wayland/PointerCursor.h"
#include "ui/wayland/WaylandWindow.h"
#include "ui/wayland/WindowRegistry.h"
#if LAUNCHER_WAYLAND_ACTIVATION
#include "xdg-activation-v1-client.h"
#endif
#include "xdg-shell-client.h"

namespace ui::wayland {
namespace {

std::optional<TMouseButton> ButtonOf(std::uint32_t button) {
  switch (button) {
    case BTN_LEFT:
      return TMouseButton::mbLeft;
    case BTN_MIDDLE:
      return TMouseButton::mbMiddle;
    case BTN_RIGHT:
      return TMouseButton::mbRight;
    default:
      return std::nullopt;  // extra buttons: the widget layer has no use for them
  }
}

// Drops the fraction: 10.75 becomes 10.
TPoint Logical(wl_fixed_t x, wl_fixed_t y) {
  return {wl_fixed_to_int(x), wl_fixed_to_int(y)};
}

}  // namespace

// The seat's devices and what the input on them left behind.
struct WaylandBackend::Seat {
  wl_pointer* pointer = nullptr;
  wl_keyboard* keyboard = nullptr;
  WindowRegistry windows;
  WaylandWindow* pointerWindow = nullptr;   // the window the pointer is in
  bool pointerOnBox = false;                // over the error box instead
  WaylandWindow* barWindow = nullptr;       // or over this window's own title bar
  TPoint barAt;                             // where on it, in the compositor's units
  bool closeHeld = false;                   // a press began on its close box
  TPoint pointerAt;                         // where in it, in the compositor's units
  std::uint32_t enterSerial = 0;            // of the pointer's entering it
  // Emptied at each enter, because the compositor leaves the cursor undefined until the client
  // sets it for that enter.
  std::optional<TCursor> shownCursor;       // what the pointer shows since entering
  WaylandWindow* keyboardWindow = nullptr;  // the window with the keyboard focus
  std::uint32_t inputSerial = 0;            // of the last press of a button or key
  // Ties the compositor's millisecond count to our clock; TimeOfInput() moves both on together.
  struct {
    std::uint32_t serverTime = 0;
    TimePoint time;
    bool any = false;
  } lastInput;
  struct {
    std::uint32_t key = 0;  // held and repeating; 0: none
    KeyPress press{Key::Tab, false};
    TimePoint next;
  } repeat;
  // Rate and delay hold these defaults until the compositor sends repeat_info; the delay is in
  // milliseconds.
  int repeatRate = 25;  // presses a second; 0: no repeating
  int repeatDelay = 600;
};

WaylandBackend::WaylandBackend(std::string appId)
    : appId_(std::move(appId)),
      connection_(std::make_unique<Connection>()),
      seat_(std::make_unique<Seat>()),
      keys_(std::make_unique<KeyInput>()),
      cursor_(std::make_unique<PointerCursor>(*connection_)) {
  // Set before the early return below, so that windows are cleaned up after even where there is no
  // seat.
  seat_->windows.going = [this](WaylandWindow& window) { WindowGoing(window); };
  seat_->windows.cursorChanged = [this](WaylandWindow& window) { ShowCursorOf(window); };
  if (connection_->Seat() == nullptr) return;
  // Field by field: later versions add events, older headers lack them.
  static const wl_pointer_listener pointerListener = [] {
    wl_pointer_listener events{};
    events.enter = [](void* data, wl_pointer*, uint32_t serial, wl_surface* surface, wl_fixed_t x,
                      wl_fixed_t y) {
      auto& self = *static_cast<WaylandBackend*>(data);
      // Setting the cursor takes the serial of the latest enter, so it is kept for later changes
      // of shape.
      self.seat_->enterSerial = serial;
      self.seat_->pointerWindow = self.seat_->windows.Find(surface);
      self.seat_->shownCursor.reset();
      self.seat_->pointerOnBox = self.modalBox_ && surface == self.modalBox_->Surface();
      if (self.seat_->pointerOnBox) {
        self.modalBox_->PointerAt(Logical(x, y));
        self.cursor_->Show(self.seat_->pointer, serial, TCursor::crDefault, 1);
      }
      if (self.seat_->pointerWindow) self.WindowPointer(*self.seat_->pointerWindow, Logical(x, y));
    };
    events.leave = [](void* data, wl_pointer*, uint32_t, wl_surface*) {
      auto& self = *static_cast<WaylandBackend*>(data);
      self.seat_->pointerOnBox = false;
      // A close box drawn pressed is raised before barWindow is forgotten; the press itself is
      // abandoned with closeHeld.
      if (self.seat_->barWindow && self.seat_->closeHeld) self.seat_->barWindow->SetClosePressed(false);
      self.seat_->barWindow = nullptr;
      self.seat_->closeHeld = false;
      // The last known place goes with the leave event, since the protocol gives none.
      WaylandWindow* window = std::exchange(self.seat_->pointerWindow, nullptr);
      if (window) self.PointerAt(*window, self.seat_->pointerAt, BackendEvent::Kind::PointerLeave);
    };
    events.motion = [](void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
      auto& self = *static_cast<WaylandBackend*>(data);
      if (self.seat_->pointerOnBox && self.modalBox_) self.modalBox_->PointerAt(Logical(x, y));
      if (self.seat_->pointerWindow) self.WindowPointer(*self.seat_->pointerWindow, Logical(x, y));
    };
    events.button = [](void* data, wl_pointer*, uint32_t serial, uint32_t time, uint32_t button,
                       uint32_t state) {
      auto& self = *static_cast<WaylandBackend*>(data);
      WaylandWindow* window = self.seat_->pointerWindow;
      const auto which = ButtonOf(button);
      self.seat_->inputSerial = serial;
      // Taken for every button event, ignored ones included, so that the reference in lastInput
      // stays recent.
      const TimePoint when = self.TimeOfInput(time);
      if (self.seat_->pointerOnBox && self.modalBox_ && which == TMouseButton::mbLeft)
        self.modalBox_->LeftButton(state == WL_POINTER_BUTTON_STATE_PRESSED, self.connection_->Seat(),
                                   serial);
      // No button used on our own bar reaches the window's client; while the error box is up, the
      // bar does not react either.
      if (self.seat_->barWindow) {
        if (which == TMouseButton::mbLeft && self.modalBox_ == nullptr)
          self.BarButton(state == WL_POINTER_BUTTON_STATE_PRESSED, serial);
        return;
      }
      if (window == nullptr || !which || !self.TakesInput(window)) return;
      BackendEvent event;
      event.kind = state == WL_POINTER_BUTTON_STATE_PRESSED ? BackendEvent::Kind::ButtonDown
                                                            : BackendEvent::Kind::ButtonUp;
      event.window = window;
      event.client = &window->Client();
      event.button = *which;
      // In client pixels: {12, 5} at scale 2 becomes {24, 10}.
      event.pos = {self.seat_->pointerAt.X * window->BufferScale(),
                   self.seat_->pointerAt.Y * window->BufferScale()};
      event.screenPos = event.pos;
      event.time = when;
      self.Post(event);
    };
    // Scrolling is unused, but the handlers must exist: libwayland aborts on an event whose
    // handler is null.
    events.axis = [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {};
    events.frame = [](void*, wl_pointer*) {};
    events.axis_source = [](void*, wl_pointer*, uint32_t) {};
    events.axis_stop = [](void*, wl_pointer*, uint32_t, uint32_t) {};
    events.axis_discrete = [](void*, wl_pointer*, uint32_t, int32_t) {};
    return events;
  }();
  static const wl_keyboard_listener keyboardListener = {
      .keymap =
          [](void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
            auto& self = *static_cast<WaylandBackend*>(data);
            if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
              self.keys_->SetKeymap(fd, size);
            } else {
              // The descriptor is ours once the event arrives, so an unknown format must still
              // close it; in the other branch SetKeymap() does.
              close(fd);
            }
          },
      .enter =
          [](void* data, wl_keyboard*, uint32_t, wl_surface* surface, wl_array*) {
            auto& self = *static_cast<WaylandBackend*>(data);
            self.seat_->keyboardWindow = self.seat_->windows.Find(surface);
          },
      .leave =
          [](void* data, wl_keyboard*, uint32_t, wl_surface*) {
            auto& self = *static_cast<WaylandBackend*>(data);
            self.seat_->keyboardWindow = nullptr;
            // No release arrives for a key still down when the focus goes, so its repeating ends
            // here.
            self.seat_->repeat.key = 0;
          },
      .key =
          [](void* data, wl_keyboard*, uint32_t serial, uint32_t time, uint32_t key, uint32_t state) {
            auto& self = *static_cast<WaylandBackend*>(data);
            if (state == WL_KEYBOARD_KEY_STATE_PRESSED) {
              self.seat_->inputSerial = serial;
              self.KeyPressed(key, time);
            } else if (self.seat_->repeat.key == key) {
              // Only the release of the repeating key ends the repeat; letting go of another key
              // leaves it running.
              self.seat_->repeat.key = 0;
            }
          },
      .modifiers =
          [](void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched, uint32_t locked,
             uint32_t group) {
            static_cast<WaylandBackend*>(data)->keys_->SetModifiers(depressed, latched, locked, group);
          },
      .repeat_info =
          [](void* data, wl_keyboard*, int32_t rate, int32_t delay) {
            auto& seat = *static_cast<WaylandBackend*>(data)->seat_;
            seat.repeatRate = std::max(0, rate);
            seat.repeatDelay = std::max(0, delay);
          },
  };
  static const wl_seat_listener seatListener = {
      .capabilities =
          [](void* data, wl_seat* seat, uint32_t capabilities) {
            // Capabilities can come and go while we run, as when a mouse is unplugged: devices are
            // taken and released to match, and the window recorded for a device is forgotten with
            // it.
            auto& self = *static_cast<WaylandBackend*>(data);
            const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
            const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
            if (pointer && !self.seat_->pointer) {
              self.seat_->pointer = wl_seat_get_pointer(seat);
              wl_pointer_add_listener(self.seat_->pointer, &pointerListener, &self);
            } else if (!pointer && self.seat_->pointer) {
              wl_pointer_release(std::exchange(self.seat_->pointer, nullptr));
              self.seat_->pointerWindow = nullptr;
            }
            if (keyboard && !self.seat_->keyboard) {
              self.seat_->keyboard = wl_seat_get_keyboard(seat);
              wl_keyboard_add_listener(self.seat_->keyboard, &keyboardListener, &self);
            } else if (!keyboard && self.seat_->keyboard) {
              wl_keyboard_release(std::exchange(self.seat_->keyboard, nullptr));
              self.seat_->keyboardWindow = nullptr;
            }
          },
      .name = [](void*, wl_seat*, const char*) {},
  };
  wl_seat_add_listener(connection_->Seat(), &seatListener, this);
  // The round trip lets the seat's capabilities arrive, and the pointer and keyboard be asked for,
  // before the constructor ends.
  connection_->Roundtrip();
}

// Called through the registry when a window goes. The raw pointers to it are cleared here and the
// queued events naming it removed, since TakeEvent() would otherwise hand out a dangling window. A
// running key repeat needs no clearing: NextRepeat() yields nothing without a keyboard window.
void WaylandBackend::WindowGoing(WaylandWindow& window) {
  if (hint_) hint_->Forget(window);
  if (seat_->pointerWindow == &window) seat_->pointerWindow = nullptr;
  if (seat_->barWindow == &window) seat_->barWindow = nullptr;
  if (seat_->keyboardWindow == &window) seat_->keyboardWindow = nullptr;
  if (mainWindow_ == &window) mainWindow_ = nullptr;
  std::erase_if(events_, [&](const BackendEvent& event) { return event.window == &window; });
}

WaylandBackend::~WaylandBackend() {
  hint_.reset();
  // The callbacks capture `this`, and a window that goes later must not call into a destroyed
  // back-end.
  seat_->windows.going = nullptr;
  seat_->windows.cursorChanged = nullptr;
  if (seat_->pointer) wl_pointer_release(seat_->pointer);
  if (seat_->keyboard) wl_keyboard_release(seat_->keyboard);
}

void WaylandBackend::SetAccessibleTexts(const AccessibleTexts& texts) {
  // Kept as well as passed on, since the bridge may start only after the texts are given.
  accessibleTexts_ = texts;
  if (accessibility_) accessibility_->SetTexts(accessibleTexts_);
}

void WaylandBackend::StartAccessibility(const std::string& busAddress) {
  accessibility_ = atspi::AtspiBridge::Start(appId_, busAddress);
  if (!accessibility_) return;
  accessibility_->SetTexts(accessibleTexts_);
  // The main window may have been created before the bridge existed; in the other order
  // CreateWindow() exposes it.
  if (mainWindow_) mainWindow_->ExposeTo(*accessibility_);
}

std::unique_ptr<NativeWindow> WaylandBackend::CreateWindow(const WindowSettings& settings,
                                                           WindowClient& client) {
  // Before the surface is on an output, the densest output's scale: on one
  // output (the usual case) the first buffer is already drawn right.
  int scale = 1;
  for (const auto& output : connection_->Outputs()) {
    const TSize area{output->width, output->height};
    const TSize base{settings.clientWidth, settings.clientHeight};
    // The largest result wins, and never less than 1: outputs that allow 1 and 2 give 2.
    scale = std::max(scale, WaylandWindow::WholeScaleThatFits(output->scale, base, area));
  }
  auto window = std::make_unique<WaylandWindow>(*connection_, seat_->windows, settings, client, appId_, scale,
                                                [this](const BackendEvent& event) { Post(event); });
  if (settings.kind == WindowKind::Main) {
    mainWindow_ = window.get();
    if (accessibility_) window->ExposeTo(*accessibility_);
    // Asked once, with the first main window; ReadEvents() collects the answer.
    if (!std::exchange(accessibilityAsked_, true)) accessibilityQuestion_ = atspi::AccessibilityQuestion::Ask();
  }
  return window;
}

// Events wait in order of arrival until TakeEvent() hands them to the caller of WaitEvent() or
// PollEvent().
void WaylandBackend::Post(const BackendEvent& event) {
  events_.push_back(event);
}

void WaylandBackend::WindowPointer(WaylandWindow& window, TPoint logical) {
  // A press on our own close box keeps the pointer the bar's until released.
  const bool onBar = window.Bar() && (logical.Y < window.ContentTop() || seat_->closeHeld);
  if (onBar) {
    // On first reaching the bar, the client is told that the pointer left its content, so that no
    // control stays lit, and the cursor turns to the default shape.
    if (seat_->barWindow != &window) {
      seat_->barWindow = &window;
      PointerAt(window, seat_->pointerAt, BackendEvent::Kind::PointerLeave);
      seat_->shownCursor = TCursor::crDefault;
      cursor_->Show(seat_->pointer, seat_->enterSerial, TCursor::crDefault, window.BufferScale());
    }
    BarPointerAt(logical);
    return;
  }
  seat_->barWindow = nullptr;
  // With a ContentTop() of 24, Y 23 is on the bar and Y 24 is row 0 of the content.
  PointerAt(window, {logical.X, logical.Y - window.ContentTop()}, BackendEvent::Kind::PointerMove);
}

void WaylandBackend::BarPointerAt(TPoint logical) {
  seat_->barAt = logical;
  // The box follows the pointer while the press is held: it rises when the pointer slides off and
  // sinks again on its return.
  if (seat_->closeHeld) seat_->barWindow->SetClosePressed(seat_->barWindow->Bar()->OnCloseBox(logical));
}

// Closing takes a press and a release both on the close box; a release elsewhere cancels it. A
// press on the rest of the bar starts a move, for which the compositor wants the serial of that
// press. The caller makes sure that barWindow is set.
void WaylandBackend::BarButton(bool pressed, std::uint32_t serial) {
  WaylandWindow& window = *seat_->barWindow;
  const bool onClose = window.Bar()->OnCloseBox(seat_->barAt);
  if (pressed && onClose) {
    seat_->closeHeld = true;
    window.SetClosePressed(true);
  } else if (pressed && window.Toplevel() && connection_->Seat()) {
    // Dragged by its title bar: the compositor moves it.
    xdg_toplevel_move(window.Toplevel(), connection_->Seat(), serial);
  } else if (!pressed && seat_->closeHeld) {
    // The press is over before RequestClose() runs, so whatever that sets off finds no close box
    // held.
    seat_->closeHeld = false;
    window.SetClosePressed(false);
    if (onClose) window.RequestClose();
  }
  wl_display_flush(connection_->Native());
}

// The argument is not looked at: the error box blocks all windows, not just its owner.
bool WaylandBackend::TakesInput(const WaylandWindow*) const {
  return modalBox_ == nullptr;
}

void WaylandBackend::ShowCursorOf(WaylandWindow& window) {
  // PointerAt() calls this on every move, so nothing is sent when the shape is already shown or
  // the pointer is not in this window.
  if (seat_->pointer == nullptr || seat_->pointerWindow != &window || seat_->shownCursor == window.Cursor())
    return;
  seat_->shownCursor = window.Cursor();
  cursor_->Show(seat_->pointer, seat_->enterSerial, window.Cursor(), window.BufferScale());
  wl_display_flush(connection_->Native());
}

void WaylandBackend::PointerAt(WaylandWindow& window, TPoint logical, BackendEvent::Kind kind) {
  // Recorded before the modal test: ShowErrorBox() uses this place to bring the client up to date
  // once the box has gone.
  seat_->pointerAt = logical;
  if (kind == BackendEvent::Kind::PointerMove) ShowCursorOf(window);
  if (!TakesInput(&window)) return;
  BackendEvent event;
  event.kind = kind;
  event.window = &window;
  event.client = &window.Client();
  event.pos = {logical.X * window.BufferScale(), logical.Y * window.BufferScale()};
  // Clients know no screen: the window's own corner stands for its origin.
  event.screenPos = event.pos;
  event.time = Clock::now();
  Post(event);
}

TimePoint WaylandBackend::TimeOfInput(std::uint32_t milliseconds) {
  // The compositor counts milliseconds in 32 bits: the step since the last
  // input is read as a signed difference, which also spans the count's wrap.
  auto& last = seat_->lastInput;
  // From 4294967290 to 10 the difference is 16, so the time moves on by 16 ms.
  const auto step = static_cast<std::int32_t>(milliseconds - last.serverTime);
  // The first input is pinned to our clock and later ones are counted from it, so the time between
  // two clicks is the compositor's, however late we read them.
  last.time = last.any ? last.time + std::chrono::milliseconds(step) : Clock::now();
  last.serverTime = milliseconds;
  last.any = true;
  return last.time;
}

void WaylandBackend::KeyPressed(std::uint32_t key, std::uint32_t time) {
  WaylandWindow* window = seat_->keyboardWindow;
  const TimePoint when = TimeOfInput(time);
  const std::optional<KeyPress> press = keys_->Translate(key);
  // Any new press ends the running repeat, even that of a key the windows do not answer, such as
  // Shift.
  seat_->repeat.key = 0;
  // While the box is up, its keys are the only ones that count, wherever the focus is.
  if (modalBox_ && press) modalBox_->KeyPressed(press->key);
  if (window == nullptr || !press || !TakesInput(window)) return;
  BackendEvent event;
  event.kind = BackendEvent::Kind::KeyDown;
  event.window = window;
  event.client = &window->Client();
  event.key = press->key;
  event.shift = press->shift;
  event.time = when;
  Post(event);
  // The compositor sends one press for a held key: its repeats are ours.
  if (seat_->repeatRate > 0) {
    seat_->repeat.key = key;
    seat_->repeat.press = *press;
    seat_->repeat.next = Clock::now() + std::chrono::milliseconds(seat_->repeatDelay);
  }
}

std::optional<TimePoint> WaylandBackend::NextRepeat() const {
  // WaitEvent() also uses this as a wake-up time, so as not to sleep past a repeat.
  if (seat_->repeat.key == 0 || seat_->keyboardWindow == nullptr) return std::nullopt;
  return seat_->repeat.next;
}

std::optional<BackendEvent> WaylandBackend::ScreenReaderRequest() {
  if (!accessibility_) return std::nullopt;
  // Taken before the test for the error box, so a request made while it is up is dropped, not kept
  // for later.
  const std::optional<atspi::ChoiceRequest> request = accessibility_->TakeRequest();
  // The other windows take no input while the error box is up, a screen reader's included.
  if (!request || modalBox_) return std::nullopt;
  // The cast relies on the bridge knowing only windows that this back-end exposed to it.
  auto& window = static_cast<WaylandWindow&>(*request->window);
  BackendEvent event;
  event.kind = request->kind == atspi::ChoiceRequest::Act ? BackendEvent::Kind::ActOnChoice
                                                          : BackendEvent::Kind::Choose;
  event.window = &window;
  event.client = &window.Client();
  event.choice = request->choice;
  event.time = Clock::now();
  return event;
}

// Requests from a screen reader come first, then a repeat that is due, then the queue. Repeats are
// made on demand and never queued, so releasing the key leaves none behind.
std::optional<BackendEvent> WaylandBackend::TakeEvent() {
  if (auto request = ScreenReaderRequest()) return request;
  if (const auto repeat = NextRepeat();
      repeat && Clock::now() >= *repeat && TakesInput(seat_->keyboardWindow)) {
    WaylandWindow* window = seat_->keyboardWindow;
    // Counted from the planned time, not from now, so that delays do not add up: a rate of 25
    // gives one every 40 ms, and after a stall the missed ones follow at once.
    seat_->repeat.next += std::chrono::milliseconds(1000 / seat_->repeatRate);
    BackendEvent event;
    event.kind = BackendEvent::Kind::KeyDown;
    event.window = window;
    event.client = &window->Client();
    event.key = seat_->repeat.press.key;
    event.shift = seat_->repeat.press.shift;
    event.repeat = true;
    event.time = Clock::now();
    return event;
  }
  if (events_.empty()) return std::nullopt;
  BackendEvent event = events_.front();
  events_.pop_front();
  return event;
}

// Runs the listeners for events already read from the socket; it reads nothing itself and does not
// wait.
void WaylandBackend::DispatchPending() {
  if (wl_display_dispatch_pending(connection_->Native()) < 0) ConnectionLost();
}

// Does not return. A display error is final in libwayland, and the callers count on not carrying
// on after it.
void WaylandBackend::ConnectionLost() {
  const int error = wl_display_get_error(connection_->Native());
  std::fprintf(stderr, "%s: connexion au compositeur Wayland perdue (%s)\n", program_invocation_short_name,
               std::strerror(error));
  std::exit(1);
}

// Sleeps until the compositor, an accessibility descriptor or the deadline wakes it, then
// dispatches what came. True means that the caller should look for events again, false that the
// wait ran out or poll() failed. wl_display_prepare_read() fails while events wait undispatched,
// hence the first loop; once it has succeeded, each way out must either read or cancel.
bool WaylandBackend::ReadEvents(std::optional<TimePoint> deadline) {
  wl_display* display = connection_->Native();
  while (wl_display_prepare_read(display) != 0) DispatchPending();
  // What we asked for must reach the compositor before we sleep on its answer.
  while (wl_display_flush(display) < 0) {
    if (errno != EAGAIN) {
      wl_display_cancel_read(display);
      ConnectionLost();
    }
    // EAGAIN means that the socket is full: wait until it takes more.
    pollfd out{wl_display_get_fd(display), POLLOUT, 0};
    poll(&out, 1, -1);
  }
  int timeout = -1;
  if (deadline) {
    // Rounded up, so that 0.3 ms left waits 1 ms rather than spinning with a timeout of 0; a
    // deadline already past gives 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
    timeout = int(std::clamp<long long>(left.count(), 0, INT_MAX));
  }
  // The display's descriptor must stay first: the test after poll() looks at fds[0].
  std::vector<pollfd> fds{{wl_display_get_fd(display), POLLIN, 0}};
  if (accessibility_) accessibility_->PrepareWait(fds, timeout);
  if (accessibilityQuestion_) accessibilityQuestion_->PrepareWait(fds, timeout);
  const int ready = poll(fds.data(), fds.size(), timeout);
  // Saved at once, since the FinishWait() calls may change errno.
  const int error = errno;
  if (accessibility_) accessibility_->FinishWait(fds);
  if (accessibilityQuestion_) {
    if (std::optional<atspi::DesktopAccessibility> answer = accessibilityQuestion_->FinishWait(fds)) {
      // One answer settles the question, so it is dropped and no longer waited on.
      accessibilityQuestion_.reset();
      if (answer->wanted) StartAccessibility(answer->busAddress);
    }
  }
  // Hang-up and error count as readable, so that wl_display_read_events() gets to report the loss.
  // With nothing from the display, the announced read is withdrawn.
  if (ready <= 0 || (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
    wl_display_cancel_read(display);
    // A signal wakes us early: the caller looks again and waits for the rest.
    return ready > 0 || (ready < 0 && error == EINTR);
  }
  if (wl_display_read_events(display) < 0) ConnectionLost();
  DispatchPending();
  return true;
}

// Returns the next event, or nothing once the deadline has passed; without a deadline it waits as
// long as it takes. Each sleep ends at the earlier of the deadline and the next repeat, so a
// repeat due in 40 ms is not held up by a deadline a second away.
std::optional<BackendEvent> WaylandBackend::WaitEvent(std::optional<TimePoint> deadline) {
  for (;;) {
    DispatchPending();
    if (auto event = TakeEvent()) return event;
    std::optional<TimePoint> wake = NextRepeat();
    if (deadline && (!wake || *deadline < *wake)) wake = deadline;
    // A wait may run out for a repeat alone, so the deadline is checked on its own before giving
    // up.
    if (!ReadEvents(wake) && deadline && Clock::now() >= *deadline) return std::nullopt;
  }
}

std::optional<BackendEvent> WaylandBackend::PollEvent() {
  DispatchPending();
  if (auto event = TakeEvent()) return event;
  // A deadline of now makes the timeout 0: one look at the descriptors without sleeping.
  ReadEvents(Clock::now());
  return TakeEvent();
}

void WaylandBackend::ShowHint(const std::string& utf8, TPoint pointer, ScaleFactor) {
  // The pointer's place is given in the window it is in (clients know no
  // screen), and the hint takes that window's scale.
  WaylandWindow* window = seat_->pointerWindow;
  if (window == nullptr) return;
  // Made at the first hint and reused by later ones.
  if (!hint_) hint_ = std::make_unique<HintPopup>(*connection_);
  hint_->Show(utf8, *window, pointer);
}

void WaylandBackend::ShowHintBelow(const std::string& utf8, NativeWindow& window, const TRect& rect) {
  auto* waylandWindow = dynamic_cast<WaylandWindow*>(&window);
  if (waylandWindow == nullptr) return;
  if (!hint_) hint_ = std::make_unique<HintPopup>(*connection_);
  hint_->ShowBelow(utf8, *waylandWindow, rect);
}

void WaylandBackend::HideHint() {
  if (hint_) hint_->Hide();
}

// Returns only once the box has been dismissed. The box lives on the stack, so modalBox_ must be
// cleared before it goes out of scope. Listeners keep running inside ReadEvents(), while events
// already queued stay there until the caller asks for them again.
void WaylandBackend::ShowErrorBox(NativeWindow* owner, const std::string& caption,
                                  const std::string& message) {
  HideHint();
  auto* ownerWindow = dynamic_cast<WaylandWindow*>(owner);
  ErrorBox box(*connection_, ownerWindow, appId_, caption, message,
               owner ? owner->Scale() : ScaleFactor::Whole(connection_->LargestScale()));
  modalBox_ = &box;
  // A key held when the box opens must not go on repeating into the window behind it.
  seat_->repeat.key = 0;
  while (!box.Dismissed()) ReadEvents(std::nullopt);
  modalBox_ = nullptr;
  seat_->pointerOnBox = false;
  // The pointer's moves were dropped while the box was open: the widget layer
  // learns where it is now, so the control under it lights up at once.
  if (seat_->pointerWindow) {
    PointerAt(*seat_->pointerWindow, seat_->pointerAt, BackendEvent::Kind::PointerMove);
  } else if (ownerWindow) {
    // The pointer is in none of our windows now and its leave event may have been dropped, so the
    // owner is told here and keeps no control lit.
    PointerAt(*ownerWindow, seat_->pointerAt, BackendEvent::Kind::PointerLeave);
  }
}

// Obtains an activation token for a program about to be started. An empty string means that the
// compositor lacks the protocol or gave no token in time.
std::string WaylandBackend::BeginStartupFeedback() {
#if LAUNCHER_WAYLAND_ACTIVATION
  xdg_activation_v1* activation = connection_->Activation();
  if (activation == nullptr) return {};
  // The listener writes to this on our stack, so the request must be destroyed before the function
  // returns.
  struct Answer {
    std::string token;
    bool done = false;
  } answer;
  static const xdg_activation_token_v1_listener listener = {
      .done =
          [](void* data, xdg_activation_token_v1*, const char* token) {
            auto& given = *static_cast<Answer*>(data);
            given.token = token;
            given.done = true;
          },
  };
  xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
  xdg_activation_token_v1_add_listener(request, &listener, &answer);
  // The click that starts the program, in our window: what lets the
  // compositor hand the new program's window the focus.
  if (seat_->inputSerial != 0 && connection_->Seat())
    xdg_activation_token_v1_set_serial(request, seat_->inputSerial, connection_->Seat());
  // The window with the keyboard focus comes first, then the one under the pointer; with neither,
  // the request names no surface.
  WaylandWindow* focused = seat_->keyboardWindow ? seat_->keyboardWindow : seat_->pointerWindow;
  if (focused) xdg_activation_token_v1_set_surface(request, focused->Surface());
  xdg_activation_token_v1_commit(request);
  // At most five round trips, so that a compositor which never sends the token cannot keep us
  // here. Other listeners run during them too, and the input they bring is queued as usual.
  for (int tries = 0; !answer.done && tries < 5; ++tries)
    if (wl_display_roundtrip(connection_->Native()) < 0) ConnectionLost();
  xdg_activation_token_v1_destroy(request);
  return answer.token;
#else
  // Built without the activation protocol, the caller sees the same empty token as when the
  // compositor lacks it.
  return {};
#endif
}

}  // namespace ui::wayland
