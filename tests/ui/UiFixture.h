// A headless application with one shown form, controls that fill their bounds
// and log what happens to them, and a tiny script language for input.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/FormClass.h"
#include "ui/GraphicControl.h"
#include "ui/headless/HeadlessBackend.h"

namespace ui::testing {

// Fills its bounds with one colour (or `paintArea`, in its own coordinates,
// to show clipping) and logs enter "+", leave "-", ":click", ":dbl", and the
// keyboard's choice coming "*" and going "~" as "<Name><what>".
class LoggingControl : public TGraphicControl {
 public:
  LoggingControl(TComponent* owner, std::vector<std::string>& log) : TGraphicControl(owner), log_(log) {}

  TColor fill = clRed;
  std::optional<TRect> paintArea;
  int paints = 0;
  using TGraphicControl::Canvas;

 protected:
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void ChoiceGained() override;
  void ChoiceLost() override;
  void Click() override;
  void DblClick() override;

 private:
  std::vector<std::string>& log_;
};

extern const TFormClass kPlainFormClass;

class UiFixture : public ::testing::Test {
 protected:
  // A white 200 x 100 form, shown and painted once.
  void SetUp() override;
  // Saves the form as a PNG into LAUNCHER_TEST_ARTIFACTS when the test failed.
  void TearDown() override;

  LoggingControl* AddControl(const std::string& name, TRect bounds, TColor fill = clRed);

  // Plays space-separated steps, handling events after each:
  //   m20,30  move the pointer to (20, 30)     p / r   left press / release
  //   P / R   right press / release            w500    advance the clock 500 ms
  //   l       the pointer leaves the window
  //   kTab kShiftTab kUp kDown kLeft kRight kReturn kSpace kEscape   a key press;
  //           a "*" after it (kReturn*) makes it the key's auto-repeat
  //   h-      expect no hint showing           hA      expect the hint of control A
  //   c-      expect no choice                 cA      expect control A to be the choice
  void Play(std::string_view script);
  std::string Log() const;  // the log joined with spaces

  // The back buffer's pixel as a TColor.
  TColor Pixel(int x, int y);

  HeadlessBackend backend;
  TApplication app{backend};
  TForm* form = nullptr;
  std::vector<std::string> log;
};

}  // namespace ui::testing
