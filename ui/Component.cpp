// Ownership and removal notifications of TComponent.
#include "ui/Component.h"

#include <algorithm>
#include <stdexcept>

#include "ui/base/TextCompare.h"

namespace ui {

// The owner's Notification runs inside this constructor, before any derived part of the new
// component exists. A receiver of opInsert can keep the pointer but must not count on the final
// type.
TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Copy first: each receiver may change its own list while it reacts.
  std::vector<TComponent*> notifies = std::move(freeNotifies_);
  freeNotifies_.clear();
  for (TComponent* other : notifies) {
    // Unlinked before it is told, so `other` no longer holds a pointer to this component when its
    // own destructor runs.
    other->Unlink(this);
    other->Notification(this, TOperation::opRemove);
  }
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

// The search may find this component itself, so a change of letter case alone, "ok" to "OK", is
// accepted. Empty names skip the check: any number of components may be unnamed.
void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (owner_ && !name.empty()) {
    TComponent* same = owner_->FindComponent(name);
    if (same && same != this)
      throw std::invalid_argument("Un composant nommé " + name + " existe déjà");
  }
  name_ = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameTextIgnoringCase(c->name_, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->owner_ == this) return;
  // The old owner lets go first; if both lists held the component, both owners would delete it.
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
  Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it == components_.end()) return;
  // Receivers hear of the removal while the component is still listed and still has its owner.
  // They may add or remove others meanwhile, which can invalidate `it`, hence the second search.
  Notification(component, TOperation::opRemove);
  components_.erase(std::find(components_.begin(), components_.end(), component));
  component->owner_ = nullptr;
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  // The link is kept in both lists, so looking in one is enough to avoid a duplicate, and each
  // side hears when the other goes.
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end()) {
    freeNotifies_.push_back(component);
    component->freeNotifies_.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  Unlink(component);
  component->Unlink(this);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // Copy: a receiver may free or re-own components while it reacts.
  const std::vector<TComponent*> receivers = components_;
  for (TComponent* c : receivers)
    if (c != component) c->Notification(component, operation);
}

// The loop ends because each destructor calls RemoveComponent on its owner, which shortens
// `components_`.
void TComponent::DestroyComponents() {
  while (!components_.empty()) delete components_.back();
}

void TComponent::Unlink(TComponent* component) {
  std::erase(freeNotifies_, component);
}

}  // namespace ui
