// TGraphicControl: a control that paints itself on its parent form's back
// buffer through a canvas whose origin is the control's top-left corner.
#pragma once

#include "ui/Canvas.h"
#include "ui/Control.h"

namespace ui {

class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* owner);

  // Inside Paint: the canvas of the paint cycle (clipped to the part being
  // repainted). Elsewhere the canvas has no target: it measures text and
  // draws nothing, so everything shown goes through the paint cycle.
  TCanvas& Canvas();

  // Paints the control's bounds at once through the form's paint cycle (the
  // controls beneath first) and shows them; nothing while it has no parent.
  void Repaint();

 protected:
  // Draws the control; called by the form's paint cycle. The base draws nothing.
  virtual void Paint() {}

 private:
  void PaintClipped(const TRect& clip) override;
  void Target(const TRect& clip);

  TCanvas canvas_;
  bool painting_ = false;
  // What the canvas points at now, so repeated Canvas() calls stay cheap.
  struct {
    const void* surface = nullptr;
    unsigned generation = 0;
    TRect clip;
    TPoint origin;
  } target_;
};

}  // namespace ui
