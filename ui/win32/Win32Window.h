// A form's native window: a dialog-framed window that shows the form's back
// buffer (a DIB section) and turns its input messages into the widget
// layer's events.
#pragma once

#include <optional>

#include "ui/display/Backend.h"
#include "ui/graphics/gdi/WindowsApi.h"
#include "ui/msaa/AccessibleHost.h"
#include "ui/msaa/WindowAccessibility.h"
#include "ui/win32/LeaveTracker.h"

namespace ui::win32 {

class Win32Backend;

class Win32Window final : public NativeWindow, public msaa::AccessibleHost {
 public:
  // The window class's name, registered by the back-end.
  static constexpr const wchar_t* kClassName = L"LauncherForm";
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

  Win32Window(Win32Backend& backend, const WindowSettings& settings, WindowClient& client);
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  void SetCaption(const std::string& utf8) override;
  void SetClientSize(int width, int height) override;
  void Show(ShowPlacement placement) override;
  void Hide() override;
  void Present(const TRect& rect) override;
  void SetCursor(TCursor cursor) override;
  void ChoiceChanged(int index) override;

  HWND Handle() const override { return handle_; }
  WindowKind Kind() const { return kind_; }
  WindowClient& Client() const override { return client_; }
  // What screen readers hear and ask of the window's choices.
  std::string ChoiceActionName() const override;
  void RequestChoice(BackendEvent::Kind kind, int choice) override;
  // From the monitor's dots per inch (see ui/display/DisplayScale.h), the
  // largest that fits the monitor's work area with the window's frame.
  ScaleFactor Scale() const override;
  // Whether the pointer is over the client area now.
  bool PointerInside() const;
  // Watches for the pointer leaving anew, whatever the system says it was
  // watching (after a modal box, which takes the pointer's messages); a
  // pointer already outside is reported as leaving at once.
  void TrackLeaveAgain();

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  // Copies `rect` of the back buffer (client coordinates) to `dc`.
  void CopyBuffer(HDC dc, const RECT& rect);
  void ReleaseButtons(WPARAM heldButtons);
  // Centres the frame on the primary monitor; a side that does not fit starts at 0.
  void CenterOnScreen();
  int FirstShowCommand() const;

  Win32Backend& backend_;
  WindowClient& client_;
  WindowKind kind_;
  DWORD style_;
  DWORD exStyle_;
  TSize designedSize_;  // the client size at scale 1, as first asked for
  HWND handle_ = nullptr;
  TCursor cursor_ = TCursor::crDefault;
  std::optional<LeaveTracker> leave_;  // made with the window
  bool shownBefore_ = false;
  msaa::WindowAccessibility accessibility_{*this};
};

}  // namespace ui::win32
