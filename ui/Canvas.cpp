// TCanvas over a cairo image surface; text goes through the current TextEngine.
#include "ui/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "ui/Graphics.h"

namespace ui {

namespace {

void SetSourceColor(cairo_t* cr, TColor color) {
  const TColor rgb = ColorToRGB(color);
  cairo_set_source_rgb(cr, GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0);
}

// Splits at hard line breaks (CR LF, LF or CR) and, when `wrapWidth` is given,
// between words so that each line fits. A word wider than the line is never
// cut: it stands alone on its line and the clip cuts it. The spaces where a
// line was wrapped are dropped.
std::vector<std::string_view> BreakLines(std::string_view text, TextEngine& engine,
                                         const TFont& font, std::optional<int> wrapWidth) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find_first_of("\r\n", start);
    std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!wrapWidth) {
      lines.push_back(paragraph);
    } else {
      std::size_t lineStart = 0;
      std::size_t lineEnd = 0;  // end of the last word that fits
      std::size_t pos = 0;
      while (pos < paragraph.size()) {
        std::size_t wordStart = paragraph.find_first_not_of(' ', pos);
        if (wordStart == std::string_view::npos) break;
        std::size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
        const bool fits =
            engine.Measure(font, paragraph.substr(lineStart, wordEnd - lineStart)).cx <= *wrapWidth;
        if (!fits && lineEnd > lineStart) {
          lines.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
          lineStart = wordStart;
        }
        lineEnd = wordEnd;
        pos = wordEnd;
      }
      lines.push_back(paragraph.substr(lineStart, std::max(lineEnd, lineStart) - lineStart));
    }
    if (end == std::string_view::npos) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// cairo draws a rectangle of negative width leftwards; an inverted TRect is empty instead.
void AddRectangle(cairo_t* cr, const TRect& r) {
  if (IsRectEmpty(r)) {
    cairo_rectangle(cr, r.Left, r.Top, 0, 0);
  } else {
    cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
  }
}

}  // namespace

TCanvas::~TCanvas() { SetTarget(nullptr, {}, {}); }

void TCanvas::SetTarget(cairo_surface_t* surface, TPoint origin, const TRect& clip) {
  if (cr_) cairo_destroy(cr_);
  cr_ = nullptr;
  surface_ = surface;
  origin_ = origin;
  clip_ = clip;
  if (!surface_) return;
  cr_ = cairo_create(surface_);
  cairo_translate(cr_, origin.X, origin.Y);
  TRect local = clip;
  OffsetRect(local, -origin.X, -origin.Y);
  AddRectangle(cr_, local);
  cairo_clip(cr_);
}

cairo_t* TCanvas::Context() { return cr_; }

TSize TCanvas::TextExtent(std::string_view utf8) { return CurrentTextEngine().Measure(Font, utf8); }

void TCanvas::TextOut(int x, int y, std::string_view utf8) {
  if (!cr_) return;
  TextEngine& engine = CurrentTextEngine();
  cairo_save(cr_);
  if (Brush.Style == TBrushStyle::bsSolid) {
    const TSize size = engine.Measure(Font, utf8);
    SetSourceColor(cr_, Brush.Color);
    cairo_rectangle(cr_, x, y, size.cx, size.cy);
    cairo_fill(cr_);
  }
  SetSourceColor(cr_, Font.Color());
  engine.Draw(cr_, Font, x, y, utf8);
  cairo_restore(cr_);
}

int TCanvas::DrawText(std::string_view utf8, TRect& r, unsigned format) {
  TextEngine& engine = CurrentTextEngine();
  const int lineHeight = engine.Measure(Font, "").cy;
  std::vector<std::string_view> lines;
  if (format & DT_SINGLELINE) {
    lines.push_back(utf8);
  } else {
    lines = BreakLines(utf8, engine, Font,
                       format & DT_WORDBREAK ? std::optional<int>(r.Width()) : std::nullopt);
  }
  const int height = lineHeight * static_cast<int>(lines.size());

  if (format & DT_CALCRECT) {
    int width = 0;
    for (std::string_view line : lines) width = std::max(width, engine.Measure(Font, line).cx);
    r.Right = r.Left + width;
    r.Bottom = r.Top + height;
    return height;
  }
  if (!cr_) return height;
  cairo_save(cr_);
  AddRectangle(cr_, r);
  cairo_clip(cr_);
  int y = r.Top;
  for (std::string_view line : lines) {
    TextOut(r.Left, y, line);
    y += lineHeight;
  }
  cairo_restore(cr_);
  return height;
}

void TCanvas::FillRect(const TRect& r) {
  if (!cr_ || IsRectEmpty(r)) return;
  cairo_save(cr_);
  SetSourceColor(cr_, Brush.Color);
  AddRectangle(cr_, r);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) { graphic.Draw(*this, x, y); }

}  // namespace ui
