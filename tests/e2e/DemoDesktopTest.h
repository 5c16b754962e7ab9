// A desktop test around the X11 demo: its window on a fresh desktop, painted,
// with the pointer parked away from it, and the places a test points at.
#pragma once

#include <cstdint>
#include <optional>

#include "tests/e2e/Desktop.h"

namespace e2e {

class DemoDesktopTest : public DesktopTest {
 protected:
  // The demo's client size, its colours and its target rectangle in client coordinates.
  static constexpr int kDemoWidth = 320;
  static constexpr int kDemoHeight = 200;
  static constexpr std::uint32_t kGrey = 0x808080;
  static constexpr std::uint32_t kBlue = 0x0000C0;
  static constexpr std::uint32_t kYellow = 0xFFFF00;
  static constexpr ScreenRect kTarget{110, 70, 100, 60};

  // Starts the demo with the pointer parked in the screen's corner, away from
  // the window, and waits until the window shows its buffer.
  void StartDemo() {
    desktop().MovePointer(1, 1);
    demo_ = &desktop().Start(X11_DEMO);
    const std::optional<WindowId> window = desktop().WaitForWindow(demo_->Pid());
    ASSERT_TRUE(window) << demo_->Stderr();
    window_ = *window;
    client_ = desktop().ClientBounds(window_);
    ASSERT_TRUE(WaitForPixel(client_.x + 5, client_.y + 5, kGrey));
    ASSERT_TRUE(WaitForPixel(TargetX(), TargetY(), kBlue));
  }

  int TargetX() const { return client_.x + kTarget.CenterX(); }
  int TargetY() const { return client_.y + kTarget.CenterY(); }
  void PointAtTarget() { desktop().MovePointer(TargetX(), TargetY()); }
  // Inside the window, outside the target.
  void PointAtCorner(int offset = 10) { desktop().MovePointer(client_.x + offset, client_.y + offset); }

  bool WaitForPixel(int x, int y, std::uint32_t rgb) { return desktop().WaitForPixel(x, y, rgb); }

  Program* demo_ = nullptr;
  WindowId window_ = 0;
  ScreenRect client_;
};

}  // namespace e2e
