// Start-up feedback as a desktop shell sees it: the launcher ends the feedback
// of its own start once its window is up, and announces each program it
// starts under the product's name, which finds its own id, never the
// launcher's, in its environment; that feedback ends once the program's window
// carrying the id is up, or after a bounded time for a program that shows none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Desktop.h"
#include "tests/e2e/StartupInfoRecorder.h"
#include "tests/launcher-e2e/DiscCopy.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace launcher_e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::ScreenRect;

constexpr const char* kOwnId = "file-manager-42-host-Install-7_TIME1234";
constexpr ScreenRect kOrvane{110, 104, 107, 28};
constexpr ScreenRect kTrovel{94, 138, 145, 29};
constexpr ScreenRect kBrowse{508, 276, 121, 27};

class StartupFeedbackTest : public e2e::DesktopTest {
 protected:
  // The recorder's connection goes before the server does.
  void TearDown() override {
    recorder_.reset();
    DesktopTest::TearDown();
  }

  bool Recorded(const std::string& start) {
    return desktop().WaitUntil([&] {
      return std::ranges::any_of(recorder_->Messages(), [&](const std::string& m) { return m.rfind(start, 0) == 0; });
    });
  }

  // Whether `message` came from the window the launcher sends its messages
  // from, the one that announced its first start.
  bool LauncherSent(const std::string& message) {
    const std::vector<std::string>& messages = recorder_->Messages();
    const auto announced = std::ranges::find_if(messages, [](const std::string& m) { return m.starts_with("new:"); });
    if (announced == messages.end()) return false;
    const unsigned long launcher = recorder_->Senders()[std::size_t(announced - messages.begin())];
    for (std::size_t i = 0; i < messages.size(); ++i)
      if (messages[i] == message && recorder_->Senders()[i] == launcher) return true;
    return false;
  }

  std::optional<e2e::StartupInfoRecorder> recorder_;
};

TEST_F(StartupFeedbackTest, OwnFeedbackEndsOnMappingAndEachStartIsAnnouncedWithItsOwnId) {
  recorder_.emplace(desktop().DisplayName());
  DiscCopy disc(DEMO_DISC, INSTALL_ENTERPRISE, Associations::HtmlAndText);
  const std::string seen = disc.Root() + "/../installer-environment";
  std::ofstream(disc.Path("Trovel/trovel.exe"))
      << "#!/bin/sh\nprintf '%s\\n' \"${DESKTOP_STARTUP_ID-unset}\" >\"$SEEN.part\"\nmv \"$SEEN.part\" "
         "\"$SEEN\"\n"
      << "exec '" << STARTUP_WINDOW << "'\n";
  fs::permissions(disc.Path("Trovel/trovel.exe"), fs::perms::owner_all);

  std::vector<std::string> environment = disc.Environment();
  environment.push_back(std::string("DESKTOP_STARTUP_ID=") + kOwnId);
  environment.push_back("SEEN=" + seen);
  desktop().MovePointer(1, 1);
  e2e::Program& launcher = desktop().Start(disc.Launcher(), {}, environment);
  const std::optional<e2e::WindowId> window = desktop().WaitForWindow(launcher.Pid());
  ASSERT_TRUE(window) << launcher.Stderr();
  EXPECT_EQ(desktop().TextProperty(*window, "_NET_STARTUP_ID"), kOwnId);
  EXPECT_TRUE(Recorded(std::string("remove: ID=") + kOwnId));

  ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().FrameBounds(*window).x > 0; }));
  const ScreenRect client = desktop().ClientBounds(*window);
  desktop().MovePointer(client.x + kTrovel.CenterX(), client.y + kTrovel.CenterY());
  desktop().Click();
  ASSERT_TRUE(desktop().WaitUntil([&] { return fs::exists(seen); })) << launcher.Stderr();
  std::string id;
  std::getline(std::ifstream(seen), id);
  EXPECT_NE(id, "unset");
  EXPECT_NE(id, kOwnId);
  EXPECT_THAT(id, ::testing::HasSubstr("_TIME"));
  EXPECT_TRUE(Recorded("new: ID=" + id + " NAME=Trovel BIN=trovel.exe "))
      << ::testing::PrintToString(recorder_->Messages());
  // Its window carries the id: the launcher ends the feedback then, well
  // before the bound (openbox ends it too, from a window of its own).
  EXPECT_TRUE(desktop().WaitUntil([&] { return LauncherSent("remove: ID=" + id); }, 8s))
      << ::testing::PrintToString(recorder_->Messages());

  // What Browse starts is announced too, and, with no window of its own,
  // its feedback ends after the bound.
  desktop().MovePointer(client.x + kBrowse.CenterX(), client.y + kBrowse.CenterY());
  desktop().Click();
  ASSERT_TRUE(desktop().WaitUntil([&] { return !disc.OpenerCalls().empty(); }));
  auto isNew = [](const std::string& m) { return m.rfind("new:", 0) == 0; };
  ASSERT_TRUE(desktop().WaitUntil([&] { return std::ranges::count_if(recorder_->Messages(), isNew) == 2; }))
      << ::testing::PrintToString(recorder_->Messages());
  std::string browse;
  for (const std::string& message : recorder_->Messages())
    if (isNew(message)) browse = message;
  const std::size_t idStart = std::string("new: ID=").size();
  const std::string browseId = browse.substr(idStart, browse.find(' ', idStart) - idStart);
  EXPECT_TRUE(desktop().WaitUntil([&] { return LauncherSent("remove: ID=" + browseId); }, 20s))
      << ::testing::PrintToString(recorder_->Messages());
}

// Another program writes a client list of 65,536 ids, none of them a window,
// while a start's feedback goes on: the launcher looks at the list every
// quarter second, and each look must stay short enough that the next clicks
// still start their installers at once (far within the seconds allowed here).
TEST_F(StartupFeedbackTest, AHugeClientListLeavesClicksInstant) {
  DiscCopy disc(DEMO_DISC, INSTALL_ENTERPRISE, Associations::HtmlAndText);
  desktop().MovePointer(1, 1);
  e2e::Program& launcher = desktop().Start(disc.Launcher(), {}, disc.Environment());
  const std::optional<e2e::WindowId> window = desktop().WaitForWindow(launcher.Pid());
  ASSERT_TRUE(window) << launcher.Stderr();
  ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().FrameBounds(*window).x > 0; }));
  const ScreenRect client = desktop().ClientBounds(*window);
  const auto click = [&](int i) {
    const ScreenRect& spot = i % 2 == 0 ? kOrvane : kTrovel;
    desktop().MovePointer(client.x + spot.CenterX(), client.y + spot.CenterY());
    desktop().Click();
    return desktop().WaitUntil([&] { return disc.InstallerStarts().size() == std::size_t(i + 1); }, 5s);
  };
  ASSERT_TRUE(click(0));

  std::vector<long> ids(65536);
  std::iota(ids.begin(), ids.end(), 0x5000000L);
  Display* x = desktop().X();
  XChangeProperty(x, DefaultRootWindow(x), XInternAtom(x, "_NET_CLIENT_LIST", False), XA_WINDOW, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(ids.data()), int(ids.size()));
  XSync(x, False);
  for (int i = 1; i < 6; ++i)
    EXPECT_TRUE(click(i)) << "click " << i + 1 << ": " << disc.InstallerStarts().size() << " starts";
}

}  // namespace
}  // namespace launcher_e2e
