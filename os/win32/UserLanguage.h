// The language the user asked Windows to speak to them in.
#pragma once

#include <string>

namespace os::win32 {

// The user's interface language as "language_TERRITORY" in ISO codes, such as
// "en_US" or "fr_FR"; empty when the system cannot name it.
std::string UserInterfaceLanguage();

}  // namespace os::win32
