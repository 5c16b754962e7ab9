// The system's own description of one of its error codes.
#pragma once

#include <string>
#include <string_view>

namespace os::win32 {

// The system's message for `code` in the user's language, in UTF-8, without
// its closing full stop and line break; `subject` (a program or folder name)
// stands in for the "%1" that some messages hold. Empty where the system has
// no message for the code.
std::string SystemMessage(unsigned long code, std::wstring_view subject);

}  // namespace os::win32
