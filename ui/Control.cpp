// TControl: properties, invalidation and the notifications every control shares.
#include "ui/Control.h"

#include "ui/Form.h"

namespace ui {

TControl::TControl(TComponent* owner) : TComponent(owner), host_(FindFormHost(owner)) {
  style_ = {TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents,
            TControlStyleFlag::csDoubleClicks};
  // Runs for the control's own font changes and for those copied from the form;
  // followingParentFont_ tells them apart, so only a direct change ends the following.
  font_.OnChange = [this] {
    if (!followingParentFont_) parentFont_ = false;
    FontChanged();
  };
}

TControl::~TControl() {
  if (host_) host_->ControlGoing(this);
  // Invalidate needs parent_ and the bounds, so it comes before the control leaves the form's
  // list.
  if (parent_) {
    Invalidate();
    parent_->RemoveControl(this);
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const bool resized = width != width_ || height != height_;
  // Invalidate reads the current fields, so it is called before they change, for the area left
  // behind, and again afterwards for the new one.
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (parent_) parent_->LayoutChanged();
  Invalidate();
  if (resized) Resized();
}

void TControl::SetParent(TForm* parent) {
  if (parent == parent_) return;
  if (parent_) {
    Invalidate();
    parent_->RemoveControl(this);
  }
  parent_ = parent;
  // Comes before the null check so that a control losing its form falls back to its owner's host.
  FollowHost();
  if (!parent_) return;
  parent_->InsertControl(this);
  if (parentFont_) SetFontFromParent();
  Invalidate();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  // Invalidate while visible, so hiding repaints what lay beneath.
  if (visible_) Invalidate();
  visible_ = visible;
  if (parent_) parent_->LayoutChanged();
  // Has an effect only when showing: after hiding, visible_ is already false and Invalidate
  // returns at once.
  Invalidate();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (parent_) parent_->LayoutChanged();
  Invalidate();
}

void TControl::SetTabStop(bool tabStop) {
  if (tabStop == tabStop_) return;
  tabStop_ = tabStop;
  if (parent_) parent_->LayoutChanged();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  TextChanged();
}

void TControl::SetParentFont(bool parentFont) {
  if (parentFont == parentFont_) return;
  parentFont_ = parentFont;
  // Without a parent only the flag is kept; SetParent copies the font later.
  if (parentFont_ && parent_) SetFontFromParent();
}

void TControl::ParentFontChanged() {
  if (parentFont_) SetFontFromParent();
}

void TControl::SetFontFromParent() {
  // An equal look leaves the font alone, so FontChanged is not raised. Callers make sure parent_
  // is not null.
  if (font_.SameLook(parent_->Font())) return;
  followingParentFont_ = true;
  font_.Assign(parent_->Font());
  followingParentFont_ = false;
}

void TControl::FollowHost() {
  FormHost* host = parent_ && parent_->Host() ? parent_->Host() : FindFormHost(Owner());
  // ControlGoing goes only to a host really being left; moving between forms of one host sends
  // nothing.
  if (host_ && host_ != host) host_->ControlGoing(this);
  host_ = host;
}

bool TControl::ShowHint() const {
  if (parentShowHint_ && parent_) return parent_->ShowHint();
  return showHint_;
}

void TControl::SetShowHint(bool showHint) {
  showHint_ = showHint;
  parentShowHint_ = false;
}

void TControl::SetColor(TColor color) {
  color_ = color;
  parentColor_ = false;
}

void TControl::Invalidate() {
  if (visible_ && parent_) parent_->InvalidateRect(BoundsRect());
}

void TControl::MouseEnter() {
  if (parent_) parent_->PointerEntered(this);
}

void TControl::MouseLeave() {
  if (parent_) parent_->PointerLeft(this);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

ScaleFactor TControl::Scale() const {
  return parent_ ? parent_->Scale() : ScaleFactor();
}

// TForm::SetScale rescales its own font first, which already reaches controls with ParentFont.
// Going from scale 1 to 2, a followed height of 12 is 24 by now; scaling it here again would give
// 48 and clear ParentFont.
void TControl::ChangeScale(ScaleFactor to, ScaleFactor from) {
  SetBounds(Rescale(left_, from, to), Rescale(top_, from, to), Rescale(width_, from, to),
            Rescale(height_, from, to));
  // A font that follows the form's is scaled with the form's.
  if (!parentFont_) font_.SetHeight(Rescale(font_.Height(), from, to));
}

void TControl::PaintClipped(const TRect&) {}

}  // namespace ui
