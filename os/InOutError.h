// The input/output error: raised when a folder of the disc cannot be entered
// or the program in it cannot be started.
#pragma once

#include <stdexcept>
#include <string>

namespace os {

class EInOutError : public std::runtime_error {
 public:
  // `message` is what the user reads, in their language, for `errorCode`.
  EInOutError(int errorCode, const std::string& message);
  int ErrorCode() const { return errorCode_; }

 private:
  int errorCode_;
};

}  // namespace os
