// What assistive technology calls a window's choice: its caption without the
// spaces that place the words inside the hot spot.
#pragma once

#include <string>
#include <string_view>

#include "ui/display/Backend.h"

namespace ui {

inline std::string ChoiceName(const WindowChoice& choice) {
  std::string_view name = choice.caption;
  const auto first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  name.remove_prefix(first);
  name.remove_suffix(name.size() - 1 - name.find_last_not_of(' '));
  return std::string(name);
}

}  // namespace ui
