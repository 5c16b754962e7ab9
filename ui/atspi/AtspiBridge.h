// The launcher's windows as a screen reader sees them on the desktop's
// accessibility bus: each main window a frame named by its caption, each of
// its choices a push button named by its text, described by its hint, with
// one action, "click", and the current choice as the focused object.
//
// Nothing of it is loaded unless the desktop asks for accessibility
// (AccessibilityQuestion.h); then the toolkit's bridge is loaded and its D-Bus
// traffic is served from the back-end's own wait, through the descriptors
// and time-out it adds there. A screen reader's action never runs inside that
// wait: it is queued, and the back-end hands it on as an event.
#pragma once

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/base/Types.h"
#include "ui/display/AccessibleTexts.h"
#include "ui/display/Backend.h"

namespace ui::atspi {

class AccessibleTree;
class GlibWait;

// What the bridge reads of one window.
class BridgedWindow {
 public:
  virtual std::string AccessibleCaption() const = 0;
  // The client area in screen coordinates.
  virtual TRect ScreenBounds() const = 0;
  virtual const WindowClient& Client() const = 0;

 protected:
  ~BridgedWindow() = default;
};

// What the bridge reads of the error box, and its one button.
class BridgedAlert {
 public:
  virtual std::string AccessibleCaption() const = 0;
  virtual std::string Message() const = 0;
  // The box's client area in screen coordinates.
  virtual TRect ScreenBounds() const = 0;
  // In the box's client coordinates.
  virtual TRect MessageBounds() const = 0;
  virtual TRect ButtonBounds() const = 0;
  virtual std::string ButtonCaption() const = 0;
  // Closes the box as its button does; only marks it closed, so it may be
  // called from inside the back-end's wait.
  virtual void PressButton() = 0;

 protected:
  ~BridgedAlert() = default;
};

// A screen reader asked for `choice` of `window` to be acted on, or to
// become the window's current choice.
struct ChoiceRequest {
  enum Kind { Act, Choose };
  Kind kind;
  BridgedWindow* window;
  int choice;
};

// A key pressed or released in one of the program's windows, as screen
// readers hear it.
struct KeyStroke {
  bool press = true;
  unsigned modifiers = 0;  // the X state mask: Shift, Control, Num Lock...
  unsigned keysym = 0;     // what the key means with those modifiers
  unsigned keycode = 0;    // the key itself
  std::string text;        // the character it types, else the keysym's name
  std::uint32_t time = 0;  // the server's milliseconds
};

class AtspiBridge {
 public:
  // Starts the bridge on the accessibility bus at `busAddress`, as the
  // desktop's answer gave it (AccessibilityQuestion), when the toolkit is
  // installed; null otherwise, with nothing loaded. `programName` names the
  // application on the bus.
  static std::unique_ptr<AtspiBridge> Start(const std::string& programName, const std::string& busAddress);
  ~AtspiBridge();
  AtspiBridge(const AtspiBridge&) = delete;
  AtspiBridge& operator=(const AtspiBridge&) = delete;

  // Names the application and the action anew.
  void SetTexts(const ui::AccessibleTexts& texts);

  void AddWindow(BridgedWindow& window);
  void RemoveWindow(BridgedWindow& window);
  // The current choice of `window` became `choice` (-1: none).
  void ChoiceChanged(BridgedWindow& window, int choice);
  // The error box opened over `owner` (may be null), its button focused,
  // and closes again; `owner` is not the active window meanwhile.
  void AlertOpened(BridgedAlert& alert, BridgedWindow* owner);
  void AlertClosed(BridgedAlert& alert);
  // `window` got (or lost) the input focus.
  void FocusChanged(BridgedWindow& window, bool focused);
  // Hands a key of the program's windows to screen readers before the
  // program acts on it: true when one of them kept it for itself.
  bool KeyHeard(const KeyStroke& key);

  // The back-end's wait: before it, the bridge adds its descriptors to
  // `fds` and may shorten `timeoutMs` (-1: no limit); after it, it serves
  // what became ready, given the same descriptors with their results.
  void PrepareWait(std::vector<pollfd>& fds, int& timeoutMs);
  void FinishWait(const std::vector<pollfd>& fds);
  // The oldest action a screen reader asked for and nobody took yet.
  std::optional<ChoiceRequest> TakeRequest();

 private:
  AtspiBridge(std::unique_ptr<AccessibleTree> tree, std::unique_ptr<GlibWait> wait);

  std::unique_ptr<AccessibleTree> tree_;
  std::unique_ptr<GlibWait> wait_;
  // A screen reader may learn of the program only after its window became
  // active, and would miss that: the active window is told again once, when
  // the bridge has been up for a moment.
  std::optional<std::chrono::steady_clock::time_point> retellActiveAt_;
};

}  // namespace ui::atspi
