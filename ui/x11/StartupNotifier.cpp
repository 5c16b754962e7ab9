// The protocol's messages travel as client messages of 20 bytes to the root
// window: the first of type _NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO,
// the text ending with its terminating zero.
#include "ui/x11/StartupNotifier.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace ui::x11 {
namespace {

constexpr std::size_t kChunk = 20;

std::string Quoted(const std::string& value) {
  const bool plain = !value.empty() && value.find_first_of(" \"\\") == std::string::npos;
  if (plain) return value;
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string HostName() {
  std::array<char, 256> host{};
  if (gethostname(host.data(), host.size() - 1) != 0) return "localhost";
  return host.data();
}

// Ids must be unique on the desktop and carry the time of the user's action.
std::string NewId(const std::string& launchee, unsigned sequence, Time userTime) {
  std::string id = std::string(program_invocation_short_name) + "-" + std::to_string(getpid()) + "-" +
                   HostName() + "-" + launchee + "-" + std::to_string(sequence) + "_TIME" +
                   std::to_string(userTime);
  std::ranges::replace_if(id, [](char c) { return c == ' ' || c == '"' || c == '\\' || c == '/'; }, '_');
  return id;
}

}  // namespace

StartupNotifier::StartupNotifier(Connection& connection) : connection_(connection) {
  if (const char* id = std::getenv("DESKTOP_STARTUP_ID")) ownId_ = id;
  unsetenv("DESKTOP_STARTUP_ID");
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  sender_ = XCreateWindow(connection_.Native(), connection_.Root(), -100, -100, 1, 1, 0, 0, InputOnly,
                          CopyFromParent, CWOverrideRedirect, &attributes);
}

StartupNotifier::~StartupNotifier() { XDestroyWindow(connection_.Native(), sender_); }

void StartupNotifier::CompleteOwnStart() {
  if (ownId_.empty()) return;
  Send(Message("remove", {{"ID", ownId_}}));
  ownId_.clear();
}

std::string StartupNotifier::Begin(const std::string& programPath, Time userTime) {
  const std::string name = BaseName(programPath);
  const std::string id = NewId(name, ++sequence_, userTime);
  Send(Message("new", {{"ID", id},
                       {"NAME", name},
                       {"BIN", name},
                       {"SCREEN", std::to_string(DefaultScreen(connection_.Native()))},
                       {"DESCRIPTION", "Démarrage de " + name}}));
  return id;
}

void StartupNotifier::Cancel(const std::string& id) { Send(Message("remove", {{"ID", id}})); }

std::string StartupNotifier::Message(const std::string& kind,
                                     std::initializer_list<std::pair<const char*, std::string>> fields) {
  std::string message = kind + ":";
  for (const auto& [key, value] : fields) message += std::string(" ") + key + "=" + Quoted(value);
  return message;
}

void StartupNotifier::Send(const std::string& message) {
  Display* display = connection_.Native();
  const Atoms& atoms = connection_.atoms();
  const std::size_t length = message.size() + 1;  // with its terminating zero
  for (std::size_t at = 0; at < length; at += kChunk) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = sender_;
    event.xclient.message_type = at == 0 ? atoms.NET_STARTUP_INFO_BEGIN : atoms.NET_STARTUP_INFO;
    event.xclient.format = 8;
    std::memcpy(event.xclient.data.b, message.c_str() + at, std::min(kChunk, length - at));
    XSendEvent(display, connection_.Root(), False, PropertyChangeMask, &event);
  }
  XFlush(display);
}

}  // namespace ui::x11
