#include "ui/win32/LeaveTracker.h"

namespace ui::win32 {
namespace {

// How long the pointer rests before the watch stops: a few of Wine's looks.
constexpr UINT kRestMilliseconds = 1000;

// Wine's own export: present only when the program runs under Wine, whose
// leave tracking polls.
bool SystemPollsForLeave() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace

LeaveTracker* LeaveTracker::resting_ = nullptr;

LeaveTracker::LeaveTracker(HWND window) : window_(window), restWhenStill_(SystemPollsForLeave()) {}

LeaveTracker::~LeaveTracker() {
  if (restWhenStill_) KillTimer(window_, kRestTimer);
  Wake();
}

void LeaveTracker::Moved() {
  Wake();
  if (!watching_) Arm();
  // Each move starts the rest anew.
  if (restWhenStill_) SetTimer(window_, kRestTimer, kRestMilliseconds, nullptr);
}

void LeaveTracker::Ended() {
  watching_ = false;
  if (restWhenStill_) KillTimer(window_, kRestTimer);
}

void LeaveTracker::Rearm() {
  Wake();
  watching_ = false;
  Arm();
  if (restWhenStill_) SetTimer(window_, kRestTimer, kRestMilliseconds, nullptr);
}

bool LeaveTracker::Handle(UINT message, WPARAM wParam) {
  if (message == WM_TIMER && wParam == kRestTimer) {
    KillTimer(window_, kRestTimer);
    Rest();
    return true;
  }
  if (message == kResume) {
    // Posted by the hook: the pointer moved somewhere while the watch
    // rested. The watch goes on, and the window is asked to look whether
    // the pointer has left: Wine's TrackMouseEvent posts no leave for a
    // pointer that is over no window of its own, and its next look would
    // find it gone only a hover time later. The window takes a leave while
    // the pointer is inside for the stale report it is.
    if (hook_) {
      Rearm();
      PostMessageW(window_, WM_MOUSELEAVE, 0, 0);
    }
    return true;
  }
  return false;
}

void LeaveTracker::Arm() {
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, 0};
  watching_ = TrackMouseEvent(&track) != FALSE;
}

void LeaveTracker::Rest() {
  if (!watching_ || hook_ || resting_) return;
  hook_ = SetWindowsHookExW(WH_MOUSE_LL, MouseHook, GetModuleHandleW(nullptr), 0);
  // Without the hook the watch goes on polling: a leave is never lost.
  if (!hook_) return;
  resting_ = this;
  TRACKMOUSEEVENT cancel{sizeof cancel, TME_LEAVE | TME_CANCEL, window_, 0};
  TrackMouseEvent(&cancel);
  watching_ = false;
}

void LeaveTracker::Wake() {
  if (!hook_) return;
  UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
  if (resting_ == this) resting_ = nullptr;
}

LRESULT CALLBACK LeaveTracker::MouseHook(int code, WPARAM wParam, LPARAM lParam) {
  // The move is not applied yet: the window looks once it has been.
  if (code == HC_ACTION && wParam == WM_MOUSEMOVE && resting_) PostMessageW(resting_->window_, kResume, 0, 0);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace ui::win32
