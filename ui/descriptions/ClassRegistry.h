// The one registry of the classes that a program's window descriptions may
// name: the widget layer's, the program's own controls, and its form classes.
// A program fills one at start-up, naming every class explicitly:
//
//   registry.RegisterControlClass<THotSpot>("THotSpot", "TGraphicControl", {
//       Integer<THotSpot>("TextMargin", &THotSpot::TextMargin, &THotSpot::SetTextMargin).Default(4),
//       Event<THotSpot>("OnTracking", &THotSpot::OnTracking),
//   });
//   registry.RegisterFormClass(mainFormClass);
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "ui/FormClass.h"
#include "ui/descriptions/ControlClass.h"
#include "ui/descriptions/DescriptionLibrary.h"
#include "ui/descriptions/PropertyKinds.h"

namespace ui::descriptions {

class ClassRegistry {
 public:
  ClassRegistry() = default;
  ClassRegistry(const ClassRegistry&) = delete;
  ClassRegistry& operator=(const ClassRegistry&) = delete;

  // Registers a class, or replaces the properties of one registered before
  // under the same name. `baseName` must be registered already (empty: none).
  // Throws std::logic_error otherwise: that is a fault of the program.
  void RegisterClass(std::string name, std::string_view baseName, std::type_index type,
                     std::function<TComponent*(TComponent*)> create,
                     std::function<bool(const TComponent&)> isInstance,
                     std::initializer_list<PropertyList> properties);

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
    RegisterClass(std::move(name), baseName, typeid(C), nullptr, IsInstanceOf<C>, properties);
  }

  // A form class: a control class that derives from its base form class
  // (none: from TForm itself, which must be registered) and publishes
  // handlers. The registry refers to the program's record, which must outlive
  // it, and makes no copy. An unregistered base, or a second class of the
  // same name, is a fault of the program (std::logic_error).
  void RegisterFormClass(const TFormClass& formClass);

  // By name, letter case ignored; null when not registered.
  const ControlClass* FindControlClass(std::string_view name) const;
  const TFormClass* FindFormClass(std::string_view name) const;
  // The form class called `name`; std::logic_error when there is none.
  const TFormClass& FormClass(std::string_view name) const;

  // The most derived registered class that `component` is an instance of; null if none.
  const ControlClass* ControlClassOf(const TComponent& component) const;

  // Every registered class, in the order of registration.
  std::vector<const ControlClass*> ControlClasses() const;
  std::vector<const TFormClass*> FormClasses() const;

  // Where the descriptions of the registered classes, and the pictures and
  // icons they name, are read from: the program hands in its resources.
  void SetResources(ResourceLookup resources) { resources_ = std::move(resources); }
  const ResourceLookup& Resources() const { return resources_; }

 private:
  ControlClass* Find(std::string_view name);

  // A deque keeps every class at its address, so base pointers stay valid.
  std::deque<ControlClass> classes_;
  std::vector<const TFormClass*> forms_;
  ResourceLookup resources_;
};

// The property `name` of `controlClass`, looked up in the class itself first,
// then in each base; letter case ignored. Null when none publishes it.
const PublishedProperty* FindProperty(const ControlClass& controlClass, std::string_view name);

// Every property of `controlClass`, its bases' first, in the order
// descriptions list them; a property redeclared by a derived class appears once.
std::vector<const PublishedProperty*> PublishedProperties(const ControlClass& controlClass);

}  // namespace ui::descriptions
