// One object of the accessible tree as the toolkit asks about it: the
// application, one of its windows or one of a window's choices. Each node
// owns one reference to its toolkit object (AtkTypes.h), whose calls it answers.
#pragma once

#include <atk/atk.h>

#include <optional>
#include <string>

#include "ui/base/Types.h"

namespace ui::atspi {

struct AtkLibrary;

class AccessibleNode {
 public:
  virtual ~AccessibleNode();
  AccessibleNode(const AccessibleNode&) = delete;
  AccessibleNode& operator=(const AccessibleNode&) = delete;

  AtkObject* Object() const { return object_; }

  // Texts live until the node is asked again.
  virtual const char* Name() = 0;
  virtual const char* Description() { return ""; }
  virtual AtkRole Role() const = 0;
  virtual AccessibleNode* Parent() const = 0;
  virtual int IndexInParent() const = 0;
  virtual int ChildCount() { return 0; }
  virtual AccessibleNode* Child(int /*index*/) { return nullptr; }
  virtual void AddStates(AtkStateSet* states) = 0;
  // Where the object is on the screen; nothing for one that has no place.
  virtual std::optional<TRect> ScreenBounds() const { return std::nullopt; }
  // The object's one action, "click", and taking the focus: false when it
  // cannot. Both are asked for, not done, here.
  virtual bool Act() { return false; }
  virtual bool TakeFocus() { return false; }

 protected:
  // `type`: one of AtkTypes.h's.
  AccessibleNode(const AtkLibrary& atk, GType type);
  const AtkLibrary& atk_;

 private:
  AtkObject* object_;
};

}  // namespace ui::atspi
