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
  // repainted). Elsewhere, while the control has a parent: a canvas drawing
  // straight onto the parent's back buffer, clipped to the control's bounds;
  // the form shows what it drew after the current event. Without a parent, or
  // before the parent has its window, the canvas has no target and only measures.
  TCanvas& Canvas();

  // Paints the control's bounds at once through the form's paint cycle (the
  // controls beneath first) and shows them; nothing while it has no parent.
  void Repaint();

 protected:
  // Draws the control; called by the form's paint cycle. The base draws nothing.
  virtual void Paint() {}

 private:
  void PaintClipped(const TRect& clip) override;
  void Target(const TRect& clip, bool direct);

  TCanvas canvas_;
  bool painting_ = false;
  // What the canvas points at now, so repeated Canvas() calls stay cheap.
  struct {
    const void* surface = nullptr;
    unsigned generation = 0;
    TRect clip;
    TPoint origin;
    bool direct = false;
  } target_;
};

}  // namespace ui
