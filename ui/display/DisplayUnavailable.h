// Raised by a back-end that cannot reach the display it was told to use. The
// entry words it in the user's language; what() is for a developer's log.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace ui {

class DisplayUnavailable : public std::runtime_error {
 public:
  explicit DisplayUnavailable(std::string name)
      : std::runtime_error("cannot open the display \"" + name + "\""), name_(std::move(name)) {}
  // The display as the environment named it; empty when it named none.
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace ui
