// The registry: classes kept in registration order.
#include "ui/descriptions/ClassRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "ui/Form.h"
#include "ui/base/TextCompare.h"

namespace ui::descriptions {
namespace {

// The number of bases above a class: 0 for a root, 1 for a class directly below it.
int Depth(const ControlClass& c) {
  int depth = 0;
  for (const ControlClass* b = c.base; b; b = b->base) ++depth;
  return depth;
}

// Compares records by address, not by name; a class counts as derived from itself, and a null
// `formClass` from nothing.
bool DerivesFrom(const TFormClass* formClass, const TFormClass& ancestor) {
  for (; formClass; formClass = formClass->base)
    if (formClass == &ancestor) return true;
  return false;
}

}  // namespace

// Shared by the const and the mutable lookup.
template <class Classes>
auto FindIn(Classes& classes, std::string_view name) -> decltype(&classes.front()) {
  for (auto& c : classes) {
    if (SameTextIgnoringCase(c.name, name)) return &c;
  }
  return nullptr;
}

ControlClass* ClassRegistry::Find(std::string_view name) {
  return FindIn(classes_, name);
}

void ClassRegistry::RegisterClass(std::string name, std::string_view baseName, std::type_index type,
                                  std::function<TComponent*(TComponent*)> create,
                                  std::function<bool(const TComponent&)> isInstance,
                                  std::initializer_list<PropertyList> properties) {
  const ControlClass* base = nullptr;
  if (!baseName.empty()) {
    // The base is resolved before any entry is touched, so a throw leaves the registry as it was.
    base = Find(baseName);
    if (!base) {
      throw std::logic_error("base class " + std::string(baseName) + " of " + name + " is not registered");
    }
  }
  // A class registered again is rewritten in place: its address stays the same, so classes that
  // already have it as their base see the new properties.
  ControlClass* entry = Find(name);
  if (!entry) entry = &classes_.emplace_back();
  entry->name = std::move(name);
  entry->base = base;
  entry->type = type;
  entry->create = std::move(create);
  entry->isInstance = std::move(isInstance);
  entry->properties.clear();
  for (const PropertyList& list : properties) {
    entry->properties.insert(entry->properties.end(), list.properties.begin(), list.properties.end());
  }
}

// All checks come before the first insertion, so a refused class appears in neither list.
void ClassRegistry::RegisterFormClass(const TFormClass& formClass) {
  if (Find(formClass.className)) {
    throw std::logic_error("the class " + formClass.className + " is registered twice");
  }
  // The name must lead to this very record; another record with the same class name does not count
  // as the base.
  if (formClass.base && FindFormClass(formClass.base->className) != formClass.base) {
    throw std::logic_error("no form class " + formClass.base->className + " is registered");
  }
  const ControlClass* base = Find(formClass.base ? formClass.base->className : "TForm");
  if (!base) throw std::logic_error("TForm must be registered before the form class " + formClass.className);
  forms_.push_back(&formClass);
  ControlClass& entry = classes_.emplace_back();
  entry.name = formClass.className;
  entry.base = base;
  // C++ type alone cannot tell form classes apart, as several may make plain TForm objects, so the
  // test follows the record the form was made from.
  entry.isInstance = [&formClass](const TComponent& component) {
    const auto* form = dynamic_cast<const TForm*>(&component);
    return form && DerivesFrom(form->FormClass(), formClass);
  };
  entry.form = &formClass;
}

const ControlClass* ClassRegistry::FindControlClass(std::string_view name) const {
  return FindIn(classes_, name);
}

const TFormClass* ClassRegistry::FindFormClass(std::string_view name) const {
  const ControlClass* entry = FindControlClass(name);
  return entry ? entry->form : nullptr;
}

const TFormClass& ClassRegistry::FormClass(std::string_view name) const {
  const TFormClass* formClass = FindFormClass(name);
  if (!formClass) throw std::logic_error("no form class " + std::string(name) + " is registered");
  return *formClass;
}

const ControlClass* ClassRegistry::ControlClassOf(const TComponent& component) const {
  // A window is of the form class it was made from, even when that class
  // makes plain TForm objects.
  if (const auto* form = dynamic_cast<const TForm*>(&component); form && form->FormClass()) {
    const ControlClass* own = FindControlClass(form->FormClass()->className);
    // Guards against an entry that has the same name but stands for another record.
    if (own && own->form == form->FormClass()) return own;
  }
  const std::type_index type = typeid(component);
  const ControlClass* best = nullptr;
  for (const ControlClass& c : classes_) {
    if (c.type == type) return &c;
    // Without an exact type match the deepest matching class wins: if classes at depth 1 and 2
    // both accept the component, the one at depth 2 is taken. On equal depth the one registered
    // first stays.
    if (c.isInstance(component) && (!best || Depth(c) > Depth(*best))) best = &c;
  }
  return best;
}

std::vector<const ControlClass*> ClassRegistry::ControlClasses() const {
  std::vector<const ControlClass*> list;
  for (const ControlClass& c : classes_) list.push_back(&c);
  return list;
}

std::vector<const TFormClass*> ClassRegistry::FormClasses() const {
  return forms_;
}

// Searching from the derived class upwards lets a redeclared property hide the one of the same
// name in a base.
const PublishedProperty* FindProperty(const ControlClass& controlClass, std::string_view name) {
  for (const ControlClass* c = &controlClass; c; c = c->base) {
    for (const PublishedProperty& property : c->properties) {
      if (SameTextIgnoringCase(property.name, name)) return &property;
    }
  }
  return nullptr;
}

std::vector<const PublishedProperty*> PublishedProperties(const ControlClass& controlClass) {
  std::vector<const ControlClass*> chain;
  // Inserting at the front turns the walk from derived to base into a list that starts at the
  // root.
  for (const ControlClass* c = &controlClass; c; c = c->base) chain.insert(chain.begin(), c);
  std::vector<const PublishedProperty*> list;
  for (const ControlClass* c : chain) {
    for (const PublishedProperty& property : c->properties) {
      // Lists a property only if lookup from `controlClass` ends at this same object. If a base
      // publishes `Caption` and a derived class redeclares it, the base's is skipped and the
      // derived one appears among the derived class's properties.
      if (FindProperty(controlClass, property.name) == &property) list.push_back(&property);
    }
  }
  return list;
}

}  // namespace ui::descriptions
