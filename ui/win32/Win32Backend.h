// The widget layer on Windows: native windows over the system's own, pointer
// input, the hint window and the error box, and an event loop that handles one
// message at a time and sleeps in MsgWaitForMultipleObjectsEx until the next
// message or deadline. The back-end sets no timer of its own but one, under
// Wine only: LeaveTracker's, which stops the leave watch while the pointer rests.
//
// What a back-end implements, and where this one does it:
//   window             Win32Window: styles, caption, the program's icon resource, close box
//   back buffer        Win32Window: painted from the form's surface on WM_PAINT and Present
//   hint               HintWindow: a top-most window of the main window
//   error box          ErrorBox: the system's message box
//   cursor             Win32Window: the system cursor of each TCursor
//   pointer leave      LeaveTracker: the system's leave watch, resting under Wine while the
//                      pointer does; a leave reported with the pointer inside is ignored
//   monitors           the primary screen for centring; the hint keeps to its monitor
//   start-up feedback  the system's own (os/win32 starts programs with it)
//   keyboard           InputMessage: Tab, arrows, Return, Space, Escape for the windows;
//                      the system's: the message box's keys, Alt+F4
//   accessibility      WindowAccessibility (ui/msaa/): the client area's accessible object,
//                      its choices as children, focus events; the hint's text is its window's name
//   DPI                per monitor (the manifest): Win32Window::Scale from the
//                      window's dots per inch; WM_DPICHANGED rescales
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "ui/display/Backend.h"

namespace ui::win32 {

class HintWindow;
struct InputMessage;
class Win32Window;

class Win32Backend final : public Backend {
 public:
  // Registers the window classes. `iconResource` is the program's icon in
  // its own resources (0: none), shown by the task-bar entry.
  explicit Win32Backend(int iconResource = 0);
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  std::unique_ptr<NativeWindow> CreateWindow(const WindowSettings& settings, WindowClient& client) override;
  std::optional<BackendEvent> WaitEvent(std::optional<TimePoint> deadline) override;
  std::optional<BackendEvent> PollEvent() override;
  TimePoint Now() const override { return Clock::now(); }
  std::chrono::milliseconds DoubleClickTime() const override;
  TSize DoubleClickArea() const override;
  void ShowHint(const std::string& utf8, TPoint pointer, ScaleFactor scale) override;
  void ShowHintBelow(const std::string& utf8, NativeWindow& window, const TRect& rect) override;
  void HideHint() override;
  void ShowErrorBox(NativeWindow* owner, const std::string& caption,
                    const std::string& message) override;

  // From a window's procedure: the widget layer's view of one of its messages.
  // Input that arrives while the error box is open is dropped.
  void Deliver(Win32Window& window, const InputMessage& input);
  // From the main window's procedure: the session is ending, and the
  // launcher closes as its close box closes it. An open error box is
  // dismissed first, as its OK button would dismiss it: it only informs, and
  // left open it would hold up the end of the session until the system gave
  // up on the program.
  void EndSession(Win32Window& window);
  // What screen readers say a choice's one action does, in the user's language.
  void SetChoiceActionName(std::string utf8) { choiceActionName_ = std::move(utf8); }
  const std::string& ChoiceActionName() const { return choiceActionName_; }
  // A screen reader asked for `kind` (Choose or ActOnChoice) on choice
  // `choice` of `window`: queued as its event, dropped while the error box is open.
  void RequestChoice(Win32Window& window, BackendEvent::Kind kind, int choice);
  // The window is going: its events still queued are dropped.
  void Forget(const Win32Window& window);
  // Queues where the pointer is now: a move when it is inside `window`, a
  // leave when not. Dropped while the error box is open.
  void TellWherePointerIs(Win32Window& window);

 private:
  // Dispatches system messages until one gave an event or none is left.
  bool PumpUntilEvent();
  std::optional<BackendEvent> TakeQueued();
  BackendEvent PointerNow(Win32Window& window) const;
  void Enqueue(Win32Window& window, const InputMessage& input);

  std::deque<BackendEvent> queue_;
  Win32Window* mainWindow_ = nullptr;  // the first main window, while it lives
  std::unique_ptr<HintWindow> hint_;   // created at its first showing, owned by the main window
  bool modal_ = false;                // while the error box is open
  std::string choiceActionName_;
  bool quit_ = false;                 // WM_QUIT seen: the session is ending
};

}  // namespace ui::win32
