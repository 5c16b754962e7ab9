// The face the launcher carries (resources/fonts): every text is drawn in it
// where the system lacks the typeface a window names, so a text measures and
// looks the same on every machine.
#pragma once

#include <span>
#include <string_view>

namespace ui::graphics {

// The family name the face's files give themselves.
inline constexpr std::string_view kEmbeddedFamily = "DejaVu Sans Condensed";

// The TrueType file of the face in the bold or the regular weight, as compiled
// into the program (the build always puts both in; empty in a program built without).
std::span<const unsigned char> EmbeddedFaceFile(bool bold);

}  // namespace ui::graphics
