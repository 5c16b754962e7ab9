// A property that a control class publishes to window descriptions: its name,
// how to apply a value to it, and its declared default.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/Object.h"
#include "ui/descriptions/Description.h"

namespace ui {
class TComponent;
}

namespace ui::descriptions {

// A value that its property cannot take. The applier adds the description's
// name, the line and the property, so the message says only what is wrong.
class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a property needs from the window being built, beyond its own value.
class ApplyContext {
 public:
  // The window's handler called `name`, bound to the window; throws ValueError
  // when neither the window's class nor a base class publishes it.
  virtual TNotifyEvent Handler(std::string_view name) = 0;
  // Calls `assign` with the window's component called `name`: at once when it
  // exists, else when the description has been applied (a ValueError then if
  // it still does not). So a control may name an image list described after it.
  virtual void WithComponent(std::string_view name, std::function<void(TComponent&)> assign) = 0;

 protected:
  ~ApplyContext() = default;
};

struct PublishedProperty {
  std::string name;  // "Left", "Font.Height"
  // Applies `value` to `component` (always of the publishing class) through its
  // ordinary setter; throws ValueError on a value of the wrong kind or range.
  std::function<void(TComponent& component, const Value& value, ApplyContext& context)> apply;

  // The declared default, as a description would write it; empty when none.
  std::string defaultValue;
  // Whether `component` currently holds the declared default; null when none.
  std::function<bool(const TComponent& component)> holdsDefault;
};

}  // namespace ui::descriptions
