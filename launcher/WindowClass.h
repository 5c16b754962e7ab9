// WindowClass: a launcher window class, one record: what the widget layer
// makes and describes its windows from (name, base, description, factory,
// published handlers), the edition whose window it is, and the text its
// caption adds after the product name. WindowClasses makes them all.
#pragma once

#include <optional>
#include <type_traits>

#include "launcher/Editions.h"
#include "launcher/WindowServices.h"
#include "texts/LaunchRes.h"
#include "ui/FormClass.h"

namespace launcher {

struct WindowClass : ui::TFormClass {
  // None: the window of no edition (the picture holder, or a base class no
  // edition shows).
  std::optional<TBuildEdition> edition;
  // None keeps the base class's caption.
  std::optional<texts::ResourceString> caption;

  // A launcher class derives from a launcher class, or from TForm itself.
  const WindowClass* Base() const { return static_cast<const WindowClass*>(base); }
};

// Makes a window of class `Window`: one that acts on the system is given the
// services and its class, one that does not only its owner.
template <class Window>
ui::TForm* CreateWindowOf(ui::TComponent* owner, const WindowServices& services, const WindowClass& self) {
  if constexpr (std::is_constructible_v<Window, ui::TComponent*, const WindowServices&, const WindowClass&>) {
    return new Window(owner, services, self);
  } else {
    return new Window(owner);
  }
}

}  // namespace launcher
