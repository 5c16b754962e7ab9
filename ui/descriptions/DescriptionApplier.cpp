// Applying a parsed window description to a form.
#include "ui/descriptions/DescriptionApplier.h"

#include <exception>

#include "ui/Control.h"
#include "ui/FormClass.h"
#include "ui/base/TextCompare.h"
#include "ui/descriptions/DescriptionError.h"

namespace ui::descriptions {

// Walks the items of a parsed description and carries each one out on the form: assignments go
// through the published property's apply function, and controls are created or found by name and
// then get their own items the same way. While a property is applied it can call back through the
// ApplyContext overrides for handlers, components, texts and resources. References to components
// that do not exist yet wait in pending_ until all items are done. The constructor arguments are
// kept by reference, except the naming mode, so they must outlive the applier.
DescriptionApplier::DescriptionApplier(const ClassRegistry& classes, const CatalogueTexts& texts,
                                       const DescriptionLibrary& library, TForm& form,
                                       const WindowDescription& description, WindowNaming naming)
    : classes_(classes),
      texts_(texts),
      library_(library),
      form_(form),
      description_(description),
      naming_(naming) {}

void DescriptionApplier::Apply() {
  // Naming comes before the items, so a rejected name stops the work before any property or
  // control is touched.
  if (naming_ == WindowNaming::TakeDescribedName) {
    try {
      form_.SetName(description_.name);
    } catch (const std::exception& e) {
      Fail(description_.line, "the window cannot be called '" + description_.name + "': " + e.what());
    }
  }
  ApplyItems(form_, FormControlClass(), description_.items);
  // Must come last: only now does every control of the description exist, so a property may name a
  // control written further down.
  ResolvePendingReferences();
}

void DescriptionApplier::ApplyItems(TComponent& target, const ControlClass& targetClass,
                                    const std::vector<Item>& items) {
  for (const Item& item : items) {
    if (const auto* assignment = std::get_if<PropertyAssignment>(&item)) {
      ApplyProperty(target, targetClass, *assignment);
    } else {
      ApplyControl(target, std::get<ControlDescription>(item));
    }
  }
}

void DescriptionApplier::ApplyProperty(TComponent& target, const ControlClass& targetClass,
                                       const PropertyAssignment& assignment) {
  const PublishedProperty* property = FindProperty(targetClass, assignment.name);
  if (!property) Fail(assignment.line, targetClass.name + " has no property '" + assignment.name + "'");
  // WithComponent reads current_ during the apply call below, to record the line and property name
  // of a reference it has to postpone.
  current_ = &assignment;
  try {
    property->apply(target, assignment.value, *this);
  } catch (const DescriptionError&) {
    throw;
  } catch (const std::exception& e) {
    const std::string owner = &target == &form_ ? "the window" : "'" + target.Name() + "'";
    Fail(assignment.line, "'" + assignment.name + "' of " + owner + ": " + e.what());
  }
  current_ = nullptr;
}

void DescriptionApplier::ApplyControl(TComponent& container, const ControlDescription& control) {
  // ApplyItems also runs for the items of a control, so a control written inside another arrives
  // here with that control as its container and is rejected.
  if (&container != &form_) {
    Fail(control.line, "'" + control.name + "' is inside '" + container.Name() +
                           "', but only the window holds controls");
  }
  TComponent& component = control.IsInherited() ? InheritedControl(control) : CreateControl(control);
  // The class is taken from the component rather than from the description, because an inherited
  // control is written without a class name.
  const ControlClass* componentClass = classes_.ControlClassOf(component);
  if (!componentClass) {
    Fail(control.line, "'" + control.name + "' is of a class that publishes no properties");
  }
  ApplyItems(component, *componentClass, control.items);
}

// A new control is named and, when it is a control, placed on the window
// before any of its properties: setters then see a parent (fonts, measuring).
// Placing it appends it in front of every control placed so far.
TComponent& DescriptionApplier::CreateControl(const ControlDescription& control) {
  const ControlClass* controlClass = classes_.FindControlClass(control.className);
  if (!controlClass) Fail(control.line, "unknown control class '" + control.className + "'");
  // Classes registered through RegisterBaseClass have an empty create function, so they can be
  // looked up by name but not instantiated.
  if (!controlClass->create) {
    Fail(control.line,
         controlClass->name + " is a base class; a control needs a class that derives from it");
  }
  // Checked before anything is created, so a duplicate name leaves the form as it was.
  if (TComponent* existing = form_.FindComponent(control.name)) {
    Fail(control.line, "the window already has a component called '" + existing->Name() +
                           "'; to change an inherited control, give its name without a class");
  }
  TComponent* component = controlClass->create(&form_);
  try {
    component->SetName(control.name);
  } catch (const std::exception& e) {
    // The component could not be given its name, so it is destroyed here before Fail throws,
    // instead of staying behind on the form.
    delete component;
    Fail(control.line, "a control cannot be called '" + control.name + "': " + e.what());
  }
  // A component that is not a TControl has no parent to set; being owned by the form is enough for
  // it.
  if (auto* placed = dynamic_cast<TControl*>(component)) placed->SetParent(&form_);
  return *component;
}

TComponent& DescriptionApplier::InheritedControl(const ControlDescription& control) {
  TComponent* component = form_.FindComponent(control.name);
  if (!component) {
    Fail(control.line, "no inherited control called '" + control.name +
                           "'; to add one, give its class: '" + control.name + ": TClass'");
  }
  return *component;
}

// Runs the postponed assignments in the order they were queued. Errors use the line and property
// name saved with each reference, because by now no assignment is current.
void DescriptionApplier::ResolvePendingReferences() {
  for (const PendingReference& reference : pending_) {
    TComponent* component = form_.FindComponent(reference.name);
    if (!component) {
      Fail(reference.line, "'" + reference.property + "' names '" + reference.name +
                               "', but the window has no component of that name");
    }
    try {
      reference.assign(*component);
    } catch (const std::exception& e) {
      Fail(reference.line, "'" + reference.property + "': " + e.what());
    }
  }
  pending_.clear();
}

// A form whose own class is not registered still gets its nearest registered ancestor from
// ControlClassOf. Only when no registered class matches at all does this fail, with the line of
// the window itself.
const ControlClass& DescriptionApplier::FormControlClass() const {
  const ControlClass* formClass = classes_.ControlClassOf(form_);
  if (!formClass) Fail(description_.line, "no window class is registered: the widget classes are missing");
  return *formClass;
}

// Looks the handler up on the form, even when the event belongs to a control. The error thrown
// here has no line; ApplyProperty adds it along with the property name.
TNotifyEvent DescriptionApplier::Handler(std::string_view name) {
  TNotifyEvent handler = FindHandler(form_, name);
  if (!handler) {
    const std::string className = form_.FormClass() ? form_.FormClass()->className : "the window";
    throw ValueError("no handler called '" + std::string(name) + "' in " + className +
                     " or its base classes");
  }
  return handler;
}

void DescriptionApplier::WithComponent(std::string_view name, std::function<void(TComponent&)> assign) {
  if (TComponent* component = form_.FindComponent(name)) {
    assign(*component);
    return;
  }
  pending_.push_back({std::string(name), std::move(assign), current_ ? current_->line : description_.line,
                      current_ ? current_->name : std::string()});
}

std::string DescriptionApplier::Text(std::string_view name) {
  // The catalogue may be an empty function; that matters only once a property actually names a
  // text.
  if (!texts_) throw ValueError("'" + std::string(name) + "' names a text, but no catalogue of texts was given");
  return texts_(name);
}

void DescriptionApplier::Fail(int line, const std::string& message) const {
  throw DescriptionError(description_.source, line, message);
}

std::optional<std::span<const std::uint8_t>> DescriptionApplier::Resource(std::string_view name) {
  return library_.Resource(name);
}

}  // namespace ui::descriptions
