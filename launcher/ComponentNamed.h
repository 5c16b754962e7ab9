// Finds a window's control by the name its description gave it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/Component.h"

namespace launcher {

// The component of `owner` called `name`, as a `T`. A window description that
// lacks it is a fault of the program's own resources: it throws with the name.
template <class T>
T& ComponentNamed(const ui::TComponent& owner, std::string_view name) {
  if (auto* component = dynamic_cast<T*>(owner.FindComponent(name))) return *component;
  throw std::logic_error(owner.Name() + " has no control " + std::string(name) + " of the expected kind");
}

}  // namespace launcher
