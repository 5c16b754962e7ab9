// Raised when no program is there to do what was asked: no file manager to
// show the disc, no program for either registration document.
#pragma once

#include <stdexcept>

namespace os {

class NoProgramError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace os
