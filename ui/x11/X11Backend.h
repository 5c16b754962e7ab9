// The widget layer on the X11 desktop: native windows over Xlib, pointer input,
// the hint window and the modal error box, and an event loop that sleeps in
// poll() on the X connection until the next deadline.
//
// What a back-end implements, and where this one does it:
//   window             X11Window: frame hints, caption, the program's icon, close box
//   back buffer        BufferCopier: copies the form's surface on expose and Present
//   hint               HintWindow: an override-redirect tooltip the pointer passes through
//   error box          ErrorBox: modal, stop sign drawn with cairo, one OK button
//   cursor             Cursors: the font cursor of each TCursor
//   monitors           Monitors: RandR's list; centring on the primary or the pointer's
//   start-up feedback  StartupNotifier: the desktop's start-up notification, both ways
//   keyboard           KeyInput: Tab, arrows, Return, Space, Escape for the windows;
//                      the error box's Enter, Escape and Space
//   accessibility      AtspiBridge (ui/atspi/): when the desktop asks for it, the main
//                      windows and their choices on the accessibility bus; the hint's
//                      text is its window's name. AccessibilityQuestion asks the desktop
//                      once the main window first shows, without waiting for the answer
//   DPI                DesktopScale: GDK_SCALE, else Xft.dpi, read once; each
//                      window takes the largest scale up to it that fits the
//                      monitor's work area with a frame
#pragma once

#include <memory>
#include <span>
#include <string>

#include "ui/display/AccessibleTexts.h"
#include "ui/display/Backend.h"

typedef struct _XDisplay Display;
typedef union _XEvent XEvent;
typedef unsigned long Time;

namespace ui::atspi {
class AccessibilityQuestion;
class AtspiBridge;
}  // namespace ui::atspi

namespace ui::x11 {

class Connection;
class ErrorBox;
class HintWindow;
class StartupNotifier;
class WindowRegistry;
class X11Window;

class X11Backend final : public Backend {
 public:
  // Connects to $DISPLAY. Throws std::runtime_error naming the display when it
  // cannot. `resourceName` is the program's name, given to WM_CLASS. A lost
  // connection later ends the program (status 1, one line on stderr).
  explicit X11Backend(std::string resourceName);
  ~X11Backend() override;
  X11Backend(const X11Backend&) = delete;
  X11Backend& operator=(const X11Backend&) = delete;

  // The program's icon for the window system, as make-artwork writes it
  // (_NET_WM_ICON's cardinals as 32-bit little-endian words): windows that
  // show the program's icon carry these images instead of the icon file's.
  // Data that does not read as icon images is ignored.
  void SetProgramIcon(std::span<const unsigned char> netWmIcon);
  // How screen readers are to name the program and its choices' action.
  void SetAccessibleTexts(AccessibleTexts texts);

  std::unique_ptr<NativeWindow> CreateWindow(const WindowSettings& settings, WindowClient& client) override;
  std::optional<BackendEvent> WaitEvent(std::optional<TimePoint> deadline) override;
  std::optional<BackendEvent> PollEvent() override;
  TimePoint Now() const override { return Clock::now(); }
  void ShowHint(const std::string& utf8, TPoint pointer, ScaleFactor scale) override;
  void ShowHintBelow(const std::string& utf8, NativeWindow& window, const TRect& rect) override;
  void HideHint() override;
  void ShowErrorBox(NativeWindow* owner, const std::string& caption,
                    const std::string& message) override;

  // The Xlib connection, for tests that need to speak to the server directly.
  Display* NativeDisplay() const;

  // Start-up feedback for a program about to be started on the user's last
  // click, shown as `name` (its file's name when empty) with the icon theme's
  // `icon` (none when empty): returns the id to put in its DESKTOP_STARTUP_ID.
  // The feedback ends when the program's window is taken in by the window
  // manager, or after a bounded time.
  std::string BeginStartupFeedback(const std::string& name, const std::string& programPath,
                                   const std::string& icon);
  // The program of `id` could not be started after all.
  void CancelStartupFeedback(const std::string& id);

 private:
  // Handles one X event; returns what the widget layer should see of it.
  std::optional<BackendEvent> Dispatch(const XEvent& event);
  std::optional<BackendEvent> Translate(const XEvent& event);
  // Another program destroyed one of our windows: for the main window, the
  // close request that ends the program.
  std::optional<BackendEvent> Destroyed(X11Window& window);
  // Sleeps until the connection has input or `deadline` passes; false on the deadline.
  bool WaitForInput(std::optional<TimePoint> deadline);
  // When the user pressed or released a button, from the server's time of
  // it: two presses half a second apart stay so however late we read them
  // (a program busy for a moment reads both at once, and the second would
  // pass for the second half of a double click).
  TimePoint TimeOfInput(Time serverTime);
  // Where the pointer is now relative to `window`: a move inside it, else a leave.
  BackendEvent PointerNow(X11Window& window);
  // The desktop answered that it wants accessibility: the bridge starts on
  // the accessibility bus at `busAddress` and shows it the main windows.
  void StartAccessibility(const std::string& busAddress);
  // The oldest request of a screen reader, as an event.
  std::optional<BackendEvent> ScreenReaderRequest();
  // Hands a key of our windows to the screen readers first: true when one
  // kept it, and nothing else is to act on it.
  bool ScreenReaderKeepsKey(const XEvent& event);

  // The largest scale that does not push a window of `settings` (sizes at
  // scale 1) and its frame off the work area of the monitor it is centred on.
  ScaleFactor ScaleFor(const WindowSettings& settings) const;
  // The same for a window of `designed` size.
  ScaleFactor ScaleToFit(TSize designed) const;

  std::unique_ptr<Connection> connection_;
  std::unique_ptr<WindowRegistry> windows_;
  std::unique_ptr<StartupNotifier> startup_;
  // Until the desktop answers whether it wants accessibility.
  std::unique_ptr<atspi::AccessibilityQuestion> accessibilityQuestion_;
  bool accessibilityAsked_ = false;
  // Null unless the desktop asked for accessibility.
  std::unique_ptr<atspi::AtspiBridge> accessibility_;
  AccessibleTexts accessibleTexts_;
  unsigned long lastUserTime_ = 0;    // server time of the last button or key event
  unsigned heldKey_ = 0;              // the key pressed last and not yet released
  struct {
    unsigned long serverTime = 0;  // 0: no input yet
    TimePoint time;
  } lastInput_;
  ScaleFactor scale_;                 // what the desktop asks for
  std::unique_ptr<HintWindow> hint_;  // created at its first showing
  ErrorBox* modalBox_ = nullptr;      // while ShowErrorBox runs
  // Handed out before any X event: the pointer's place once the box has
  // closed, or the close of a main window destroyed while it was open.
  std::optional<BackendEvent> afterModal_;
};

}  // namespace ui::x11
