// The services speak UTF-8, the system's wide calls UTF-16: every name, in
// any script, passes both ways unchanged.
#pragma once

#include <string>
#include <string_view>

namespace os::win32 {

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace os::win32
