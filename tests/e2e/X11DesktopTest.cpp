// The X11 back-end on a real desktop: the demo window under openbox, driven
// with xdotool and inspected through the X server.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/e2e/DemoDesktopTest.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kHintBackground = 0xFFFFE1;

long Millis(Clock::duration d) { return long(std::chrono::duration_cast<std::chrono::milliseconds>(d).count()); }

class X11DesktopTest : public DemoDesktopTest {
 protected:
  // stdout after the first occurrence of the line `marker`.
  std::string OutputAfter(const std::string& marker) {
    const std::string& out = demo_->Stdout();
    const std::size_t at = out.find(marker + "\n");
    return at == std::string::npos ? std::string() : out.substr(at + marker.size() + 1);
  }
};

TEST_F(X11DesktopTest, MainWindowIsAFixedDialogWithCaptionIconAndIdentity) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());

  EXPECT_EQ(desktop().TextProperty(window_, "_NET_WM_NAME"), "Démo du lanceur");
  EXPECT_EQ(desktop().TextProperty(window_, "WM_NAME"), "Démo du lanceur");
  EXPECT_EQ(desktop().WmClass(window_), (std::vector<std::string>{"x11-demo", "X11-demo"}));
  EXPECT_EQ(desktop().AtomProperty(window_, "_NET_WM_WINDOW_TYPE"),
            std::vector<std::string>{"_NET_WM_WINDOW_TYPE_NORMAL"});
  EXPECT_EQ(desktop().LongProperty(window_, "_NET_WM_PID"), std::vector<long>{demo_->Pid()});
  char host[256] = "";
  gethostname(host, sizeof host - 1);
  EXPECT_EQ(desktop().TextProperty(window_, "WM_CLIENT_MACHINE"), host);

  // Motif hints (flags, functions, decorations, ...): functions move and
  // close only; decorations border and title, no buttons beyond close.
  EXPECT_EQ(desktop().LongProperty(window_, "_MOTIF_WM_HINTS"), (std::vector<long>{3, 0x24, 0xA, 0, 0}));
  // What the window manager makes of them. (openbox keeps a minimise button
  // whatever a window asks, so minimising is not checked here.)
  const std::vector<std::string> actions = desktop().AtomProperty(window_, "_NET_WM_ALLOWED_ACTIONS");
  auto allows = [&](const std::string& a) { return std::ranges::count(actions, a) > 0; };
  EXPECT_TRUE(allows("_NET_WM_ACTION_MOVE"));
  EXPECT_TRUE(allows("_NET_WM_ACTION_CLOSE"));
  for (const char* forbidden :
       {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
    EXPECT_FALSE(allows(forbidden)) << forbidden;

  // Size hints: minimum = maximum = the client size (flags, 4 unused, min w h, max w h).
  const std::vector<long> hints = desktop().LongProperty(window_, "WM_NORMAL_HINTS");
  ASSERT_GE(hints.size(), 9u);
  EXPECT_EQ(hints[0] & (16 | 32), 16 | 32);
  EXPECT_EQ((std::vector<long>{hints[5], hints[6], hints[7], hints[8]}),
            (std::vector<long>{320, 200, 320, 200}));
  EXPECT_EQ(client_.width, 320);
  EXPECT_EQ(client_.height, 200);

  // Centred on the screen, frame included (a late window manager has it moved once).
  EXPECT_TRUE(desktop().WaitUntil([&] {
    const ScreenRect frame = desktop().FrameBounds(window_);
    return std::abs(frame.x - (desktop().Width() - frame.width) / 2) <= 1 &&
           std::abs(frame.y - (desktop().Height() - frame.height) / 2) <= 1;
  }));

  // The icon: a 16 and a 32 pixel image (red and green in the demo's icon file).
  const std::vector<long> icon = desktop().LongProperty(window_, "_NET_WM_ICON");
  ASSERT_EQ(icon.size(), 2u + 16 * 16 + 2u + 32 * 32);
  EXPECT_EQ((std::vector<long>{icon[0], icon[1], icon[2]}), (std::vector<long>{16, 16, 0xFFFF0000}));
  const std::size_t second = 2 + 16 * 16;
  EXPECT_EQ((std::vector<long>{icon[second], icon[second + 1], icon[second + 2]}),
            (std::vector<long>{32, 32, 0xFF00FF00}));
}

TEST_F(X11DesktopTest, WindowManagerCannotResizeIt) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  Program& resize = desktop().Start("xdotool", {"windowsize", std::to_string(window_), "500", "400"});
  ASSERT_TRUE(resize.WaitForExit());
  // Nothing announces a refused resize: give the window manager a second to do it anyway.
  EXPECT_FALSE(desktop().WaitUntil([&] { return desktop().ClientBounds(window_).width != 320; }, 1s));
  EXPECT_EQ(desktop().ClientBounds(window_).height, 200);
}

TEST_F(X11DesktopTest, PictureHolderIsCreatedButNeverShown) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  std::optional<WindowId> holder;
  for (WindowId w : desktop().WindowsOf(demo_->Pid()))
    if (desktop().TextProperty(w, "_NET_WM_NAME") == "Demo picture holder") holder = w;
  ASSERT_TRUE(holder);
  EXPECT_FALSE(desktop().IsOnScreen(*holder));
  EXPECT_EQ(std::ranges::count(desktop().ClientWindows(), *holder), 0);
  EXPECT_EQ(desktop().ClientWindows().size(), 1u);
}

TEST_F(X11DesktopTest, HoverTurnsTheTargetYellowAndLeavingTurnsItBack) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  PointAtTarget();
  EXPECT_TRUE(WaitForPixel(TargetX(), TargetY(), kYellow));
  PointAtCorner();
  EXPECT_TRUE(WaitForPixel(TargetX(), TargetY(), kBlue));
  PointAtTarget();
  EXPECT_TRUE(WaitForPixel(TargetX(), TargetY(), kYellow));
  desktop().MovePointer(1, 1);  // off the window altogether
  EXPECT_TRUE(WaitForPixel(TargetX(), TargetY(), kBlue));
  EXPECT_EQ(demo_->CountLines("enter"), 2);
  EXPECT_EQ(demo_->CountLines("leave"), 2);
}

TEST_F(X11DesktopTest, PointerTakesTheHandShapeOverTheTarget) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  PointAtCorner();
  ASSERT_TRUE(WaitForPixel(TargetX(), TargetY(), kBlue));
  const std::vector<unsigned long> arrow = desktop().PointerShape();
  PointAtTarget();
  ASSERT_TRUE(WaitForPixel(TargetX(), TargetY(), kYellow));
  EXPECT_TRUE(desktop().WaitUntil([&] { return desktop().PointerShape() != arrow; }));
  PointAtCorner(12);
  EXPECT_TRUE(desktop().WaitUntil([&] { return desktop().PointerShape() == arrow; }));
}

TEST_F(X11DesktopTest, HintShowsBelowThePointerAfterARestAndHidesLater) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  const auto moved = Clock::now();
  PointAtTarget();
  std::vector<WindowId> hints;
  ASSERT_TRUE(desktop().WaitUntil([&] { return !(hints = desktop().ViewableTooltips()).empty(); }));
  const auto shown = Clock::now();
  EXPECT_GE(Millis(shown - moved), 450);
  EXPECT_LE(Millis(shown - moved), 3000);

  const ScreenRect hint = desktop().ClientBounds(hints[0]);
  EXPECT_GE(hint.y, TargetY() + 10) << "below the pointer";
  EXPECT_LE(hint.y, TargetY() + 40);
  EXPECT_NEAR(hint.x, TargetX(), 2);
  // Mapped first, then painted on its expose.
  EXPECT_TRUE(WaitForPixel(hint.x + 2, hint.y + 1, kHintBackground));
  EXPECT_EQ(desktop().PixelAt(hint.x, hint.y), 0x000000u) << "thin black frame";

  ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().ViewableTooltips().empty(); }));
  const long visible = Millis(Clock::now() - shown);
  EXPECT_GE(visible, 2000);
  EXPECT_LE(visible, 6000);
}

TEST_F(X11DesktopTest, HintStaysInsideTheScreen) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  // Move the window to the bottom-right corner so that the hint would leave the screen.
  Program& move = desktop().Start("xdotool", {"windowmove", std::to_string(window_),
                                              std::to_string(desktop().Width() - 230),
                                              std::to_string(desktop().Height() - 140)});
  ASSERT_TRUE(move.WaitForExit());
  ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().ClientBounds(window_).x != client_.x; }));
  client_ = desktop().ClientBounds(window_);
  desktop().MovePointer(client_.x + kTarget.x + kTarget.width - 5, client_.y + kTarget.y + kTarget.height - 5);
  std::vector<WindowId> hints;
  ASSERT_TRUE(desktop().WaitUntil([&] { return !(hints = desktop().ViewableTooltips()).empty(); }));
  const ScreenRect hint = desktop().ClientBounds(hints[0]);
  EXPECT_LE(hint.x + hint.width, desktop().Width());
  EXPECT_LE(hint.y + hint.height, desktop().Height());
  EXPECT_GE(hint.x, 0);
}

TEST_F(X11DesktopTest, ClickInsideIsOneClickAndReleaseOutsideIsNone) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  PointAtTarget();
  desktop().Click();
  ASSERT_TRUE(demo_->WaitForLine("click"));
  EXPECT_EQ(demo_->CountLines("down left 160 100"), 1);
  EXPECT_EQ(demo_->CountLines("up left 160 100"), 1);

  // Pressed on the target, released outside the window: the window still gets
  // the release (the server's implicit grab), in its own coordinates.
  desktop().ButtonDown();
  desktop().MovePointer(3, 3);
  desktop().ButtonUp();
  const std::string release = "up left " + std::to_string(3 - client_.x) + " " + std::to_string(3 - client_.y);
  ASSERT_TRUE(demo_->WaitForLine(release)) << demo_->Stdout();
  EXPECT_EQ(demo_->CountLines("click"), 1);
}

struct Dismissal {
  const char* name;
  const char* key;  // null: a click on OK
};
// Test names and messages show the dismissal by name.
void PrintTo(const Dismissal& dismissal, std::ostream* out) { *out << dismissal.name; }

class ErrorBoxTest : public X11DesktopTest, public ::testing::WithParamInterface<Dismissal> {};

TEST_P(ErrorBoxTest, BlocksTheMainWindowUntilDismissed) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  PointAtTarget();
  ASSERT_TRUE(WaitForPixel(TargetX(), TargetY(), kYellow));
  desktop().Click(3);
  ASSERT_TRUE(demo_->WaitForLine("error box"));
  std::optional<WindowId> box;
  ASSERT_TRUE(desktop().WaitUntil(
      [&] { return (box = desktop().FindViewable(demo_->Pid(), "_NET_WM_WINDOW_TYPE_DIALOG")).has_value(); }));

  EXPECT_EQ(desktop().TransientFor(*box), window_);
  EXPECT_EQ(desktop().TextProperty(*box, "_NET_WM_NAME"), "x11-demo") << "the application title";
  const ScreenRect boxFrame = desktop().FrameBounds(*box);
  const ScreenRect mainFrame = desktop().FrameBounds(window_);
  EXPECT_NEAR(boxFrame.CenterX(), mainFrame.CenterX(), 2) << "centred on its owner";
  EXPECT_NEAR(boxFrame.CenterY(), mainFrame.CenterY(), 2);
  const ScreenRect boxClient = desktop().ClientBounds(*box);
  // Mapped first, then painted on its expose: wait for the stop icon's red.
  EXPECT_TRUE(desktop().WaitUntil([&] {
    const std::uint32_t icon = desktop().PixelAt(boxClient.x + 12 + 16, boxClient.y + 12 + 6);
    return (icon >> 16) > 0xB0 && ((icon >> 8) & 0xFF) < 0x40;
  })) << "the stop icon is red";

  // The main window takes no input: no leave, no press, no hint.
  PointAtCorner();
  desktop().Click();
  PointAtCorner(14);

  if (GetParam().key == nullptr) {
    desktop().MovePointer(boxClient.x + boxClient.width / 2, boxClient.y + boxClient.height - 12 - 11);
    desktop().Click();
  } else {
    ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().FocusedWindow() == *box; }));
    desktop().Key(GetParam().key);
  }
  ASSERT_TRUE(demo_->WaitForLine("error box closed"));
  // Nothing reached the demo while the box was open.
  EXPECT_EQ(OutputAfter("error box").rfind("error box closed\n", 0), 0u) << OutputAfter("error box");
  EXPECT_TRUE(desktop().WaitUntil([&] { return !desktop().IsOnScreen(*box); }));
  if (GetParam().key != nullptr) {
    // The pointer rests on the corner. Told where it is once the box is gone,
    // the demo drops the target's highlight at once, before any new move.
    EXPECT_TRUE(demo_->WaitForLine("leave"));
    EXPECT_TRUE(WaitForPixel(TargetX(), TargetY(), kBlue));
  }

  // Input flows again.
  PointAtTarget();
  EXPECT_TRUE(WaitForPixel(TargetX(), TargetY(), kYellow));
  PointAtCorner(20);
  EXPECT_TRUE(WaitForPixel(TargetX(), TargetY(), kBlue));
  EXPECT_EQ(OutputAfter("error box closed").find("down left"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Dismissals, ErrorBoxTest,
                         ::testing::Values(Dismissal{"ClickOnOk", nullptr}, Dismissal{"Return", "Return"},
                                           Dismissal{"Escape", "Escape"}, Dismissal{"Space", "space"},
                                           Dismissal{"CloseBox", "alt+F4"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(X11DesktopTest, AltF4ClosesTheWindowAndTheProgramExitsWithZero) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().FocusedWindow() == window_; }));
  desktop().Key("alt+F4");
  const std::optional<int> status = demo_->WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  EXPECT_EQ(demo_->CountLines("close"), 1);
}

TEST_F(X11DesktopTest, LosingTheServerEndsTheProgramWithOneLine) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  desktop().KillServer();
  const std::optional<int> status = demo_->WaitForExit();
  ASSERT_TRUE(status) << "still running after the server died";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_NE(WEXITSTATUS(*status), 0);
  const std::string err = demo_->Stderr();
  EXPECT_EQ(std::ranges::count(err, '\n'), 1) << err;
  EXPECT_NE(err.find("connexion au serveur X"), std::string::npos) << err;
}

TEST_F(X11DesktopTest, IdleProgramMakesNoSystemCalls) {
  ASSERT_NO_FATAL_FAILURE(StartDemo());
  // Let the demo settle: the pointer is away from it, no hint timer runs.
  PointAtCorner();
  ASSERT_TRUE(WaitForPixel(TargetX(), TargetY(), kBlue));

  char pattern[] = "/tmp/launcher-strace-XXXXXX";
  const int fd = mkstemp(pattern);
  ASSERT_GE(fd, 0);
  close(fd);
  const std::string log = pattern;
  Program& strace = desktop().Start("strace", {"-p", std::to_string(demo_->Pid()), "-o", log});
  ASSERT_TRUE(desktop().WaitUntil([&] { return strace.Stderr().find("attached") != std::string::npos; }))
      << strace.Stderr();
  // Idleness is a span of time, not an event: watch for three seconds.
  std::this_thread::sleep_for(3s);
  strace.Signal(SIGINT);
  ASSERT_TRUE(strace.WaitForExit());

  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  unlink(log.c_str());
  // The poll that was already waiting when strace attached never completes.
  int completed = 0;
  std::string line;
  while (std::getline(text, line)) completed += line.find(" = ") != std::string::npos;
  EXPECT_EQ(completed, 0) << text.str();
  EXPECT_TRUE(demo_->Running());
}

}  // namespace
}  // namespace e2e
