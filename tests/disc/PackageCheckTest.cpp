// The scripts' check of the Debian packages they need: a package counts as
// installed under its own name or when an installed package provides it (the
// libraries renamed for 64-bit time), and only what is missing is installed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/e2e/Program.h"

namespace disc_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Stand-ins for dpkg-query, apt-get and sudo: dpkg-query answers from a
// table of "status|package|provides" lines as dpkg's own would; apt-get and
// sudo write down what they were asked to do.
constexpr char kDpkgQuery[] = R"sh(#!/bin/sh
format=$2
if [ $# -eq 2 ]; then
  while IFS='|' read -r status name provides; do printf '%s |%s\n' "$status" "$provides"; done <"$PACKAGES"
  exit 0
fi
while IFS='|' read -r status name provides; do
  if [ "$name" = "$3" ]; then
    [ "$status" = ii ] && printf 'install ok installed' || printf 'deinstall ok config-files'
    exit 0
  fi
done <"$PACKAGES"
exit 1
)sh";
constexpr char kAptGet[] = "#!/bin/sh\necho \"$*\" >>\"$ASKED\"\n";
constexpr char kSudo[] = "#!/bin/sh\nexec \"$@\"\n";

void WriteFile(const fs::path& path, const std::string& text, bool program = false) {
  std::ofstream(path, std::ios::binary) << text;
  if (program) fs::permissions(path, fs::perms::owner_all);
}

TEST(PackageCheck, InstallsOnlyWhatNothingInstalledIsOrProvides) {
  const fs::path scratch = fs::temp_directory_path() / ("package-check-" + std::to_string(getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch / "bin");
  WriteFile(scratch / "bin" / "dpkg-query", kDpkgQuery, true);
  WriteFile(scratch / "bin" / "apt-get", kAptGet, true);
  WriteFile(scratch / "bin" / "sudo", kSudo, true);
  WriteFile(scratch / "packages",
            "ii|libx11-dev|\n"
            "ii|libatk-bridge2.0-0t64|libatk-bridge2.0-0 (= 2.52.0-1)\n"
            "ii|libglib2.0-0t64|libglib2.0-0 (= 2.82.4-2), libgio-2.0-0\n"
            "rc|libcairo2t64|libcairo2 (= 1.18.2-2)\n"
            "rc|libfreetype-dev|\n");
  const struct {
    const char* what;
    std::vector<std::string> needed;
    std::string installed;  // what apt-get is asked to install, or empty
  } cases[] = {
      {"installed under its name", {"libx11-dev"}, ""},
      {"provided under another name", {"libatk-bridge2.0-0", "libglib2.0-0", "libgio-2.0-0"}, ""},
      {"provided by a removed package", {"libcairo2"}, "libcairo2"},
      {"removed, its configuration left", {"libfreetype-dev"}, "libfreetype-dev"},
      {"missing among the installed",
       {"libx11-dev", "zenity", "libatk-bridge2.0-0", "valgrind"},
       "zenity valgrind"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(scratch / "asked");
    std::string script = "source \"$1\" && shift && ensure_packages \"$@\"";
    std::vector<std::string> arguments = {"-c", script, "bash", COMMON_SCRIPTS};
    arguments.insert(arguments.end(), c.needed.begin(), c.needed.end());
    e2e::Program check(
        "bash", arguments,
        {"PATH=" + (scratch / "bin").string() + ":/usr/bin:/bin",
         "PACKAGES=" + (scratch / "packages").string(), "ASKED=" + (scratch / "asked").string()});
    const std::optional<int> status = check.WaitForExit(60s);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << check.Stderr();
    std::ifstream asked(scratch / "asked");
    const std::string calls{std::istreambuf_iterator<char>(asked), std::istreambuf_iterator<char>()};
    if (c.installed.empty()) {
      EXPECT_EQ(calls, "");
    } else {
      EXPECT_NE(calls.find("install -y -qq --no-install-recommends " + c.installed + "\n"), std::string::npos)
          << calls;
    }
  }
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace disc_test
