// Real processes started by SpawnDetached: what they inherit, how failures
// are reported, and that nothing is left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "os/posix/Spawn.h"
#include "tests/os/StubSupport.h"

namespace {

namespace fs = std::filesystem;

void OnSignal(int) {}

// The launcher's state that must not reach a started program: an open
// descriptor (like the X connection), an ignored, a blocked and a handled signal.
class LauncherLikeState {
 public:
  LauncherLikeState() {
    extraDescriptor_ = open("/dev/null", O_RDONLY);
    signal(SIGUSR1, SIG_IGN);
    signal(SIGTERM, OnSignal);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR2);
    sigprocmask(SIG_BLOCK, &blocked, &previousMask_);
  }
  ~LauncherLikeState() {
    sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
    signal(SIGTERM, SIG_DFL);
    signal(SIGUSR1, SIG_DFL);
    close(extraDescriptor_);
  }
  LauncherLikeState(const LauncherLikeState&) = delete;
  LauncherLikeState& operator=(const LauncherLikeState&) = delete;

 private:
  int extraDescriptor_ = -1;
  sigset_t previousMask_{};
};

class SpawnTest : public testing::Test {
 protected:
  void SetUp() override {
    stubs::RecordStubsInto(records_.Path());
    stubs::InstallStub(tree_.Path() / "bin/stub");
  }
  void TearDown() override { unsetenv("LAUNCHER_STUB_RECORDS"); }

  stubs::TemporaryFolder tree_;
  stubs::TemporaryFolder records_;
};

TEST_F(SpawnTest, ProgramGetsItsArgumentsAndAFreshProcessState) {
  const LauncherLikeState launcherState;
  const stubs::ScopedVariable marker("LAUNCHER_STUB_MARKER", "inherited");
  const fs::path previous = fs::current_path();
  fs::current_path(tree_.Path());
  const std::string program = (tree_.Path() / "bin/stub").string();
  const std::vector<std::string> arguments{
      "first", "a b", "\"quoted'", "x;$(touch HACKED)", "line\nbreak", "caf\xe9", ""};
  const int result = os::SpawnDetached(program, arguments);
  fs::current_path(previous);
  ASSERT_EQ(result, 0);

  const auto records = stubs::WaitForRecords(records_.Path(), 1);
  ASSERT_EQ(records.size(), 1u);
  const stubs::StubRecord& record = records.front();
  EXPECT_EQ(record.arguments, arguments);
  EXPECT_EQ(record.workingDirectory, tree_.Path().string());
  EXPECT_EQ(record.descriptors, "0,1,2");
  EXPECT_EQ(record.blockedSignals, "0000000000000000");
  EXPECT_EQ(record.ignoredSignals, "0000000000000000");
  EXPECT_TRUE(record.sessionLeader);
  EXPECT_NE(record.parent, static_cast<long>(getpid()));
  EXPECT_EQ(record.environmentMarker, "inherited");
  EXPECT_FALSE(fs::exists(tree_.Path() / "HACKED"));
}

TEST_F(SpawnTest, AProgramThatCannotBeExecutedIsReportedAndNoShellRunsIt) {
  // A text file of shell commands without an interpreter line: a shell would
  // run it; execution proper refuses it.
  const fs::path script = tree_.Path() / "script";
  std::ofstream(script) << "touch " << (tree_.Path() / "RAN").string() << "\n";
  fs::permissions(script, fs::perms::owner_all);
  const fs::path notExecutable = tree_.Path() / "plain";
  std::ofstream(notExecutable) << "data\n";
  fs::permissions(notExecutable, fs::perms::owner_read);

  struct Case {
    fs::path program;
    int error;
  };
  const Case cases[] = {
      {tree_.Path() / "missing", ENOENT},
      {tree_.Path() / "missing-folder/prog", ENOENT},
      {notExecutable, EACCES},
      {tree_.Path(), EACCES},
      {script, ENOEXEC},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(os::SpawnDetached(c.program.string(), {c.program.filename().string()}), c.error)
        << c.program;
  }
  EXPECT_FALSE(fs::exists(tree_.Path() / "RAN"));
}

int OpenDescriptorCount() {
  return static_cast<int>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Children of this process that have exited and not been reaped.
int ZombieChildren() {
  int zombies = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string text;
    if (!std::getline(stat, text)) continue;
    // "pid (name) state ppid ...", where the name may hold spaces and parentheses.
    std::istringstream rest(text.substr(text.rfind(')') + 1));
    char state = 0;
    long parent = 0;
    rest >> state >> parent;
    if (parent == getpid() && state == 'Z') ++zombies;
  }
  return zombies;
}

TEST_F(SpawnTest, AThousandStartsLeaveNoZombieAndNoDescriptor) {
  unsetenv("LAUNCHER_STUB_RECORDS");  // the stubs exit at once
  const std::string program = (tree_.Path() / "bin/stub").string();
  const int descriptorsBefore = OpenDescriptorCount();
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(os::SpawnDetached(program, {"stub"}), 0) << "start " << i;
  for (int i = 0; i < 10; ++i)
    ASSERT_EQ(os::SpawnDetached((tree_.Path() / "missing").string(), {"x"}), ENOENT);
  EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);
  EXPECT_EQ(ZombieChildren(), 0);
}

}  // namespace
