// WindowClass: a launcher window class as data. Start-up registers each one
// with the window descriptions' class registry, bound to the services its
// windows act through.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "launcher/WindowServices.h"
#include "texts/LaunchRes.h"
#include "ui/FormClass.h"

namespace launcher {

struct WindowClass {
  std::string name;                   // "TENTForm"
  const WindowClass* base = nullptr;  // null: derives from TForm itself
  std::string description;            // "windows/ENTForm.window"
  // The edition text that creation puts after the product name in the
  // window's caption; none keeps the base class's caption.
  std::optional<texts::ResourceString> caption;
  ui::TForm* (*create)(ui::TComponent* owner, const WindowServices& services,
                       const WindowClass& self) = nullptr;
  // Declared by this class itself; one of the same name in a derived class replaces it.
  std::vector<ui::TPublishedHandler> handlers;
};

// The factory for WindowClass::create: a window that acts on the system is
// made with the services and its class; one that does not, with its owner only.
template <class Window>
ui::TForm* CreateWindowOf(ui::TComponent* owner, const WindowServices& services, const WindowClass& self) {
  if constexpr (std::is_constructible_v<Window, ui::TComponent*, const WindowServices&, const WindowClass&>) {
    return new Window(owner, services, self);
  } else {
    return new Window(owner);
  }
}

// The record of window class `Window` called `name`: its description is the
// resource "windows/<name without its T>.window", and CreateWindowOf makes it.
template <class Window>
WindowClass WindowClassOf(std::string name, const WindowClass* base, std::optional<texts::ResourceString> caption,
                          std::vector<ui::TPublishedHandler> handlers = {}) {
  std::string description = "windows/" + name.substr(1) + ".window";
  return {std::move(name), base, std::move(description), caption, CreateWindowOf<Window>, std::move(handlers)};
}

}  // namespace launcher
