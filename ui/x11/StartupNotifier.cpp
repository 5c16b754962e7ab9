// The protocol's messages travel as client messages of 20 bytes to the root
// window: the first of type _NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO,
// the text ending with its terminating zero. A feedback ends when the window
// manager lists a window carrying its id among its clients (it takes a window
// in as the window maps), or after a bounded time.
#include "ui/x11/StartupNotifier.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace ui::x11 {
namespace {

constexpr std::size_t kChunk = 20;

// While it lives, X errors are dropped instead of reported: other programs'
// windows may vanish between our learning of them and our reading them.
class IgnoredErrors {
 public:
  // The first XSync lets errors of earlier requests reach the handler that was in place. The
  // handler is one for the whole process, so guards must end in the reverse order of their making.
  explicit IgnoredErrors(Display* display) : display_(display) {
    XSync(display_, False);
    previous_ = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~IgnoredErrors() {
    // Errors arrive asynchronously; this waits for those of the requests made under the guard,
    // before the old handler could see them.
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  IgnoredErrors(const IgnoredErrors&) = delete;
  IgnoredErrors& operator=(const IgnoredErrors&) = delete;

 private:
  Display* display_;
  XErrorHandler previous_ = nullptr;
};

// A value with a space, quote or backslash, or an empty one, goes between quotes, with inner
// quotes and backslashes escaped: My "App" becomes "My \"App\"". Otherwise its end could not be
// told from the next field.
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
  // One byte is held back and stays zero, because a truncated name may come without a terminator.
  if (gethostname(host.data(), host.size() - 1) != 0) return "localhost";
  return host.data();
}

// Ids must be unique on the desktop and carry the time of the user's action.
std::string NewId(const std::string& launchee, unsigned sequence, Time userTime) {
  // Process, host and sequence number make the id unique; an example is
  // prog-1234-host-xterm-2_TIME5000.
  std::string id = std::string(program_invocation_short_name) + "-" + std::to_string(getpid()) + "-" +
                   HostName() + "-" + launchee + "-" + std::to_string(sequence) + "_TIME" +
                   std::to_string(userTime);
  // With these characters replaced, Quoted() passes an id through unchanged.
  std::ranges::replace_if(id, [](char c) { return c == ' ' || c == '"' || c == '\\' || c == '/'; }, '_');
  return id;
}

}  // namespace

StartupNotifier::StartupNotifier(Connection& connection) : connection_(connection) {
  if (const char* id = std::getenv("DESKTOP_STARTUP_ID")) ownId_ = id;
  // Removed once copied, so that programs started from here don't inherit an id that belongs to
  // our own start.
  unsetenv("DESKTOP_STARTUP_ID");
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  // Tiny, off the screen and not mapped: it serves only to identify the sender in the messages of
  // Send().
  sender_ = XCreateWindow(connection_.Native(), connection_.Root(), -100, -100, 1, 1, 0, 0, InputOnly,
                          CopyFromParent, CWOverrideRedirect, &attributes);
}

StartupNotifier::~StartupNotifier() { XDestroyWindow(connection_.Native(), sender_); }

void StartupNotifier::CompleteOwnStart() {
  if (ownId_.empty()) return;
  Send(Message("remove", {{"ID", ownId_}}));
  // Emptied so that a second call sends nothing.
  ownId_.clear();
}

std::string StartupNotifier::Begin(const Launchee& launchee, Time userTime) {
  const std::string program = BaseName(launchee.program);
  const std::string name = launchee.name.empty() ? program : launchee.name;
  const std::string id = NewId(program, ++sequence_, userTime);
  const std::string screen = std::to_string(DefaultScreen(connection_.Native()));
  const std::string description = "Démarrage de " + name;
  if (launchee.icon.empty()) {
    Send(Message(
        "new",
        {{"ID", id}, {"NAME", name}, {"BIN", program}, {"SCREEN", screen}, {"DESCRIPTION", description}}));
  } else {
    Send(Message("new", {{"ID", id},
                         {"NAME", name},
                         {"BIN", program},
                         {"ICON", launchee.icon},
                         {"SCREEN", screen},
                         {"DESCRIPTION", description}}));
  }
  // New entries go to the back, so the front is the oldest feedback, and it makes room for this
  // one.
  if (going_.size() == kMostAtOnce) End(going_.front().id);
  // The list is taken only when no other feedback is going. Retaking it during one would mark as
  // known a window that appeared since the last look, and that window's feedback would then wait
  // for its expiry.
  if (going_.empty()) {
    // The windows there before the start are not the started program's.
    knownClients_ = NewestClients();
    nextLook_ = Clock::now() + kLookEvery;
  }
  going_.push_back({id, Clock::now() + kLongestFeedback});
  return id;
}

void StartupNotifier::Cancel(const std::string& id) {
  End(id);
}

void StartupNotifier::Update(TimePoint now) {
  if (going_.empty()) return;
  if (now >= nextLook_) {
    EndForNewClients();
    nextLook_ = now + kLookEvery;
  }
  // End() erases from going_, so the ids are collected first and the loop never runs over a
  // changing vector.
  std::vector<std::string> overdue;
  for (const Going& going : going_) {
    if (going.expiry <= now) overdue.push_back(going.id);
  }
  for (const std::string& id : overdue) End(id);
}

std::optional<TimePoint> StartupNotifier::NextUpdate() const {
  if (going_.empty()) return std::nullopt;
  // Whichever comes first, the next look at the clients or the earliest expiry. The minimum needs
  // a non-empty range, which the line above ensures.
  return std::min(nextLook_, std::ranges::min(going_, {}, &Going::expiry).expiry);
}

// Compares the client list with the one from the last look and reads the startup id of newcomers
// only. A window without an id yields an empty string, which matches no feedback.
void StartupNotifier::EndForNewClients() {
  const std::vector<Window> clients = NewestClients();
  {
    // Covers the reading of other programs' windows, any of which may be gone by now.
    const IgnoredErrors ignored(connection_.Native());
    for (Window client : clients) {
      if (std::ranges::find(knownClients_, client) != knownClients_.end()) continue;
      const std::string id = StartupIdOf(client);
      if (std::ranges::any_of(going_, [&](const Going& going) { return going.id == id; })) End(id);
    }
  }
  // Replaced rather than extended, so closed windows drop out. When End() has just ended the last
  // feedback this fills the list again, which does no harm: Begin() takes a fresh one.
  knownClients_ = clients;
}

void StartupNotifier::End(const std::string& id) {
  Send(Message("remove", {{"ID", id}}));
  std::erase_if(going_, [&](const Going& going) { return going.id == id; });
  if (going_.empty()) knownClients_.clear();
}

// The window manager keeps this list in the order windows were first mapped, so its end holds the
// newest. Reading just that end bounds the cost on a crowded desktop.
std::vector<Window> StartupNotifier::NewestClients() {
  Display* display = connection_.Native();
  const Atom list = connection_.atoms().NET_CLIENT_LIST;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // First its length alone, then its end.
  if (XGetWindowProperty(display, connection_.Root(), list, 0, 0, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) != Success)
    return {};
  if (data != nullptr) XFree(data);
  data = nullptr;
  // Having asked for no data, we get the full size in bytes, at 4 bytes a window on the wire. With
  // a limit of 100, 1200 bytes mean 300 windows and reading starts at 200. Offsets count in units
  // of 4 bytes too, so the index serves as the offset.
  const unsigned long length = after / 4;
  const unsigned long first = length > kNewestClients ? length - kNewestClients : 0;
  std::vector<Window> clients;
  if (XGetWindowProperty(display, connection_.Root(), list, long(first), long(kNewestClients), False,
                         XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32) {
    // In memory each 32-bit item takes an unsigned long, whatever its size on the wire.
    const auto* windows = reinterpret_cast<const unsigned long*>(data);
    clients.assign(windows, windows + std::min<unsigned long>(count, kNewestClients));
  }
  if (data != nullptr) XFree(data);
  return clients;
}

std::string StartupNotifier::StartupIdOf(Window window) {
  Display* display = connection_.Native();
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string id;
  // The length is in units of 4 bytes, so up to 4096 bytes are read. Any type is accepted, and the
  // format check keeps out data that is not text.
  if (XGetWindowProperty(display, window, connection_.atoms().NET_STARTUP_ID, 0, 1024, False, AnyPropertyType,
                         &type, &format, &count, &after, &data) == Success &&
      data != nullptr && format == 8) {
    id.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  return id;
}

std::string StartupNotifier::Message(const std::string& kind,
                                     std::initializer_list<std::pair<const char*, std::string>> fields) {
  // Builds, for instance, remove: ID=abc, each field preceded by a space.
  std::string message = kind + ":";
  for (const auto& [key, value] : fields) message += std::string(" ") + key + "=" + Quoted(value);
  return message;
}

void StartupNotifier::Send(const std::string& message) {
  Display* display = connection_.Native();
  const Atoms& atoms = connection_.atoms();
  const std::size_t length = message.size() + 1;  // with its terminating zero
  // A text of 44 bytes has length 45 with its zero and travels as three messages, of 20, 20 and 5
  // bytes. The cleared event leaves zeros after the last 5.
  for (std::size_t at = 0; at < length; at += kChunk) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    // Every piece carries the same window, by which receivers put together the pieces of one
    // sender.
    event.xclient.window = sender_;
    event.xclient.message_type = at == 0 ? atoms.NET_STARTUP_INFO_BEGIN : atoms.NET_STARTUP_INFO;
    event.xclient.format = 8;
    std::memcpy(event.xclient.data.b, message.c_str() + at, std::min(kChunk, length - at));
    // The mask picks the receivers: the clients that watch property changes on the root window.
    XSendEvent(display, connection_.Root(), False, PropertyChangeMask, &event);
  }
  // Sent now rather than with some later request, as the program may be idle for a while.
  XFlush(display);
}

}  // namespace ui::x11
