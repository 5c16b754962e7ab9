// A private desktop for end-to-end tests: Xvfb on a free display, openbox as
// its window manager, xdotool for the user's hands, and X queries for what the
// user would see. Everything it starts, it stops.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Program.h"

typedef struct _XDisplay Display;

namespace e2e {

// An X window id (Xlib's Window), without Xlib's macros in every test.
using WindowId = unsigned long;

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int CenterX() const { return x + width / 2; }
  int CenterY() const { return y + height / 2; }
};

class Desktop {
 public:
  // Starts the server and the window manager and waits until the window
  // manager has taken the screen. Throws std::runtime_error when either fails.
  explicit Desktop(int width = 1024, int height = 768);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  const std::string& DisplayName() const { return displayName_; }  // ":N"
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The harness's own connection, for queries the helpers do not cover.
  Display* X() const { return display_; }

  // Starts a program on this desktop (DISPLAY set; `environment` adds NAME=value).
  // The desktop keeps it until it stops, so a failing test's screenshot still shows it.
  Program& Start(const std::string& path, const std::vector<std::string>& args = {},
                                 std::vector<std::string> environment = {});

  // Polls `condition` (every 20 ms) until it holds; false on timeout.
  bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kPatience);

  // Windows. The top-level windows the window manager manages (_NET_CLIENT_LIST).
  std::vector<WindowId> ClientWindows();
  // The managed window of process `pid`, once it is on screen.
  std::optional<WindowId> WaitForWindow(pid_t pid, std::chrono::milliseconds timeout = kPatience);
  // A window of `pid` with window type `type` (e.g. "_NET_WM_WINDOW_TYPE_DIALOG") that is viewable.
  std::optional<WindowId> FindViewable(pid_t pid, const std::string& type);
  // Every window of `pid` (mapped or not) among the root's children and their children.
  std::vector<WindowId> WindowsOf(pid_t pid);
  // Viewable override-redirect windows of type tooltip (hints).
  std::vector<WindowId> ViewableTooltips();
  bool IsOnScreen(WindowId window);  // mapped, with every ancestor mapped
  ScreenRect ClientBounds(WindowId window);  // the window's own area, screen coordinates
  ScreenRect FrameBounds(WindowId window);   // the window manager's frame around it
  std::optional<WindowId> FocusedWindow();

  // Properties: text (STRING, UTF8_STRING, compound text) as UTF-8; 32-bit
  // values as longs; atoms by name. Empty when the property is missing.
  std::string TextProperty(WindowId window, const std::string& name);
  std::vector<long> LongProperty(WindowId window, const std::string& name);
  std::vector<std::string> AtomProperty(WindowId window, const std::string& name);
  std::vector<std::string> WmClass(WindowId window);
  std::optional<WindowId> TransientFor(WindowId window);

  // What is on screen at (x, y), as 0xRRGGBB.
  std::uint32_t PixelAt(int x, int y);
  // Waits until `window`'s frame sits in the middle of the screen, to the pixel.
  bool WaitUntilCentred(WindowId window);
  // Waits until the screen shows `rgb` at (x, y); false on timeout.
  bool WaitForPixel(int x, int y, std::uint32_t rgb, std::chrono::milliseconds timeout = kPatience);
  // The pointer's current shape as width, height and ARGB pixels, for comparing shapes.
  std::vector<unsigned long> PointerShape();
  // Writes the whole screen to `path` as PNG; false when it cannot.
  bool SaveScreenshot(const std::string& path);

  // The user's hands, through xdotool; each returns once xdotool has sent it.
  void MovePointer(int x, int y);
  void ButtonDown(int button = 1);
  void ButtonUp(int button = 1);
  void Click(int button = 1);
  void Key(const std::string& keys);  // xdotool's names: "alt+F4", "Return", "space"

  // Stops the X server now: its clients lose their display. The desktop is
  // unusable afterwards.
  void KillServer();

  // Stops the window manager and clears what it announced on the root
  // window, as if none had ever run; StartWindowManager starts it again,
  // waiting until it has taken the screen only when `wait` is set.
  void StopWindowManager();
  void StartWindowManager(bool wait = true);
  // Waits until the window manager has taken the screen; throws when it does not.
  void WaitForWindowManager();
  // Freezes the window manager's process, as a window manager too busy to
  // answer would be; ResumeWindowManager lets it go on with what came meanwhile.
  void PauseWindowManager();
  void ResumeWindowManager();
  // What the window manager wrote on stderr so far.
  std::string WindowManagerErrors();

 private:
  void StartServer();
  void Stop();  // stops what was started, in reverse order; safe to repeat
  void RunXdotool(const std::vector<std::string>& args);
  bool WaitUntilManaging();  // false when no window of ours got managed in time
  unsigned long Intern(const std::string& name);  // an Atom

  int width_;
  int height_;
  std::string scratch_;  // a private directory for the window manager's files and logs
  std::string displayName_;
  pid_t server_ = -1;
  std::unique_ptr<Program> windowManager_;
  std::vector<std::unique_ptr<Program>> programs_;
  Display* display_ = nullptr;
};

// A test with a fresh desktop of its own. When the test fails, a screenshot
// goes to $LAUNCHER_TEST_ARTIFACTS/<suite>.<test>.png before the desktop stops.
class DesktopTest : public ::testing::Test {
 protected:
  // The screen's size in pixels.
  explicit DesktopTest(int width = 1024, int height = 768) : width_(width), height_(height) {}
  void SetUp() override;
  void TearDown() override;
  Desktop& desktop() { return *desktop_; }

 private:
  int width_;
  int height_;
  std::unique_ptr<Desktop> desktop_;
};

}  // namespace e2e
