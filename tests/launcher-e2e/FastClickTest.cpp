// Clicks on the enterprise window sent through the X server's test extension
// as a quick hand would: thousands of them each start their installer exactly
// once, and the launcher holds no more files, threads, children or memory
// after them than before (LAUNCHER_SOAK_CLICKS sets how many); a click on a
// hint reaches the hot spot beneath it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/Desktop.h"
#include "tests/launcher-e2e/DiscCopy.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace launcher_e2e {
namespace {

namespace fs = std::filesystem;
using e2e::ScreenRect;
using e2e::WindowId;

constexpr ScreenRect kOrvane{110, 104, 107, 28};
constexpr ScreenRect kTrovel{94, 138, 145, 29};
constexpr ScreenRect kBrowse{508, 276, 121, 27};

// Clicks sent ahead of the starts recorded so far: enough to keep the
// launcher's queue busy, few enough that the queue stays short.
constexpr int kClicksAhead = 20;
// Clicks before the first figures: what the launcher sets up on its first
// starts and first clicks is not growth.
constexpr int kWarmUpClicks = 100;

int SoakClicks() {
  const char* wanted = std::getenv("LAUNCHER_SOAK_CLICKS");
  return wanted != nullptr && std::atoi(wanted) > 0 ? std::atoi(wanted) : 1000;
}

// What a process holds, as /proc tells it.
struct Holdings {
  int files = 0;
  int threads = 0;
  long residentKiB = 0;
  int children = 0;
};

std::ostream& operator<<(std::ostream& out, const Holdings& h) {
  return out << h.files << " files, " << h.threads << " threads, " << h.residentKiB << " KiB resident, "
             << h.children << " children";
}

std::vector<pid_t> ChildrenOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  std::vector<pid_t> children;
  for (pid_t child; in >> child;) children.push_back(child);
  return children;
}

Holdings HoldingsOf(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  Holdings holdings;
  for ([[maybe_unused]] const fs::directory_entry& fd : fs::directory_iterator(proc + "/fd")) ++holdings.files;
  std::ifstream status(proc + "/status");
  for (std::string line; std::getline(status, line);) {
    std::istringstream fields(line);
    std::string key;
    fields >> key;
    if (key == "Threads:") fields >> holdings.threads;
    if (key == "VmRSS:") fields >> holdings.residentKiB;
  }
  holdings.children = int(ChildrenOf(pid).size());
  return holdings;
}

// Counts the lines of a growing file, reading only what was added.
class LineCounter {
 public:
  explicit LineCounter(std::string path) : path_(std::move(path)) {}
  int Count() {
    std::ifstream in(path_, std::ios::binary);
    in.seekg(std::streamoff(read_));
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
      read_ += std::size_t(in.gcount());
      lines_ += int(std::count(buffer, buffer + in.gcount(), '\n'));
    }
    return lines_;
  }

 private:
  std::string path_;
  std::size_t read_ = 0;
  int lines_ = 0;
};

class FastClickTest : public e2e::DesktopTest {
 protected:
  // Lays out the disc with installers that only record their starts and
  // starts its launcher under the reaper, with the pointer parked away.
  void StartLauncher() {
    disc_.emplace(DEMO_DISC, INSTALL_ENTERPRISE, Associations::HtmlAndText);
    for (const char* installer : {"INSTALL/Setup.exe", "Trovel/trovel.exe"})
      fs::copy_file(RECORD_START, disc_->Path(installer), fs::copy_options::overwrite_existing);
    starts_.emplace(fs::path(disc_->Root()).parent_path() / "installers.log");
    desktop().MovePointer(1, 1);
    // The installers are let go of at once and would end as zombies of process 1.
    reaper_ = &desktop().Start(REAPER, {"env", "-C", disc_->Elsewhere(), disc_->Launcher()},
                               disc_->Environment());
    std::vector<pid_t> launcher;
    ASSERT_TRUE(desktop().WaitUntil([&] { return !(launcher = ChildrenOf(reaper_->Pid())).empty(); }));
    launcher_ = launcher.front();
    const std::optional<WindowId> window = desktop().WaitForWindow(launcher_);
    ASSERT_TRUE(window) << reaper_->Stderr();
    window_ = *window;
    ASSERT_TRUE(desktop().WaitUntilCentred(window_)) << "the window was never centred";
    client_ = desktop().ClientBounds(window_);
  }

  // A press and a release at the centre of `spot`, the pointer moved there
  // first. The server moves the pointer as soon as it reads a fake motion but
  // delivers fake buttons later, from its input queue: each button is waited
  // for until the server's button state shows it, or a release sent straight
  // before the next click's motion would reach the window over the next spot.
  ::testing::AssertionResult Click(const ScreenRect& spot) {
    Display* x = desktop().X();
    XTestFakeMotionEvent(x, -1, client_.x + spot.CenterX(), client_.y + spot.CenterY(), CurrentTime);
    for (const bool down : {true, false}) {
      XTestFakeButtonEvent(x, 1, down, CurrentTime);
      if (!ButtonHeldBecomes(down))
        return ::testing::AssertionFailure() << "the server never " << (down ? "pressed" : "released");
    }
    return ::testing::AssertionSuccess();
  }

  // Asks the server until its button state is `held`, pausing a millisecond
  // between questions: the harness's usual pace would make the soak last
  // minutes, and asking without a pause would take the processor from the
  // server and the launcher.
  bool ButtonHeldBecomes(bool held) {
    const auto deadline = std::chrono::steady_clock::now() + e2e::kPatience;
    for (bool first = true;; first = false) {
      if (!first) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Window root = 0, child = 0;
      int rootX = 0, rootY = 0, x = 0, y = 0;
      unsigned state = 0;
      XQueryPointer(desktop().X(), DefaultRootWindow(desktop().X()), &root, &child, &rootX, &rootY, &x, &y,
                    &state);
      if (((state & Button1Mask) != 0) == held) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
    }
  }

  // Clicks Orvane and Trovel by turns, `count` times in all, never more than
  // kClicksAhead ahead of the starts the installers recorded.
  ::testing::AssertionResult ClickByTurns(int count) {
    for (int i = 0; i < count; ++i) {
      if (sent_ - starts_->Count() >= kClicksAhead &&
          !desktop().WaitUntil([&] { return sent_ - starts_->Count() < kClicksAhead; }))
        return ::testing::AssertionFailure()
               << "after " << sent_ << " clicks only " << starts_->Count() << " starts";
      if (::testing::AssertionResult clicked = Click(sent_ % 2 == 0 ? kOrvane : kTrovel); !clicked) return clicked;
      ++sent_;
    }
    return ::testing::AssertionSuccess();
  }

  // What tells a lost key, a lost window manager and a launcher that hangs
  // apart, for a failure's message.
  std::string DesktopState() {
    std::ostringstream state;
    const std::vector<long> manager =
        desktop().LongProperty(DefaultRootWindow(desktop().X()), "_NET_SUPPORTING_WM_CHECK");
    const e2e::ScreenRect frame = desktop().FrameBounds(window_);
    const e2e::ScreenRect client = desktop().ClientBounds(window_);
    std::ifstream wchan("/proc/" + std::to_string(launcher_) + "/wchan");
    std::string waitsIn;
    std::getline(wchan, waitsIn);
    state << "window manager " << (manager.empty() ? "gone" : "there") << ", the window "
          << (frame.y < client.y ? "framed" : "unframed") << ", the focus on "
          << (desktop().FocusedWindow() == window_ ? "it" : "another window or none") << ", the launcher "
          << (kill(launcher_, 0) == 0 ? "waiting in " + (waitsIn.empty() ? std::string("?") : waitsIn)
                                      : "gone")
          << "; window manager's errors: " << desktop().WindowManagerErrors();
    return state.str();
  }

  std::optional<DiscCopy> disc_;
  std::optional<LineCounter> starts_;
  e2e::Program* reaper_ = nullptr;
  pid_t launcher_ = 0;
  WindowId window_ = 0;
  ScreenRect client_;
  int sent_ = 0;
};

// A launcher held up for a moment (a loaded machine) reads two clicks on one
// hot spot, made well apart, one right after the other: each starts the
// installer, neither passes for the second half of a double click.
TEST_F(FastClickTest, TwoClicksReadLateEachStartTheInstaller) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher());
  kill(launcher_, SIGSTOP);
  ASSERT_TRUE(Click(kOrvane));
  std::this_thread::sleep_for(std::chrono::milliseconds(700));  // past the double-click time of 500 ms
  ASSERT_TRUE(Click(kOrvane));
  kill(launcher_, SIGCONT);
  EXPECT_TRUE(desktop().WaitUntil([&] { return starts_->Count() == 2; })) << starts_->Count() << " starts";
}

TEST_F(FastClickTest, EveryClickStartsItsInstallerOnceAndNothingGrows) {
  const int clicks = std::max(SoakClicks(), 2 * kWarmUpClicks);
  ASSERT_NO_FATAL_FAILURE(StartLauncher());

  ASSERT_TRUE(ClickByTurns(kWarmUpClicks));
  ASSERT_TRUE(desktop().WaitUntil([&] { return starts_->Count() == kWarmUpClicks; })) << starts_->Count();
  // A start is over once its middle process is reaped: the launcher holds
  // that child and its report pipe until then.
  Holdings before;
  ASSERT_TRUE(desktop().WaitUntil([&] { return (before = HoldingsOf(launcher_)).children == 0; }));

  ASSERT_TRUE(ClickByTurns(clicks - kWarmUpClicks));
  // Clicks are handled in order: once Browse has acted, every click before it has.
  ASSERT_TRUE(Click(kBrowse));
  ASSERT_TRUE(desktop().WaitUntil([&] { return disc_->OpenerCalls().size() == 1; }));
  Holdings after;
  EXPECT_TRUE(desktop().WaitUntil([&] {
    after = HoldingsOf(launcher_);
    return after.children == 0 && after.files <= before.files;
  })) << "still " << after;
  std::cout << "[ figures  ] " << clicks << " clicks; before: " << before << "; after: " << after << "\n";
  EXPECT_EQ(after.threads, before.threads);
  // AddressSanitizer keeps freed memory in quarantine, resident, by design:
  // growth says something only where freed memory is reused.
  if (!LAUNCHER_SANITIZED) {
    EXPECT_LT(after.residentKiB - before.residentKiB, 1024);
  }

  // Closed, the launcher ends; the reaper ends once the last installer has.
  ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().FocusedWindow() == window_; })) << DesktopState();
  desktop().Key("alt+F4");
  const std::optional<int> status = reaper_->WaitForExit(std::chrono::minutes(2));
  ASSERT_TRUE(status) << "the launcher or an installer still runs; " << DesktopState();
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << reaper_->Stderr();
  const std::vector<InstallerStart> starts = disc_->InstallerStarts();
  const auto startsOf = [&](const char* installer) {
    return std::ranges::count(starts, disc_->Path(installer), &InstallerStart::program);
  };
  EXPECT_EQ(starts.size(), std::size_t(clicks));
  EXPECT_EQ(startsOf("INSTALL/Setup.exe"), clicks / 2 + clicks % 2);
  EXPECT_EQ(startsOf("Trovel/trovel.exe"), clicks / 2);
}

// Resting on Orvane near its bottom edge brings up its hint over Trovel. The
// hint is only a note: a click where it lies starts Trovel, as it would
// without the hint, and never goes nowhere.
TEST_F(FastClickTest, ClickOnAHintReachesTheHotSpotBeneath) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher());
  desktop().MovePointer(client_.x + kOrvane.CenterX(), client_.y + kOrvane.y + kOrvane.height - 3);
  std::vector<WindowId> hints;
  ASSERT_TRUE(desktop().WaitUntil([&] { return !(hints = desktop().ViewableTooltips()).empty(); }));
  const ScreenRect hint = desktop().ClientBounds(hints.front());
  const ScreenRect trovel{client_.x + kTrovel.x, client_.y + kTrovel.y, kTrovel.width, kTrovel.height};
  const ScreenRect onBoth{hint.x + 4, std::max(hint.y, trovel.y) + 2, 0, 0};
  ASSERT_TRUE(onBoth.y < std::min(hint.y + hint.height, trovel.y + trovel.height) &&
              onBoth.x < std::min(hint.x + hint.width, trovel.x + trovel.width) && onBoth.x >= trovel.x)
      << "the hint does not lie over Trovel";

  ASSERT_TRUE(Click({onBoth.x - client_.x, onBoth.y - client_.y, 0, 0}));
  ASSERT_TRUE(desktop().WaitUntil([&] { return starts_->Count() == 1; })) << "the click went nowhere";
  EXPECT_EQ(disc_->InstallerStarts().front().program, disc_->Path("Trovel/trovel.exe"));
}

}  // namespace
}  // namespace launcher_e2e
