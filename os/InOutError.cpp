/*
 * Passes the message to std::runtime_error and keeps the code beside it.
 */
#include "os/InOutError.h"

namespace os {

EInOutError::EInOutError(int errorCode, const std::string& message)
    : std::runtime_error(message), errorCode_(errorCode) {}

}  // namespace os
