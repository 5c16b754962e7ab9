// The text engine of the Windows build: the system's own fonts and text
// drawing, so that a line measures as DrawText with DT_CALCRECT and
// DT_SINGLELINE measures it and looks as the system draws it. A typeface the
// system lacks is replaced by the embedded face, registered for the process
// alone the first time one is missing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/graphics/TextEngine.h"
#include "ui/graphics/gdi/FontFamilies.h"
#include "ui/graphics/gdi/WindowsApi.h"

namespace ui::graphics {

class GdiTextEngine final : public TextEngine {
 public:
  GdiTextEngine();
  ~GdiTextEngine() override;
  GdiTextEngine(const GdiTextEngine&) = delete;
  GdiTextEngine& operator=(const GdiTextEngine&) = delete;

  TSize Measure(const TFont& font, std::string_view utf8) override;
  void Draw(Painter& painter, const TFont& font, TColor color, TPoint at, std::string_view utf8) override;

 private:
  // One font look, created once and kept for the life of the engine.
  struct LoadedFont {
    std::string name;
    int height = 0;
    TFontStyles style;
    TFontCharset charset = TFontCharset::DEFAULT_CHARSET;
    HFONT handle = nullptr;
  };

  HFONT Find(const TFont& font);
  // The font's own typeface where the system has it, else the embedded face's.
  std::wstring FamilyFor(const TFont& font);

  HDC measuringContext_;
  std::optional<EmbeddedFaceRegistration> embedded_;
  std::vector<LoadedFont> fonts_;
};

}  // namespace ui::graphics
