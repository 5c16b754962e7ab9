// ValueError: a value that a published property rejects.
#pragma once

#include <stdexcept>

namespace ui::descriptions {

// A value that its property cannot take. The applier adds the description's
// name, the line and the property, so the message says only what is wrong.
class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ui::descriptions
