// A desktop around a launcher started from a mounted medium: a stand-in for
// the desktop's opener that records each call's arguments on one line, a
// browser for HTML, and the demo installers' record.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/Desktop.h"

namespace disc_test {

// Gives derived tests a private scratch folder and an environment that points the launched program
// at it, so that what the program did can be read back from log files there. SetUp fills the
// folder once the base desktop is ready. A test then passes Environment() when it starts the
// launcher, clicks with ClickOn and reads a log through WaitForLines. A derived SetUp must call
// this one before it uses scratch_.
class MediumDesktopTest : public e2e::DesktopTest {
 protected:
  // Where the enterprise window's hot spots lie in its client area.
  static constexpr e2e::ScreenRect kOrvane{110, 104, 107, 28};
  static constexpr e2e::ScreenRect kRegister{461, 250, 117, 22};
  static constexpr e2e::ScreenRect kBrowse{508, 276, 121, 27};

  void SetUp() override {
    e2e::DesktopTest::SetUp();
    scratch_ = std::filesystem::temp_directory_path() / ("medium-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch_);
    // The opener needs the execute bit, hence owner_all. It appends, so a second call adds a line
    // instead of replacing the first.
    WriteFile(scratch_ / "bin/xdg-open", "#!/bin/sh\necho \"$@\" >>\"$OPENER_LOG\"\n",
              std::filesystem::perms::owner_all);
    WriteFile(scratch_ / "data/applications/navigateur.desktop",
              "[Desktop Entry]\nType=Application\nName=Navigateur\nExec=true %u\n");
    WriteFile(scratch_ / "config/mimeapps.list", "[Default Applications]\ntext/html=navigateur.desktop\n");
  }
  void TearDown() override {
    // The base stops the desktop first, so nothing it started is still writing when the folder
    // goes.
    e2e::DesktopTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
  }

  static void WriteFile(const std::filesystem::path& path, const std::string& text,
                        std::filesystem::perms perms = std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_write) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // mode changes.
    std::ofstream(path, std::ios::binary) << text;
    std::filesystem::permissions(path, perms);
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    // A file that does not exist yet reads as empty text, which lets WaitForLines poll a log
    // before its first entry.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::vector<std::string> Environment() const {
    const char* path = std::getenv("PATH");
    // The scratch bin comes first so that its xdg-open is found before the system's.
    return {"PATH=" + (scratch_ / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"),
            "XDG_CONFIG_HOME=" + (scratch_ / "config").string(),
            "XDG_DATA_HOME=" + (scratch_ / "data").string(),
            "XDG_DATA_DIRS=" + (scratch_ / "no-data").string(),
            "XDG_CURRENT_DESKTOP=",
            "OPENER_LOG=" + (scratch_ / "opener.log").string(),
            "LAUNCHER_DEMO_LOG=" + (scratch_ / "installers.log").string(),
            "LAUNCHER_DEMO_QUIET=1"};
  }

  void ClickOn(const e2e::ScreenRect& client, const e2e::ScreenRect& spot) {
    desktop().MovePointer(client.x + spot.CenterX(), client.y + spot.CenterY());
    desktop().Click();
  }

  // Waits until `log` has `lines` whole lines; returns them.
  std::string WaitForLines(const std::string& log, int lines) {
    std::string text;
    desktop().WaitUntil([&] {
      text = ReadFile(scratch_ / log);
      // A last line without its newline is not counted, so a half-written entry does not end the
      // wait.
      return std::count(text.begin(), text.end(), '\n') >= lines;
    });
    return text;
  }

  std::filesystem::path scratch_;
};

}  // namespace disc_test
