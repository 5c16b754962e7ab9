// The accessibility bus's status, read by dbus-send calls with a literal
// reply, each on a pipe read to its end.
#include "ui/atspi/AccessibilityStatus.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace ui::atspi {
namespace {

constexpr const char* kSender = "dbus-send";
// Every answer asked for is a word or an address: a bus that says more is
// not believed.
constexpr std::size_t kLongestReply = 4096;

// Without an address D-Bus would try to start a session bus of its own.
bool SessionBusKnown() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

// What dbus-send printed for one call made with `arguments`; nothing when
// the call failed, dbus-send is missing, or the helper was stopped.
std::optional<std::string> Call(HelperProcess& helper, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {kSender, "--print-reply=literal"});
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, kSender, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  if (failed != 0) {
    close(output[0]);
    return std::nullopt;
  }
  const bool running = helper.Running(pid);
  if (!running) kill(pid, SIGKILL);
  std::string reply;
  char buffer[512];
  for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0 && reply.size() <= kLongestReply)
      reply.append(buffer, std::size_t(got));
    else if (got < 0 && errno != EINTR)
      break;
  }
  close(output[0]);
  if (reply.size() > kLongestReply) kill(pid, SIGKILL);
  // Cleared before it is reaped: its number cannot have gone to another
  // process while the helper may still stop it.
  helper.Running(0);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!running || reply.size() > kLongestReply || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return reply;
}

// `reply` without the spaces and line ends dbus-send puts around it.
std::string Trimmed(const std::string& reply) {
  const std::size_t first = reply.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return reply.substr(first, reply.find_last_not_of(" \t\n") - first + 1);
}

// Whether a boolean reply says true ("boolean true", or within a variant).
bool IsTrue(const std::optional<std::string>& reply) {
  if (!reply) return false;
  const std::string text = Trimmed(*reply);
  return text.size() >= 4 && text.compare(text.size() - 4, 4, "true") == 0;
}

bool StatusProperty(HelperProcess& helper, const char* name) {
  return IsTrue(Call(
      helper, {"--session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get",
               "string:org.a11y.Status", std::string("string:") + name}));
}

}  // namespace

bool MayAskDesktop() {
  if (const char* off = std::getenv("NO_AT_BRIDGE"); off && std::string(off) == "1") return false;
  return SessionBusKnown();
}

DesktopAccessibility AskDesktop(HelperProcess& helper) {
  // dbus-send cannot ask without starting the service it asks: where nobody
  // runs the accessibility bus, it is not asked.
  if (!IsTrue(Call(helper, {"--session", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"})))
    return {};
  if (!StatusProperty(helper, "IsEnabled") && !StatusProperty(helper, "ScreenReaderEnabled")) return {};
  const std::optional<std::string> address =
      Call(helper, {"--session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"});
  if (!address || Trimmed(*address).empty()) return {};
  // The toolkit's bridge waits for that bus's greeting without a limit of its own.
  if (!Call(helper, {"--bus=" + Trimmed(*address), "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                     "org.freedesktop.DBus.GetId"}))
    return {};
  return {true, Trimmed(*address)};
}

}  // namespace ui::atspi
