// The launcher on a desktop whose buses keep it waiting: a session bus that
// takes the connection and never reads it, one that authenticates and then
// says nothing, an accessibility bus whose address is never told, and the
// session bus itself stopped for a while. The window shows as it would
// without a bus, the launcher says once that it goes on without
// accessibility, and a bus that answers late turns accessibility on then.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/Desktop.h"
#include "tests/launcher-e2e/DiscCopy.h"

namespace {

using namespace std::chrono_literals;
using launcher_e2e::Associations;
using launcher_e2e::DiscCopy;

const std::string kWithout = "le programme continue sans elle";
// Far less than the quarter minute D-Bus itself waits, far more than a
// window takes to show under a sanitizer on a loaded machine.
constexpr auto kShowsWithin = 5s;

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The dbus-daemon that dbus-run-session started for this test program.
std::optional<pid_t> SessionBusDaemon() {
  const std::string parent = std::to_string(getppid());
  std::ifstream children("/proc/" + parent + "/task/" + parent + "/children");
  for (pid_t child; children >> child;) {
    std::ifstream comm("/proc/" + std::to_string(child) + "/comm");
    std::string name;
    if (std::getline(comm, name) && name == "dbus-daemon") return child;
  }
  return std::nullopt;
}

class SilentBusTest : public e2e::DesktopTest {
 protected:
  // Starts the launcher from a copy of the demo disc with `environment` added.
  e2e::Program& StartLauncher(std::vector<std::string> environment = {}) {
    disc_.emplace(DEMO_DISC, INSTALL_ENTERPRISE, Associations::HtmlAndText);
    std::vector<std::string> all = disc_->Environment();
    all.insert(all.end(), environment.begin(), environment.end());
    return desktop().Start("env", {"-C", disc_->Elsewhere(), disc_->Launcher()}, all);
  }

  // Starts silent-bus.py in `mode` and waits until it serves.
  void StartSilentBus(const std::vector<std::string>& args, std::vector<std::string> environment = {}) {
    std::vector<std::string> all{SILENT_BUS};
    all.insert(all.end(), args.begin(), args.end());
    e2e::Program& bus = desktop().Start(SYSTEM_PYTHON, all, std::move(environment));
    ASSERT_TRUE(bus.WaitForLine("ready")) << bus.Stderr();
  }

  // A session bus of its own for one test; its address.
  std::string StartPrivateSessionBus() {
    e2e::Program& daemon = desktop().Start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    EXPECT_TRUE(desktop().WaitUntil([&] { return daemon.Stdout().find('\n') != std::string::npos; }))
        << daemon.Stderr();
    return daemon.Stdout().substr(0, daemon.Stdout().find('\n'));
  }

  // The window shows soon, and the launcher says once that it goes on without accessibility.
  void ExpectShownAndToldOnce(e2e::Program& launcher) {
    EXPECT_TRUE(desktop().WaitForWindow(launcher.Pid(), kShowsWithin)) << launcher.Stderr();
    EXPECT_TRUE(desktop().WaitUntil([&] { return CountOf(launcher.Stderr(), kWithout) > 0; }))
        << launcher.Stderr();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(CountOf(launcher.Stderr(), kWithout), 1) << launcher.Stderr();
    EXPECT_TRUE(launcher.Running());
  }

  std::string MappedLibraries(pid_t pid) const {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    return {std::istreambuf_iterator<char>(maps), {}};
  }

  std::string Socket() const { return (std::filesystem::path(disc_scratch_) / "bus").string(); }

  std::string disc_scratch_ =
      std::filesystem::temp_directory_path() / ("silent-bus-" + std::to_string(getpid()));
  std::optional<DiscCopy> disc_;
};

TEST_F(SilentBusTest, ASessionBusThatTakesTheConnectionAndNeverAnswers) {
  for (const char* mode : {"accept", "authenticate"}) {
    SCOPED_TRACE(mode);
    std::filesystem::create_directories(disc_scratch_);
    ASSERT_NO_FATAL_FAILURE(StartSilentBus({mode, Socket()}));
    ExpectShownAndToldOnce(StartLauncher({"DBUS_SESSION_BUS_ADDRESS=unix:path=" + Socket()}));
  }
  std::filesystem::remove_all(disc_scratch_);
}

TEST_F(SilentBusTest, AnAccessibilityBusWhoseAddressIsNeverTold) {
  const std::string address = StartPrivateSessionBus();
  ASSERT_FALSE(address.empty());
  ASSERT_NO_FATAL_FAILURE(StartSilentBus({"no-address"}, {"DBUS_SESSION_BUS_ADDRESS=" + address}));
  e2e::Program& launcher = StartLauncher({"DBUS_SESSION_BUS_ADDRESS=" + address});
  ExpectShownAndToldOnce(launcher);
  EXPECT_EQ(MappedLibraries(launcher.Pid()).find("libatk"), std::string::npos);
}

TEST_F(SilentBusTest, ASessionBusStoppedAtStartTurnsAccessibilityOnOnceItAnswers) {
  e2e::Program& status = desktop().Start(SYSTEM_PYTHON, {SCREEN_READER, "accessibility", "on"});
  ASSERT_TRUE(status.WaitForExit());
  const std::optional<pid_t> daemon = SessionBusDaemon();
  ASSERT_TRUE(daemon) << "no session bus of dbus-run-session";
  kill(*daemon, SIGSTOP);
  e2e::Program& launcher = StartLauncher();
  ExpectShownAndToldOnce(launcher);
  kill(*daemon, SIGCONT);
  EXPECT_TRUE(desktop().WaitUntil([&] {
    return MappedLibraries(launcher.Pid()).find("libatk-bridge-2.0") != std::string::npos;
  })) << launcher.Stderr();
}

}  // namespace
