// ApplyContext: what applying a property may ask of the window being built.
#pragma once

#include <functional>
#include <string_view>

#include "ui/Object.h"

namespace ui {
class TComponent;
}

namespace ui::descriptions {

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

}  // namespace ui::descriptions
