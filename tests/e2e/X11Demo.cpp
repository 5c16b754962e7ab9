// A form of the widget layer on the X11 back-end, for the end-to-end tests.
// A grey dialog with a blue target control that turns yellow under the pointer
// (drawn at once, outside the paint cycle), shows a hint after a rest, reports
// clicks, and reports an error in the standard box on a right click. A hidden
// second form stands for the launcher's picture holder. It says what happens
// on stdout, one line each.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

#include "launcher/CarriedFace.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/FormClass.h"
#include "ui/GraphicControl.h"
#include "ui/graphics/EmbeddedFace.h"
#include "ui/pictures/Icon.h"
#include "ui/x11/X11Backend.h"

namespace {

using namespace ui;

constexpr TColor kGrey = 0x808080;
constexpr TColor kBlue = 0xC00000;  // TColor is 0xBBGGRR

void Say(const char* format, auto... args) {
  std::printf(format, args...);
  std::putchar('\n');
  std::fflush(stdout);
}

const char* ButtonName(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbLeft:
      return "left";
    case TMouseButton::mbRight:
      return "right";
    case TMouseButton::mbMiddle:
      break;
  }
  return "middle";
}

// Highlights like the launcher's hot spots: repainted at once on enter and
// leave; button events are reported in the form's coordinates.
class TTarget final : public TGraphicControl {
 public:
  explicit TTarget(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle({TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents,
                     TControlStyleFlag::csOpaque});
  }

 protected:
  void Paint() override {
    Canvas().Brush.Color = highlighted_ ? clYellow : kBlue;
    Canvas().FillRect(ClientRect());
  }
  void MouseEnter() override {
    TGraphicControl::MouseEnter();
    highlighted_ = true;
    Repaint();
    Say("enter");
  }
  void MouseLeave() override {
    TGraphicControl::MouseLeave();
    highlighted_ = false;
    Repaint();
    Say("leave");
  }
  void MouseDown(TMouseButton button, int x, int y) override {
    Say("down %s %d %d", ButtonName(button), x + Left(), y + Top());
  }
  void MouseUp(TMouseButton button, int x, int y) override {
    Say("up %s %d %d", ButtonName(button), x + Left(), y + Top());
    if (button == TMouseButton::mbRight && PtInRect(ClientRect(), {x, y})) {
      Say("error box");
      Application->ShowException(std::runtime_error("Impossible de changer de dossier"));
      Say("error box closed");
    }
  }
  void Click() override {
    Say("click");
    TGraphicControl::Click();
  }

 private:
  bool highlighted_ = false;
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

class TDemoForm final : public TForm {
 public:
  explicit TDemoForm(TComponent* owner) : TForm(owner) {
    SetCaption("Démo du lanceur");
    SetClientSize(320, 200);
    SetColor(kGrey);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons({TBorderIcon::biSystemMenu});
    SetPosition(TPosition::poScreenCenter);
    SetShowHint(true);
    const std::vector<std::uint8_t> icon = MakeIcon();
    SetIcon(TIcon::FromBytes(icon));
    auto* target = new TTarget(this);
    target->SetBounds(110, 70, 100, 60);
    target->SetParent(this);
    target->SetCursor(TCursor::crHandPoint);
    target->SetHint("Astuce de démonstration");
  }
};

class THolderForm final : public TForm {
 public:
  explicit THolderForm(TComponent* owner) : TForm(owner) {
    SetCaption("Demo picture holder");
    SetClientSize(40, 40);
  }
};

const TFormClass kDemoForm{"TDemoForm", nullptr, "", &CreateFormOf<TDemoForm>, {}};
const TFormClass kHolderForm{"THolderForm", nullptr, "", &CreateFormOf<THolderForm>, {}};

int Run(const char* programPath) {
  x11::X11Backend backend("x11-demo");
  TApplication application(backend);
  application.Initialize(programPath);
  application.CreateForm(kDemoForm);
  application.CreateForm(kHolderForm);
  Say("shown");
  application.Run();
  Say("close");
  return 0;
}

}  // namespace

int main(int, char** argv) {
  ui::graphics::UseEmbeddedFace(launcher::CarriedFace());
  try {
    return Run(argv[0]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "x11-demo: %s\n", e.what());
    return 1;
  }
}
