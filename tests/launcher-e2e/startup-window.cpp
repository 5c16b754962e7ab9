// An installer that comes up as most do: one window carrying the start-up id
// it was given (_NET_STARTUP_ID), and no word of its own that its start is
// over. It stays until it is killed or its display goes (Xlib then ends it).
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 100, 0, 0,
                                            WhitePixel(display, DefaultScreen(display)));
  if (const char* id = std::getenv("DESKTOP_STARTUP_ID")) {
    XChangeProperty(display, window, XInternAtom(display, "_NET_STARTUP_ID", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(id), int(std::strlen(id)));
  }
  XStoreName(display, window, "installer");
  XMapWindow(display, window);
  XFlush(display);
  for (XEvent event;;) XNextEvent(display, &event);
}
