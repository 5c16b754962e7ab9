// The accessibility bus's status, read through a private session-bus
// connection of D-Bus's own library, loaded for the question.
#include "ui/atspi/AccessibilityStatus.h"

#include <dbus/dbus.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "ui/atspi/LoadedCalls.h"

namespace ui::atspi {
namespace {

#define LAUNCHER_DBUS_CALLS(X)                 \
  X(dbus_error_init)                           \
  X(dbus_error_free)                           \
  X(dbus_bus_get_private)                      \
  X(dbus_bus_register)                         \
  X(dbus_connection_open_private)              \
  X(dbus_connection_set_exit_on_disconnect)    \
  X(dbus_connection_send_with_reply_and_block) \
  X(dbus_connection_close)                     \
  X(dbus_connection_unref)                     \
  X(dbus_message_new_method_call)              \
  X(dbus_message_set_auto_start)               \
  X(dbus_message_append_args)                  \
  X(dbus_message_unref)                        \
  X(dbus_message_iter_init)                    \
  X(dbus_message_iter_get_arg_type)            \
  X(dbus_message_iter_recurse)                 \
  X(dbus_message_iter_get_basic)

struct DbusLibrary {
#define LAUNCHER_DBUS_MEMBER(name) decltype(&::name) name = nullptr;
  LAUNCHER_DBUS_CALLS(LAUNCHER_DBUS_MEMBER)
#undef LAUNCHER_DBUS_MEMBER
};

// A connection of ours, closed when it goes.
class Connection {
 public:
  Connection(const DbusLibrary& dbus, DBusConnection* connection) : dbus_(dbus), connection_(connection) {
    if (connection_) dbus_.dbus_connection_set_exit_on_disconnect(connection_, false);
  }
  ~Connection() {
    if (connection_ == nullptr) return;
    dbus_.dbus_connection_close(connection_);
    dbus_.dbus_connection_unref(connection_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  DBusConnection* get() const { return connection_; }

 private:
  const DbusLibrary& dbus_;
  DBusConnection* connection_;
};

// Without an address D-Bus would try to start a session bus of its own.
bool SessionBusKnown() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

// Calls `method` of the accessibility bus's launcher on the session bus with
// up to two string arguments; its reply, or null. Asking must not start the
// accessibility bus where nobody runs it.
DBusMessage* CallBusLauncher(const DbusLibrary& dbus, DBusConnection* session, const char* interface,
                             const char* method, const char* first = nullptr, const char* second = nullptr) {
  DBusMessage* call = dbus.dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", interface, method);
  if (call == nullptr) return nullptr;
  dbus.dbus_message_set_auto_start(call, false);
  if (first != nullptr)
    dbus.dbus_message_append_args(call, DBUS_TYPE_STRING, &first, DBUS_TYPE_STRING, &second,
                                  DBUS_TYPE_INVALID);
  DBusError error;
  dbus.dbus_error_init(&error);
  DBusMessage* reply =
      dbus.dbus_connection_send_with_reply_and_block(session, call, DBUS_TIMEOUT_USE_DEFAULT, &error);
  dbus.dbus_message_unref(call);
  dbus.dbus_error_free(&error);
  return reply;
}

// The accessibility bus's boolean property `name`; false when it cannot be read.
bool StatusProperty(const DbusLibrary& dbus, DBusConnection* session, const char* name) {
  DBusMessage* reply =
      CallBusLauncher(dbus, session, "org.freedesktop.DBus.Properties", "Get", "org.a11y.Status", name);
  if (reply == nullptr) return false;
  dbus_bool_t value = false;
  DBusMessageIter variant, inner;
  if (dbus.dbus_message_iter_init(reply, &variant) &&
      dbus.dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_VARIANT) {
    dbus.dbus_message_iter_recurse(&variant, &inner);
    if (dbus.dbus_message_iter_get_arg_type(&inner) == DBUS_TYPE_BOOLEAN)
      dbus.dbus_message_iter_get_basic(&inner, &value);
  }
  dbus.dbus_message_unref(reply);
  return value;
}

// The accessibility bus's address; empty when the session bus does not tell it.
std::string AccessibilityBusAddress(const DbusLibrary& dbus, DBusConnection* session) {
  DBusMessage* reply = CallBusLauncher(dbus, session, "org.a11y.Bus", "GetAddress");
  if (reply == nullptr) return {};
  std::string address;
  DBusMessageIter iter;
  if (dbus.dbus_message_iter_init(reply, &iter) &&
      dbus.dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_STRING) {
    const char* text = nullptr;
    dbus.dbus_message_iter_get_basic(&iter, &text);
    if (text != nullptr) address = text;
  }
  dbus.dbus_message_unref(reply);
  return address;
}

// Whether the bus at `address` takes a connection and answers its greeting:
// the toolkit's bridge waits for both without a limit of its own.
bool BusAnswers(const DbusLibrary& dbus, const std::string& address) {
  DBusError error;
  dbus.dbus_error_init(&error);
  const Connection bus(dbus, dbus.dbus_connection_open_private(address.c_str(), &error));
  const bool answers = bus.get() != nullptr && dbus.dbus_bus_register(bus.get(), &error);
  dbus.dbus_error_free(&error);
  return answers;
}

DesktopAccessibility AskSessionBus(const DbusLibrary& dbus) {
  DBusError error;
  dbus.dbus_error_init(&error);
  const Connection session(dbus, dbus.dbus_bus_get_private(DBUS_BUS_SESSION, &error));
  dbus.dbus_error_free(&error);
  if (session.get() == nullptr) return {};
  if (!StatusProperty(dbus, session.get(), "IsEnabled") &&
      !StatusProperty(dbus, session.get(), "ScreenReaderEnabled"))
    return {};
  std::string address = AccessibilityBusAddress(dbus, session.get());
  if (address.empty() || !BusAnswers(dbus, address)) return {};
  return {true, std::move(address)};
}

}  // namespace

bool MayAskDesktop() {
  if (const char* off = std::getenv("NO_AT_BRIDGE"); off && std::string(off) == "1") return false;
  return SessionBusKnown();
}

DesktopAccessibility AskDesktop() {
  void* handle = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return {};
  DesktopAccessibility answer;
  {
    DbusLibrary calls;
    bool complete = true;
    LAUNCHER_DBUS_CALLS(LAUNCHER_FIND_CALL)
    if (complete) answer = AskSessionBus(calls);
  }
  dlclose(handle);
  return answer;
}

}  // namespace ui::atspi
