// Other programs on the desktop doing what they should not to our windows:
// destroying the hint window, removing the fixed size, resizing the dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/DemoDesktopTest.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>

namespace e2e {
namespace {

class X11HostileDesktopTest : public DemoDesktopTest {
 protected:
  std::optional<WindowId> WaitForHint() {
    std::vector<WindowId> hints;
    if (!desktop().WaitUntil([&] { return !(hints = desktop().ViewableTooltips()).empty(); })) return {};
    return hints.front();
  }

  // The fixed size as the window says it: min and max width and height.
  std::vector<long> FixedSize() {
    const std::vector<long> hints = desktop().LongProperty(window_, "WM_NORMAL_HINTS");
    if (hints.size() < 9 || (hints[0] & (PMinSize | PMaxSize)) != (PMinSize | PMaxSize)) return {};
    return {hints[5], hints[6], hints[7], hints[8]};
  }

  bool HasItsOwnSize() {
    const ScreenRect client = desktop().ClientBounds(window_);
    return client.width == kDemoWidth && client.height == kDemoHeight;
  }

  int ProtocolErrors() {
    const std::string& err = demo_->Stderr();
    int count = 0;
    for (std::size_t at = err.find("erreur du protocole X"); at != std::string::npos;
         at = err.find("erreur du protocole X", at + 1))
      ++count;
    return count;
  }
};

TEST_F(X11HostileDesktopTest, HintComesBackAfterAnotherProgramDestroysItsWindow) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  PointAtTarget();
  const std::optional<WindowId> first = WaitForHint();
  ASSERT_TRUE(first);
  XDestroyWindow(desktop().X(), *first);
  XSync(desktop().X(), False);

  for (int round = 0; round < 3; ++round) {
    desktop().MovePointer(client_.x + 5, client_.y + 5);
    ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().ViewableTooltips().empty(); }));
    PointAtTarget();
    const std::optional<WindowId> again = WaitForHint();
    ASSERT_TRUE(again) << "round " << round << ": " << demo_->Stderr();
    EXPECT_NE(*again, *first);
  }
  // A request already on its way when the window went may fail once; none
  // after the program has heard of it.
  EXPECT_LE(ProtocolErrors(), 1) << demo_->Stderr();
}

// What the program shows when another program destroys its main window.
struct Destruction {
  const char* name;
  bool errorBoxOpen;
};
void PrintTo(const Destruction& destruction, std::ostream* out) { *out << destruction.name; }

class MainWindowDestroyedTest : public X11HostileDesktopTest,
                                public ::testing::WithParamInterface<Destruction> {};

// As "xdotool windowclose" does it: the window goes, the program is left with
// nothing to show and ends as a close of the window ends it, in silence.
TEST_P(MainWindowDestroyedTest, TheProgramEndsAsAfterAClose) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  PointAtTarget();
  ASSERT_TRUE(WaitForPixel(TargetX(), TargetY(), kYellow));
  if (GetParam().errorBoxOpen) {
    desktop().Click(3);
    ASSERT_TRUE(demo_->WaitForLine("error box"));
    ASSERT_TRUE(desktop().WaitUntil(
        [&] { return desktop().FindViewable(demo_->Pid(), "_NET_WM_WINDOW_TYPE_DIALOG").has_value(); }));
  }

  XDestroyWindow(desktop().X(), window_);
  XSync(desktop().X(), False);

  const std::optional<int> status = demo_->WaitForExit();
  ASSERT_TRUE(status) << "still running without its window: " << demo_->Stderr();
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  EXPECT_EQ(demo_->CountLines("close"), 1);
  EXPECT_EQ(demo_->Stderr(), "");
}

INSTANTIATE_TEST_SUITE_P(Moments, MainWindowDestroyedTest,
                         ::testing::Values(Destruction{"WhileInUse", false},
                                           Destruction{"UnderTheErrorBox", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(X11HostileDesktopTest, SizeHintsRemovedOrLoosenedFromOutsideAreSetAgain) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  const std::vector<long> fixed{kDemoWidth, kDemoHeight, kDemoWidth, kDemoHeight};
  ASSERT_EQ(FixedSize(), fixed);

  XDeleteProperty(desktop().X(), window_, XA_WM_NORMAL_HINTS);
  XSync(desktop().X(), False);
  EXPECT_TRUE(desktop().WaitUntil([&] { return FixedSize() == fixed; }));

  XSizeHints loose{};
  loose.flags = PMinSize | PMaxSize;
  loose.min_width = loose.min_height = 10;
  loose.max_width = loose.max_height = 5000;
  XSetWMNormalHints(desktop().X(), window_, &loose);
  XSync(desktop().X(), False);
  EXPECT_TRUE(desktop().WaitUntil([&] { return FixedSize() == fixed; }));
  EXPECT_EQ(ProtocolErrors(), 0) << demo_->Stderr();
}

TEST_F(X11HostileDesktopTest, ResizedFromOutsideItTakesItsOwnSizeBack) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  for (auto [width, height] : {std::pair{1000, 700}, std::pair{300, 100}}) {
    // Without its hints the window manager lets the resize through.
    XDeleteProperty(desktop().X(), window_, XA_WM_NORMAL_HINTS);
    XResizeWindow(desktop().X(), window_, unsigned(width), unsigned(height));
    XSync(desktop().X(), False);
    // The resize may reach the window after a first look at it, so what counts
    // is its own size held for 300 ms on end: back, and nothing pulls it away.
    std::optional<std::chrono::steady_clock::time_point> ownSince;
    EXPECT_TRUE(desktop().WaitUntil([&] {
      if (!HasItsOwnSize()) {
        ownSince.reset();
        return false;
      }
      if (!ownSince) ownSince = std::chrono::steady_clock::now();
      return std::chrono::steady_clock::now() - *ownSince >= 300ms;
    })) << width << "x" << height;
  }
  EXPECT_THAT(demo_->Stderr(), ::testing::Not(::testing::HasSubstr("renonce")));
}

}  // namespace
}  // namespace e2e
