// The launcher's command line, as a user in a terminal meets it: no display is
// needed to ask for help or the version, and a wrong option says so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Program.h"

namespace launcher_e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

struct Case {
  std::vector<std::string> args;
  std::vector<std::string> locale;
  int status;
  const char* stdoutStart;  // empty: nothing on stdout
  const char* stderrStart;  // empty: nothing on stderr
};

const Case kCases[] = {
    {{"--help"}, {}, 0, "Usage : Install [--help | --version]\nLance le programme d'installation", ""},
    {{"--version"}, {}, 0, "Install 1.0 (édition Enterprise)\n", ""},
    {{"somewhere", "--version"}, {}, 0, "Install 1.0", ""},
    {{"--verbose"}, {}, 2, "", "Install: option inconnue « --verbose »\nUsage : Install"},
    {{"-h"}, {}, 2, "", "Install: option inconnue « -h »\nUsage : Install"},
    // In the language the environment asks for.
    {{"--help"}, {"LANG=en_US.UTF-8"}, 0, "Usage: Install [--help | --version]\nStarts the setup program", ""},
    {{"--version"}, {"LANGUAGE=en", "LANG=fr_FR.UTF-8"}, 0, "Install 1.0 (Enterprise edition)\n", ""},
    {{"-h"}, {"LC_ALL=en_GB.UTF-8"}, 2, "", "Install: unknown option '-h'\nUsage: Install"},
    {{"--version"}, {"LANG=de_DE.UTF-8"}, 0, "Install 1.0 (Edition Enterprise)\n", ""},
    {{"--version"}, {"LANG=pt_BR.UTF-8"}, 0, "Install 1.0 (édition Enterprise)\n", ""},
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, AnswersWithoutADisplay) {
  const Case& c = GetParam();
  std::vector<std::string> environment{"DISPLAY="};
  environment.insert(environment.end(), c.locale.begin(), c.locale.end());
  e2e::Program install(INSTALL_ENTERPRISE, c.args, environment);
  const std::optional<int> status = install.WaitForExit();
  ASSERT_TRUE(status);
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), c.status);
  if (*c.stdoutStart) EXPECT_THAT(install.Stdout(), StartsWith(c.stdoutStart));
  else EXPECT_THAT(install.Stdout(), IsEmpty());
  if (*c.stderrStart) EXPECT_THAT(install.Stderr(), StartsWith(c.stderrStart));
  else EXPECT_THAT(install.Stderr(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLineTest, ::testing::ValuesIn(kCases));

TEST(CommandLine, WordsAfterTheEndOfOptionsAreNotOptions) {
  // With "--" the launcher goes on to start; without a display it says why in French.
  e2e::Program install(INSTALL_ENTERPRISE, {"--", "--help"}, {"DISPLAY="});
  const std::optional<int> status = install.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(WEXITSTATUS(*status), 1);
  EXPECT_THAT(install.Stdout(), IsEmpty());
  EXPECT_THAT(install.Stderr(), HasSubstr("Install: impossible d'ouvrir l'écran \"\""));
}

}  // namespace
}  // namespace launcher_e2e
