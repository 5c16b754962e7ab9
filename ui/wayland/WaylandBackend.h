// The widget layer on a Wayland desktop: xdg-shell windows over
// libwayland-client, pointer and keyboard input from the seat, the hint popup
// and the modal error box, and an event loop that sleeps in poll() on the
// compositor's connection until the next deadline.
//
// What a back-end implements, and where this one does it:
//   window             WaylandWindow: an xdg-shell toplevel of fixed size (minimum =
//                      maximum), title, app id, close; decorations drawn by the
//                      compositor where it offers xdg-decoration, else TitleBar:
//                      a caption and close box of our own at the buffer's top
//   back buffer        ShmBuffer: the form's surface copied to wl_shm buffers on Present
//   hint               HintPopup: an xdg_popup of the window under the pointer that
//                      takes no input
//   error box          ErrorBox: a child toplevel; the other windows take no input
//                      while it is up
//   cursor             PointerCursor: the cursor theme's shape of each TCursor
//   monitors           none: the compositor places windows (no centring of our own)
//   start-up feedback  ActivationToken: an xdg_activation_v1 token for each program
//                      started on the user's last click
//   keyboard           KeyInput: the compositor's keymap through xkbcommon; Tab,
//                      arrows, Return, Space, Escape; repeats at the seat's rate
//   accessibility      AtspiBridge (ui/atspi/): when the desktop asks for it, the main
//                      windows and their choices on the accessibility bus
//   DPI                WaylandWindow: the scale of the outputs the surface is on
//                      (wl_output.scale), as far as the window fits them
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/display/AccessibleTexts.h"
#include "ui/display/Backend.h"

struct wl_keyboard;
struct wl_pointer;
struct wl_surface;

namespace ui::atspi {
class AccessibilityQuestion;
class AtspiBridge;
}

namespace ui::wayland {

class Connection;
class ErrorBox;
class HintPopup;
class KeyInput;
class PointerCursor;
class WaylandWindow;

class WaylandBackend final : public Backend {
 public:
  // Connects to $WAYLAND_DISPLAY. Throws std::runtime_error naming it when it
  // cannot. `appId` names the program to the desktop (its .desktop file's
  // name). A lost connection later ends the program (status 1, one line on stderr).
  explicit WaylandBackend(std::string appId);
  ~WaylandBackend() override;
  WaylandBackend(const WaylandBackend&) = delete;
  WaylandBackend& operator=(const WaylandBackend&) = delete;

  // The words screen readers hear: the program's name, its language, the
  // choices' action.
  void SetAccessibleTexts(const AccessibleTexts& texts);

  std::unique_ptr<NativeWindow> CreateWindow(const WindowSettings& settings, WindowClient& client) override;
  std::optional<BackendEvent> WaitEvent(std::optional<TimePoint> deadline) override;
  std::optional<BackendEvent> PollEvent() override;
  TimePoint Now() const override { return Clock::now(); }
  void ShowHint(const std::string& utf8, TPoint pointer, ScaleFactor scale) override;
  void ShowHintBelow(const std::string& utf8, NativeWindow& window, const TRect& rect) override;
  void HideHint() override;
  void ShowErrorBox(NativeWindow* owner, const std::string& caption, const std::string& message) override;

  // Start-up feedback for a program about to be started on the user's last
  // click: the activation token to hand it (XDG_ACTIVATION_TOKEN), or
  // nothing when the compositor gives none.
  std::string BeginStartupFeedback();

 private:
  struct Seat;
  // Reads and dispatches what the compositor sent, waiting until `deadline`
  // at most; false when the deadline passed with nothing read.
  bool ReadEvents(std::optional<TimePoint> deadline);
  void DispatchPending();
  [[noreturn]] void ConnectionLost();
  std::optional<BackendEvent> TakeEvent();
  void Post(const BackendEvent& event);
  // `window` is going: nothing here refers to it any more.
  void WindowGoing(WaylandWindow& window);
  // The desktop answered that a screen reader may listen, on `busAddress`.
  void StartAccessibility(const std::string& busAddress);
  WaylandWindow* WindowOf(wl_surface* surface) const;
  // The windows' input is dropped while an error box is up.
  bool TakesInput(const WaylandWindow* window) const;
  void PointerAt(WaylandWindow& window, TPoint logical, BackendEvent::Kind kind);
  // The pointer at `logical` in `window`'s surface: on our own title bar, or in its content.
  void WindowPointer(WaylandWindow& window, TPoint logical);
  // The pointer over a window's own title bar, and its left button there.
  void BarPointerAt(TPoint logical);
  void BarButton(bool pressed, std::uint32_t serial);
  // Shows `window`'s pointer shape if the pointer is in it.
  void ShowCursorOf(WaylandWindow& window);
  TimePoint TimeOfInput(std::uint32_t milliseconds);
  void KeyPressed(std::uint32_t key, std::uint32_t time);
  std::optional<TimePoint> NextRepeat() const;
  // The oldest request of a screen reader, as an event.
  std::optional<BackendEvent> ScreenReaderRequest();

  std::string appId_;
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<Seat> seat_;
  std::unique_ptr<KeyInput> keys_;
  std::unique_ptr<PointerCursor> cursor_;
  std::deque<BackendEvent> events_;
  WaylandWindow* mainWindow_ = nullptr;
  // Asked once the main window is made, without waiting for the answer.
  std::unique_ptr<atspi::AccessibilityQuestion> accessibilityQuestion_;
  bool accessibilityAsked_ = false;
  AccessibleTexts accessibleTexts_;
  // Null unless the desktop answered that a screen reader may listen.
  std::unique_ptr<atspi::AtspiBridge> accessibility_;
  std::unique_ptr<HintPopup> hint_;
  ErrorBox* modalBox_ = nullptr;  // while ShowErrorBox runs
};

}  // namespace ui::wayland
