// Texts are UTF-8 inside the program and reach GDI as UTF-16, so no character
// is lost to the ANSI code page; the measuring and drawing rules are those of
// DrawText either way.
#include "ui/graphics/gdi/GdiTextEngine.h"

#include "encoding/WideText.h"
#include "ui/graphics/EmbeddedFace.h"
#include "ui/graphics/gdi/GdiPainter.h"

namespace ui::graphics {

namespace {

constexpr UINT kOneLine = DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP;

HFONT Create(const TFont& font, const std::wstring& family) {
  const TFontStyles style = font.Style();
  return CreateFontW(font.Height(), 0, 0, 0, style.Contains(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL,
                     style.Contains(TFontStyle::fsItalic), style.Contains(TFontStyle::fsUnderline),
                     style.Contains(TFontStyle::fsStrikeOut),
                     // The character sets are numbered as the system numbers them.
                     static_cast<BYTE>(font.Charset()), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family.c_str());
}

}  // namespace

GdiTextEngine::GdiTextEngine() : measuringContext_(CreateCompatibleDC(nullptr)) {}

GdiTextEngine::~GdiTextEngine() {
  DeleteDC(measuringContext_);
  for (const LoadedFont& loaded : fonts_) DeleteObject(loaded.handle);
}

HFONT GdiTextEngine::Find(const TFont& font) {
  for (const LoadedFont& loaded : fonts_) {
    if (loaded.name == font.Name() && loaded.height == font.Height() && loaded.style == font.Style() &&
        loaded.charset == font.Charset()) {
      return loaded.handle;
    }
  }
  fonts_.push_back({font.Name(), font.Height(), font.Style(), font.Charset(), Create(font, FamilyFor(font))});
  return fonts_.back().handle;
}

std::wstring GdiTextEngine::FamilyFor(const TFont& font) {
  std::wstring family = encoding::WideFromUtf8(font.Name());
  if (SystemHasFamily(measuringContext_, family)) return family;
  // GDI would pick a face of its own, usually wider, that cuts the texts the
  // windows fit to the named one.
  if (!embedded_) embedded_.emplace();
  return encoding::WideFromUtf8(kEmbeddedFamily);
}

TSize GdiTextEngine::Measure(const TFont& font, std::string_view utf8) {
  const std::wstring text = encoding::WideFromUtf8(utf8);
  const HGDIOBJ previous = SelectObject(measuringContext_, Find(font));
  RECT box{0, 0, 0, 0};
  DrawTextW(measuringContext_, text.c_str(), static_cast<int>(text.size()), &box, kOneLine | DT_CALCRECT);
  SelectObject(measuringContext_, previous);
  return {box.right - box.left, box.bottom - box.top};
}

void GdiTextEngine::Draw(Painter& painter, const TFont& font, TColor color, TPoint at,
                         std::string_view utf8) {
  auto& gdi = static_cast<GdiPainter&>(painter);
  if (IsRectEmpty(gdi.Clip())) return;
  const std::wstring text = encoding::WideFromUtf8(utf8);
  HDC dc = gdi.Prepare();
  const HGDIOBJ previous = SelectObject(dc, Find(font));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(color) & 0x00FFFFFF));
  const TPoint origin = gdi.Origin();
  RECT box{at.X + origin.X, at.Y + origin.Y, at.X + origin.X, at.Y + origin.Y};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, kOneLine | DT_NOCLIP);
  SelectObject(dc, previous);
}

TextEngine& PlatformTextEngine() {
  static GdiTextEngine engine;
  return engine;
}

}  // namespace ui::graphics
