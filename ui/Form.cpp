// TForm: its controls, its native window, and the paint cycle over its back buffer.
#include "ui/Form.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Graphics.h"

namespace ui {

namespace {

cairo_rectangle_int_t ToCairo(const TRect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }
TRect FromCairo(const cairo_rectangle_int_t& r) { return Bounds(r.x, r.y, r.width, r.height); }

template <class Visit>
void ForEachRect(cairo_region_t* region, Visit&& visit) {
  const int count = cairo_region_num_rectangles(region);
  for (int i = 0; i < count; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(region, i, &r);
    visit(FromCairo(r));
  }
}

}  // namespace

TForm::TForm(TComponent* owner)
    : TComponent(owner), invalid_(cairo_region_create()), pendingPresent_(cairo_region_create()) {
  font_.OnChange = [this] { FontChanged(); };
}

TForm::~TForm() {
  if (Application) Application->FormDestroying(this);
  DestroyComponents();
  // Controls owned elsewhere but placed here must not keep a dangling parent.
  for (TControl* c : controls_) c->parent_ = nullptr;
  controls_.clear();
  native_.reset();
  ReleaseBackBuffer();
  cairo_region_destroy(pendingPresent_);
  cairo_region_destroy(invalid_);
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

void TForm::SetIcon(std::unique_ptr<TIcon> icon) { icon_ = std::move(icon); }

void TForm::FontChanged() {
  for (TControl* c : controls_) c->ParentFontChanged();
}

TControl* TForm::ControlAtPos(TPoint p, TControlSearch search) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (!c->Visible()) continue;
    if (search == TControlSearch::EnabledOnly && !c->Enabled()) continue;
    if (PtInRect(c->BoundsRect(), p)) return c;
  }
  return nullptr;
}

void TForm::InsertControl(TControl* control) { controls_.push_back(control); }

void TForm::RemoveControl(TControl* control) { std::erase(controls_, control); }

void TForm::HandleNeeded() {
  if (native_) return;
  if (!Application) throw std::logic_error("TForm::HandleNeeded: no application to create windows");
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
  settings.icon = icon_.get();
  native_ = Application->GetBackend().CreateWindow(settings, *this);
  Invalidate();
}

void TForm::Show() {
  HandleNeeded();
  if (kind_ == WindowKind::Hidden || showing_) return;
  // Paint before mapping, so the first expose already finds the whole picture.
  PaintInvalidArea();
  const bool centre = !shownOnce_ && position_ == TPosition::poScreenCenter;
  native_->Show(centre ? ShowPlacement::ScreenCenter : ShowPlacement::Default);
  showing_ = true;
  shownOnce_ = true;
}

void TForm::Hide() {
  if (!showing_) return;
  native_->Hide();
  showing_ = false;
}

void TForm::InvalidateRect(const TRect& rect) {
  if (!native_) return;
  const TRect r = IntersectRect(rect, ClientRect());
  if (IsRectEmpty(r)) return;
  const cairo_rectangle_int_t cr = ToCairo(r);
  cairo_region_union_rectangle(invalid_, &cr);
}

bool TForm::HasInvalidArea() const { return !cairo_region_is_empty(invalid_); }

void TForm::NoteDirectDrawing(const TRect& rect) {
  const TRect r = IntersectRect(rect, ClientRect());
  if (IsRectEmpty(r)) return;
  const cairo_rectangle_int_t cr = ToCairo(r);
  cairo_region_union_rectangle(pendingPresent_, &cr);
}

void TForm::PaintInvalidArea() {
  if (!native_) return;
  if (HasInvalidArea()) {
    // Take the area first: painting may invalidate again (for the next cycle).
    cairo_region_t* area = invalid_;
    invalid_ = cairo_region_create();
    cairo_surface_t* surface = BackBuffer();
    ForEachRect(area, [&](const TRect& r) { PaintRect(surface, r); });
    cairo_surface_flush(surface);
    cairo_region_union(pendingPresent_, area);
    cairo_region_destroy(area);
  }
  PresentPending();
}

void TForm::PaintRect(cairo_surface_t* surface, const TRect& rect) {
  // The window colour everywhere except under opaque controls, which cover
  // their bounds themselves.
  const cairo_rectangle_int_t whole = ToCairo(rect);
  cairo_region_t* background = cairo_region_create_rectangle(&whole);
  for (TControl* c : controls_) {
    if (!c->Visible() || !c->ControlStyle().Contains(TControlStyleFlag::csOpaque)) continue;
    const cairo_rectangle_int_t covered = ToCairo(c->BoundsRect());
    cairo_region_subtract_rectangle(background, &covered);
  }
  if (!cairo_region_is_empty(background)) {
    const TColor rgb = ColorToRGB(color_);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0);
    ForEachRect(background, [&](const TRect& r) { cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height()); });
    cairo_fill(cr);
    cairo_destroy(cr);
  }
  cairo_region_destroy(background);

  // Back to front; a control may change the list while it paints, so index.
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    TControl* c = controls_[i];
    if (!c->Visible()) continue;
    const TRect clip = IntersectRect(c->BoundsRect(), rect);
    if (!IsRectEmpty(clip)) c->PaintClipped(clip);
  }
}

void TForm::PresentPending() {
  if (cairo_region_is_empty(pendingPresent_)) return;
  if (showing_) {
    if (backBuffer_) cairo_surface_flush(backBuffer_);
    ForEachRect(pendingPresent_, [&](const TRect& r) { native_->Present(r); });
  }
  cairo_region_subtract(pendingPresent_, pendingPresent_);
}

cairo_surface_t* TForm::BackBuffer() {
  if (!backBuffer_) {
    backBuffer_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, clientWidth_, clientHeight_);
    ++bufferGeneration_;
  }
  return backBuffer_;
}

void TForm::ReleaseBackBuffer() {
  if (!backBuffer_) return;
  cairo_surface_destroy(backBuffer_);
  backBuffer_ = nullptr;
}

}  // namespace ui
