// The accessibility toolkit and its bridge to the desktop's accessibility bus,
// loaded when first asked for: the launcher does not link them, so a session
// without a screen reader never maps them. The calls are the libraries' own,
// by the same names, through one table.
#pragma once

#include <atk-bridge.h>
#include <atk/atk.h>

namespace ui::atspi {

// X(name) for every call the bridge makes.
#define LAUNCHER_ATK_CALLS(X)       \
  X(g_main_context_default)         \
  X(g_main_context_acquire)         \
  X(g_main_context_prepare)         \
  X(g_main_context_query)           \
  X(g_main_context_check)           \
  X(g_main_context_dispatch)        \
  X(g_type_register_static_simple)  \
  X(g_type_add_interface_static)    \
  X(g_type_class_ref)               \
  X(g_type_class_peek_parent)       \
  X(g_object_new)                   \
  X(g_object_unref)                 \
  X(g_object_ref)                   \
  X(g_signal_emit_by_name)          \
  X(g_object_notify)                \
  X(atk_object_get_type)            \
  X(atk_util_get_type)              \
  X(atk_action_get_type)            \
  X(atk_component_get_type)         \
  X(atk_window_get_type)            \
  X(atk_state_set_new)              \
  X(atk_state_set_add_state)        \
  X(atk_object_notify_state_change) \
  X(atk_bridge_adaptor_init)

struct AtkLibrary {
#define LAUNCHER_ATK_MEMBER(name) decltype(&::name) name = nullptr;
  LAUNCHER_ATK_CALLS(LAUNCHER_ATK_MEMBER)
#undef LAUNCHER_ATK_MEMBER

  // Loads the bridge (which brings the toolkit, GLib and D-Bus) and finds
  // every call; null when the system lacks any of them. Loaded once, never
  // unloaded: the toolkit's types cannot be registered twice.
  static const AtkLibrary* Load();
};

}  // namespace ui::atspi
