// What the user reads for an input/output error code.
#pragma once

#include <string>

#include "texts/LaunchTexts.h"

namespace texts {

// The message of `texts` for a system error code. The table is searched by the
// number alone, whatever the code means to the system that reported it; any
// other code is shown by its number.
std::string InOutErrorText(int code, const LaunchTexts& texts);
// Whether the table has a message for `code` (else it is shown by its number).
bool HasInOutErrorText(int code);

}  // namespace texts
