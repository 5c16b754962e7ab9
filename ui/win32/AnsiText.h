// The system's older calls speak the ANSI code page; the widget layer's
// texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace ui::win32 {

std::string Utf8FromAnsi(std::string_view ansi);

}  // namespace ui::win32
