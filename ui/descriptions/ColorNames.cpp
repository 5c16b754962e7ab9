// The named colours of the widget layer, by the names descriptions use.
#include "ui/descriptions/ColorNames.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "ui/base/TextCompare.h"

namespace ui::descriptions {
namespace {

// Translates between the colour names used in descriptions and TColor values by a linear search of
// one table, which serves both directions. A name missing from the table gives an empty optional,
// while a value missing from it is still written, as a hexadecimal number.
constexpr std::array<std::pair<std::string_view, TColor>, 10> kColors{{
    {"clBlack", clBlack},
    {"clWhite", clWhite},
    {"clYellow", clYellow},
    {"clRed", clRed},
    {"clNone", clNone},
    {"clWindow", clWindow},
    {"clWindowText", clWindowText},
    {"clBtnFace", clBtnFace},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
}};

}  // namespace

std::optional<TColor> ColorFromName(std::string_view name) {
  for (const auto& [colorName, color] : kColors) {
    if (SameTextIgnoringCase(colorName, name)) return color;
  }
  return std::nullopt;
}

std::string ColorToText(TColor color) {
  for (const auto& [colorName, named] : kColors) {
    if (named == color) return std::string(colorName);
  }
  char hex[16];
  // The cast gives the %08X conversion an unsigned 32-bit value, so 255 becomes 0x000000FF.
  std::snprintf(hex, sizeof hex, "0x%08X", static_cast<std::uint32_t>(color));
  return hex;
}

}  // namespace ui::descriptions
