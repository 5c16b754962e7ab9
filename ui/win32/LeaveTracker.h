// Watches for the pointer leaving a window, so that the window hears
// WM_MOUSELEAVE: armed by each move inside, as the system asks.
//
// Under Wine the system finds a leave by asking where the pointer is, every
// hover time (400 ms), for as long as a leave is watched for: with the
// pointer resting inside, that wakes the launcher and makes an X round trip
// several times a second while it has nothing to do. There the watch stops
// once the pointer has rested a moment, and a low-level mouse hook waits for
// its next move, anywhere, to take the watch up again; a move that took the
// pointer out is then reported at once. Windows itself finds leaves as the
// pointer moves and costs nothing at rest: there the watch simply stays.
#pragma once

#include "ui/graphics/gdi/WindowsApi.h"

namespace ui::win32 {

class LeaveTracker {
 public:
  // The messages the window hands on: the rest timer's and the hook's.
  static constexpr UINT_PTR kRestTimer = 0x4C54;  // "LT"
  static constexpr UINT kResume = WM_APP + 0x4C54;

  explicit LeaveTracker(HWND window);
  ~LeaveTracker();
  LeaveTracker(const LeaveTracker&) = delete;
  LeaveTracker& operator=(const LeaveTracker&) = delete;

  // The pointer moved inside the window.
  void Moved();
  // WM_MOUSELEAVE came: the watch it answered is over.
  void Ended();
  // Watches anew, whatever the system says it was watching (after a modal
  // box, which takes the pointer's messages); a pointer already outside is
  // reported as leaving at once.
  void Rearm();
  // The rest timer fired, or the hook saw a move: answers true when the
  // message was the tracker's.
  bool Handle(UINT message, WPARAM wParam);

 private:
  static LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam);
  void Arm();
  void Rest();
  void Wake();

  HWND window_;
  bool watching_ = false;
  // Only where the system polls for the leave (Wine).
  bool restWhenStill_;
  HHOOK hook_ = nullptr;
  // The tracker whose hook is installed: one window at a time rests.
  static LeaveTracker* resting_;
};

}  // namespace ui::win32
