// Applies one window description onto a form: its properties through their
// ordinary setters, its controls created in the order written, each given its
// parent before any of its properties, and its events bound by handler name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Form.h"
#include "ui/descriptions/ClassRegistry.h"
#include "ui/descriptions/Description.h"
#include "ui/descriptions/DescriptionLibrary.h"
#include "ui/descriptions/PublishedProperty.h"

namespace ui::descriptions {

// Whether the window takes the name its description gives. Only the
// description of the form's own class names it: a base class's name would
// clash with a window of that base class already open.
enum class WindowNaming { TakeDescribedName, KeepName };

class DescriptionApplier final : private ApplyContext {
 public:
  // Classes are looked up in `classes`, named texts in `texts`, pictures and
  // icons in `library`.
  DescriptionApplier(const ClassRegistry& classes, const CatalogueTexts& texts,
                     const DescriptionLibrary& library, TForm& form,
                     const WindowDescription& description, WindowNaming naming);

  // Throws DescriptionError naming the description and the line of the first
  // item that does not resolve. Whatever was applied before it stays applied.
  void Apply();

 private:
  struct PendingReference {
    std::string name;
    std::function<void(TComponent&)> assign;
    int line;
    std::string property;
  };

  void ApplyItems(TComponent& target, const ControlClass& targetClass, const std::vector<Item>& items);
  void ApplyProperty(TComponent& target, const ControlClass& targetClass,
                     const PropertyAssignment& assignment);
  void ApplyControl(TComponent& container, const ControlDescription& control);
  TComponent& CreateControl(const ControlDescription& control);
  TComponent& InheritedControl(const ControlDescription& control);
  void ResolvePendingReferences();
  const ControlClass& FormControlClass() const;
  [[noreturn]] void Fail(int line, const std::string& message) const;

  TNotifyEvent Handler(std::string_view name) override;
  void WithComponent(std::string_view name, std::function<void(TComponent&)> assign) override;
  std::string Text(std::string_view name) override;
  std::optional<std::span<const std::uint8_t>> Resource(std::string_view name) override;

  const ClassRegistry& classes_;
  const CatalogueTexts& texts_;
  const DescriptionLibrary& library_;
  TForm& form_;
  const WindowDescription& description_;
  WindowNaming naming_;
  const PropertyAssignment* current_ = nullptr;  // the assignment being applied
  std::vector<PendingReference> pending_;
};

}  // namespace ui::descriptions
