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

// A desktop that answers quickly or not at all: a hung bus costs the start at most this.
constexpr int kAnswerMilliseconds = 500;

// Without an address D-Bus would try to start a session bus of its own.
bool SessionBusKnown() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

// The accessibility bus's boolean property `name`; false when it cannot be read.
bool StatusProperty(const DbusLibrary& dbus, DBusConnection* session, const char* name) {
  DBusMessage* call = dbus.dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                        "org.freedesktop.DBus.Properties", "Get");
  if (call == nullptr) return false;
  // Asking must not start the accessibility bus where nobody runs it.
  dbus.dbus_message_set_auto_start(call, false);
  const char* interface = "org.a11y.Status";
  dbus.dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &name,
                                DBUS_TYPE_INVALID);
  DBusError error;
  dbus.dbus_error_init(&error);
  DBusMessage* reply =
      dbus.dbus_connection_send_with_reply_and_block(session, call, kAnswerMilliseconds, &error);
  dbus.dbus_message_unref(call);
  dbus.dbus_error_free(&error);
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

bool AskSessionBus(const DbusLibrary& dbus) {
  DBusError error;
  dbus.dbus_error_init(&error);
  DBusConnection* session = dbus.dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  dbus.dbus_error_free(&error);
  if (session == nullptr) return false;
  dbus.dbus_connection_set_exit_on_disconnect(session, false);
  const bool enabled =
      StatusProperty(dbus, session, "IsEnabled") || StatusProperty(dbus, session, "ScreenReaderEnabled");
  dbus.dbus_connection_close(session);
  dbus.dbus_connection_unref(session);
  return enabled;
}

}  // namespace

bool DesktopWantsAccessibility() {
  if (const char* off = std::getenv("NO_AT_BRIDGE"); off && std::string(off) == "1") return false;
  if (!SessionBusKnown()) return false;
  void* handle = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return false;
  DbusLibrary calls;
  bool complete = true;
  LAUNCHER_DBUS_CALLS(LAUNCHER_FIND_CALL)
  const bool enabled = complete && AskSessionBus(calls);
  if (!enabled) dlclose(handle);
  return enabled;
}

}  // namespace ui::atspi
