// A property that a control class publishes to window descriptions: its name,
// how to apply a value to it, and its declared default.
#pragma once

#include <functional>
#include <string>

#include "ui/descriptions/ApplyContext.h"
#include "ui/descriptions/Description.h"
#include "ui/descriptions/ValueError.h"

namespace ui {
class TComponent;
}

namespace ui::descriptions {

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
