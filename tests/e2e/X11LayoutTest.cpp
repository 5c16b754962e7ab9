// The X11 back-end's pure layout decisions: which icon images go to the window
// manager, where the hint goes, how the error box breaks its message.
#include <gtest/gtest.h>

#include <optional>

#include "ui/pictures/Icon.h"
#include "ui/x11/ErrorBox.h"
#include "ui/x11/HintWindow.h"
#include "ui/x11/Monitors.h"
#include "ui/x11/WindowProperties.h"

namespace ui::x11 {
namespace {

TIcon::Image Solid(int side, int bits, std::uint32_t argb) {
  return {side, side, bits, std::vector<std::uint32_t>(std::size_t(side * side), argb)};
}

TEST(IconPropertyData, KeepsTheDeepestImageOfEachSizeSmallestFirst) {
  const std::vector<TIcon::Image> images{Solid(32, 4, 0xFF000001), Solid(32, 8, 0xFF000002),
                                         Solid(16, 8, 0xFF000003), Solid(16, 4, 0xFF000004)};
  const std::vector<long> data = IconPropertyData(images);
  ASSERT_EQ(data.size(), 2u + 16 * 16 + 2u + 32 * 32);
  EXPECT_EQ(data[0], 16);
  EXPECT_EQ(data[2], 0xFF000003);
  EXPECT_EQ(data[2 + 16 * 16], 32);
  EXPECT_EQ(data[2 + 16 * 16 + 2], 0xFF000002);
  // Pixels with the top bit set stay positive: the property holds unsigned cardinals.
  EXPECT_GT(data[2], 0);
}

TEST(IconPropertyData, SkipsImagesWhosePixelsDoNotMatchTheirSize) {
  TIcon::Image broken = Solid(16, 32, 0xFF0000FF);
  broken.argb.pop_back();
  EXPECT_TRUE(IconPropertyData({broken}).empty());
}

// The pointer is asked for only where its answer can move the window.
TEST(CentringArea, PrimaryMonitorThenTheOneUnderThePointerThenTheScreen) {
  const TSize screen{3840, 1080};
  const TRect whole = Bounds(0, 0, 3840, 1080);
  const Monitor left{Bounds(0, 0, 1920, 1080), false};
  const Monitor right{Bounds(1920, 0, 1920, 1080), false};
  const Monitor rightPrimary{right.bounds, true};
  struct Case {
    const char* what;
    std::vector<Monitor> monitors;
    std::optional<TPoint> pointer;
    TRect expected;
    bool pointerAsked;
  };
  const Case cases[] = {
      {"primary wins over the pointer", {left, rightPrimary}, TPoint{10, 10}, right.bounds, false},
      {"no primary: under the pointer", {left, right}, TPoint{2000, 500}, right.bounds, true},
      {"no primary: pointer on the left", {left, right}, TPoint{5, 5}, left.bounds, true},
      {"overlapping: the smallest under the pointer", {Monitor{whole, false}, left, right}, TPoint{2000, 500},
       right.bounds, true},
      {"one monitor, part of the screen", {left}, TPoint{5, 5}, left.bounds, true},
      {"pointer in no monitor", {left, right}, TPoint{5000, 5}, whole, true},
      {"pointer unknown", {left, right}, std::nullopt, whole, true},
      {"one monitor, the whole screen", {Monitor{whole, false}}, TPoint{5, 5}, whole, false},
      {"no monitors listed", {}, TPoint{5, 5}, whole, false},
  };
  for (const Case& c : cases) {
    bool asked = false;
    const auto pointer = [&] {
      asked = true;
      return c.pointer;
    };
    EXPECT_EQ(CentringArea(c.monitors, pointer, screen), c.expected) << c.what;
    EXPECT_EQ(asked, c.pointerAsked) << c.what;
  }
}

// What a window may cover of its monitor: the desktop's work area spans all
// monitors, so a panel on one takes from that one alone.
TEST(UsableArea, TheMonitorLessWhatTheWorkAreaLeavesOut) {
  const TRect left = Bounds(0, 0, 1920, 1080), right = Bounds(1920, 0, 1280, 1024);
  const struct {
    const char* what;
    TRect monitor;
    std::optional<TRect> workArea;
    TRect expected;
  } cases[] = {
      {"no work area", left, std::nullopt, left},
      {"a panel at the top of both", left, Bounds(0, 32, 3200, 1048), Bounds(0, 32, 1920, 1048)},
      {"a dock at the right one's right", right, Bounds(0, 0, 3136, 1080), Bounds(1920, 0, 1216, 1024)},
      {"a work area elsewhere", right, Bounds(0, 0, 1920, 1080), right},
  };
  for (const auto& c : cases) EXPECT_EQ(UsableArea(c.monitor, c.workArea), c.expected) << c.what;
}

TEST(HintPlacement, BelowThePointerAndKeptOnScreen) {
  const TSize screen{1024, 768};
  const TSize hint{200, 19};
  struct Case {
    TPoint pointer;
    TRect expected;
  };
  const Case cases[] = {
      {{100, 100}, Bounds(100, 120, 200, 19)},   // just below the pointer
      {{900, 100}, Bounds(824, 120, 200, 19)},   // shifted left at the right edge
      {{100, 760}, Bounds(100, 741, 200, 19)},   // above the pointer at the bottom
      {{-5, 100}, Bounds(0, 120, 200, 19)},      // never left of the screen
  };
  for (const Case& c : cases)
    EXPECT_EQ(HintWindow::Placement(hint, c.pointer, screen), c.expected)
        << c.pointer.X << "," << c.pointer.Y;
}

TEST(HintPlacement, BelowAChosenControlAndKeptOnScreen) {
  const TSize screen{1024, 768};
  const TSize hint{200, 19};
  struct Case {
    TRect control;
    TRect expected;
  };
  const Case cases[] = {
      {Bounds(100, 100, 107, 28), Bounds(100, 128, 200, 19)},  // right below, left edges aligned
      {Bounds(900, 100, 107, 28), Bounds(824, 128, 200, 19)},  // shifted left at the right edge
      {Bounds(100, 730, 107, 28), Bounds(100, 711, 200, 19)},  // above the control at the bottom
  };
  for (const Case& c : cases)
    EXPECT_EQ(HintWindow::PlacementBelow(hint, c.control, screen), c.expected) << c.control.Left << "," << c.control.Top;
}

TEST(ErrorBoxWrapLines, BreaksAtNewlinesThenBetweenWords) {
  // Every character is 10 pixels wide.
  auto width = [](const std::string& s) { return int(s.size()) * 10; };
  struct Case {
    std::string message;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {""}},
      {"Impossible", {"Impossible"}},
      {"un deux trois", {"un deux", "trois"}},                // 70 fits in 80, 130 does not
      {"ligne\nsuivante", {"ligne", "suivante"}},
      {"anticonstitutionnellement x", {"anticonstitutionnellement", "x"}},  // a long word keeps its own line
  };
  for (const Case& c : cases) EXPECT_EQ(graphics::ErrorBoxPicture::WrapLines(c.message, 80, width), c.lines) << c.message;
}

}  // namespace
}  // namespace ui::x11
