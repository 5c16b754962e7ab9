// The one translation from the system's errno to the error codes of SystemError.
#pragma once

#include <string_view>

#include "os/SystemError.h"

namespace os {

// The code of the same meaning as `error`, which a call on `path` failed
// with. The path tells a missing file from a missing folder on the way, and a
// file named as a folder from a folder missing further up.
SystemError ErrorFromErrno(int error, std::string_view path = {});

}  // namespace os
