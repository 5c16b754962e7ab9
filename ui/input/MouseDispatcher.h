// MouseDispatcher: the application's pointer state. It finds the control
// under the pointer, tells controls when the pointer enters and leaves them
// (with the capture rule), routes presses and releases, detects clicks and
// double clicks, and keeps the pointer shape.
#pragma once

#include <optional>

#include "ui/Form.h"
#include "ui/base/Types.h"
#include "ui/display/Backend.h"

namespace ui {

class TControl;

class MouseDispatcher {
 public:
  explicit MouseDispatcher(Backend& backend) : backend_(backend) {}

  void PointerMoved(TForm* form, TPoint pos);
  void PointerLeft(TForm* form);
  void ButtonDown(TForm* form, TPoint pos, TMouseButton button, TimePoint time);
  void ButtonUp(TForm* form, TPoint pos, TMouseButton button);

  // Run once the event queue is empty: compares the control under the
  // pointer with the remembered one and sends the leave and enter notices.
  void Track();

  // The front-most visible control under the pointer, disabled ones included.
  TControl* ControlUnderPointer() const;
  TControl* MouseControl() const { return mouseControl_; }
  TControl* CaptureControl() const { return capture_; }

  void Forget(const TControl* control);
  void Forget(const TForm* form);

 private:
  // The controls under the pointer. The search runs once for each place of
  // the pointer and layout of its form: the cursor, the hint, the tracking and
  // a press at the same place all take its answer.
  const ControlsAtPoint& UnderPointer() const;
  TControl* Target() const;
  bool IsDoubleClick(const TForm* form, TPoint pos, TimePoint time) const;
  void UpdateCursor();

  Backend& backend_;
  TForm* pointerForm_ = nullptr;  // the form whose window has the pointer
  TPoint pointerPos_;             // in that form's client coordinates
  TControl* mouseControl_ = nullptr;
  TControl* capture_ = nullptr;
  struct Press {
    const TForm* form;
    TPoint pos;
    TimePoint time;
  };
  std::optional<Press> lastLeftPress_;  // a candidate first half of a double click
  const TForm* cursorForm_ = nullptr;
  TCursor cursor_ = TCursor::crDefault;
  struct Search {
    const TForm* form = nullptr;
    TPoint pos;
    unsigned layout = 0;
    ControlsAtPoint found;
  };
  mutable Search search_;  // the last search; its form null when there is none
};

}  // namespace ui
