// The scale a dense screen asks for, and a form drawn at it: every size,
// place and font of the form and its controls multiplied, and back again.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "tests/ui/UiFixture.h"
#include "ui/display/DisplayScale.h"

namespace ui::testing {
namespace {

// The expected scale steps up at 168 and 264, which are 1.75 and 2.75 times 96, so 167 still gives
// 1 and 263 still gives 2. An override that is not a positive whole number ("0", "1.5", "2x", "",
// "-2") is passed over for the dots per inch, and with neither the scale is 1.
TEST(DesktopScale, TheToolkitsOverrideWinsWhenWholeElseTheDotsPerInch) {
  const struct {
    std::optional<std::string_view> gdkScale;
    std::optional<int> xftDpi;
    int expected;
  } cases[] = {
      {std::nullopt, std::nullopt, 1}, {std::nullopt, 96, 1},  {std::nullopt, 167, 1},
      {std::nullopt, 168, 2},          {std::nullopt, 192, 2}, {std::nullopt, 263, 2},
      {std::nullopt, 264, 3},          {"2", std::nullopt, 2}, {"1", 192, 1},
      {"3", 96, 3},                    {"0", 192, 2},          {"1.5", 192, 2},
      {"2x", 96, 1},                   {"", 192, 2},           {"-2", std::nullopt, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopScale(c.gdkScale, c.xftDpi), c.expected)
        << "GDK_SCALE " << (c.gdkScale ? std::string(*c.gdkScale) : "unset") << ", Xft.dpi "
        << (c.xftDpi ? std::to_string(*c.xftDpi) : "unset");
  }
}

// A form of 657 x 335 needs exactly 1314 x 670 at scale 2, so one pixel less in either direction
// drops it to 1. A wanted 3 would need 1971 pixels across, too many for 1920, and becomes 2.
TEST(DesktopScale, TheLargestScaleThatFitsTheMonitor) {
  const struct {
    int wanted;
    TSize monitor;
    int expected;
  } cases[] = {
      {2, {3840, 2160}, 2}, {2, {1314, 670}, 2}, {2, {1313, 2160}, 1},
      {2, {3840, 669}, 1},  {3, {1920, 1080}, 2}, {4, {3840, 2160}, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScaleThatFits(c.wanted, {657, 335}, c.monitor), c.expected)
        << c.wanted << " on " << c.monitor.cx << "x" << c.monitor.cy;
}

class FormScaleTest : public UiFixture {};

TEST_F(FormScaleTest, EverySizeFollowsTheWindowsScaleAndComesBackExactly) {
  LoggingControl* own = AddControl("A", Bounds(10, 20, 30, 40));
  own->Font().SetHeight(-13);
  LoggingControl* following = AddControl("B", Bounds(50, 5, 7, 9));
  ASSERT_TRUE(following->ParentFont());

  // Going from 2 to 3 shows that scales do not pile up: the width of 7 becomes 14, then 21, not
  // 42. The last step returns to the values the controls were given.
  for (int scale : {2, 3, 1}) {
    SCOPED_TRACE(scale);
    backend.ChangeScale(*form, scale);
    app.ProcessMessages();
    EXPECT_EQ(form->Scale(), scale);
    EXPECT_EQ(form->ClientRect(), Bounds(0, 0, 200 * scale, 100 * scale));
    EXPECT_EQ(HeadlessBackend::WindowOf(*form)->Settings().clientWidth, 200 * scale);
    EXPECT_EQ(own->BoundsRect(), Bounds(10 * scale, 20 * scale, 30 * scale, 40 * scale));
    EXPECT_EQ(own->Font().Height(), -13 * scale);
    EXPECT_EQ(following->BoundsRect(), Bounds(50 * scale, 5 * scale, 7 * scale, 9 * scale));
    EXPECT_EQ(following->Font().Height(), -11 * scale);
    EXPECT_TRUE(following->ParentFont());
    // Painted anew at the new size, where the control now lies.
    EXPECT_EQ(Pixel(40 * scale - 1, 60 * scale - 1), clRed);
    // The right and bottom edges are exclusive: at scale 2 the control's last pixel is (79, 119),
    // and (80, 120) is already the form's white.
    EXPECT_EQ(Pixel(40 * scale, 60 * scale), clWhite);
  }
}

TEST_F(FormScaleTest, ThePointerFindsAControlWhereTheScaledFormDrawsIt) {
  AddControl("A", Bounds(10, 20, 30, 40));
  backend.ChangeScale(*form, 2);
  // At scale 2 the control covers x 20 to 79 and y 40 to 119. The unscaled bounds would miss (79,
  // 119) and catch (19, 39), so a hit test that forgot the scale would log a second "A+".
  Play("m21,41 m79,119 m80,120 m19,39");
  EXPECT_EQ(Log(), "A+ A-");
}

}  // namespace
}  // namespace ui::testing
