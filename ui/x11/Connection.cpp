// Opening the display and the shared queries.
#include "ui/x11/Connection.h"

#include <X11/Xatom.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "ui/display/DisplayUnavailable.h"
#include "ui/x11/FaultHandlers.h"

namespace ui::x11 {
namespace {

// A server that accepts the connection and never answers would keep
// XOpenDisplay waiting for ever; this is how long the user waits instead.
constexpr unsigned kConnectSeconds = 5;

// Written by the alarm handler, so composed before the alarm is armed.
char g_connectTimeoutLine[512] = "";

void ConnectTimedOut(int) {
  (void)!write(STDERR_FILENO, g_connectTimeoutLine, std::strlen(g_connectTimeoutLine));
  _exit(1);
}

// While it lives, a connection that takes longer than kConnectSeconds ends the
// program with one line on stderr and status 1. Xlib cannot be interrupted
// and left in a sound state, so the alarm ends the process rather than
// unwinding out of XOpenDisplay.
class ConnectDeadline {
 public:
  explicit ConnectDeadline(const char* displayName) {
    std::snprintf(g_connectTimeoutLine, sizeof g_connectTimeoutLine,
                  "%s: l'écran X \"%s\" ne répond pas depuis %u s ; abandon\n",
                  program_invocation_short_name, displayName, kConnectSeconds);
    struct sigaction action {};
    action.sa_handler = ConnectTimedOut;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, &previous_);
    alarm(kConnectSeconds);
  }
  ~ConnectDeadline() {
    alarm(0);
    sigaction(SIGALRM, &previous_, nullptr);
  }
  ConnectDeadline(const ConnectDeadline&) = delete;
  ConnectDeadline& operator=(const ConnectDeadline&) = delete;

 private:
  struct sigaction previous_ {};
};

Display* OpenDisplay() {
  const char* variable = std::getenv("DISPLAY");
  const std::string name = variable ? variable : "";
  Display* display = nullptr;
  {
    ConnectDeadline deadline(name.c_str());
    display = XOpenDisplay(nullptr);
  }
  if (display == nullptr) throw DisplayUnavailable(name);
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

void Connection::CloseDisplay::operator()(Display* display) const {
  // Closing waits for the server's answers: the last of them are still ours to judge.
  XCloseDisplay(display);
  ForgetWindowsOf(display);
}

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
