// The widget layer's texts are UTF-8; the system's drawing and windows take
// UTF-16, so no character is lost to the ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace ui::graphics {

std::wstring Wide(std::string_view utf8);

}  // namespace ui::graphics
