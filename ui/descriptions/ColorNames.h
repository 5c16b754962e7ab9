// The colour names a window description may use, such as clWhite or clBtnFace.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/base/Types.h"

namespace ui::descriptions {

// The colour called `name`, letter case ignored; nothing for an unknown name.
std::optional<TColor> ColorFromName(std::string_view name);

// How a description writes `color`: its name when it has one, else its number.
std::string ColorToText(TColor color);

}  // namespace ui::descriptions
