// The shared headless fixture of the widget layer's tests.
#include "UiFixture.h"


#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "ui/graphics/Surface.h"

namespace ui::testing {

const TFormClass kPlainFormClass{"TPlainForm", nullptr, "", &CreateFormOf<TForm>, {}};

// Counting the calls lets a test tell a repaint from pixels that merely stayed as they were.
void LoggingControl::Paint() {
  ++paints;
  TCanvas& canvas = Canvas();
  canvas.Brush.Color = fill;
  canvas.FillRect(paintArea.value_or(ClientRect()));
}

void LoggingControl::MouseEnter() {
  TGraphicControl::MouseEnter();
  log_.push_back(Name() + "+");
}

void LoggingControl::MouseLeave() {
  TGraphicControl::MouseLeave();
  log_.push_back(Name() + "-");
}

void LoggingControl::ChoiceGained() { log_.push_back(Name() + "*"); }
void LoggingControl::ChoiceLost() { log_.push_back(Name() + "~"); }

// The entry is written before the base class runs, so whatever its Click logs in turn comes after
// it. Enter and leave do it the other way round.
void LoggingControl::Click() {
  log_.push_back(Name() + ":click");
  TGraphicControl::Click();
}

void LoggingControl::DblClick() { log_.push_back(Name() + ":dbl"); }

void UiFixture::SetUp() {
  form = app.CreateForm(kPlainFormClass);
  form->SetClientSize(200, 100);
  form->SetColor(clWhite);
  form->Show();
  // Handles what showing the form queued, so a test starts with a painted back buffer for Pixel to
  // read.
  app.ProcessMessages();
}

void UiFixture::TearDown() {
  const char* dir = std::getenv("LAUNCHER_TEST_ARTIFACTS");
  // The form is still null when SetUp failed before creating it, and then there is nothing to
  // save.
  if (!HasFailure() || !dir || !form) return;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Parameterized tests have slashes in their names, which would otherwise be taken for folders
  // that do not exist.
  for (char& c : name)
    if (c == '/') c = '_';
  std::filesystem::create_directories(dir);
  HeadlessBackend::SavePng(*form, std::string(dir) + "/" + name + ".png");
}

LoggingControl* UiFixture::AddControl(const std::string& name, TRect bounds, TColor fill) {
  auto* control = new LoggingControl(form, log);
  control->SetName(name);
  control->SetParent(form);
  control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  // Play's "h" step expects exactly this text: "hA" looks for "hint A".
  control->SetHint("hint " + name);
  control->fill = fill;
  return control;
}

namespace {

struct KeyStep {
  Key key;
  bool shift;
};

// ShiftTab is the Tab key with shift held, not a key of its own. An unknown name gives nullopt,
// which Play reports as a failure.
std::optional<KeyStep> KeyNamed(std::string_view name) {
  static const std::pair<std::string_view, KeyStep> kKeys[] = {
      {"Tab", {Key::Tab, false}},       {"ShiftTab", {Key::Tab, true}},    {"Up", {Key::Up, false}},
      {"Down", {Key::Down, false}},     {"Left", {Key::Left, false}},      {"Right", {Key::Right, false}},
      {"Return", {Key::Return, false}}, {"Space", {Key::Space, false}},    {"Escape", {Key::Escape, false}},
  };
  for (const auto& [keyName, step] : kKeys)
    if (keyName == name) return step;
  return std::nullopt;
}

}  // namespace

// The first letter of a step selects the action and the rest is its argument: "m20,30" splits at
// the comma into 20 and 30. Steps that send input break out of the switch to have their events
// handled; expectations only look, and continue with the next step. Failures are not fatal, so the
// rest of the script still plays.
void UiFixture::Play(std::string_view script) {
  std::size_t pos = 0;
  while (pos < script.size()) {
    std::size_t end = script.find(' ', pos);
    if (end == std::string_view::npos) end = script.size();
    const std::string step(script.substr(pos, end - pos));
    pos = end + 1;
    // Two spaces in a row make an empty step, which has no first letter to read.
    if (step.empty()) continue;
    const std::string arg = step.substr(1);
    switch (step[0]) {
      case 'm': {
        const std::size_t comma = arg.find(',');
        backend.MovePointer(*form, std::stoi(arg.substr(0, comma)), std::stoi(arg.substr(comma + 1)));
        break;
      }
      case 'p': backend.Press(); break;
      case 'r': backend.Release(); break;
      case 'P': backend.Press(TMouseButton::mbRight); break;
      case 'R': backend.Release(TMouseButton::mbRight); break;
      case 'w': backend.Advance(std::chrono::milliseconds(std::stoi(arg))); break;
      case 'l': backend.LeavePointer(); break;
      case 'k': {
        // "kReturn*" arrives here as "Return*": the star sets the repeat and is cut off before the
        // name is looked up.
        const bool repeat = arg.ends_with('*');
        const std::optional<KeyStep> key = KeyNamed(repeat ? arg.substr(0, arg.size() - 1) : arg);
        if (!key) {
          ADD_FAILURE() << "unknown key " << step;
          continue;
        }
        backend.PressKey(*form, key->key, key->shift, repeat);
        break;
      }
      case 'c': {
        const std::string chosen = form->Choice() ? form->Choice()->Name() : "-";
        EXPECT_EQ(chosen, arg) << "at step " << step << " of " << script;
        continue;
      }
      case 'h':
        if (arg == "-")
          EXPECT_FALSE(backend.Hint().visible) << "at step " << step << " of " << script;
        else
          EXPECT_TRUE(backend.Hint().visible && backend.Hint().text == "hint " + arg)
              << "at step " << step << " of " << script << ": hint \"" << backend.Hint().text
              << "\" visible " << backend.Hint().visible;
        continue;
      default: ADD_FAILURE() << "unknown step " << step;
    }
    app.ProcessMessages();
  }
}

// The log is not cleared here, so a second call returns the earlier entries too.
std::string UiFixture::Log() const {
  std::string joined;
  for (const std::string& entry : log) joined += (joined.empty() ? "" : " ") + entry;
  return joined;
}

// The stride counts pixels, not bytes, and x and y must lie inside the buffer, in its scaled
// pixels. Swapping the outer bytes turns the surface's red 0x00FF0000 into 0x000000FF, which
// compares equal to clRed.
TColor UiFixture::Pixel(int x, int y) {
  const graphics::Surface* surface = form->BackBuffer();
  const std::uint32_t xrgb = surface->Pixels()[y * surface->Stride() + x];
  // The surface keeps 0x00RRGGBB; a TColor is 0x00BBGGRR.
  return TColor(((xrgb & 0xFF) << 16) | (xrgb & 0xFF00) | ((xrgb >> 16) & 0xFF));
}

}  // namespace ui::testing
