// autorun.sh on its own, in a folder laid out as a disc's root: which of the
// launchers it finds it starts, under the name the disc shows; it says so when
// the disc has none for this processor, or when the system's loader refuses
// the launcher, naming the reason, in the language the launcher would speak;
// and no name of the folder and no search path of the caller leads it to run
// anything but the disc's own launcher and the system's own tools.
#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Program.h"

namespace disc_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void WriteProgram(const fs::path& path, const std::string& script) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << "#!/bin/sh\n" << script;
  fs::permissions(path, fs::perms::owner_all);
}

// The processor name autorun.sh gives this machine.
std::string ThisProcessor() {
  struct utsname system {};
  uname(&system);
  const std::string machine = system.machine;
  if (machine == "amd64") return "x86_64";
  if (machine == "arm64") return "aarch64";
  if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") return "i686";
  return machine;
}

std::string OtherProcessor() {
  return ThisProcessor() == "aarch64" ? "x86_64" : "aarch64";
}

class AutorunScript : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = fs::temp_directory_path() / ("autorun-" + std::to_string(getpid()));
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
  }
  void TearDown() override { fs::remove_all(scratch_); }

  // A disc's root at `folder` with autorun.sh and the given launchers, each
  // answering --version as the launcher does and otherwise saying its own
  // path and, after a tab, the search path it got.
  void LayDisc(const fs::path& folder, const std::vector<std::string>& launchers) {
    fs::create_directories(folder);
    fs::copy_file(AUTORUN_SCRIPT, folder / "autorun.sh");
    for (const std::string& launcher : launchers)
      WriteProgram(folder / launcher,
                   "[ \"$1\" = --version ] && exit 0\nprintf '%s\\t%s\\n' \"$0\" \"$PATH\"\n");
  }

  // Runs "/bin/sh SCRIPT" in `folder` with `environment`; its exit code.
  int RunAutorun(const fs::path& folder, const std::string& script,
                 const std::vector<std::string>& environment = {}) {
    autorun_.emplace("env", std::vector<std::string>{"-C", folder.string(), "/bin/sh", script}, environment);
    const std::optional<int> status = autorun_->WaitForExit(60s);
    EXPECT_TRUE(status && WIFEXITED(*status));
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
  }

  fs::path scratch_;
  std::optional<e2e::Program> autorun_;
};

TEST_F(AutorunScript, StartsTheLauncherUnderEitherLetterCase) {
  const std::string processor = ThisProcessor();
  const struct {
    const char* layout;
    std::vector<std::string> launchers;  // files at the disc's root
    std::string started;                 // the one that ran, or empty when none may
  } cases[] = {
      {"Rock Ridge names", {"Install." + processor}, "Install." + processor},
      {"plain ISO 9660 names", {"install." + processor}, "install." + processor},
      {"another processor's launcher only",
       {"Install." + OtherProcessor(), "install." + OtherProcessor()},
       ""},
      {"no launcher", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    const fs::path disc = scratch_ / c.layout;
    LayDisc(disc, c.launchers);
    // As the desktop runs it: "/bin/sh autorun.sh" in the disc's root.
    const int exitCode = RunAutorun(disc, "autorun.sh", {"DISPLAY="});
    if (!c.started.empty()) {
      EXPECT_EQ(exitCode, 0) << autorun_->Stderr();
      EXPECT_EQ(autorun_->Stdout().substr(0, autorun_->Stdout().find('\t')), "./" + c.started);
    } else {
      EXPECT_EQ(exitCode, 1);
      EXPECT_EQ(autorun_->Stdout(), "");
      EXPECT_EQ(autorun_->Stderr(),
                "autorun.sh: Ce disque n'a pas de lanceur d'installation pour les processeurs "
                "de cet ordinateur (" +
                    processor + ").\n");
    }
  }
}

TEST_F(AutorunScript, RunsTheDiscsOwnLauncherWhateverTheMountPointIsCalled) {
  const std::string launcher = "Install." + ThisProcessor();
  const char* names[] = {"disc\n", "disc\n\n", "disc with spaces",
                         "disc *", "-disc",    "disc\\n$(touch owned)"};
  for (const char* name : names) {
    SCOPED_TRACE(::testing::PrintToString(std::string(name)));
    fs::remove_all(scratch_);
    const fs::path disc = scratch_ / name;
    LayDisc(disc, {launcher});
    // What the name would become with its end or its pattern lost: a launcher
    // that is not the disc's.
    WriteProgram(scratch_ / "disc" / launcher, "echo impostor\n");
    // Started by its full path from elsewhere, as a user would from a terminal.
    EXPECT_EQ(RunAutorun(scratch_, (disc / "autorun.sh").string(), {"DISPLAY="}), 0) << autorun_->Stderr();
    const std::string out = autorun_->Stdout();
    EXPECT_EQ(out.substr(0, out.find('\t')), (disc / launcher).string());
    EXPECT_FALSE(fs::exists(scratch_ / "owned"));
  }
}

TEST_F(AutorunScript, CallsTheSystemsToolsWhateverTheCallersSearchPathAndGivesThatPathBack) {
  const std::string launcher = "Install." + ThisProcessor();
  const fs::path disc = scratch_ / "disc";
  LayDisc(disc, {launcher});
  // A disc's "uname" that would send autorun.sh to another processor's launcher.
  WriteProgram(disc / "uname", "touch uname-ran; echo " + OtherProcessor() + "\n");
  WriteProgram(disc / ("Install." + OtherProcessor()), "echo impostor\n");
  const char* path = std::getenv("PATH");
  for (const std::string& callerPath :
       {":" + std::string(path ? path : "/usr/bin:/bin"), std::string("."), std::string("/usr/bin:/bin:")}) {
    SCOPED_TRACE(callerPath);
    EXPECT_EQ(RunAutorun(disc, "autorun.sh", {"PATH=" + callerPath, "DISPLAY="}), 0) << autorun_->Stderr();
    EXPECT_EQ(autorun_->Stdout(), "./" + launcher + "\t" + callerPath + "\n");
    EXPECT_FALSE(fs::exists(disc / "uname-ran"));
  }
}

TEST_F(AutorunScript, SpeaksTheLanguageTheLauncherWouldSpeak) {
  const std::string french = "autorun.sh: Ce disque n'a pas de lanceur d'installation";
  const std::string english = "autorun.sh: This disc has no installation launcher";
  const std::string german = "autorun.sh: Dieser Datenträger hat keinen Installationsstarter";
  const std::string spanish = "autorun.sh: Este disco no tiene lanzador de instalación";
  const std::string italian = "autorun.sh: Questo disco non ha un programma di avvio";
  const struct {
    std::vector<std::string> environment;
    const std::string& said;
  } cases[] = {
      {{}, french},
      {{"LANG=en_US.UTF-8"}, english},
      {{"LANG=fr_FR.UTF-8"}, french},
      {{"LANG=de_DE.UTF-8"}, german},
      {{"LC_MESSAGES=es_ES.UTF-8"}, spanish},
      {{"LANG=fr_FR.UTF-8", "LANGUAGE=it:fr"}, italian},
      {{"LANG=pt_BR.UTF-8"}, french},
      {{"LANG=C", "LANGUAGE=en"}, french},  // the C locale: LANGUAGE does not count
      {{"LANG=POSIX", "LANGUAGE=en"}, french},
      {{"LANG=pt_PT.UTF-8", "LANGUAGE=pt:en_GB:fr"}, english},
      {{"LANG=en_US.UTF-8", "LANGUAGE=pt-BR::fr_CA"}, french},
      {{"LC_ALL=en_GB", "LC_MESSAGES=fr_FR", "LANG=fr_FR"}, english},
      {{"LC_MESSAGES=en_IE.ISO-8859-1@euro", "LANG=fr_FR"}, english},
      {{"LC_ALL=fr_FR.UTF-8", "LANG=en_US.UTF-8"}, french},
      {{"LANG=en*"}, french},  // a pattern, not a name
  };
  const fs::path disc = scratch_ / "disc";
  LayDisc(disc, {});
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.environment));
    std::vector<std::string> environment = {"DISPLAY=", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="};
    environment.insert(environment.end(), c.environment.begin(), c.environment.end());
    EXPECT_EQ(RunAutorun(disc, "autorun.sh", environment), 1);
    EXPECT_EQ(autorun_->Stderr().substr(0, c.said.size()), c.said) << autorun_->Stderr();
  }
}

// What the system's loader says when it refuses a program, as the launcher's
// check hears it: the launcher must not start, and the window names why.
TEST_F(AutorunScript, SaysWhyTheSystemRefusesTheLauncher) {
  const std::string launcher = "Install." + ThisProcessor();
  const struct {
    const char* refusal;
    std::string loader;  // the stand-in's answer to --version
    std::string english;
    std::string french;
  } cases[] = {
      {"a C library too old",
       "echo \"$0: /lib/libc.so.6: version \\`GLIBC_2.34' not found (required by $0)\" >&2\n"
       "echo \"$0: /lib/libc.so.6: version \\`GLIBC_2.35' not found (required by $0)\" >&2\nexit 1\n",
       "this system is too old. It needs the C library glibc 2.35 or newer",
       "ce système est trop ancien. Il demande la bibliothèque C glibc 2.35 ou plus récente"},
      {"a missing library",
       "echo \"$0: error while loading shared libraries: libcairo.so.2: cannot open shared object file: No "
       "such "
       "file or directory\" >&2\nexit 127\n",
       "The installation launcher cannot start: this system lacks the library libcairo.so.2.",
       "Le lanceur d'installation ne peut pas démarrer : il manque à ce système la bibliothèque "
       "libcairo.so.2."},
      {"no loader for the processor", "exit 127\n",
       "The installation launcher cannot start: this system does not run programs for " + ThisProcessor() +
           " processors.",
       "Le lanceur d'installation ne peut pas démarrer : ce système n'exécute pas les programmes pour "
       "processeurs " +
           ThisProcessor() + "."},
      {"another fault", "echo 'Segmentation fault' >&2\nexit 139\n",
       "The installation launcher does not start on this system: Segmentation fault",
       "Le lanceur d'installation ne démarre pas sur ce système : Segmentation fault"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    fs::remove_all(scratch_);
    const fs::path disc = scratch_ / "disc";
    LayDisc(disc, {});
    WriteProgram(disc / launcher, "if [ \"$1\" = --version ]; then\n" + c.loader + "fi\ntouch started\n");
    for (const auto& [lang, said] :
         {std::pair{"LANG=en_US.UTF-8", c.english}, std::pair{"LANG=fr_FR.UTF-8", c.french}}) {
      EXPECT_EQ(RunAutorun(disc, "autorun.sh", {"DISPLAY=", "LANGUAGE=", "LC_ALL=", lang}), 1);
      EXPECT_NE(autorun_->Stderr().find(said), std::string::npos) << autorun_->Stderr();
      EXPECT_FALSE(fs::exists(disc / "started")) << "the refused launcher was started";
    }
  }
}

}  // namespace
}  // namespace disc_test
