// One run of the launcher, driven the way a user drives it: the pointer and
// the keyboard through the system's input queue, judged by what its windows
// say and what the screen shows.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace win32_stubs {

// A rectangle of the launcher's client area: left, top, width, height.
struct ClientArea {
  int left;
  int top;
  int width;
  int height;
};

class LauncherSession {
 public:
  // Starts `program` in `workingDirectory` and waits until its main window
  // shows and has stopped moving (the window manager places it after it maps).
  LauncherSession(const std::string& program, const std::string& workingDirectory);
  // Ends a launcher that is still running.
  ~LauncherSession();
  LauncherSession(const LauncherSession&) = delete;
  LauncherSession& operator=(const LauncherSession&) = delete;

  HWND Window() const { return window_; }
  std::string Caption() const;
  SIZE ClientSize() const;

  // Moves the pointer to a point of the client area, or of the screen.
  void PointAt(int clientX, int clientY) const;
  void PointAtScreen(int x, int y) const;
  void PointAt(const ClientArea& area) const;
  // Presses and releases the left button where the pointer is. A click on the
  // place of the one before waits out the double-click time first, as a
  // user's second click would come: the second half of a double click is no
  // new click.
  void Click();
  void PressAltF4() const;
  // Presses and releases `virtualKey`, with Shift held when `shift` is set.
  void PressKey(WORD virtualKey, bool shift = false) const;

  // How many pixels of `area` the screen shows in the highlight's yellow.
  int YellowPixels(const ClientArea& area) const;
  // How much of the hint window the screen shows in the system's hint
  // background: near 1 once it is drawn, 0 while no hint shows.
  double HintBackgroundShare() const;
  // The text of the hint window while one shows.
  std::optional<std::string> VisibleHint() const;
  // Where the hint window shows, in client coordinates of the launcher's window.
  std::optional<RECT> HintBounds() const;
  // The launcher's error box while one shows.
  HWND ErrorBox() const;

  // The exit code once the program has ended within a generous bound.
  std::optional<DWORD> WaitForExit();

 private:
  HWND FindVisible(const wchar_t* windowClass) const;
  void SendPointerInput(DWORD flags, LONG dx = 0, LONG dy = 0) const;

  PROCESS_INFORMATION process_{};
  POINT lastClick_{-1000, -1000};
  ULONGLONG lastClickTime_ = 0;
  HWND window_ = nullptr;
};

// UTF-8 of a window's text, the encoding of the tests' expected texts.
std::string WindowText(HWND window);

}  // namespace win32_stubs
