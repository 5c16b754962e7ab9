// The program speaks UTF-8 and Windows' wide calls UTF-16: every name and
// text, in any script, passes both ways unchanged, none lost to the ANSI
// code page. Below both the widget layer's Windows parts and the Windows
// services, which both talk to the system in UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace encoding {

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace encoding
