// Opening the display and the shared queries.
#include "ui/x11/Connection.h"

#include <X11/Xatom.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "ui/x11/FaultHandlers.h"

namespace ui::x11 {
namespace {

Display* OpenDisplay() {
  const char* name = std::getenv("DISPLAY");
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    throw std::runtime_error(std::string("cannot open the X display \"") + (name ? name : "") +
                             "\" (is DISPLAY set and the X server running?)");
  InstallFaultHandlers(DisplayString(display));
  return display;
}

std::string CapitalizedClass(std::string name) {
  if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

Connection::Connection(std::string resourceName)
    : display_(OpenDisplay()),
      atoms_(Atoms::Intern(display_.get())),
      cursors_(display_.get()),
      resourceName_(std::move(resourceName)),
      resourceClass_(CapitalizedClass(resourceName_)) {}

Window Connection::Root() const { return DefaultRootWindow(display_.get()); }

Visual* Connection::ScreenVisual() const {
  return DefaultVisualOfScreen(DefaultScreenOfDisplay(display_.get()));
}

TSize Connection::ScreenSize() const {
  Screen* screen = DefaultScreenOfDisplay(display_.get());
  return {WidthOfScreen(screen), HeightOfScreen(screen)};
}

bool Connection::WindowManagerSupports(Atom hint) const {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_.get(), Root(), atoms_.NET_SUPPORTED, 0, 4096, False, XA_ATOM, &type,
                         &format, &count, &after, &data) != Success)
    return false;
  bool found = false;
  if (data != nullptr && format == 32) {
    auto* atoms = reinterpret_cast<const long*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = Atom(atoms[i]) == hint;
  }
  if (data != nullptr) XFree(data);
  return found;
}

}  // namespace ui::x11
