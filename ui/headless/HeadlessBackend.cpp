// HeadlessBackend: scripted input, a manual clock and records instead of a display.
#include "ui/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "ui/graphics/cairo/PngFile.h"

namespace ui {

// Stands in for a display: scripted calls queue events, and PollEvent or WaitEvent hands them out
// oldest first. Pointer input goes through Enqueue, which needs an earlier MovePointer to say
// which window the pointer is over; requests aimed at a form look up its window instead, and both
// end in Push, which stamps the clock's time. That clock moves only through Advance or a wait with
// a deadline on an empty queue. Hints and error boxes are kept as records to be read afterwards.
HeadlessBackend::HeadlessBackend() = default;

HeadlessBackend::~HeadlessBackend() {
  // Windows that outlive the back-end would call back into freed memory.
  if (!windows_.empty()) {
    std::fputs("HeadlessBackend: destroyed while windows remain; destroy the application first\n", stderr);
    std::abort();
  }
}

std::unique_ptr<NativeWindow> HeadlessBackend::CreateWindow(const WindowSettings& settings, WindowClient& client) {
  auto window = std::make_unique<HeadlessWindow>(*this, settings, client);
  // The caller owns the window; this list holds a plain pointer, which Forget must take out before
  // the window is gone.
  windows_.push_back(window.get());
  return window;
}

std::optional<BackendEvent> HeadlessBackend::PollEvent() {
  if (queue_.empty()) return std::nullopt;
  BackendEvent event = queue_.front();
  queue_.pop_front();
  return event;
}

std::optional<BackendEvent> HeadlessBackend::WaitEvent(std::optional<TimePoint> deadline) {
  if (!queue_.empty()) return PollEvent();
  if (!deadline)
    throw std::logic_error("HeadlessBackend: waiting for an event that the script never sends");
  // The clock never runs backwards: at 500 ms, a deadline of 700 moves it to 700, while one of 300
  // leaves it at 500.
  now_ = std::max(now_, *deadline);
  return std::nullopt;
}

void HeadlessBackend::ShowHint(const std::string& utf8, TPoint pointer, ScaleFactor scale) {
  hint_ = {utf8, pointer, true, scale, std::nullopt};
  ++hintShows_;
}

void HeadlessBackend::ShowHintBelow(const std::string& utf8, NativeWindow& window, const TRect& rect) {
  const TPoint origin = static_cast<HeadlessWindow&>(window).ScreenOrigin();
  TRect onScreen = rect;
  OffsetRect(onScreen, origin.X, origin.Y);
  // The hint's place is the bottom-left corner in screen coordinates: with the window at (100,
  // 50), a rectangle from (10, 20) to (60, 40) gives (110, 90).
  hint_ = {utf8, {onScreen.Left, onScreen.Bottom}, true, window.Scale(), onScreen};
  ++hintShows_;
}

// Text, place and show count stay readable after hiding.
void HeadlessBackend::HideHint() { hint_.visible = false; }

void HeadlessBackend::ShowErrorBox(NativeWindow* owner, const std::string& caption,
                                   const std::string& message) {
  errorBoxes_.push_back({owner, caption, message});
  boxOpen_ = true;
  enqueuedWhileBoxOpen_ = 0;
  // A destructor does the closing, so the box also counts as closed when the callback throws.
  struct Close {
    HeadlessBackend& backend;
    ~Close() {
      // Whatever was scripted while the box was up and not yet taken is
      // dropped: those events are the newest, so they sit at the back.
      std::size_t drop = std::min(backend.enqueuedWhileBoxOpen_, backend.queue_.size());
      // With two events queued before the box, three during it and one taken, four remain and the
      // last three go. The minimum keeps the erase within the queue when more were taken.
      backend.queue_.erase(backend.queue_.end() - std::ptrdiff_t(drop), backend.queue_.end());
      backend.boxOpen_ = false;
    }
  } close{*this};
  // The callback gets a copy, because a further error box shown inside it would grow the vector
  // and could invalidate a reference to its element.
  if (WhileErrorBoxOpen) WhileErrorBoxOpen(ErrorBoxRecord(errorBoxes_.back()));
}

HeadlessWindow& HeadlessBackend::WindowShowing(const WindowClient& client, const char* caller) const {
  for (HeadlessWindow* window : windows_)
    if (&window->Client() == &client) return *window;
  throw std::logic_error(std::string("HeadlessBackend::") + caller + ": the form has no window");
}

void HeadlessBackend::MovePointer(const WindowClient& form, int x, int y) {
  pointerWindow_ = &WindowShowing(form, "MovePointer");
  pointer_ = {x, y};
  Enqueue(BackendEvent::Kind::PointerMove);
}

void HeadlessBackend::LeavePointer() {
  if (!pointerWindow_) return;
  // Queued before the pointer window is cleared, since Enqueue reads the window from it and throws
  // when it is null.
  Enqueue(BackendEvent::Kind::PointerLeave);
  pointerWindow_ = nullptr;
}

void HeadlessBackend::Press(TMouseButton button) { Enqueue(BackendEvent::Kind::ButtonDown, button); }

void HeadlessBackend::Release(TMouseButton button) { Enqueue(BackendEvent::Kind::ButtonUp, button); }

void HeadlessBackend::RequestClose(const WindowClient& form) {
  HeadlessWindow& window = WindowShowing(form, "RequestClose");
  BackendEvent event;
  event.kind = BackendEvent::Kind::CloseRequest;
  event.window = &window;
  event.client = &window.Client();
  Push(event);
}

void HeadlessBackend::PressKey(const WindowClient& form, Key key, bool shift, bool repeat) {
  HeadlessWindow& window = WindowShowing(form, "PressKey");
  BackendEvent event;
  event.kind = BackendEvent::Kind::KeyDown;
  event.window = &window;
  event.client = &window.Client();
  event.key = key;
  event.shift = shift;
  event.repeat = repeat;
  Push(event);
}

void HeadlessBackend::RequestChoice(const WindowClient& form, BackendEvent::Kind kind, int index) {
  HeadlessWindow& window = WindowShowing(form, "RequestChoice");
  BackendEvent event;
  event.kind = kind;
  event.window = &window;
  event.client = &window.Client();
  event.choice = index;
  Push(event);
}

void HeadlessBackend::ChangeScale(const WindowClient& form, ScaleFactor scale) {
  HeadlessWindow& window = WindowShowing(form, "ChangeScale");
  // The window reports the new scale at once, even before the queued event is taken.
  window.SetScale(scale);
  BackendEvent event;
  event.kind = BackendEvent::Kind::ScaleChange;
  event.window = &window;
  event.client = &window.Client();
  Push(event);
}

void HeadlessBackend::Enqueue(BackendEvent::Kind kind, TMouseButton button) {
  if (!pointerWindow_) throw std::logic_error("HeadlessBackend: the pointer is over no window");
  const TPoint origin = static_cast<HeadlessWindow*>(pointerWindow_)->ScreenOrigin();
  BackendEvent event;
  event.kind = kind;
  event.window = pointerWindow_;
  event.client = &static_cast<HeadlessWindow*>(pointerWindow_)->Client();
  event.pos = pointer_;
  event.screenPos = {origin.X + pointer_.X, origin.Y + pointer_.Y};
  event.button = button;
  Push(event);
}

void HeadlessBackend::Push(BackendEvent event) {
  // The time is that of scripting, not of handling, so an Advance between two presses sets the gap
  // between them.
  event.time = now_;
  queue_.push_back(event);
  if (boxOpen_) ++enqueuedWhileBoxOpen_;
}

void HeadlessBackend::Forget(HeadlessWindow* window) {
  std::erase(windows_, window);
  // Queued events hold plain pointers to the window and its client, so they must go with it.
  std::erase_if(queue_, [window](const BackendEvent& e) { return e.window == window; });
  if (pointerWindow_ == window) pointerWindow_ = nullptr;
}

bool HeadlessBackend::SavePng(WindowClient& form, const std::string& path) {
  return graphics::SavePng(*form.BackBuffer(), path);
}

}  // namespace ui
