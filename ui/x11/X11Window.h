// A form's native window: shows the form's back buffer and carries the frame
// properties of its WindowSettings.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>

#include "ui/Backend.h"
#include "ui/x11/BufferCopier.h"
#include "ui/x11/Connection.h"
#include "ui/x11/WindowRegistry.h"

namespace ui::x11 {

class X11Window final : public NativeWindow {
 public:
  X11Window(Connection& connection, WindowRegistry& registry, const WindowSettings& settings,
            WindowClient& client);
  ~X11Window() override;
  X11Window(const X11Window&) = delete;
  X11Window& operator=(const X11Window&) = delete;

  void SetCaption(const std::string& utf8) override;
  void SetClientSize(int width, int height) override;
  void Show(ShowPlacement placement) override;
  void Hide() override;
  void Present(const TRect& rect) override;
  void SetCursor(TCursor cursor) override;

  Window Handle() const { return handle_; }
  WindowKind Kind() const { return settings_.kind; }
  // The form this window shows.
  WindowClient& Client() const { return client_; }
  // Copies `rect` of the back buffer without flushing: exposures come in batches.
  void CopyToScreen(const TRect& rect);
  // The client area in screen coordinates.
  TRect ScreenBounds() const;
  // A property of the window changed (PropertyNotify).
  void PropertyChanged(Atom property);

 private:
  void CenterOnScreen();
  void MoveToScreenCenter(const TRect& frame);
  // The window manager's frame around our client area (left, top, right, bottom
  // widths as a rectangle's fields): zeros without a window manager that can
  // tell us beforehand, nothing when it did not answer in time.
  std::optional<TRect> FrameExtents();

  Connection& connection_;
  WindowRegistry& registry_;
  WindowClient& client_;
  WindowSettings settings_;
  Window handle_ = 0;
  std::unique_ptr<BufferCopier> copier_;
  bool mapped_ = false;
  bool shownBefore_ = false;
  bool placed_ = false;
  // Centred before the window manager told its frame: centre again once it does.
  bool recenterWhenFramed_ = false;
  TCursor cursor_ = TCursor::crDefault;
};

}  // namespace ui::x11
