// ApplyContext: what applying a property may ask of the window being built.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/Object.h"

namespace ui {
class TComponent;
}

namespace ui::descriptions {

// The texts that descriptions name (`Caption = SBrowseCaption`): the text
// called `name` in the catalogue the program speaks. Throws when there is none.
using CatalogueTexts = std::function<std::string(std::string_view name)>;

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
  // The text called `name` in the catalogue the program speaks; throws when
  // the catalogue has none.
  virtual std::string Text(std::string_view name) = 0;
  // The bytes of the picture or icon called `name` among the resources the
  // descriptions come from; nothing when there is none.
  virtual std::optional<std::span<const std::uint8_t>> Resource(std::string_view name) = 0;

 protected:
  ~ApplyContext() = default;
};

}  // namespace ui::descriptions
