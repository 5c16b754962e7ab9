// The scale a dense screen asks for, and a form drawn at it: every size,
// place and font of the form and its controls multiplied, and back again.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "tests/ui/UiFixture.h"
#include "ui/display/DisplayScale.h"

namespace ui::testing {
namespace {

// Expected scales are written in quarters: 6 is one and a half times.
std::string Setting(std::optional<std::string_view> gdkScale, std::optional<int> xftDpi) {
  return "GDK_SCALE " + (gdkScale ? std::string(*gdkScale) : "unset") + ", Xft.dpi " +
         (xftDpi ? std::to_string(*xftDpi) : "unset");
}

TEST(DesktopScale, TheToolkitsOverrideWinsWhenWholeElseTheDotsPerInchToAQuarter) {
  const struct {
    std::optional<std::string_view> gdkScale;
    std::optional<int> xftDpi;
    int quarters;
  } cases[] = {
      {std::nullopt, std::nullopt, 4},
      {std::nullopt, 96, 4},
      {std::nullopt, 107, 4},
      {std::nullopt, 108, 5},
      {std::nullopt, 120, 5},
      {std::nullopt, 144, 6},
      {std::nullopt, 168, 7},
      {std::nullopt, 192, 8},
      {std::nullopt, 288, 12},
      {std::nullopt, 72, 4},
      {"2", std::nullopt, 8},
      {"1", 192, 4},
      {"1", 144, 4},
      {"3", 96, 12},
      {"0", 192, 8},
      {"1.5", 144, 6},
      {"2x", 96, 4},
      {"", 192, 8},
      {"-2", std::nullopt, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DesktopScale(c.gdkScale, c.xftDpi).Quarters(), c.quarters) << Setting(c.gdkScale, c.xftDpi);
}

// What another program or a careless setting may put in the environment or
// the resources: held within the largest scale before anything is multiplied.
TEST(DesktopScale, HostileValuesAreHeldNotTrusted) {
  const struct {
    std::optional<std::string_view> gdkScale;
    std::optional<int> xftDpi;
    int quarters;
  } cases[] = {
      {"999", std::nullopt, kMaxScale * 4},
      {"1000000000", std::nullopt, kMaxScale * 4},
      {"100000000", 96, kMaxScale * 4},
      {"2147483648", std::nullopt, kMaxScale * 4},
      {"99999999999999999999999999", std::nullopt, kMaxScale * 4},
      {"-99999999999999999999999999", 96, 4},
      {std::nullopt, 2147483647, kMaxScale * 4},
      {std::nullopt, -2147483647 - 1, 4},
      {std::nullopt, 0, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DesktopScale(c.gdkScale, c.xftDpi).Quarters(), c.quarters) << Setting(c.gdkScale, c.xftDpi);
  EXPECT_EQ(ScaleForDpi(1LL << 62).Quarters(), kMaxScale * 4);
  EXPECT_EQ(ScaleForDpi(-(1LL << 62)).Quarters(), 4);
}

TEST(DesktopScale, TheLargestScaleThatFitsTheMonitorInQuarters) {
  const struct {
    int wanted;  // quarters
    TSize area;
    int quarters;
  } cases[] = {
      {8, {3840, 2160}, 8},
      {8, {1314, 670}, 8},
      {8, {1313, 2160}, 7},
      {8, {3840, 669}, 7},
      {12, {1920, 1080}, 11},
      {16, {3840, 2160}, 16},
      {6, {986, 503}, 6},
      {6, {985, 2160}, 5},
      {6, {800, 600}, 4},
      {5, {600, 300}, 4},
      {kMaxScale * 4, {1 << 30, 1 << 30}, kMaxScale * 4},
      {8, {0, 0}, 4},
      {8, {-5, 100}, 4},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScaleThatFits(ScaleFactor::FromQuarters(c.wanted), {657, 335}, c.area).Quarters(), c.quarters)
        << c.wanted << " quarters on " << c.area.cx << "x" << c.area.cy;
  EXPECT_EQ(ScaleThatFits(ScaleFactor::Whole(2), {0, 335}, {3840, 2160}), ScaleFactor());
}

TEST(ScaleFactor, SizesRoundToTheNearestPixelAndComeBackExactly) {
  const ScaleFactor oneAndAHalf = ScaleFactor::FromQuarters(6);
  EXPECT_EQ(oneAndAHalf.Value(), 1.5);
  EXPECT_EQ(oneAndAHalf.Apply(657), 986);
  EXPECT_EQ(oneAndAHalf.Apply(335), 503);
  EXPECT_EQ(oneAndAHalf.Apply(-11), -17);
  EXPECT_EQ(ScaleFactor::FromQuarters(5).Apply(657), 821);
  EXPECT_EQ(ScaleFactor::FromQuarters(5).Apply(335), 419);
  EXPECT_EQ(ScaleFactor::FromQuarters(-8), ScaleFactor());
  EXPECT_EQ(ScaleFactor::Whole(1 << 30).Quarters(), INT_MAX);
  EXPECT_EQ(ScaleFactor::Whole(kMaxScale).Apply(1 << 30), 2147483647);
  for (int quarters = 4; quarters <= 4 * kMaxScale; ++quarters) {
    const ScaleFactor scale = ScaleFactor::FromQuarters(quarters);
    for (int designed = -700; designed <= 700; ++designed)
      ASSERT_EQ(scale.Unapply(scale.Apply(designed)), designed)
          << designed << " at " << quarters << " quarters";
  }
}

class FormScaleTest : public UiFixture {};

TEST_F(FormScaleTest, EverySizeFollowsTheWindowsScaleAndComesBackExactly) {
  LoggingControl* own = AddControl("A", Bounds(10, 20, 30, 40));
  own->Font().SetHeight(-13);
  LoggingControl* following = AddControl("B", Bounds(50, 5, 7, 9));
  ASSERT_TRUE(following->ParentFont());

  // From one fractional scale to another too: each size is the designed
  // one scaled, not the last one rescaled (7 at 1.25 is 9, which at 1.75
  // would make 12.6, where 7 at 1.75 is 12).
  for (int quarters : {8, 12, 5, 7, 6, 4}) {
    SCOPED_TRACE(quarters);
    const ScaleFactor scale = ScaleFactor::FromQuarters(quarters);
    auto at = [&](int designed) { return scale.Apply(designed); };
    backend.ChangeScale(*form, scale);
    app.ProcessMessages();
    EXPECT_EQ(form->Scale(), scale);
    EXPECT_EQ(form->ClientRect(), Bounds(0, 0, at(200), at(100)));
    EXPECT_EQ(HeadlessBackend::WindowOf(*form)->Settings().clientWidth, at(200));
    EXPECT_EQ(own->BoundsRect(), Bounds(at(10), at(20), at(30), at(40)));
    EXPECT_EQ(own->Font().Height(), at(-13));
    EXPECT_EQ(following->BoundsRect(), Bounds(at(50), at(5), at(7), at(9)));
    EXPECT_EQ(following->Font().Height(), at(-11));
    EXPECT_TRUE(following->ParentFont());
    // Painted anew at the new size, where the control now lies.
    const TRect drawn = own->BoundsRect();
    EXPECT_EQ(Pixel(drawn.Right - 1, drawn.Bottom - 1), clRed);
    EXPECT_EQ(Pixel(drawn.Right, drawn.Bottom), clWhite);
  }
}

TEST_F(FormScaleTest, ThePointerFindsAControlWhereTheScaledFormDrawsIt) {
  AddControl("A", Bounds(10, 20, 30, 40));
  backend.ChangeScale(*form, ScaleFactor::Whole(2));
  Play("m21,41 m79,119 m80,120 m19,39");
  // At 1.5 the control lies at 15, 30 to 60, 90 (exclusive).
  backend.ChangeScale(*form, ScaleFactor::FromQuarters(6));
  Play("m15,30 m59,89 m60,90 m14,29");
  EXPECT_EQ(Log(), "A+ A- A+ A-");
}

}  // namespace
}  // namespace ui::testing
