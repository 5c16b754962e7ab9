// TForm: its controls, its native window, and the paint cycle over its back buffer.
#include "ui/Form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ui/Control.h"
#include "ui/graphics/Painter.h"
#include "ui/pictures/Icon.h"

namespace ui {

FormHost* FindFormHost(TComponent* owner) {
  for (TComponent* c = owner; c; c = c->Owner()) {
    if (FormHost* host = c->AsFormHost()) return host;
    if (auto* form = dynamic_cast<TForm*>(c)) return form->Host();
  }
  return nullptr;
}

TForm::TForm(TComponent* owner) : TComponent(owner), host_(FindFormHost(owner)) {
  font_.OnChange = [this] { FontChanged(); };
}

TForm::~TForm() {
  if (host_) host_->FormGoing(this);
  DestroyComponents();
  // Controls owned elsewhere but placed here must not keep a dangling parent.
  for (TControl* c : controls_) {
    c->parent_ = nullptr;
    c->FollowHost();
  }
  controls_.clear();
  native_.reset();
  ReleaseBackBuffer();
}

void TForm::SetClientSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == clientWidth_ && height == clientHeight_) return;
  clientWidth_ = width;
  clientHeight_ = height;
  ReleaseBackBuffer();
  if (native_) {
    native_->SetClientSize(width, height);
    Invalidate();
  }
}

void TForm::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (native_) native_->SetCaption(caption_);
}

void TForm::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Invalidate();
}

void TForm::SetScale(ScaleFactor scale) {
  if (scale == scale_) return;
  const ScaleFactor from = std::exchange(scale_, scale);
  // Every size is its designed value times the old scale, rounded; Rescale
  // goes through the designed value, so going back and forth loses nothing.
  font_.SetHeight(Rescale(font_.Height(), from, scale));
  for (TControl* c : controls_) c->ChangeScale(scale, from);
  SetClientSize(Rescale(clientWidth_, from, scale), Rescale(clientHeight_, from, scale));
  Invalidate();
}

void TForm::SetIcon(std::unique_ptr<TIcon> icon) { icon_ = std::move(icon); }

void TForm::FontChanged() {
  for (TControl* c : controls_) c->ParentFontChanged();
}

ControlsAtPoint TForm::ControlsAt(TPoint p) const {
  ControlsAtPoint found;
  for (auto it = controls_.rbegin(); it != controls_.rend() && !found.frontEnabled; ++it) {
    TControl* c = *it;
    if (!c->Visible() || !PtInRect(c->BoundsRect(), p)) continue;
    if (!found.front) found.front = c;
    if (c->Enabled()) found.frontEnabled = c;
  }
  return found;
}

void TForm::InsertControl(TControl* control) {
  controls_.push_back(control);
  LayoutChanged();
}

void TForm::RemoveControl(TControl* control) {
  std::erase(controls_, control);
  LayoutChanged();
  if (choice_ == control) {
    choice_ = nullptr;
    ChoiceMoved();
  }
}

void TForm::HandleNeeded() {
  if (native_) return;
  if (!host_) throw std::logic_error("TForm::HandleNeeded: no application to create windows");
  WindowSettings settings;
  settings.kind = kind_;
  settings.caption = caption_;
  settings.clientWidth = clientWidth_;
  settings.clientHeight = clientHeight_;
  const bool sizeable =
      borderStyle_ == TFormBorderStyle::bsSizeable || borderStyle_ == TFormBorderStyle::bsSizeToolWin;
  // A dialog frame has no minimise or maximise box whatever the icons say.
  const bool dialog = borderStyle_ == TFormBorderStyle::bsDialog;
  settings.resizable = sizeable;
  settings.minimizeBox = !dialog && borderIcons_.Contains(TBorderIcon::biMinimize);
  settings.maximizeBox = !dialog && borderIcons_.Contains(TBorderIcon::biMaximize);
  settings.icon = icon_ ? &icon_->Images() : nullptr;
  native_ = host_->GetBackend().CreateWindow(settings, *this);
  SetScale(native_->Scale());
  Invalidate();
}

void TForm::Show() {
  HandleNeeded();
  if (kind_ == WindowKind::Hidden || showing_) return;
  // Mapped first, painted while the window system frames and maps it: the
  // window reaches the screen sooner, and the back-end shows nothing of it
  // before the whole back buffer is painted.
  const bool centre = !shownOnce_ && position_ == TPosition::poScreenCenter;
  native_->Show(centre ? ShowPlacement::ScreenCenter : ShowPlacement::Default);
  showing_ = true;
  shownOnce_ = true;
  PaintInvalidArea();
}

void TForm::Hide() {
  if (!showing_) return;
  native_->Hide();
  showing_ = false;
}

void TForm::InvalidateRect(const TRect& rect) {
  if (!native_) return;
  const TRect r = IntersectRect(rect, ClientRect());
  invalid_.Add(r);
}

bool TForm::HasInvalidArea() const { return !invalid_.Empty(); }

void TForm::PaintInvalidArea() {
  if (!native_) return;
  if (HasInvalidArea()) {
    // Take the area first: painting may invalidate again (for the next cycle).
    graphics::Region area = std::exchange(invalid_, graphics::Region());
    PaintArea(area);
    pendingPresent_.Add(area);
  }
  PresentPending();
}

void TForm::RepaintRect(const TRect& rect) {
  if (!native_) return;
  const TRect r = IntersectRect(rect, ClientRect());
  if (IsRectEmpty(r)) return;
  invalid_.Subtract(r);
  const graphics::Region area(r);
  PaintArea(area);
  pendingPresent_.Add(area);
  PresentPending();
}

void TForm::PaintArea(const graphics::Region& area) {
  try {
    graphics::Surface& surface = *BackBuffer();
    area.ForEachRect([&](const TRect& r) { PaintRect(surface, r); });
  } catch (...) {
    // Whatever was not painted must be painted again.
    invalid_.Add(area);
    throw;
  }
}

void TForm::PaintRect(graphics::Surface& surface, const TRect& rect) {
  // The window colour everywhere except under opaque controls, which cover
  // their bounds themselves.
  graphics::Region background(rect);
  for (TControl* c : controls_) {
    if (!c->Visible() || !c->ControlStyle().Contains(TControlStyleFlag::csOpaque)) continue;
    background.Subtract(c->BoundsRect());
  }
  if (!background.Empty()) {
    std::unique_ptr<graphics::Painter> painter = graphics::CreatePainter(surface);
    background.ForEachRect([&](const TRect& r) { painter->FillRect(r, color_); });
  }

  // Back to front; a control may change the list while it paints, so index.
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    TControl* c = controls_[i];
    if (!c->Visible()) continue;
    const TRect clip = IntersectRect(c->BoundsRect(), rect);
    if (!IsRectEmpty(clip)) c->PaintClipped(clip);
  }
  PaintFocusMark(surface, rect);
}

void TForm::PresentPending() {
  if (pendingPresent_.Empty()) return;
  if (showing_) pendingPresent_.ForEachRect([&](const TRect& r) { native_->Present(r); });
  pendingPresent_.Clear();
}

graphics::Surface* TForm::BackBuffer() {
  if (!backBuffer_) {
    backBuffer_ = graphics::CreateSurface({clientWidth_, clientHeight_}, graphics::PixelFormat::Opaque);
    ++bufferGeneration_;
  }
  return backBuffer_.get();
}

void TForm::ReleaseBackBuffer() { backBuffer_.reset(); }

}  // namespace ui
