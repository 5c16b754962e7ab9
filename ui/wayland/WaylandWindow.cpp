#include "ui/wayland/WaylandWindow.h"

#include <wayland-client.h>

#include <algorithm>
#include <utility>

#include "ui/display/DisplayScale.h"
#include "ui/graphics/Surface.h"
#include "ui/wayland/Connection.h"
#include "xdg-decoration-unstable-v1-client.h"
#include "xdg-shell-client.h"

namespace ui::wayland {
namespace {

// The compositor may hold a buffer for a while after a commit; beyond this
// many in its hands we draw into a new one rather than wait.
constexpr std::size_t kMostBuffers = 3;

}  // namespace

WaylandWindow* WindowRegistry::Find(const wl_surface* surface) const {
  for (WaylandWindow* window : windows_)
    if (window->Surface() == surface) return window;
  return nullptr;
}

WaylandWindow::WaylandWindow(Connection& connection, WindowRegistry& registry, const WindowSettings& settings,
                             WindowClient& client, std::string appId, int scale,
                             std::function<void(const BackendEvent&)> post)
    : connection_(connection),
      registry_(registry),
      client_(client),
      settings_(settings),
      appId_(std::move(appId)),
      post_(std::move(post)),
      scale_(scale),
      bufferScale_(1),
      baseSize_{settings.clientWidth, settings.clientHeight},
      surface_(wl_compositor_create_surface(connection.Compositor())) {
  static const wl_surface_listener listener = [] {
    wl_surface_listener events{};  // field by field: later versions add events
    events.enter = Entered;
    events.leave = Left;
    return events;
  }();
  wl_surface_add_listener(surface_, &listener, this);
  registry_.Add(this);
}

WaylandWindow::~WaylandWindow() {
  if (accessibility_) accessibility_->RemoveWindow(*this);
  registry_.Remove(this);
  DestroyRole();
  buffers_.clear();
  wl_surface_destroy(surface_);
  wl_display_flush(connection_.Native());
}

TSize WaylandWindow::LogicalSize() const {
  return {std::max(1, settings_.clientWidth / bufferScale_),
          std::max(1, settings_.clientHeight / bufferScale_)};
}

void WaylandWindow::SetCaption(const std::string& utf8) {
  settings_.caption = utf8;
  if (toplevel_) xdg_toplevel_set_title(toplevel_, utf8.c_str());
  if (titleBar_ && titleBar_->SetCaption(utf8)) PresentBar();
}

void WaylandWindow::SetClientSize(int width, int height) {
  settings_.clientWidth = width;
  settings_.clientHeight = height;
  // The form gives its sizes at the scale this window reported: its
  // buffers are drawn at that scale from now on.
  bufferScale_ = scale_;
  if (toplevel_ && !settings_.resizable) {
    const TSize logical = LogicalSize();
    // A window geometry of our own counts the title bar in the size.
    const int bar = titleBar_ ? TitleBar::kHeight : 0;
    xdg_toplevel_set_min_size(toplevel_, logical.cx, logical.cy + bar);
    xdg_toplevel_set_max_size(toplevel_, logical.cx, logical.cy + bar);
  }
  if (titleBar_) titleBar_->Resize(LogicalSize().cx, bufferScale_);
}

void WaylandWindow::ExposeTo(atspi::AtspiBridge& bridge) {
  accessibility_ = &bridge;
  bridge.AddWindow(*this);
}

void WaylandWindow::ChoiceChanged(int index) {
  if (accessibility_) accessibility_->ChoiceChanged(*this, index);
}

void WaylandWindow::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  if (registry_.cursorChanged) registry_.cursorChanged(*this);
}

void WaylandWindow::Show(ShowPlacement) {
  if (settings_.kind == WindowKind::Hidden || toplevel_) return;
  shellSurface_ = xdg_wm_base_get_xdg_surface(connection_.Shell(), surface_);
  static const xdg_surface_listener surfaceListener = {.configure = Configured};
  xdg_surface_add_listener(shellSurface_, &surfaceListener, this);
  toplevel_ = xdg_surface_get_toplevel(shellSurface_);
  static const xdg_toplevel_listener toplevelListener = [] {
    xdg_toplevel_listener events{};  // field by field: later versions add events
    // The size is ours: a fixed window keeps it whatever the compositor suggests.
    events.configure = [](void*, xdg_toplevel*, int32_t, int32_t, wl_array*) {};
    events.close = [](void* data, xdg_toplevel*) {
      static_cast<WaylandWindow*>(data)->Post(BackendEvent::Kind::CloseRequest);
    };
    return events;
  }();
  xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
  xdg_toplevel_set_title(toplevel_, settings_.caption.c_str());
  xdg_toplevel_set_app_id(toplevel_, appId_.c_str());
  if (connection_.Decorations()) {
    decoration_ = zxdg_decoration_manager_v1_get_toplevel_decoration(connection_.Decorations(), toplevel_);
    static const zxdg_toplevel_decoration_v1_listener decorationListener = {
        .configure =
            [](void* data, zxdg_toplevel_decoration_v1*, uint32_t mode) {
              if (mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE)
                static_cast<WaylandWindow*>(data)->DecorateOurselves();
            },
    };
    zxdg_toplevel_decoration_v1_add_listener(decoration_, &decorationListener, this);
    zxdg_toplevel_decoration_v1_set_mode(decoration_, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
  } else {
    DecorateOurselves();
  }
  SetClientSize(settings_.clientWidth, settings_.clientHeight);
  // The first commit carries no buffer: the compositor answers with the
  // configure after which one may be attached.
  wl_surface_commit(surface_);
  wl_display_flush(connection_.Native());
}

void WaylandWindow::DecorateOurselves() {
  if (titleBar_) return;
  titleBar_ = std::make_unique<TitleBar>(LogicalSize().cx, bufferScale_);
  titleBar_->SetCaption(settings_.caption);
  if (toplevel_) SetClientSize(settings_.clientWidth, settings_.clientHeight);
  // Already showing: the buffers grow by the bar.
  if (configured_) Present({0, 0, settings_.clientWidth, settings_.clientHeight});
}

void WaylandWindow::Hide() {
  DestroyRole();
  wl_display_flush(connection_.Native());
}

void WaylandWindow::DestroyRole() {
  titleBar_.reset();
  if (decoration_) zxdg_toplevel_decoration_v1_destroy(std::exchange(decoration_, nullptr));
  if (toplevel_) xdg_toplevel_destroy(std::exchange(toplevel_, nullptr));
  if (shellSurface_) xdg_surface_destroy(std::exchange(shellSurface_, nullptr));
  if (configured_) {
    // Unmapped: the next showing starts again with a buffer-less commit.
    wl_surface_attach(surface_, nullptr, 0, 0);
    wl_surface_commit(surface_);
  }
  configured_ = false;
  front_ = nullptr;
}

void WaylandWindow::Configured(void* data, xdg_surface* surface, unsigned serial) {
  auto& self = *static_cast<WaylandWindow*>(data);
  xdg_surface_ack_configure(surface, serial);
  if (self.configured_) {
    // The size is ours and fixed: the commit only makes the acknowledged
    // state current, which the compositor waits for before it lays us out.
    wl_surface_commit(self.surface_);
    wl_display_flush(self.connection_.Native());
    return;
  }
  self.configured_ = true;
  // The first buffer brings the whole back buffer.
  self.Present({0, 0, self.settings_.clientWidth, self.settings_.clientHeight});
}

ShmBuffer* WaylandWindow::FreeBuffer(TSize size) {
  std::erase_if(buffers_, [&](const auto& buffer) {
    return buffer->Size() != size && !buffer->Busy() && buffer.get() != front_;
  });
  for (const auto& buffer : buffers_)
    if (!buffer->Busy() && buffer->Size() == size) return buffer.get();
  if (buffers_.size() >= kMostBuffers)
    std::erase_if(buffers_, [&](const auto& b) { return b.get() != front_; });
  buffers_.push_back(std::make_unique<ShmBuffer>(connection_.Shm(), size));
  return buffers_.back().get();
}

void WaylandWindow::Present(const TRect& rect) {
  if (!configured_) return;  // the configure's first buffer brings everything
  graphics::Surface* back = client_.BackBuffer();
  if (back == nullptr) return;
  // Our own title bar, where there is one, takes the top of the buffer.
  const int bar = titleBar_ ? TitleBar::kHeight * bufferScale_ : 0;
  const TSize size{back->Size().cx, back->Size().cy + bar};
  ShmBuffer* buffer = FreeBuffer(size);
  // The buffer attached last shows everything but `rect`; any other is
  // stale and takes the whole picture.
  const bool current = buffer == front_;
  const TRect whole{0, 0, back->Size().cx, back->Size().cy};
  const TRect changed = current ? IntersectRect(rect, whole) : whole;
  buffer->CopyFrom(*back, changed, {0, bar});
  wl_surface_damage_buffer(surface_, changed.Left, changed.Top + bar, changed.Width(), changed.Height());
  if (titleBar_ && (!current || barStale_)) {
    buffer->CopyFrom(titleBar_->Picture(), {0, 0, size.cx, bar});
    wl_surface_damage_buffer(surface_, 0, 0, size.cx, bar);
    barStale_ = false;
  }
  wl_surface_set_buffer_scale(surface_, bufferScale_);
  wl_surface_attach(surface_, buffer->Handle(), 0, 0);
  wl_surface_commit(surface_);
  buffer->MarkAttached();
  front_ = buffer;
  wl_display_flush(connection_.Native());
}

void WaylandWindow::PresentBar() {
  barStale_ = true;
  Present({});
}

void WaylandWindow::SetClosePressed(bool pressed) {
  if (titleBar_ && titleBar_->SetClosePressed(pressed)) PresentBar();
}

int WaylandWindow::ContentTop() const {
  return titleBar_ ? TitleBar::kHeight : 0;
}

void WaylandWindow::Entered(void* data, wl_surface*, wl_output* output) {
  auto& self = *static_cast<WaylandWindow*>(data);
  self.outputs_.push_back(output);
  self.OutputsChanged();
}

void WaylandWindow::Left(void* data, wl_surface*, wl_output* output) {
  auto& self = *static_cast<WaylandWindow*>(data);
  std::erase(self.outputs_, output);
  self.OutputsChanged();
}

int WaylandWindow::WholeScaleThatFits(int outputScale, TSize base, TSize area) {
  if (area.cx <= 0) return outputScale;
  return std::max(1, ScaleThatFits(ScaleFactor::Whole(outputScale), base, area).Quarters() / 4);
}

void WaylandWindow::OutputsChanged() {
  // Drawn for the densest output it is on, as far as it fits that output.
  int scale = 0;
  for (wl_output* handle : outputs_) {
    const Output* output = connection_.OutputOf(handle);
    if (output == nullptr) continue;
    const TSize area{output->width, output->height};
    scale = std::max(scale, WholeScaleThatFits(output->scale, baseSize_, area));
  }
  if (scale == 0 || scale == scale_) return;
  scale_ = scale;
  Post(BackendEvent::Kind::ScaleChange);
}

void WaylandWindow::Post(BackendEvent::Kind kind) {
  if (kind == BackendEvent::Kind::CloseRequest && settings_.kind != WindowKind::Main) return;
  BackendEvent event;
  event.kind = kind;
  event.window = this;
  event.client = &client_;
  event.time = Clock::now();
  post_(event);
}

}  // namespace ui::wayland
