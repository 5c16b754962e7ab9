// A headless window with a painted backdrop, for the hot-spot tests; text can
// be measured by the real fonts or by fixed metrics that draw solid boxes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hotspot/HotSpot.h"
#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/GraphicControl.h"
#include "ui/graphics/Painter.h"
#include "ui/graphics/TextEngine.h"
#include "ui/headless/HeadlessBackend.h"

namespace hotspot::testing {

inline constexpr ui::TColor kBackdrop = 0x402010;  // dark blue

// Each character is 5 pixels wide and every line 13 high; a drawn text is a
// solid box in the font's colour, so its pixels can be checked exactly.
class BoxTextEngine : public ui::graphics::TextEngine {
 public:
  static constexpr int kCharWidth = 5;
  static constexpr int kLineHeight = 13;
  ui::TSize Measure(const ui::TFont&, std::string_view utf8) override {
    return {int(utf8.size()) * kCharWidth, kLineHeight};
  }
  void Draw(ui::graphics::Painter& painter, const ui::TFont& font, ui::TColor color, ui::TPoint at,
            std::string_view utf8) override {
    painter.FillRect(ui::Bounds(at.X, at.Y, Measure(font, utf8).cx, kLineHeight), color);
  }
};

// Fills its bounds, the way the background picture does, and counts its paints.
class Backdrop : public ui::TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    Canvas().Brush.Color = kBackdrop;
    Canvas().FillRect(ClientRect());
  }
};

// Notes the controls that the pointer enters and leaves, as the form hears of them.
class TrackingForm : public ui::TForm {
 public:
  using TForm::TForm;
  std::vector<std::string>* log = nullptr;

 protected:
  void ControlMouseEnter(ui::TControl* control) override { Note("form hears enter " + control->Name(), control); }
  void ControlMouseLeave(ui::TControl* control) override { Note("form hears leave " + control->Name(), control); }

 private:
  void Note(std::string line, ui::TControl* control) {
    // The form is told before the hot spot changes its look.
    if (auto* spot = dynamic_cast<THotSpot*>(control)) line += spot->Highlighted() ? " (lit)" : " (unlit)";
    if (log) log->push_back(line);
  }
};

class HotSpotTest : public ::testing::Test {
 protected:
  HotSpotTest() {
    form = new TrackingForm(&app);
    form->log = &log;
    form->SetClientSize(200, 100);
    backdrop = new Backdrop(form);
    backdrop->SetParent(form);
    backdrop->SetBounds(0, 0, 200, 100);
    form->HandleNeeded();
    form->Show();
    app.ProcessMessages();
  }

  // A hot spot on the form over the backdrop, with white text, logging its tracking.
  THotSpot* AddHotSpot(const std::string& name, ui::TRect bounds, const std::string& caption) {
    auto* spot = new THotSpot(form);
    spot->SetName(name);
    spot->SetParent(form);
    spot->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    spot->Font().SetColor(ui::clWhite);
    spot->SetCaption(caption);
    spot->OnTracking = [this, spot](ui::TObject* sender) {
      EXPECT_EQ(sender, spot);
      log.push_back("tracking " + spot->Name() + (spot->Highlighted() ? " lit" : " unlit"));
    };
    spot->OnClick = [this, spot](ui::TObject*) { log.push_back("click " + spot->Name()); };
    return spot;
  }

  // The colour of a pixel of the form's back buffer, as a TColor.
  ui::TColor Pixel(int x, int y) {
    const ui::graphics::Surface* surface = form->BackBuffer();
    const std::uint32_t argb = surface->Pixels()[y * surface->Stride() + x];
    return ui::TColor(((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16));
  }

  void TearDown() override {
    if (HasFailure()) {
      const char* dir = std::getenv("LAUNCHER_TEST_ARTIFACTS");
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      ui::HeadlessBackend::SavePng(*form, std::string(dir ? dir : ".") + "/" + info->name() + ".png");
    }
  }

  ui::HeadlessBackend backend;
  ui::TApplication app{backend};
  TrackingForm* form = nullptr;
  Backdrop* backdrop = nullptr;
  std::vector<std::string> log;
};

// Gives `app` the box text engine for one test.
class ScopedBoxText {
 public:
  explicit ScopedBoxText(ui::TApplication& app) : app_(app), previous_(app.TextEngine()) {
    app.SetTextEngine(&engine_);
  }
  ~ScopedBoxText() { app_.SetTextEngine(previous_); }
  ScopedBoxText(const ScopedBoxText&) = delete;
  ScopedBoxText& operator=(const ScopedBoxText&) = delete;

 private:
  ui::TApplication& app_;
  BoxTextEngine engine_;
  ui::graphics::TextEngine* previous_;
};

}  // namespace hotspot::testing
