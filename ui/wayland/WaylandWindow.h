// A form's native window: an xdg-shell toplevel whose surface shows the
// form's back buffer through shared-memory buffers, at the scale of the
// outputs it is on.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/atspi/AtspiBridge.h"
#include "ui/display/Backend.h"
#include "ui/wayland/ShmBuffer.h"
#include "ui/wayland/TitleBar.h"
#include "ui/wayland/WindowRegistry.h"

struct wl_output;
struct wl_surface;
struct xdg_surface;
struct xdg_toplevel;
struct zxdg_toplevel_decoration_v1;

namespace ui::wayland {

class Connection;

class WaylandWindow final : public NativeWindow, public atspi::BridgedWindow {
 public:
  // `post` queues an event for the widget layer (its close request, a
  // change of scale). `appId` names the program to the desktop.
  WaylandWindow(Connection& connection, WindowRegistry& registry, const WindowSettings& settings,
                WindowClient& client, std::string appId, int scale,
                std::function<void(const BackendEvent&)> post);
  ~WaylandWindow() override;
  WaylandWindow(const WaylandWindow&) = delete;
  WaylandWindow& operator=(const WaylandWindow&) = delete;

  void SetCaption(const std::string& utf8) override;
  void SetClientSize(int width, int height) override;
  // Placement is the compositor's: a client cannot place its toplevel.
  void Show(ShowPlacement placement) override;
  void Hide() override;
  void Present(const TRect& rect) override;
  void SetCursor(TCursor cursor) override;
  ScaleFactor Scale() const override { return ScaleFactor::Whole(scale_); }
  void ChoiceChanged(int index) override;

  // Shows the window to screen readers through `bridge` until it goes.
  void ExposeTo(atspi::AtspiBridge& bridge);
  std::string AccessibleCaption() const override { return settings_.caption; }
  // Clients know no screen: the client area from the window's own corner.
  TRect ScreenBounds() const override { return {0, 0, settings_.clientWidth, settings_.clientHeight}; }

  WindowClient& Client() const override { return client_; }
  WindowKind Kind() const { return settings_.kind; }
  wl_surface* Surface() const { return surface_; }
  xdg_surface* ShellSurface() const { return shellSurface_; }
  xdg_toplevel* Toplevel() const { return toplevel_; }
  // Our own title bar, where the compositor draws none; null otherwise.
  TitleBar* Bar() const { return titleBar_.get(); }
  // The user asked to close it (our own title bar's close box).
  void RequestClose() { Post(BackendEvent::Kind::CloseRequest); }
  // Our own close box drawn sunken or not.
  void SetClosePressed(bool pressed);
  // Where the content starts below our own title bar, in the compositor's units (0: no bar).
  int ContentTop() const;
  TCursor Cursor() const { return cursor_; }
  // The scale the surface's buffers are drawn at, which pointer positions
  // are multiplied by.
  int BufferScale() const { return bufferScale_; }
  // The whole scale a window of `base` pixels is drawn at on an output of
  // `outputScale` and `area`: a buffer's scale is a whole number, so the
  // largest whole scale at which it still fits.
  static int WholeScaleThatFits(int outputScale, TSize base, TSize area);
  // The client area's size in the compositor's units (the buffer's over its scale).
  TSize LogicalSize() const;

 private:
  static void Configured(void* data, xdg_surface* surface, unsigned serial);
  static void Entered(void* data, wl_surface* surface, wl_output* output);
  static void Left(void* data, wl_surface* surface, wl_output* output);
  void OutputsChanged();
  void Post(BackendEvent::Kind kind);
  // A buffer the compositor does not read now, of the back buffer's size.
  ShmBuffer* FreeBuffer(TSize size);
  void DestroyRole();
  // Copies the title bar's new look to the screen.
  void PresentBar();
  // Where the compositor draws no decorations, the title bar is ours.
  void DecorateOurselves();

  Connection& connection_;
  WindowRegistry& registry_;
  WindowClient& client_;
  WindowSettings settings_;
  std::string appId_;
  std::function<void(const BackendEvent&)> post_;
  int scale_;
  int bufferScale_;
  TSize baseSize_;  // the client size at scale 1
  wl_surface* surface_ = nullptr;
  xdg_surface* shellSurface_ = nullptr;
  xdg_toplevel* toplevel_ = nullptr;
  zxdg_toplevel_decoration_v1* decoration_ = nullptr;
  std::unique_ptr<TitleBar> titleBar_;
  bool barStale_ = false;    // the bar changed since the buffer attached last
  bool configured_ = false;  // the compositor configured the surface: buffers may be attached
  std::vector<std::unique_ptr<ShmBuffer>> buffers_;
  ShmBuffer* front_ = nullptr;       // attached last
  std::vector<wl_output*> outputs_;  // the outputs the surface is on
  TCursor cursor_ = TCursor::crDefault;
  atspi::AtspiBridge* accessibility_ = nullptr;  // while a screen reader may listen
};

}  // namespace ui::wayland
