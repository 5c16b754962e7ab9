// TGraphicControl: points its canvas at the parent's back buffer, for the
// paint cycle and for drawing at any other time.
#include "ui/GraphicControl.h"

#include "ui/Form.h"

namespace ui {

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

TCanvas& TGraphicControl::Canvas() {
  if (painting_) return canvas_;
  TForm* parent = Parent();
  // Before the form has a window nothing drawn could be seen (the window's
  // first paint covers it all), so the canvas only measures.
  if (!parent || !parent->HandleAllocated()) {
    if (canvas_.HasTarget()) canvas_.SetTarget(nullptr, {}, {});
    target_ = {};
    return canvas_;
  }
  Target(IntersectRect(BoundsRect(), parent->ClientRect()), true);
  return canvas_;
}

void TGraphicControl::Repaint() {
  if (TForm* parent = Parent(); parent && Visible()) parent->RepaintRect(BoundsRect());
}

void TGraphicControl::PaintClipped(const TRect& clip) {
  Target(clip, false);
  painting_ = true;
  struct EndPainting {
    bool& painting;
    ~EndPainting() { painting = false; }
  } end{painting_};
  Paint();
}

void TGraphicControl::Target(const TRect& clip, bool direct) {
  TForm* parent = Parent();
  graphics::Surface* surface = parent->BackBuffer();
  const TPoint origin{Left(), Top()};
  if (canvas_.HasTarget() && target_.surface == surface &&
      target_.generation == parent->BackBufferGeneration() && target_.clip == clip &&
      target_.origin == origin && target_.direct == direct)
    return;
  canvas_.SetTarget(surface, origin, clip);
  // Drawing outside the paint cycle is shown after the event; the cycle presents its own.
  if (direct) {
    canvas_.OnDrawn = [parent](const TRect& drawn) { parent->NoteDirectDrawing(drawn); };
  } else {
    canvas_.OnDrawn = nullptr;
  }
  target_ = {surface, parent->BackBufferGeneration(), clip, origin, direct};
}

}  // namespace ui
