// The enterprise launcher on a dense screen of 3840 x 2160: the desktop asks
// for 1.25, 1.5, 1.75 or twice the pixels through Xft.dpi or GDK_SCALE, and
// the window grows by as much, drawn anew, and answers where it draws its hot
// spots.
#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/Desktop.h"
#include "tests/launcher-e2e/DiscCopy.h"
#include "tests/launcher-e2e/EnterpriseHotSpots.h"
#include "ui/base/ScaleFactor.h"
#include "ui/graphics/ScaledSurface.h"
#include "ui/graphics/Surface.h"

// After the tests' headers: Xlib's macros would clash with the test framework's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace launcher_e2e {
namespace {

using e2e::ScreenRect;
using e2e::WindowId;

// What the desktop says: Xft.dpi among the root window's resources (none:
// no resources at all), and GDK_SCALE in the launcher's environment.
struct DesktopSettings {
  std::optional<int> xftDpi;
  std::optional<std::string> gdkScale;
};

class DenseScreenTest : public e2e::DesktopTest {
 protected:
  explicit DenseScreenTest(int width = 3840, int height = 2160) : e2e::DesktopTest(width, height) {}

  void SetXftDpi(std::optional<int> dpi) {
    Display* x = desktop().X();
    const Window root = DefaultRootWindow(x);
    if (!dpi) {
      XDeleteProperty(x, root, XA_RESOURCE_MANAGER);
    } else {
      const std::string resources = "Xft.dpi:\t" + std::to_string(*dpi) + "\n";
      XChangeProperty(x, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(resources.data()), int(resources.size()));
    }
    XSync(x, False);
  }

  // Starts the launcher from a fresh copy of the demo disc under `settings`,
  // the pointer parked away from where the window comes; returns its client area.
  // The pointer is not moved again: nothing here moves it but the test itself.
  ScreenRect StartLauncher(const DesktopSettings& settings) {
    SetXftDpi(settings.xftDpi);
    disc_.emplace(DEMO_DISC, INSTALL_ENTERPRISE, Associations::HtmlAndText);
    // xdotool waits for the motion, and a move to where the pointer is makes none.
    if (!pointerParked_) desktop().MovePointer(1, 1);
    pointerParked_ = true;
    std::vector<std::string> environment = disc_->Environment();
    if (settings.gdkScale) environment.push_back("GDK_SCALE=" + *settings.gdkScale);
    launcher_ = &desktop().Start("env", {"-C", disc_->Elsewhere(), disc_->Launcher()}, environment);
    const std::optional<WindowId> window = desktop().WaitForWindow(launcher_->Pid());
    EXPECT_TRUE(window) << launcher_->Stderr();
    if (!window || !desktop().WaitUntilCentred(*window)) return {};
    return desktop().ClientBounds(*window);
  }

  void StopLauncher() {
    launcher_->Signal(SIGTERM);
    launcher_->WaitForExit();
  }

  // The screen's pixels in `area`, row by row, as 0xRRGGBB.
  std::vector<std::uint32_t> Pixels(const ScreenRect& area) {
    XImage* image = XGetImage(desktop().X(), DefaultRootWindow(desktop().X()), area.x, area.y,
                              unsigned(area.width), unsigned(area.height), AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels;
    if (image == nullptr) return pixels;
    for (int y = 0; y < area.height; ++y)
      for (int x = 0; x < area.width; ++x) pixels.push_back(std::uint32_t(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return pixels;
  }

  // The window's pixels once it is drawn: the same in two looks in a row,
  // and not one colour (the window is mapped and centred before it is painted).
  std::vector<std::uint32_t> PaintedPixels(const ScreenRect& area) {
    std::vector<std::uint32_t> last, now;
    desktop().WaitUntil([&] {
      last = std::exchange(now, Pixels(area));
      return now == last && std::adjacent_find(now.begin(), now.end(), std::not_equal_to<>()) != now.end();
    });
    return now;
  }

  std::optional<DiscCopy> disc_;
  e2e::Program* launcher_ = nullptr;
  bool pointerParked_ = false;
};

bool IsHighlightYellow(std::uint32_t pixel) {
  const int red = int(pixel >> 16 & 0xFF), green = int(pixel >> 8 & 0xFF), blue = int(pixel & 0xFF);
  return red >= 0xC0 && green >= 0xC0 && blue <= 0x40;
}

// Whether two pixels differ as an edge does, not as a step of a gradient.
bool Unlike(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) >= 32) return true;
  return false;
}

TEST_F(DenseScreenTest, TheWindowTakesTheDesktopsScaleAndIsDrawnAnewNotEnlarged) {
  const struct {
    DesktopSettings settings;
    int width, height;
  } cases[] = {
      {{192, std::nullopt}, 1314, 670},
      {{std::nullopt, "2"}, 1314, 670},
      {{192, "1"}, 657, 335},
      {{96, std::nullopt}, 657, 335},
      {{std::nullopt, std::nullopt}, 657, 335},
      {{144, std::nullopt}, 986, 503},
      {{120, std::nullopt}, 821, 419},
      {{168, std::nullopt}, 1150, 586},
      {{144, "1"}, 657, 335},
      {{144, "2"}, 1314, 670},
      // Hostile: held to the largest quarter at which the window and its
      // frame fit the work area (5.75 here), neither a crash nor a sliver.
      {{std::nullopt, "1000000000"}, 3778, 1926},
      {{96, "100000000"}, 3778, 1926},
      {{1000000000, std::nullopt}, 3778, 1926},
  };
  std::vector<std::uint32_t> single, doubled;
  for (const auto& c : cases) {
    SCOPED_TRACE("Xft.dpi " + (c.settings.xftDpi ? std::to_string(*c.settings.xftDpi) : "unset") +
                 ", GDK_SCALE " + c.settings.gdkScale.value_or("unset"));
    const ScreenRect client = StartLauncher(c.settings);
    EXPECT_EQ(client.width, c.width);
    EXPECT_EQ(client.height, c.height);
    if (client.width == 657 && single.empty()) single = PaintedPixels(client);
    if (client.width == 1314 && doubled.empty()) doubled = PaintedPixels(client);
    StopLauncher();
  }

  // A copy enlarged point for point would repeat each pixel of the single
  // window in a 2 x 2 block; where that window has an edge, the doubled
  // one nearly never does.
  ASSERT_EQ(single.size(), 657u * 335u);
  ASSERT_EQ(doubled.size(), 1314u * 670u);
  long edges = 0, repeated = 0;
  for (std::size_t y = 0; y < 335; ++y) {
    for (std::size_t x = 0; x + 1 < 657; ++x) {
      const std::uint32_t pixel = single[y * 657 + x];
      if (!Unlike(pixel, single[y * 657 + x + 1])) continue;
      ++edges;
      const std::uint32_t block[] = {doubled[2 * y * 1314 + 2 * x], doubled[2 * y * 1314 + 2 * x + 1],
                                     doubled[(2 * y + 1) * 1314 + 2 * x], doubled[(2 * y + 1) * 1314 + 2 * x + 1]};
      repeated += std::all_of(std::begin(block), std::end(block), [&](std::uint32_t p) { return p == pixel; });
    }
  }
  EXPECT_GT(edges, 1000);
  EXPECT_LT(repeated, edges / 10) << "of " << edges << " edge pixels";
}

// Orvane where the scaled window draws it: pointing lights it, a click
// starts its installer.
TEST_F(DenseScreenTest, OrvaneLightsAndStartsWhereTheScaledWindowDrawsIt) {
  for (const int dpi : {192, 144, 120}) {
    SCOPED_TRACE("Xft.dpi " + std::to_string(dpi));
    const ui::ScaleFactor scale = ui::ScaleFactor::FromQuarters(dpi / 24);
    const ScreenRect client = StartLauncher({dpi, std::nullopt});
    ASSERT_EQ(client.width, scale.Apply(657));
    const HotSpot& orvane = EnterpriseSpot("Orvane");
    const ScreenRect spot{client.x + scale.Apply(orvane.bounds.left),
                          client.y + scale.Apply(orvane.bounds.top), scale.Apply(orvane.bounds.width),
                          scale.Apply(orvane.bounds.height)};
    auto lit = [&] {
      const std::vector<std::uint32_t> pixels = Pixels(spot);
      return std::count_if(pixels.begin(), pixels.end(), IsHighlightYellow);
    };
    EXPECT_EQ(lit(), 0);
    // Beyond the single-size window's spot: only the scaled window has Orvane there.
    desktop().MovePointer(spot.x + spot.width - 2, spot.y + spot.height - 2);
    EXPECT_TRUE(desktop().WaitUntil([&] { return lit() > 0; })) << "not highlighted";
    desktop().Click();
    ASSERT_TRUE(desktop().WaitUntil([&] { return !disc_->InstallerStarts().empty(); }));
    const std::string program = disc_->Path(orvane.installer);
    EXPECT_EQ(disc_->InstallerStarts(),
              (std::vector<InstallerStart>{{program, program.substr(0, program.rfind('/')), ""}}));
    StopLauncher();
    desktop().MovePointer(1, 1);
  }
}

// A screen of 1400 x 800 has room for the doubled window, 1314 x 670, and
// its frame; with a panel of 100 pixels along its bottom it has not.
class WorkAreaTest : public DenseScreenTest {
 protected:
  WorkAreaTest() : DenseScreenTest(1400, 800) {}

  // A dock along the bottom that reserves `height` pixels; returns once the
  // window manager has taken it out of the work area.
  void AddPanel(int height) {
    Display* x = desktop().X();
    const Window root = DefaultRootWindow(x);
    const Window panel = XCreateSimpleWindow(x, root, 0, 800 - height, 1400, unsigned(height), 0, 0, 0);
    const Atom type = XInternAtom(x, "_NET_WM_WINDOW_TYPE", False);
    const Atom dock = XInternAtom(x, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(x, panel, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then each side's start and end.
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, 1399};
    XChangeProperty(x, panel, XInternAtom(x, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
    XMapWindow(x, panel);
    XSync(x, False);
    ASSERT_TRUE(desktop().WaitUntil([&] { return WorkAreaHeight() == 800 - height; })) << WorkAreaHeight();
  }

  long WorkAreaHeight() {
    Display* x = desktop().X();
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long height = -1;
    if (XGetWindowProperty(x, DefaultRootWindow(x), XInternAtom(x, "_NET_WORKAREA", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && count == 4)
      height = reinterpret_cast<const long*>(data)[3];
    if (data != nullptr) XFree(data);
    return height;
  }
};

TEST_F(WorkAreaTest, TheWindowAndItsFrameFitTheWorkAreaNotTheWholeMonitor) {
  ScreenRect client = StartLauncher({192, std::nullopt});
  EXPECT_EQ(client.width, 1314);
  StopLauncher();
  ASSERT_NO_FATAL_FAILURE(AddPanel(100));
  client = StartLauncher({192, std::nullopt});
  // 1.75 times: 586 pixels and the title bar fit above the panel, 670 do not.
  EXPECT_EQ(client.width, 1150);
  EXPECT_EQ(client.height, 586);
}

// Pixels of a window as a surface, to be brought to another size.
std::unique_ptr<ui::graphics::Surface> AsSurface(const std::vector<std::uint32_t>& pixels, int width,
                                                 int height) {
  auto surface = ui::graphics::CreateSurface({width, height}, ui::graphics::PixelFormat::Opaque);
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels.begin() + std::ptrdiff_t(y) * width, width,
                surface->Pixels() + std::ptrdiff_t(y) * surface->Stride());
  surface->PixelsChanged();
  return surface;
}

// How steep the window's edges are: the mean of the largest channel's step
// between neighbours, over the neighbours that differ as an edge does.
double EdgeSteepness(const ui::graphics::Surface& surface) {
  const ui::TSize size = surface.Size();
  long long sum = 0, edges = 0;
  for (int y = 0; y < size.cy; ++y) {
    const std::uint32_t* row = surface.Pixels() + std::ptrdiff_t(y) * surface.Stride();
    for (int x = 0; x + 1 < size.cx; ++x) {
      if (!Unlike(row[x], row[x + 1])) continue;
      int step = 0;
      for (int shift : {0, 8, 16})
        step = std::max(step, std::abs(int(row[x] >> shift & 0xFF) - int(row[x + 1] >> shift & 0xFF)));
      sum += step;
      ++edges;
    }
  }
  return edges ? double(sum) / double(edges) : 0;
}

// At one and a half times the window is drawn anew, its text at the larger
// size and its picture from the double-size artwork: its edges are as steep
// as the single-size window's, where the single window enlarged has them
// spread over a pixel and a half.
TEST_F(DenseScreenTest, AtOneAndAHalfTheWindowIsAsSharpAsAtSingleSize) {
  std::vector<std::uint32_t> windows[2];
  const int dpis[] = {96, 144};
  for (int i = 0; i < 2; ++i) {
    const ScreenRect client = StartLauncher({dpis[i], std::nullopt});
    windows[i] = PaintedPixels(client);
    StopLauncher();
  }
  ASSERT_EQ(windows[0].size(), 657u * 335u);
  ASSERT_EQ(windows[1].size(), 986u * 503u);
  const auto single = AsSurface(windows[0], 657, 335);
  const double atSingle = EdgeSteepness(*single);
  const double atOneAndAHalf = EdgeSteepness(*AsSurface(windows[1], 986, 503));
  const double enlarged = EdgeSteepness(*ui::graphics::ScaledCopy(*single, {986, 503}));
  EXPECT_GT(atOneAndAHalf, 0.9 * atSingle) << "enlarged, the single window's edges are " << enlarged;
  EXPECT_LT(enlarged, 0.75 * atSingle);
}

}  // namespace
}  // namespace launcher_e2e
