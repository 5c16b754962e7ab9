// TComponent: a named object that owns other components and frees them with
// itself, and tells interested components when one of them goes away.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/Object.h"

namespace ui {

class FormHost;

enum class TOperation { opInsert, opRemove };

class TComponent : public TObject {
 public:
  // A non-null owner takes the new component and frees it in its destructor.
  explicit TComponent(TComponent* owner);
  // Notifies (opRemove) every component that asked FreeNotification and the
  // owner's components, frees the owned components, and leaves the owner.
  ~TComponent() override;

  const std::string& Name() const { return name_; }
  // Names are unique among one owner's components, letter case ignored;
  // a clash throws std::invalid_argument and keeps the old name.
  void SetName(const std::string& name);
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }
  int ComponentCount() const { return int(components_.size()); }
  // The owned component called `name`, letter case ignored; null if none.
  TComponent* FindComponent(std::string_view name) const;

  // Takes `component` from its current owner (if any) into this one.
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  // Asks that `component` be told through Notification(this, opRemove) when
  // this component is destroyed, whoever owns them. Either side may go first.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // The host of the forms this component makes, when it is one (the
  // application); forms find theirs up their owners. A virtual call, where a
  // cast across the application's bases would cost each form more than the
  // rest of its making.
  virtual FormHost* AsFormHost() { return nullptr; }

 protected:
  // `component` was inserted into or is being removed from this component's
  // owner tree (or asked FreeNotification). The base passes owner-tree
  // notifications on to the owned components; overrides call it.
  virtual void Notification(TComponent* component, TOperation operation);

  // Frees the owned components, last first. A class whose controls need it
  // alive while they go (a form) calls it at the start of its own destructor.
  void DestroyComponents();

 private:
  void Unlink(TComponent* component);

  std::string name_;
  int tag_ = 0;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
};

}  // namespace ui
