// One connection to the X server and what every window of the back-end shares
// through it: atoms, pointer shapes, the screen and the program's identity.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/base/Types.h"
#include "ui/x11/Atoms.h"
#include "ui/x11/Cursors.h"

namespace ui::x11 {

class Connection {
 public:
  // Opens $DISPLAY and installs the fault handlers. Throws std::runtime_error
  // naming the display when there is none to open. `resourceName` is the
  // program's name for WM_CLASS.
  explicit Connection(std::string resourceName);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Display* Native() const { return display_.get(); }
  const Atoms& atoms() const { return atoms_; }
  Window Root() const;
  Visual* ScreenVisual() const;
  TSize ScreenSize() const;
  Cursor CursorFor(TCursor shape) { return cursors_.For(shape); }

  // WM_CLASS: the instance name as given, the class with a leading capital.
  const std::string& ResourceName() const { return resourceName_; }
  const std::string& ResourceClass() const { return resourceClass_; }

  // The program's icon as _NET_WM_ICON cardinals, drawn for desktops at build
  // time; windows that show the program's icon take it from here when set.
  const std::vector<long>& ProgramIcon() const { return programIcon_; }
  void SetProgramIcon(std::vector<long> cardinals) { programIcon_ = std::move(cardinals); }

  // Whether the running window manager lists `hint` in _NET_SUPPORTED.
  bool WindowManagerSupports(Atom hint) const;

 private:
  struct CloseDisplay {
    void operator()(Display* display) const;
  };
  // First member, so it closes last: the cursors are freed through it.
  std::unique_ptr<Display, CloseDisplay> display_;
  Atoms atoms_;
  Cursors cursors_;
  std::string resourceName_;
  std::string resourceClass_;
  std::vector<long> programIcon_;
};

}  // namespace ui::x11
