// The first showing: on a screen of two monitors centred on the primary one,
// else on the one under the pointer, never across the seam; and centred, frame
// included, even when the window manager comes up at the same moment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/e2e/Desktop.h"

#include <X11/Xlib.h>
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

TEST(X11FirstPlacementTest, CentredEveryTimeAWindowManagerStartsAlongside) {
  // Twenty fresh desktops with a sanitized program starting on each outrun the
  // harness's waits on a loaded machine; the normal build checks placement.
  if (LAUNCHER_SANITIZED) GTEST_SKIP() << "placement is checked by the normal build";
  for (int round = 0; round < 20; ++round) {
    Desktop desktop;
    desktop.StopWindowManager();
    // Half the rounds the window manager is just starting, half it comes after the window.
    const bool managerFirst = round % 2 == 0;
    if (managerFirst) desktop.StartWindowManager(false);
    Program& demo = desktop.Start(X11_DEMO);
    if (!managerFirst) desktop.StartWindowManager(false);
    desktop.WaitForWindowManager();

    const std::optional<WindowId> window = desktop.WaitForWindow(demo.Pid());
    ASSERT_TRUE(window) << "round " << round << ": " << demo.Stderr() << desktop.WindowManagerErrors();
    ScreenRect frame;
    const bool centred = desktop.WaitUntil([&] {
      frame = desktop.FrameBounds(*window);
      return std::abs(frame.x - (desktop.Width() - frame.width) / 2) <= 1 &&
             std::abs(frame.y - (desktop.Height() - frame.height) / 2) <= 1;
    });
    EXPECT_TRUE(centred) << "round " << round << (managerFirst ? " (manager first)" : " (window first)")
                         << ": frame at " << frame.x << "," << frame.y << " size " << frame.width << "x"
                         << frame.height;
  }
}

}  // namespace
}  // namespace e2e
