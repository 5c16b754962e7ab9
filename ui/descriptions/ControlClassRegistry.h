// The classes that window descriptions can name: how to make one, its base
// class, and the properties it publishes.
//
//   RegisterControlClass<THotSpot>("THotSpot", "TGraphicControl", {
//       Integer<THotSpot>("TextMargin", &THotSpot::TextMargin, &THotSpot::SetTextMargin).Default(4),
//       Event<THotSpot>("OnTracking", &THotSpot::OnTracking),
//   });
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "ui/Component.h"
#include "ui/descriptions/PropertyKinds.h"
#include "ui/descriptions/PublishedProperty.h"

namespace ui::descriptions {

struct ControlClass {
  std::string name;
  const ControlClass* base = nullptr;
  std::type_index type = typeid(void);
  // Makes one owned by `owner`; null for a base class that is never made itself.
  std::function<TComponent*(TComponent* owner)> create;
  // Whether a component is of this class or a class derived from it.
  std::function<bool(const TComponent&)> isInstance;
  // Declared by this class itself, in the order descriptions list them.
  std::vector<PublishedProperty> properties;
};

// Registers a class, or replaces the properties of one registered before
// under the same name. `baseName` must be registered already (empty: none).
// Throws std::logic_error otherwise: that is a fault of the program.
void RegisterClass(std::string name, std::string_view baseName, std::type_index type,
                   std::function<TComponent*(TComponent*)> create,
                   std::function<bool(const TComponent&)> isInstance,
                   std::initializer_list<PropertyList> properties);

template <class C>
bool IsInstanceOf(const TComponent& component) {
  if constexpr (std::is_base_of_v<C, TComponent>) {
    return true;
  } else {
    return dynamic_cast<const C*>(&component) != nullptr;
  }
}

// A class that descriptions can create: `Name: TClass { ... }`.
template <class C>
void RegisterControlClass(std::string name, std::string_view baseName,
                          std::initializer_list<PropertyList> properties) {
  RegisterClass(
      std::move(name), baseName, typeid(C), [](TComponent* owner) -> TComponent* { return new C(owner); },
      IsInstanceOf<C>, properties);
}

// A base class whose properties its descendants inherit; never created itself.
template <class C>
void RegisterBaseClass(std::string name, std::string_view baseName,
                       std::initializer_list<PropertyList> properties) {
  RegisterClass(std::move(name), baseName, typeid(C), nullptr,
                IsInstanceOf<C>, properties);
}

// By name, letter case ignored; null when not registered.
const ControlClass* FindControlClass(std::string_view name);

// The most derived registered class that `component` is an instance of; null if none.
const ControlClass* ControlClassOf(const TComponent& component);

// The property `name` of `controlClass`, looked up in the class itself first,
// then in each base; letter case ignored. Null when none publishes it.
const PublishedProperty* FindProperty(const ControlClass& controlClass, std::string_view name);

// Every property of `controlClass`, its bases' first, in the order
// descriptions list them; a property redeclared by a derived class appears once.
std::vector<const PublishedProperty*> PublishedProperties(const ControlClass& controlClass);

// Every registered class, in the order of registration.
std::vector<const ControlClass*> RegisteredControlClasses();

// Makes a library's classes known to every program and test that links it:
//   const ControlClassRegistrar registerHotSpot(RegisterHotSpotClass);
// The function runs once, when RegisterWidgetClasses first runs after it is
// listed, so its classes may derive from the widget layer's.
struct ControlClassRegistrar {
  explicit ControlClassRegistrar(void (*registerClasses)());
};

// Runs every listed function that has not run yet.
void RunControlClassRegistrars();

}  // namespace ui::descriptions
