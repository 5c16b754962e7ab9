// TGraphicControl: points its canvas at the parent's back buffer, for the
// paint cycle and for drawing at any other time.
#include "ui/GraphicControl.h"

#include "ui/Form.h"

namespace ui {

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

TCanvas& TGraphicControl::Canvas() {
  if (painting_) return canvas_;
  TForm* parent = Parent();
  if (!parent) {
    if (canvas_.HasTarget()) canvas_.SetTarget(nullptr, {}, {});
    target_ = {};
    return canvas_;
  }
  Target(IntersectRect(BoundsRect(), parent->ClientRect()));
  parent->NoteDirectDrawing(BoundsRect());
  return canvas_;
}

void TGraphicControl::PaintClipped(const TRect& clip) {
  Target(clip);
  painting_ = true;
  struct EndPainting {
    bool& painting;
    ~EndPainting() { painting = false; }
  } end{painting_};
  Paint();
}

void TGraphicControl::Target(const TRect& clip) {
  TForm* parent = Parent();
  cairo_surface_t* surface = parent->BackBuffer();
  const TPoint origin{Left(), Top()};
  if (canvas_.HasTarget() && target_.surface == surface &&
      target_.generation == parent->BackBufferGeneration() && target_.clip == clip &&
      target_.origin == origin)
    return;
  canvas_.SetTarget(surface, origin, clip);
  target_ = {surface, parent->BackBufferGeneration(), clip, origin};
}

}  // namespace ui
