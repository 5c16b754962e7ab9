// The launcher draws its texts in the face it carries: each edition's window
// has the same pixels with this machine's fonts as with none at all (an empty
// font configuration) or with only the wider DejaVu Sans of a minimal
// desktop, and its start opens no font configuration and no font file of the
// system's.
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/Desktop.h"

// After GoogleTest: Xlib's macros would rename its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace launcher_e2e {
namespace {

using namespace std::chrono_literals;
using e2e::ScreenRect;
using e2e::WindowId;

struct Edition {
  const char* name;
  const char* program;
};
const Edition kEditions[] = {
    {"Base", INSTALL_BASE},
    {"Enterprise", INSTALL_ENTERPRISE},
    {"Professional", INSTALL_PROFESSIONAL},
    {"Standard", INSTALL_STANDARD},
    {"Zarnex", INSTALL_ZARNEX},
};

class OwnFaceTest : public e2e::DesktopTest {
 protected:
  void SetUp() override {
    e2e::DesktopTest::SetUp();
    // Away from every window, once: xdotool waits for a move to a place the pointer is already at.
    desktop().MovePointer(1, 1);
    char pattern[] = "/tmp/launcher-own-face-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch_ = pattern;
    // A configuration that names no font folder: fontconfig finds no font at all.
    std::ofstream(NoFonts()) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    // One that finds only DejaVu Sans and its bold, as a minimal desktop has them.
    const std::string folder = scratch_ + "/sans";
    std::filesystem::create_directory(folder);
    for (const char* face : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
      std::filesystem::create_symlink(std::string(kDejaVuFolder) + face, folder + "/" + face);
    std::ofstream(SansOnly()) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << folder << "</dir><cachedir>"
                              << scratch_ << "/cache</cachedir></fontconfig>\n";
  }
  void TearDown() override {
    e2e::DesktopTest::TearDown();
    std::filesystem::remove_all(scratch_);
  }

  static constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";
  std::string NoFonts() const { return scratch_ + "/no-fonts.conf"; }
  std::string SansOnly() const { return scratch_ + "/sans-only.conf"; }
  std::string Trace() const { return scratch_ + "/openat.trace"; }

  std::vector<unsigned long> Pixels(const ScreenRect& area) {
    XImage* image = XGetImage(desktop().X(), DefaultRootWindow(desktop().X()), area.x, area.y,
                              unsigned(area.width), unsigned(area.height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::vector<unsigned long> pixels;
    for (int y = 0; y < area.height; ++y)
      for (int x = 0; x < area.width; ++x) pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
  }

  // The first top-level window the window manager manages, once its pixels
  // have stopped changing: painted, picture and texts.
  std::vector<unsigned long> PaintedWindow(e2e::Program& program, WindowId* shown = nullptr) {
    std::optional<WindowId> window;
    desktop().WaitUntil([&] {
      const std::vector<WindowId> clients = desktop().ClientWindows();
      if (!clients.empty()) window = clients.front();
      return window.has_value();
    });
    if (!window) {
      ADD_FAILURE() << "no window: " << program.Stderr();
      return {};
    }
    EXPECT_TRUE(desktop().WaitUntilCentred(*window));
    std::vector<unsigned long> last;
    std::vector<unsigned long> now;
    desktop().WaitUntil([&] {
      std::this_thread::sleep_for(100ms);
      now = Pixels(desktop().ClientBounds(*window));
      const bool settled = !now.empty() && now == last;
      last = now;
      return settled;
    });
    if (shown) *shown = *window;
    return last;
  }

  std::vector<unsigned long> Shown(const char* program, const std::vector<std::string>& environment) {
    e2e::Program& launcher = desktop().Start(program, {}, environment);
    std::vector<unsigned long> pixels = PaintedWindow(launcher);
    launcher.Signal(SIGTERM);
    EXPECT_TRUE(launcher.WaitForExit());
    EXPECT_TRUE(desktop().WaitUntil([&] { return desktop().ClientWindows().empty(); }));
    return pixels;
  }

 private:
  std::string scratch_;
};

TEST_F(OwnFaceTest, EveryEditionShowsTheSamePixelsWhateverFontsTheSystemHas) {
  const struct {
    const char* fonts;
    std::string configuration;
  } systems[] = {{"no font at all", NoFonts()}, {"only DejaVu Sans and its bold", SansOnly()}};
  for (const Edition& edition : kEditions) {
    const std::vector<unsigned long> usual = Shown(edition.program, {});
    ASSERT_FALSE(usual.empty()) << edition.name;
    for (const auto& system : systems) {
      EXPECT_TRUE(usual == Shown(edition.program, {"FONTCONFIG_FILE=" + system.configuration}))
          << edition.name << ": the window differs with " << system.fonts;
    }
  }
}

TEST_F(OwnFaceTest, StartingOpensNoFontConfigurationAndNoFontFile) {
  e2e::Program& strace =
      desktop().Start("strace", {"-f", "-qq", "-e", "trace=openat", "-o", Trace(), INSTALL_ENTERPRISE}, {});
  WindowId window = 0;
  ASSERT_FALSE(PaintedWindow(strace, &window).empty());
  const std::vector<long> launcher = desktop().LongProperty(window, "_NET_WM_PID");
  ASSERT_EQ(launcher.size(), 1u);
  kill(pid_t(launcher[0]), SIGTERM);
  ASSERT_TRUE(strace.WaitForExit());

  std::ifstream in(Trace());
  std::string line;
  std::string opened;
  int lines = 0;
  while (std::getline(in, line)) {
    ++lines;
    // cairo loads the font configuration library; nothing may call it.
    if (line.find("font") != std::string::npos && line.find("libfontconfig.so") == std::string::npos)
      opened += "  " + line + "\n";
  }
  EXPECT_GT(lines, 0) << "strace recorded nothing: " << strace.Stderr();
  EXPECT_TRUE(opened.empty()) << "the launcher opened on its way to the first picture:\n" << opened;
}

}  // namespace
}  // namespace launcher_e2e
