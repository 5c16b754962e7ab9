// The input/output error: raised when a folder of the disc cannot be entered.
#pragma once

#include <stdexcept>
#include <string>

namespace os {

// The message for a system error code. The table is searched by the number
// alone, whatever the code means to the system that reported it.
std::string InOutErrorMessage(int code);

class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(int errorCode);
  int ErrorCode() const { return errorCode_; }

 private:
  int errorCode_;
};

}  // namespace os
