// HeadlessBackend: a back-end without a display, for tests. Windows are
// in-memory records that read their form's back buffer, input is scripted,
// time is a manual clock, and hints and error boxes are recorded.
//
// What a back-end implements, and how this one stands in for it:
//   window             HeadlessWindow: the settings, shown or not, the placement
//   back buffer        HeadlessWindow: the rectangles presented; SavePng writes the buffer
//   hint               recorded: text, place, shown or not
//   error box          recorded, then dismissed as if OK were pressed
//   cursor             recorded by each window
//   monitors           one screen of kScreenSize
//   start-up feedback  none
//   keyboard           scripted key presses, given to a window
//   accessibility      scripted requests (choose, act); each window records the choices it was told of
//   DPI                SetScale: the scale every window reports from then on
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/display/Backend.h"
#include "ui/headless/HeadlessWindow.h"

namespace ui {

// The forms it shows are known to it only as the clients of its windows.
class HeadlessBackend final : public Backend {
 public:
  static constexpr TSize kScreenSize{1280, 1024};

  struct HintRecord {
    std::string text;
    TPoint pointer;  // screen coordinates it was placed under
    bool visible = false;
    ScaleFactor scale;  // of the window the pointer was in
    // Placed below a control the keyboard chose: its bounds on the screen.
    std::optional<TRect> below;
  };
  struct ErrorBoxRecord {
    NativeWindow* owner = nullptr;
    std::string caption;
    std::string message;
  };

  HeadlessBackend();
  ~HeadlessBackend() override;

  // --- Backend ---
  std::unique_ptr<NativeWindow> CreateWindow(const WindowSettings& settings, WindowClient& client) override;
  // Pops the next scripted event. With none left, a deadline moves the clock
  // there; without a deadline nothing could ever come, which throws
  // std::logic_error instead of hanging the test.
  std::optional<BackendEvent> WaitEvent(std::optional<TimePoint> deadline) override;
  std::optional<BackendEvent> PollEvent() override;
  TimePoint Now() const override { return now_; }
  void ShowHint(const std::string& utf8, TPoint pointer, ScaleFactor scale) override;
  void ShowHintBelow(const std::string& utf8, NativeWindow& window, const TRect& rect) override;
  void HideHint() override;
  // Records the box, calls WhileErrorBoxOpen (the box is "open" during the
  // call), then returns as if OK was pressed. Scripted input queued meanwhile
  // is dropped, as a modal box drops input meant for other windows.
  void ShowErrorBox(NativeWindow* owner, const std::string& caption, const std::string& message) override;

  // --- scripted input: queued until the application handles events ---
  // Moves the pointer to (x, y) of `form`'s client area (which may lie
  // outside it, as while a button is held); the form needs its window.
  void MovePointer(const WindowClient& form, int x, int y);
  // The pointer leaves the window it is in.
  void LeavePointer();
  void Press(TMouseButton button = TMouseButton::mbLeft);
  void Release(TMouseButton button = TMouseButton::mbLeft);
  // The user asks to close `form`'s window (close box, Alt+F4).
  void RequestClose(const WindowClient& form);
  // A key pressed in `form`'s window (which has the keyboard).
  void PressKey(const WindowClient& form, Key key, bool shift = false, bool repeat = false);
  // An assistive tool chooses, or acts on, `form`'s choice number `index`.
  void RequestChoice(const WindowClient& form, BackendEvent::Kind kind, int index);

  // --- the screen's density ---
  // The scale windows made from now on report, as a dense screen would ask.
  void SetScale(ScaleFactor scale) { scale_ = scale; }
  ScaleFactor ScreenScale() const { return scale_; }
  // `form`'s window moved to a screen of `scale` (queued, as a system reports it).
  void ChangeScale(const WindowClient& form, ScaleFactor scale);

  // --- the manual clock ---
  void Advance(std::chrono::milliseconds ms) { now_ += ms; }

  // --- records ---
  const HintRecord& Hint() const { return hint_; }
  int HintShowCount() const { return hintShows_; }
  const std::vector<ErrorBoxRecord>& ErrorBoxes() const { return errorBoxes_; }
  std::function<void(const ErrorBoxRecord&)> WhileErrorBoxOpen;
  // The window of `form`; null before the form has one. Any form type whose
  // Handle() names its window will do.
  template <class Form>
  static HeadlessWindow* WindowOf(const Form& form) {
    return static_cast<HeadlessWindow*>(form.Handle());
  }
  const std::vector<HeadlessWindow*>& Windows() const { return windows_; }

  // Writes `form`'s back buffer as a PNG; false (and nothing written) on failure.
  static bool SavePng(WindowClient& form, const std::string& path);

 private:
  friend class HeadlessWindow;
  void Enqueue(BackendEvent::Kind kind, TMouseButton button = TMouseButton::mbLeft);
  void Push(BackendEvent event);
  void Forget(HeadlessWindow* window);
  // The window showing `client`; std::logic_error naming `caller` when none does.
  HeadlessWindow& WindowShowing(const WindowClient& client, const char* caller) const;

  TimePoint now_;
  ScaleFactor scale_;
  std::deque<BackendEvent> queue_;
  NativeWindow* pointerWindow_ = nullptr;
  TPoint pointer_;
  HintRecord hint_;
  int hintShows_ = 0;
  std::vector<ErrorBoxRecord> errorBoxes_;
  bool boxOpen_ = false;
  std::size_t enqueuedWhileBoxOpen_ = 0;
  std::vector<HeadlessWindow*> windows_;
};

}  // namespace ui
