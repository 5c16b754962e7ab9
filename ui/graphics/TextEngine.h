// TextEngine: measures and draws one line of text in a font. A canvas uses
// the one it is given (TApplication hands its own to the controls' canvases),
// else the platform's; tests give one with fixed metrics.
#pragma once

#include <string_view>

#include "ui/base/Font.h"
#include "ui/base/Types.h"

namespace ui::graphics {

class Painter;

class TextEngine {
 public:
  virtual ~TextEngine() = default;
  // The width of `utf8` and the height of a line, in whole pixels. Draws nothing.
  virtual TSize Measure(const TFont& font, std::string_view utf8) = 0;
  // One line in `color` with the top-left corner of its line box at `at`.
  virtual void Draw(Painter& painter, const TFont& font, TColor color, TPoint at,
                    std::string_view utf8) = 0;
};

// The engine the platform's drawing implementation provides.
TextEngine& PlatformTextEngine();

}  // namespace ui::graphics
