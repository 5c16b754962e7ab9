// The face the launcher carries: every text is drawn in it where the system
// lacks the typeface a window names, so a text measures and looks the same on
// every machine. The drawing layer does not read the program's resources: the
// platform's entry hands the face down (UseEmbeddedFace) before anything
// draws or measures a text, and every text engine, the hint window's and the
// error box's included, draws in it from then on.
#pragma once

#include <span>
#include <string_view>

namespace ui::graphics {

// The family name the face's files give themselves.
inline constexpr std::string_view kEmbeddedFamily = "DejaVu Sans Condensed";

// The face's TrueType files in its two weights.
struct EmbeddedFace {
  std::span<const unsigned char> regular;
  std::span<const unsigned char> bold;
};

// Hands the face down. Its files must outlive every text drawn (the
// program's own resources do); a face handed down later replaces it for the
// fonts loaded after.
void UseEmbeddedFace(EmbeddedFace face);

// The file of the face handed down, in the bold or the regular weight; empty
// before one is (a text then shows in the drawing library's own face).
std::span<const unsigned char> EmbeddedFaceFile(bool bold);

}  // namespace ui::graphics
