// The toolkit object types whose calls the accessible nodes answer: a plain
// object (the application), a component (a window: it has a place on the
// screen) and a push button (a component with one action).
#pragma once

#include <atk/atk.h>

namespace ui::atspi {

class AccessibleNode;
struct AtkLibrary;

struct AtkTypes {
  GType plain;
  GType component;
  GType button;
};

// Registers the types at the first call.
const AtkTypes& RegisteredTypes(const AtkLibrary& atk);

// The node an object answers for; null once the node is gone (a screen
// reader may still hold the object).
AccessibleNode* NodeOf(AtkObject* object);
void AttachNode(AtkObject* object, AccessibleNode* node);

// Makes `root` what the toolkit's bridge reports as the application, and
// names the toolkit; before the bridge starts.
void SetApplicationRoot(const AtkLibrary& atk, AtkObject* root);

}  // namespace ui::atspi
