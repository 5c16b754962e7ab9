// Xlib's default handlers end the program on any error; ours report and, for
// a protocol error, carry on.
#include "ui/x11/FaultHandlers.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

namespace ui::x11 {
namespace {

// Kept in a fixed buffer: the lost-connection handler must not allocate.
char g_displayName[256] = "";

// Window identifiers are the server's, handed out by each connection.
std::set<std::pair<Display*, XID>>& Destroyable() {
  static std::set<std::pair<Display*, XID>> windows;
  return windows;
}

bool IsLossOfOurWindow(Display* display, const XErrorEvent& error) {
  return (error.error_code == BadWindow || error.error_code == BadDrawable) &&
         Destroyable().contains({display, error.resourceid});
}

int ReportProtocolError(Display* display, XErrorEvent* error) {
  if (IsLossOfOurWindow(display, *error)) return 0;
  char text[256] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr,
               "%s: erreur du protocole X : %s (requête %d.%d, ressource 0x%lx) ; le programme continue\n",
               program_invocation_short_name, text, error->request_code, error->minor_code,
               error->resourceid);
  return 0;
}

[[noreturn]] int ReportLostConnection(Display*) {
  // _exit: no atexit handlers or destructors touch the dead connection, and
  // programs we started are left alone.
  std::fprintf(stderr, "%s: connexion au serveur X %s perdue ; fin du programme\n",
               program_invocation_short_name, g_displayName);
  std::fflush(stderr);
  _exit(1);
}

}  // namespace

void ToleratesLossOf(Display* display, unsigned long window) { Destroyable().insert({display, window}); }

void ForgetWindowsOf(Display* display) {
  std::erase_if(Destroyable(), [display](const auto& window) { return window.first == display; });
}

void InstallFaultHandlers(const std::string& displayName) {
  std::snprintf(g_displayName, sizeof g_displayName, "%s", displayName.c_str());
  XSetErrorHandler(ReportProtocolError);
  XSetIOErrorHandler(ReportLostConnection);
}

}  // namespace ui::x11
