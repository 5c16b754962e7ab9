// What window descriptions know of a class: how to make one, its base class,
// and the properties it publishes.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "ui/Component.h"
#include "ui/descriptions/PublishedProperty.h"

namespace ui {
struct TFormClass;
}

namespace ui::descriptions {

struct ControlClass {
  std::string name;
  const ControlClass* base = nullptr;
  std::type_index type = typeid(void);
  // Makes one owned by `owner`; null for a class that descriptions never
  // create themselves (a base class, or a form class: the application makes forms).
  std::function<TComponent*(TComponent* owner)> create;
  // Whether a component is of this class or a class derived from it.
  std::function<bool(const TComponent&)> isInstance;
  // Declared by this class itself, in the order descriptions list them.
  std::vector<PublishedProperty> properties;
  // For a form class: its record, with the handlers it publishes and its
  // window description. Null for every other class.
  const TFormClass* form = nullptr;
};

template <class C>
bool IsInstanceOf(const TComponent& component) {
  if constexpr (std::is_base_of_v<C, TComponent>) {
    return true;
  } else {
    return dynamic_cast<const C*>(&component) != nullptr;
  }
}

}  // namespace ui::descriptions
