// The widget layer's texts are UTF-8; the system's windows take UTF-16, and
// its older calls speak the ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace ui::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
std::string Utf8FromAnsi(std::string_view ansi);

}  // namespace ui::win32
