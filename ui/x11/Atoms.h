// The X atoms the back-end speaks: ICCCM protocols, the EWMH/Motif window hints
// and start-up notification.
#pragma once

#include <X11/Xlib.h>

namespace ui::x11 {

struct Atoms {
  // Interns every atom in one round trip.
  static Atoms Intern(Display* display);

  Atom WM_PROTOCOLS = 0;
  Atom WM_DELETE_WINDOW = 0;
  Atom UTF8_STRING = 0;
  Atom NET_WM_NAME = 0;
  Atom NET_WM_ICON_NAME = 0;
  Atom NET_WM_ICON = 0;
  Atom NET_WM_PID = 0;
  Atom NET_WM_PING = 0;
  Atom NET_WM_WINDOW_TYPE = 0;
  Atom NET_WM_WINDOW_TYPE_NORMAL = 0;
  Atom NET_WM_WINDOW_TYPE_DIALOG = 0;
  Atom NET_WM_WINDOW_TYPE_TOOLTIP = 0;
  Atom NET_WM_STATE = 0;
  Atom NET_WM_STATE_MODAL = 0;
  Atom NET_WM_STATE_SKIP_TASKBAR = 0;
  Atom NET_FRAME_EXTENTS = 0;
  Atom NET_REQUEST_FRAME_EXTENTS = 0;
  Atom NET_SUPPORTED = 0;
  Atom NET_WORKAREA = 0;
  Atom NET_CLIENT_LIST = 0;
  Atom MOTIF_WM_HINTS = 0;
  Atom NET_STARTUP_ID = 0;
  Atom NET_STARTUP_INFO_BEGIN = 0;
  Atom NET_STARTUP_INFO = 0;
};

}  // namespace ui::x11
