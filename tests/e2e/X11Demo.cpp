// A small program on the X11 back-end for the end-to-end tests. Its window
// shows a grey buffer with a blue target that turns yellow under the pointer,
// shows a hint after the pointer rests on it, reports clicks, and raises the
// error box on a right click. It says what happens on stdout, one line each.
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

#include "ui/Graphics.h"
#include "ui/x11/X11Backend.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr ui::TRect kTarget{110, 70, 210, 130};
constexpr auto kHintDelay = 500ms;
constexpr auto kHintShowTime = 2500ms;

void Say(const char* format, auto... args) {
  std::printf(format, args...);
  std::putchar('\n');
  std::fflush(stdout);
}

void SetColor(cairo_t* cr, std::uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
}

class DemoClient final : public ui::WindowClient {
 public:
  DemoClient(int width, int height)
      : buffer_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {
    cairo_t* cr = cairo_create(buffer_);
    SetColor(cr, 0x808080);
    cairo_paint(cr);
    cairo_destroy(cr);
    SetHighlighted(false);
  }
  ~DemoClient() { cairo_surface_destroy(buffer_); }
  DemoClient(const DemoClient&) = delete;
  DemoClient& operator=(const DemoClient&) = delete;

  cairo_surface_t* BackBuffer() override { return buffer_; }

  void SetHighlighted(bool highlighted) {
    cairo_t* cr = cairo_create(buffer_);
    SetColor(cr, highlighted ? 0xFFFF00 : 0x0000C0);
    cairo_rectangle(cr, kTarget.Left, kTarget.Top, kTarget.Width(), kTarget.Height());
    cairo_fill(cr);
    cairo_destroy(cr);
  }

 private:
  cairo_surface_t* buffer_;
};

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(std::uint8_t(value));
  out.push_back(std::uint8_t(value >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// An icon file with a red 16 x 16 and a green 32 x 32 image, both 32 bits per pixel.
std::vector<std::uint8_t> MakeIcon() {
  const std::pair<int, std::uint32_t> images[] = {{16, 0xFFFF0000}, {32, 0xFF00FF00}};
  std::vector<std::uint8_t> directory, data;
  Put16(directory, 0);
  Put16(directory, 1);
  Put16(directory, 2);
  std::uint32_t offset = 6 + 2 * 16;
  for (auto [side, argb] : images) {
    const std::uint32_t maskRow = std::uint32_t((side + 31) / 32 * 4);
    const std::uint32_t size = 40 + std::uint32_t(side * side) * 4 + maskRow * std::uint32_t(side);
    directory.push_back(std::uint8_t(side));
    directory.push_back(std::uint8_t(side));
    directory.push_back(0);
    directory.push_back(0);
    Put16(directory, 1);
    Put16(directory, 32);
    Put32(directory, size);
    Put32(directory, offset);
    offset += size;
    Put32(data, 40);
    Put32(data, std::uint32_t(side));
    Put32(data, std::uint32_t(side * 2));  // colour rows and mask rows
    Put16(data, 1);
    Put16(data, 32);
    for (int i = 0; i < 6; ++i) Put32(data, 0);
    for (int i = 0; i < side * side; ++i) Put32(data, argb);
    data.insert(data.end(), maskRow * std::uint32_t(side), 0);
  }
  directory.insert(directory.end(), data.begin(), data.end());
  return directory;
}

const char* ButtonName(ui::TMouseButton button) {
  switch (button) {
    case ui::TMouseButton::mbLeft:
      return "left";
    case ui::TMouseButton::mbRight:
      return "right";
    case ui::TMouseButton::mbMiddle:
      break;
  }
  return "middle";
}

int Run() {
  ui::x11::X11Backend backend("x11-demo");
  const std::vector<std::uint8_t> iconFile = MakeIcon();
  const std::unique_ptr<ui::TIcon> icon = ui::TIcon::FromBytes(iconFile);

  DemoClient client(kWidth, kHeight);
  ui::WindowSpec spec;
  spec.caption = "Démo du lanceur";
  spec.clientWidth = kWidth;
  spec.clientHeight = kHeight;
  spec.icon = icon.get();
  auto window = backend.CreateWindow(spec, client);

  // Like the launcher's picture holder: created, asked to show, never seen.
  DemoClient holderClient(40, 40);
  ui::WindowSpec holderSpec;
  holderSpec.kind = ui::WindowKind::Hidden;
  holderSpec.caption = "Demo picture holder";
  holderSpec.clientWidth = 40;
  holderSpec.clientHeight = 40;
  auto holder = backend.CreateWindow(holderSpec, holderClient);
  holder->Show(ui::ShowPlacement::ScreenCenter);

  window->Show(ui::ShowPlacement::ScreenCenter);
  Say("shown");

  bool inside = false;
  bool pressed = false;
  ui::TPoint hintAt;
  std::optional<ui::TimePoint> showHintAt, hideHintAt;
  auto setInside = [&](bool now) {
    if (now == inside) return;
    inside = now;
    client.SetHighlighted(inside);
    window->Present(kTarget);
    window->SetCursor(inside ? ui::TCursor::crHandPoint : ui::TCursor::crDefault);
    Say(inside ? "enter" : "leave");
    showHintAt.reset();
    if (inside) showHintAt = backend.Now() + kHintDelay;
    if (hideHintAt) {
      backend.HideHint();
      hideHintAt.reset();
      Say("hint hidden");
    }
  };

  for (;;) {
    const auto event = backend.WaitEvent(showHintAt ? showHintAt : hideHintAt);
    if (!event) {
      if (showHintAt) {
        backend.ShowHint("Astuce de démonstration", hintAt);
        showHintAt.reset();
        hideHintAt = backend.Now() + kHintShowTime;
        Say("hint shown");
      } else if (hideHintAt) {
        backend.HideHint();
        hideHintAt.reset();
        Say("hint hidden");
      }
      continue;
    }
    switch (event->kind) {
      case ui::BackendEvent::Kind::PointerMove:
        hintAt = event->screenPos;
        setInside(ui::PtInRect(kTarget, event->pos));
        break;
      case ui::BackendEvent::Kind::PointerLeave:
        setInside(false);
        break;
      case ui::BackendEvent::Kind::ButtonDown:
        Say("down %s %d %d", ButtonName(event->button), event->pos.X, event->pos.Y);
        if (event->button == ui::TMouseButton::mbLeft) pressed = ui::PtInRect(kTarget, event->pos);
        break;
      case ui::BackendEvent::Kind::ButtonUp:
        Say("up %s %d %d", ButtonName(event->button), event->pos.X, event->pos.Y);
        if (event->button == ui::TMouseButton::mbLeft) {
          if (pressed && ui::PtInRect(kTarget, event->pos)) Say("click");
          pressed = false;
        } else if (event->button == ui::TMouseButton::mbRight && ui::PtInRect(kTarget, event->pos)) {
          // A pending hint would show behind the box; the box cancels it.
          showHintAt.reset();
          hideHintAt.reset();
          backend.HideHint();
          Say("error box");
          backend.ShowErrorBox(window.get(), "X11-demo", "Impossible de changer de dossier.");
          Say("error box closed");
        }
        break;
      case ui::BackendEvent::Kind::CloseRequest:
        Say("close");
        return 0;
    }
  }
}

}  // namespace

int main() {
  try {
    return Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "x11-demo: %s\n", e.what());
    return 1;
  }
}
