// TGraphicControl: points its canvas at the parent's back buffer for the
// paint cycle, and nowhere outside it.
#include "ui/GraphicControl.h"

#include "ui/Form.h"
#include "ui/FormHost.h"

namespace ui {

// One canvas serves two roles, told apart by painting_. PaintClipped aims it at the parent's back
// buffer and runs Paint with the flag raised. Canvas() called at any other time strips a leftover
// target first.
TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

TCanvas& TGraphicControl::Canvas() {
  if (painting_) return canvas_;
  if (canvas_.HasTarget()) canvas_.SetTarget(nullptr, {}, {});
  target_ = {};
  canvas_.SetTextEngine(Host() ? Host()->TextEngine() : nullptr);
  return canvas_;
}

void TGraphicControl::Repaint() {
  if (TForm* parent = Parent(); parent && Visible()) parent->RepaintRect(BoundsRect());
}

void TGraphicControl::PaintClipped(const TRect& clip) {
  Target(clip);
  painting_ = true;
  // Lowers the flag even when Paint throws; otherwise later Canvas() calls would keep returning
  // the canvas with its target.
  struct EndPainting {
    bool& painting;
    ~EndPainting() { painting = false; }
  } end{painting_};
  Paint();
}

void TGraphicControl::Target(const TRect& clip) {
  canvas_.SetTextEngine(Host() ? Host()->TextEngine() : nullptr);
  TForm* parent = Parent();
  canvas_.SetScale(parent->Scale());
  graphics::Surface* surface = parent->BackBuffer();
  const TPoint origin{Left(), Top()};
  // An equal surface address is not enough to keep the target: a changed generation, clip or
  // origin also sets it anew.
  if (canvas_.HasTarget() && target_.surface == surface &&
      target_.generation == parent->BackBufferGeneration() && target_.clip == clip && target_.origin == origin)
    return;
  canvas_.SetTarget(surface, origin, clip);
  target_ = {surface, parent->BackBufferGeneration(), clip, origin};
}

}  // namespace ui
