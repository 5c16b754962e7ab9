// WindowClasses: the launcher's window classes, made at start-up from one
// table and bound to the services their windows act through; and the one
// place that registers every class the window descriptions may use.
#pragma once

#include <deque>
#include <string_view>

#include "launcher/Editions.h"
#include "launcher/WindowClass.h"
#include "launcher/WindowServices.h"
#include "ui/descriptions/ClassRegistry.h"

namespace launcher {

class WindowClasses {
 public:
  // `services`' os and texts must outlive the windows made.
  explicit WindowClasses(const WindowServices& services);
  // Each factory points at its own record.
  WindowClasses(const WindowClasses&) = delete;
  WindowClasses& operator=(const WindowClasses&) = delete;

  // Base classes first.
  const std::deque<WindowClass>& All() const { return classes_; }
  // The window `edition` shows.
  const WindowClass& OfEdition(TBuildEdition edition) const;
  // std::logic_error when no class has that name: a fault of the program.
  const WindowClass& Named(std::string_view className) const;

 private:
  template <class Window>
  void Add(const WindowServices& services, const char* className, const char* baseName,
           std::optional<TBuildEdition> edition, std::optional<texts::ResourceString> caption,
           std::vector<ui::TPublishedHandler> handlers = {});

  std::deque<WindowClass> classes_;  // a deque: records stay where their factories point
};

// Registers in `registry` the widget layer's classes, the hot spot and every
// class of `windows`, which must outlive it, with the resources they are read
// from.
void RegisterLauncherClasses(ui::descriptions::ClassRegistry& registry, const WindowClasses& windows);

}  // namespace launcher
