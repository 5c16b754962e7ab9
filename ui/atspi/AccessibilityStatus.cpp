/*
 * Works out, through a chain of dbus-send calls, whether the desktop wants programs to be
 * accessible and at which bus address. The caller first checks MayAsk, then runs what NextCall
 * returns and hands the reply to Take, repeating until Take returns an answer. Only Take moves
 * step_ on, so NextCall can be repeated without changing anything. A failed call counts as a no,
 * except at IsEnabled, where the screen reader setting is still asked.
 */
#include "ui/atspi/AccessibilityStatus.h"

#include <unistd.h>

#include <cstdlib>

namespace ui::atspi {
namespace {

// Without an address D-Bus would try to start a session bus of its own.
bool SessionBusKnown() {
  // A variable that is set but empty counts as unset, so the socket in the runtime directory is
  // tried next.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

// `reply` without the spaces and line ends dbus-send puts around it.
std::string Trimmed(const std::string& reply) {
  const std::size_t first = reply.find_first_not_of(" \t\n");
  // With nothing but blanks there is no first character, and substr would throw on npos.
  if (first == std::string::npos) return {};
  return reply.substr(first, reply.find_last_not_of(" \t\n") - first + 1);
}

// Whether a boolean reply says true ("boolean true", or within a variant).
bool IsTrue(const std::optional<std::string>& reply) {
  if (!reply) return false;
  const std::string text = Trimmed(*reply);
  // The size check comes first because the subtraction would wrap around for replies under four
  // characters. For "boolean true" the length is 12 and the comparison starts at 8.
  return text.size() >= 4 && text.compare(text.size() - 4, 4, "true") == 0;
}

std::vector<std::string> StatusCall(const char* name) {
  return {"--session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get",
          "string:org.a11y.Status", std::string("string:") + name};
}

}  // namespace

bool AccessibilityStatus::MayAsk() {
  // Only the exact value "1" turns the question off; "0" or an empty value does not.
  if (const char* off = std::getenv("NO_AT_BRIDGE"); off && std::string(off) == "1") return false;
  return SessionBusKnown();
}

std::vector<std::string> AccessibilityStatus::NextCall() const {
  switch (step_) {
    case Step::Running:
      return {"--session", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
              "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"};
    case Step::IsEnabled:
      return StatusCall("IsEnabled");
    case Step::ScreenReaderEnabled:
      return StatusCall("ScreenReaderEnabled");
    case Step::Address:
      return {"--session", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"};
    case Step::Greeting:
      return {"--bus=" + address_, "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
              "org.freedesktop.DBus.GetId"};
  }
  return {};
}

std::optional<DesktopAccessibility> AccessibilityStatus::Take(const std::optional<std::string>& reply) {
  switch (step_) {
    case Step::Running:
      // Stopping here keeps the later calls to org.a11y.Bus from starting that service when nobody
      // runs it.
      if (!IsTrue(reply)) return DesktopAccessibility{};
      step_ = Step::IsEnabled;
      return std::nullopt;
    case Step::IsEnabled:
      // Either setting is enough: a true IsEnabled skips the screen reader question, while false
      // or a failed call leads to it.
      step_ = IsTrue(reply) ? Step::Address : Step::ScreenReaderEnabled;
      return std::nullopt;
    case Step::ScreenReaderEnabled:
      if (!IsTrue(reply)) return DesktopAccessibility{};
      step_ = Step::Address;
      return std::nullopt;
    case Step::Address:
      address_ = reply ? Trimmed(*reply) : std::string();
      if (address_.empty()) return DesktopAccessibility{};
      step_ = Step::Greeting;
      return std::nullopt;
    case Step::Greeting:
      // Any reply will do, as its text is not looked at: what matters is that the bus at address_
      // answered.
      if (!reply) return DesktopAccessibility{};
      return DesktopAccessibility{true, address_};
  }
  return DesktopAccessibility{};
}

}  // namespace ui::atspi
