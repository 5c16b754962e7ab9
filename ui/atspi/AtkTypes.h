// The toolkit object types whose calls the accessible nodes answer: a plain
// object (the application), a component (it has a place on the screen: a
// label), a window (a component that tells when it becomes active) and a push
// button (a component with one action).
#pragma once

#include <atk/atk.h>

#include "ui/display/AccessibleTexts.h"

namespace ui::atspi {

class AccessibleNode;
struct AtkLibrary;

struct AtkTypes {
  GType plain;
  GType component;
  GType window;
  GType button;
};

// Registers the types at the first call.
const AtkTypes& RegisteredTypes(const AtkLibrary& atk);

// The node an object answers for; null once the node is gone (a screen
// reader may still hold the object).
AccessibleNode* NodeOf(AtkObject* object);
void AttachNode(AtkObject* object, AccessibleNode* node);

// Makes `root` what the toolkit's bridge reports as the application, and
// names the toolkit and takes the key listeners; before the bridge starts.
void SetApplicationRoot(const AtkLibrary& atk, AtkObject* root);

// The words every node's action and locale are told in (AtspiBridge.h).
void SetNodeTexts(const ui::AccessibleTexts& texts);

// Hands a key to the key listeners (the bridge's among them): true when one
// consumed it, and the program is not to act on it.
bool OfferKey(AtkKeyEventStruct& event);

}  // namespace ui::atspi
