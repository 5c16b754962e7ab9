// The registry of control classes: a list kept in registration order.
#include "ui/descriptions/ControlClassRegistry.h"

#include <deque>
#include <stdexcept>

#include "ui/TextCompare.h"

namespace ui::descriptions {
namespace {

// A deque keeps every class at its address, so base pointers stay valid.
std::deque<ControlClass>& Classes() {
  static std::deque<ControlClass> classes;
  return classes;
}

ControlClass* Find(std::string_view name) {
  for (ControlClass& c : Classes()) {
    if (SameTextIgnoringCase(c.name, name)) return &c;
  }
  return nullptr;
}

// Counts the steps up to the root: 0 for a class without a base, 2 for one whose base has a base.
// ControlClassOf uses it to tell which of two matching classes is more derived.
int Depth(const ControlClass& c) {
  int depth = 0;
  for (const ControlClass* b = c.base; b; b = b->base) ++depth;
  return depth;
}

struct Registrar {
  void (*registerClasses)();
  bool done;
};

// Function-local, so registrars in other files may be constructed first.
std::vector<Registrar>& Registrars() {
  static std::vector<Registrar> registrars;
  return registrars;
}

}  // namespace

ControlClassRegistrar::ControlClassRegistrar(void (*registerClasses)()) {
  Registrars().push_back({registerClasses, false});
}

void RunControlClassRegistrars() {
  for (Registrar& registrar : Registrars()) {
    if (registrar.done) continue;
    // Marked before the call, so a run started from inside the registered function does not enter
    // it again.
    registrar.done = true;
    registrar.registerClasses();
  }
}

void RegisterClass(std::string name, std::string_view baseName, std::type_index type,
                   std::function<TComponent*(TComponent*)> create,
                   std::function<bool(const TComponent&)> isInstance,
                   std::initializer_list<PropertyList> properties) {
  const ControlClass* base = nullptr;
  if (!baseName.empty()) {
    // The base is looked up before any entry is touched, so a missing base throws with the list
    // unchanged.
    base = Find(baseName);
    if (!base) {
      throw std::logic_error("base class " + std::string(baseName) + " of " + name + " is not registered");
    }
  }
  // A name registered before is overwritten in place. Its address and its position in the list
  // stay the same, so classes already pointing to it as their base see the new properties.
  ControlClass* entry = Find(name);
  if (!entry) entry = &Classes().emplace_back();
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

const ControlClass* FindControlClass(std::string_view name) { return Find(name); }

const ControlClass* ControlClassOf(const TComponent& component) {
  const std::type_index type = typeid(component);
  const ControlClass* best = nullptr;
  for (const ControlClass& c : Classes()) {
    // An exact type match ends the search. Otherwise the deepest class that accepts the component
    // wins, and on equal depth the one registered first, so an instance of an unregistered class
    // is treated as its nearest registered ancestor.
    if (c.type == type) return &c;
    if (c.isInstance(component) && (!best || Depth(c) > Depth(*best))) best = &c;
  }
  return best;
}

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
      // FindProperty returns the most derived declaration, so comparing addresses drops a base's
      // version of a redeclared property. The property is then listed at the derived class's
      // position, not the base's.
      if (FindProperty(controlClass, property.name) == &property) list.push_back(&property);
    }
  }
  return list;
}

std::vector<const ControlClass*> RegisteredControlClasses() {
  std::vector<const ControlClass*> list;
  for (const ControlClass& c : Classes()) list.push_back(&c);
  return list;
}

}  // namespace ui::descriptions
