// The first showing: on a screen of two monitors centred on the primary one,
// else on the one under the pointer, never across the seam; and centred, frame
// included, whether the window manager was there first, came after the window
// or was too busy to answer in time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

namespace e2e {
namespace {

constexpr int kMonitorWidth = 1920;
constexpr int kMonitorHeight = 1080;

// Monitors belong to the connection that defines them and end with it: the
// harness's own connection keeps them for the test's length.
void DefineMonitor(Desktop& desktop, const char* name, int x, bool primary) {
  XRRMonitorInfo* monitor = XRRAllocateMonitor(desktop.X(), 0);
  monitor->name = XInternAtom(desktop.X(), name, False);
  monitor->x = x;
  monitor->y = 0;
  monitor->width = kMonitorWidth;
  monitor->height = kMonitorHeight;
  monitor->mwidth = 510;
  monitor->mheight = 290;
  monitor->primary = primary;
  XRRSetMonitor(desktop.X(), DefaultRootWindow(desktop.X()), monitor);
  XRRFreeMonitors(monitor);
  XSync(desktop.X(), False);
}

// Waits for the demo's frame and tells whether it is centred in the monitor
// that starts at `monitorX`.
::testing::AssertionResult CentredOnMonitorAt(Desktop& desktop, Program& demo, int monitorX) {
  const std::optional<WindowId> window = desktop.WaitForWindow(demo.Pid());
  if (!window) return ::testing::AssertionFailure() << "no window: " << demo.Stderr();
  ScreenRect frame;
  const bool centred = desktop.WaitUntil([&] {
    frame = desktop.FrameBounds(*window);
    return std::abs(frame.x - (monitorX + (kMonitorWidth - frame.width) / 2)) <= 1 &&
           std::abs(frame.y - (kMonitorHeight - frame.height) / 2) <= 1;
  });
  if (centred) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "frame at " << frame.x << "," << frame.y << " size " << frame.width
                                       << "x" << frame.height;
}

TEST(X11MonitorTest, CentresOnThePrimaryMonitorWhereverThePointerIs) {
  Desktop desktop(2 * kMonitorWidth, kMonitorHeight);
  DefineMonitor(desktop, "left", 0, false);
  DefineMonitor(desktop, "right", kMonitorWidth, true);
  desktop.MovePointer(10, 10);
  EXPECT_TRUE(CentredOnMonitorAt(desktop, desktop.Start(X11_DEMO), kMonitorWidth));
}

TEST(X11MonitorTest, WithoutAPrimaryCentresOnTheMonitorUnderThePointer) {
  Desktop desktop(2 * kMonitorWidth, kMonitorHeight);
  DefineMonitor(desktop, "left", 0, false);
  DefineMonitor(desktop, "right", kMonitorWidth, false);
  desktop.MovePointer(10, 10);
  EXPECT_TRUE(CentredOnMonitorAt(desktop, desktop.Start(X11_DEMO), 0));
}

// Who is there first when the program shows its window. Each order is waited
// for, not raced: a window mapped while openbox is between announcing itself
// and running its event loop is never managed, whatever the program does.
enum class Meeting {
  ManagerFirst,  // the window manager is up and managing windows
  WindowFirst,   // the window is on screen, unframed, before any window manager starts
  ManagerBusy,   // the window manager is there but answers only after the window is shown
};

const char* Describe(Meeting meeting) {
  switch (meeting) {
    case Meeting::ManagerFirst:
      return "manager first";
    case Meeting::WindowFirst:
      return "window first";
    case Meeting::ManagerBusy:
      return "manager busy";
  }
  return "?";
}

// Whether a window of `pid` says in its size hints that the program placed it.
bool PlacedItself(Desktop& desktop, pid_t pid) {
  for (WindowId window : desktop.WindowsOf(pid)) {
    const std::vector<long> hints = desktop.LongProperty(window, "WM_NORMAL_HINTS");
    if (!hints.empty() && (hints[0] & USPosition) != 0) return true;
  }
  return false;
}

TEST(X11FirstPlacementTest, CentredWhicheverOfWindowAndManagerComesFirst) {
  // A fresh desktop a round with a sanitized program starting on each outruns the
  // harness's waits on a loaded machine; the normal build checks placement.
  if (LAUNCHER_SANITIZED) GTEST_SKIP() << "placement is checked by the normal build";
  const Meeting meetings[] = {Meeting::ManagerFirst, Meeting::WindowFirst, Meeting::ManagerBusy};
  for (int round = 0; round < 21; ++round) {
    const Meeting meeting = meetings[round % 3];
    SCOPED_TRACE(::testing::Message() << "round " << round << " (" << Describe(meeting) << ")");
    Desktop desktop;
    desktop.StopWindowManager();
    Program* demo = nullptr;
    switch (meeting) {
      case Meeting::ManagerFirst:
        desktop.StartWindowManager();
        demo = &desktop.Start(X11_DEMO);
        break;
      case Meeting::WindowFirst:
        demo = &desktop.Start(X11_DEMO);
        ASSERT_TRUE(desktop.WaitUntil([&] {
          return desktop.FindViewable(demo->Pid(), "_NET_WM_WINDOW_TYPE_NORMAL").has_value();
        })) << "not shown without a window manager: " << demo->Stderr();
        desktop.StartWindowManager();
        break;
      case Meeting::ManagerBusy:
        desktop.StartWindowManager();
        desktop.PauseWindowManager();
        demo = &desktop.Start(X11_DEMO);
        // The program places its window and maps it in one go, so once it
        // has placed it, asking for the frame has gone unanswered and the
        // window waits to be mapped.
        EXPECT_TRUE(desktop.WaitUntil([&] { return PlacedItself(desktop, demo->Pid()); }))
            << "never placed: " << demo->Stderr();
        desktop.ResumeWindowManager();
        break;
    }

    const std::optional<WindowId> window = desktop.WaitForWindow(demo->Pid());
    ASSERT_TRUE(window) << demo->Stderr() << desktop.WindowManagerErrors();
    ScreenRect frame;
    const bool centred = desktop.WaitUntil([&] {
      frame = desktop.FrameBounds(*window);
      return std::abs(frame.x - (desktop.Width() - frame.width) / 2) <= 1 &&
             std::abs(frame.y - (desktop.Height() - frame.height) / 2) <= 1;
    });
    EXPECT_TRUE(centred) << "frame at " << frame.x << "," << frame.y << " size " << frame.width << "x"
                         << frame.height;
  }
}

}  // namespace
}  // namespace e2e
