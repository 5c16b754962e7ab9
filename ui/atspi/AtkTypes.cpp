// The toolkit's object calls, each answered by the object's node.
#include "ui/atspi/AtkTypes.h"

#include <string>

#include "ui/atspi/AccessibleNode.h"
#include "ui/atspi/AtkLibrary.h"
#include "ui/atspi/KeyListeners.h"

namespace ui::atspi {
namespace {

// The instance: the toolkit's object and the node that answers for it.
struct NodeObject {
  // Must stay the first member: GObject treats the start of the instance as the parent object, and
  // the casts in NodeOf and AttachNode depend on it.
  AtkObject parent;
  // Not owned. GObject fills new instances with zeros, so this is null until AttachNode sets it,
  // and null again once the node is destroyed.
  AccessibleNode* node;
};

// The calls below are plain functions the toolkit calls back: they find the
// library through these, set once when the types are registered.
const AtkLibrary* g_atk = nullptr;
// Only the pointer is kept, without a reference of its own.
AtkObject* g_root = nullptr;
KeyListeners g_keyListeners;
// Until the program tells its own: the toolkits' English name of the action.
std::string g_locale = "C";
// The localized name only; GetActionName answers with a fixed word that SetNodeTexts does not
// touch.
std::string g_actionName = "click";
std::string g_actionDescription;
std::string g_actionKey;

// Takes a gpointer so that the component and action callbacks can pass their interface pointers,
// which point to the same instance. The result is null for a defunct object, so each caller has to
// test it.
AccessibleNode* Node(gpointer object) {
  return NodeOf(static_cast<AtkObject*>(object));
}

const gchar* GetName(AtkObject* object) {
  AccessibleNode* node = Node(object);
  // A defunct object gets an empty string rather than null.
  return node ? node->Name() : "";
}

const gchar* GetDescription(AtkObject* object) {
  AccessibleNode* node = Node(object);
  return node ? node->Description() : "";
}

AtkObject* GetParent(AtkObject* object) {
  AccessibleNode* node = Node(object);
  // Null both for a defunct object and for the application, which has no parent.
  return node && node->Parent() ? node->Parent()->Object() : nullptr;
}

gint GetChildCount(AtkObject* object) {
  AccessibleNode* node = Node(object);
  return node ? node->ChildCount() : 0;
}

// Parenthesised: GLib also defines g_object_ref as a macro.
AtkObject* RefChild(AtkObject* object, gint index) {
  AccessibleNode* node = Node(object);
  AccessibleNode* child = node ? node->Child(index) : nullptr;
  // The toolkit expects a reference that the caller releases, so one is added here; the node keeps
  // its own.
  return child ? static_cast<AtkObject*>((g_atk->g_object_ref)(child->Object())) : nullptr;
}

gint GetIndexInParent(AtkObject* object) {
  AccessibleNode* node = Node(object);
  return node ? node->IndexInParent() : -1;
}

AtkRole GetRole(AtkObject* object) {
  AccessibleNode* node = Node(object);
  return node ? node->Role() : ATK_ROLE_INVALID;
}

AtkStateSet* RefStateSet(AtkObject* object) {
  // The new set is handed to the caller, who releases it.
  AtkStateSet* states = g_atk->atk_state_set_new();
  if (AccessibleNode* node = Node(object))
    node->AddStates(states);
  else
    g_atk->atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
  return states;
}

// The locale is the same for all objects, so the object is not looked at.
const gchar* GetObjectLocale(AtkObject*) {
  return g_locale.c_str();
}

// Runs for the plain type. The other three types derive from it and inherit these entries, which
// is why they register without an initialiser of their own.
void InitObjectClass(gpointer klass, gpointer) {
  auto* object = static_cast<AtkObjectClass*>(klass);
  object->get_name = GetName;
  object->get_description = GetDescription;
  object->get_parent = GetParent;
  object->get_n_children = GetChildCount;
  object->ref_child = RefChild;
  object->get_index_in_parent = GetIndexInParent;
  object->get_role = GetRole;
  object->ref_state_set = RefStateSet;
  object->get_object_locale = GetObjectLocale;
}

// Relative to the screen, to the window or to the object's parent.
void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                AtkCoordType coordinates) {
  *x = *y = *width = *height = -1;
  AccessibleNode* node = Node(component);
  const std::optional<TRect> bounds = node ? node->ScreenBounds() : std::nullopt;
  // The outputs keep the -1 set above, which tells the caller that there is no place to report.
  if (!bounds) return;
  int originX = 0, originY = 0;
  // Window and parent coordinates are treated alike, both measured from the parent's corner. A
  // label at 130 whose box starts at 100 is reported at 30. The application has no bounds, so a
  // child of it keeps its screen position.
  if (coordinates != ATK_XY_SCREEN && node->Parent()) {
    if (const std::optional<TRect> parent = node->Parent()->ScreenBounds())
      originX = parent->Left, originY = parent->Top;
  }
  *x = bounds->Left - originX;
  *y = bounds->Top - originY;
  *width = bounds->Width();
  *height = bounds->Height();
}

gboolean GrabFocus(AtkComponent* component) {
  AccessibleNode* node = Node(component);
  return node && node->TakeFocus();
}

void InitComponent(gpointer iface, gpointer) {
  auto* component = static_cast<AtkComponentIface*>(iface);
  component->get_extents = GetExtents;
  component->grab_focus = GrabFocus;
}

gboolean DoAction(AtkAction* action, gint index) {
  AccessibleNode* node = Node(action);
  // The index is tested first, so asking for an action that does not exist never presses anything.
  return index == 0 && node && node->Act();
}

gint GetActionCount(AtkAction* action) {
  // A defunct object offers no action, though the name callbacks below still answer for index 0.
  return Node(action) ? 1 : 0;
}

// The name screen readers know a button's press by, whatever the language.
const gchar* GetActionName(AtkAction*, gint index) {
  return index == 0 ? "click" : nullptr;
}

const gchar* GetLocalizedActionName(AtkAction*, gint index) {
  // The pointer stays good only until SetNodeTexts replaces the text; the description and key
  // below behave the same way.
  return index == 0 ? g_actionName.c_str() : nullptr;
}

const gchar* GetActionDescription(AtkAction*, gint index) {
  return index == 0 ? g_actionDescription.c_str() : nullptr;
}

const gchar* GetActionKey(AtkAction*, gint index) {
  return index == 0 ? g_actionKey.c_str() : nullptr;
}

void InitAction(gpointer iface, gpointer) {
  auto* action = static_cast<AtkActionIface*>(iface);
  action->do_action = DoAction;
  action->get_n_actions = GetActionCount;
  action->get_name = GetActionName;
  action->get_localized_name = GetLocalizedActionName;
  action->get_description = GetActionDescription;
  action->get_keybinding = GetActionKey;
}

// All types share one class size and one instance size. GLib requires a derived type to be at
// least as large as its parent, so a new field belongs in NodeObject and not in a single type.
GType Register(const AtkLibrary& atk, GType parent, const char* name, GClassInitFunc init) {
  return atk.g_type_register_static_simple(parent, name, sizeof(AtkObjectClass), init, sizeof(NodeObject),
                                           nullptr, GTypeFlags(0));
}

void AddInterface(const AtkLibrary& atk, GType type, GType iface, GInterfaceInitFunc init) {
  const GInterfaceInfo info{init, nullptr, nullptr};
  atk.g_type_add_interface_static(type, iface, &info);
}

AtkTypes Register(const AtkLibrary& atk) {
  // Set before any type exists, because the callbacks reach the library through it.
  g_atk = &atk;
  AtkTypes types{};
  // Comes first, as the other types need its GType as their parent.
  types.plain = Register(atk, atk.atk_object_get_type(), "LauncherAccessible", InitObjectClass);
  types.component = Register(atk, types.plain, "LauncherAccessibleComponent", nullptr);
  AddInterface(atk, types.component, atk.atk_component_get_type(), InitComponent);
  // A window also tells when it becomes the active one, and stops being it.
  types.window = Register(atk, types.plain, "LauncherAccessibleWindow", nullptr);
  // Window and button derive from the plain type and not from the component type, so each needs
  // the component interface added again.
  AddInterface(atk, types.window, atk.atk_component_get_type(), InitComponent);
  // No initialiser is needed: the window interface is added for its signals, such as the
  // "activate" and "deactivate" that AlertNode emits.
  AddInterface(atk, types.window, atk.atk_window_get_type(), nullptr);
  types.button = Register(atk, types.plain, "LauncherAccessibleButton", nullptr);
  AddInterface(atk, types.button, atk.atk_component_get_type(), InitComponent);
  AddInterface(atk, types.button, atk.atk_action_get_type(), InitAction);
  return types;
}

AtkObject* GetRoot() {
  return g_root;
}
const gchar* GetToolkitName() {
  return "Launcher";
}
const gchar* GetToolkitVersion() {
  return "1";
}
guint AddKeyListener(AtkKeySnoopFunc listener, gpointer data) {
  return g_keyListeners.Add(listener, data);
}
void RemoveKeyListener(guint id) {
  g_keyListeners.Remove(id);
}

}  // namespace

const AtkTypes& RegisteredTypes(const AtkLibrary& atk) {
  // The static makes registration happen once, since GLib refuses a second type of the same name.
  // The library passed at the first call is the one that stays in use.
  static const AtkTypes types = Register(atk);
  return types;
}

// Valid only for objects of the types registered here: the cast is unchecked, and another
// AtkObject has no node field to read.
AccessibleNode* NodeOf(AtkObject* object) {
  return reinterpret_cast<NodeObject*>(object)->node;
}

void AttachNode(AtkObject* object, AccessibleNode* node) {
  reinterpret_cast<NodeObject*>(object)->node = node;
}

// Passing null makes GetRoot report no application, which AtspiBridge::Start uses when the bridge
// cannot start.
void SetApplicationRoot(const AtkLibrary& atk, AtkObject* root) {
  g_root = root;
  // The class stays referenced for the program's life, as the toolkit's own do.
  auto* util = static_cast<AtkUtilClass*>(atk.g_type_class_ref(atk.atk_util_get_type()));
  // These entries are written into the shared utility class itself, so they hold for the whole
  // process.
  util->get_root = GetRoot;
  util->get_toolkit_name = GetToolkitName;
  util->get_toolkit_version = GetToolkitVersion;
  util->add_key_event_listener = AddKeyListener;
  util->remove_key_event_listener = RemoveKeyListener;
}

void SetNodeTexts(const ui::AccessibleTexts& texts) {
  // An empty locale or action name falls back to the starting value, while an empty description or
  // key is passed on as it is.
  g_locale = texts.locale.empty() ? "C" : texts.locale;
  g_actionName = texts.actionName.empty() ? "click" : texts.actionName;
  g_actionDescription = texts.actionDescription;
  g_actionKey = texts.actionKey;
}

bool OfferKey(AtkKeyEventStruct& event) {
  return g_keyListeners.Offer(event);
}

}  // namespace ui::atspi
