// The seam between the widget layer and a display: windows that show a form's
// back buffer, input events, timers, the hint window and the error box.
// Two implementations: ui/x11 (the real desktop) and ui/headless (tests).
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/base/IconImage.h"
#include "ui/base/ScaleFactor.h"
#include "ui/base/Types.h"

namespace ui {

namespace graphics {
class Surface;
}

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;

// One thing of a window that the user can choose and act on: what the
// keyboard moves among and assistive technologies present.
struct WindowChoice {
  std::string caption;  // UTF-8, as drawn: leading spaces kept
  std::string hint;     // UTF-8; empty when there is none
  TRect bounds;         // client coordinates
};

// A text the window shows that is not a choice: what a label says.
struct WindowText {
  std::string text;  // UTF-8
  TRect bounds;      // client coordinates
};

// What a native window asks of the form that owns it.
class WindowClient {
 public:
  // The form's back buffer: opaque pixels of the client size. The back-end
  // copies from it on expose and on Present; it never draws into it.
  virtual graphics::Surface* BackBuffer() = 0;
  // The window's choices in keyboard order; none by default. Asked afresh
  // each time: the list follows the form's layout.
  virtual std::vector<WindowChoice> Choices() const { return {}; }
  // The index in Choices() of the current choice (the lit one, chosen by a
  // key or under the pointer); -1 when there is none.
  virtual int CurrentChoice() const { return -1; }
  // The window's labels, back to front; none by default.
  virtual std::vector<WindowText> Texts() const { return {}; }

 protected:
  ~WindowClient() = default;
};

enum class WindowKind {
  Main,    // the application's main window: task-bar entry, close box
  Hidden,  // created but never mapped (the picture holder)
};

enum class ShowPlacement { Default, ScreenCenter };

// How a window's frame looks to the window manager.
struct WindowSettings {
  WindowKind kind = WindowKind::Main;
  std::string caption;  // UTF-8
  int clientWidth = 0;
  int clientHeight = 0;
  bool resizable = false;        // a dialog frame is not
  bool minimizeBox = false;      // border icons beyond the close box
  bool maximizeBox = false;
  const std::vector<IconImage>* icon = nullptr;  // the program's icon's images; may be null
};

class NativeWindow {
 public:
  virtual ~NativeWindow() = default;
  virtual void SetCaption(const std::string& utf8) = 0;
  virtual void SetClientSize(int width, int height) = 0;
  virtual void Show(ShowPlacement placement) = 0;
  virtual void Hide() = 0;
  // Copies `rect` (client coordinates) of the back buffer to the screen now.
  virtual void Present(const TRect& rect) = 0;
  virtual void SetCursor(TCursor cursor) = 0;
  // The scale the window's screen asks its contents to be drawn at (1 on an
  // ordinary screen, 1.5 on a laptop at 150 %). The form multiplies every size by it.
  virtual ScaleFactor Scale() const { return {}; }
  // The client's current choice became `index` in its Choices() (-1: none),
  // its look already changed: where assistive technologies learn that the
  // focus moved.
  virtual void ChoiceChanged(int /*index*/) {}
};

// The keys the windows answer; a back-end reports no other.
enum class Key { Tab, Up, Down, Left, Right, Return, Space, Escape };

struct BackendEvent {
  enum class Kind {
    PointerMove,   // pos is relative to window's client area (may lie outside it while a button is held)
    PointerLeave,  // the pointer left all of window
    ButtonDown,
    ButtonUp,
    CloseRequest,  // close box, Alt+F4, the task bar's close
    ScaleChange,   // the window's Scale() changed (moved to a denser or sparser monitor)
    KeyDown,       // key, shift, repeat: a key pressed in window
    // From assistive technologies, for the client's choice number `choice`:
    Choose,       // make it the current choice, as keys would
    ActOnChoice,  // act on it exactly as its click does
  };
  Kind kind = Kind::PointerMove;
  NativeWindow* window = nullptr;
  // The form the window shows: the client it was created for. The back-end
  // names it, so the application never searches its forms.
  WindowClient* client = nullptr;
  TPoint pos;        // client coordinates of window
  TPoint screenPos;  // the same point in screen coordinates
  TMouseButton button = TMouseButton::mbLeft;
  Key key = Key::Tab;
  bool shift = false;
  bool repeat = false;  // the key's auto-repeat, not a new press
  int choice = -1;      // an index in the client's Choices()
  TimePoint time{};
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::unique_ptr<NativeWindow> CreateWindow(const WindowSettings& settings,
                                                     WindowClient& client) = 0;

  // The next event, waiting for one until `deadline` (forever without one).
  // Returns nothing when the deadline passed first. Waiting costs nothing:
  // no polling, no wake-ups while idle.
  virtual std::optional<BackendEvent> WaitEvent(std::optional<TimePoint> deadline) = 0;
  // The next event if one is already pending; never waits.
  virtual std::optional<BackendEvent> PollEvent() = 0;

  virtual TimePoint Now() const = 0;
  // The desktop's double-click time and the square within which a second press counts.
  virtual std::chrono::milliseconds DoubleClickTime() const { return std::chrono::milliseconds(500); }
  virtual TSize DoubleClickArea() const { return {4, 4}; }

  // The hint window: one line of text, placed just below `pointer` (screen
  // coordinates) and kept inside the screen, drawn at `scale` (the scale of
  // the window the pointer is in).
  virtual void ShowHint(const std::string& utf8, TPoint pointer, ScaleFactor scale) = 0;
  // The same, placed just below `rect` (client coordinates of `window`) and
  // drawn at `window`'s scale: the hint of a control chosen from the keyboard.
  virtual void ShowHintBelow(const std::string& utf8, NativeWindow& window, const TRect& rect) = 0;
  virtual void HideHint() = 0;

  // The modal error box: stop icon, `message`, one OK button, at the scale
  // of `owner` (may be null); returns when the user dismisses it. Input meant for other windows is dropped meanwhile.
  virtual void ShowErrorBox(NativeWindow* owner, const std::string& caption,
                            const std::string& message) = 0;
};

}  // namespace ui
