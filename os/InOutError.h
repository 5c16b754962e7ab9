// The input/output error: raised when a folder of the disc cannot be entered
// or the program in it cannot be started.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace os {

// The message for a system error code. The table is searched by the number
// alone, whatever the code means to the system that reported it.
std::string InOutErrorMessage(int code);

class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(int errorCode);
  // The table's message, then `explanation` as a sentence of its own.
  EInOutError(int errorCode, std::string_view explanation);
  int ErrorCode() const { return errorCode_; }

 private:
  int errorCode_;
};

}  // namespace os
