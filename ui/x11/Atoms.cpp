// Interning of the back-end's atoms.
#include "ui/x11/Atoms.h"

#include <array>
#include <utility>

namespace ui::x11 {

// Pairs each X name with the address of its field in a local Atoms, asks the server for all the
// names together, then writes the answers through those addresses before the struct is returned by
// value.
Atoms Atoms::Intern(Display* display) {
  Atoms atoms;
  // The size must match the rows: a larger one would leave null pairs at the end, and the last
  // loop would write through a null pointer. A new atom needs its field, its row and this count
  // raised.
  std::array<std::pair<const char*, Atom*>, 24> table{{
      {"WM_PROTOCOLS", &atoms.WM_PROTOCOLS},
      {"WM_DELETE_WINDOW", &atoms.WM_DELETE_WINDOW},
      {"UTF8_STRING", &atoms.UTF8_STRING},
      {"_NET_WM_NAME", &atoms.NET_WM_NAME},
      {"_NET_WM_ICON_NAME", &atoms.NET_WM_ICON_NAME},
      {"_NET_WM_ICON", &atoms.NET_WM_ICON},
      {"_NET_WM_PID", &atoms.NET_WM_PID},
      {"_NET_WM_PING", &atoms.NET_WM_PING},
      {"_NET_WM_WINDOW_TYPE", &atoms.NET_WM_WINDOW_TYPE},
      {"_NET_WM_WINDOW_TYPE_NORMAL", &atoms.NET_WM_WINDOW_TYPE_NORMAL},
      {"_NET_WM_WINDOW_TYPE_DIALOG", &atoms.NET_WM_WINDOW_TYPE_DIALOG},
      {"_NET_WM_WINDOW_TYPE_TOOLTIP", &atoms.NET_WM_WINDOW_TYPE_TOOLTIP},
      {"_NET_WM_STATE", &atoms.NET_WM_STATE},
      {"_NET_WM_STATE_MODAL", &atoms.NET_WM_STATE_MODAL},
      {"_NET_WM_STATE_SKIP_TASKBAR", &atoms.NET_WM_STATE_SKIP_TASKBAR},
      {"_NET_FRAME_EXTENTS", &atoms.NET_FRAME_EXTENTS},
      {"_NET_REQUEST_FRAME_EXTENTS", &atoms.NET_REQUEST_FRAME_EXTENTS},
      {"_NET_SUPPORTED", &atoms.NET_SUPPORTED},
      {"_NET_WORKAREA", &atoms.NET_WORKAREA},
      {"_NET_CLIENT_LIST", &atoms.NET_CLIENT_LIST},
      {"_MOTIF_WM_HINTS", &atoms.MOTIF_WM_HINTS},
      {"_NET_STARTUP_ID", &atoms.NET_STARTUP_ID},
      {"_NET_STARTUP_INFO_BEGIN", &atoms.NET_STARTUP_INFO_BEGIN},
      {"_NET_STARTUP_INFO", &atoms.NET_STARTUP_INFO},
  }};
  std::array<char*, table.size()> names{};
  std::array<Atom, table.size()> values{};
  // Xlib's parameter lacks the const; the string literals are only read.
  for (std::size_t i = 0; i < table.size(); ++i) names[i] = const_cast<char*>(table[i].first);
  // False creates names the server does not know yet, so a hint that no window manager has used
  // still gets an atom.
  XInternAtoms(display, names.data(), int(names.size()), False, values.data());
  // Answers come back in the order of the names, so index i serves both arrays: values[0] goes to
  // WM_PROTOCOLS.
  for (std::size_t i = 0; i < table.size(); ++i) *table[i].second = values[i];
  return atoms;
}

}  // namespace ui::x11
