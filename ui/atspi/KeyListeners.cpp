#include "ui/atspi/KeyListeners.h"

#include <algorithm>

namespace ui::atspi {

guint KeyListeners::Add(AtkKeySnoopFunc listener, gpointer data) {
  if (listener == nullptr) return 0;
  listeners_.push_back({++lastId_, listener, data});
  return lastId_;
}

void KeyListeners::Remove(guint id) {
  std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

bool KeyListeners::Offer(AtkKeyEventStruct& event) const {
  // Each listener hears the key, as with the toolkits, even after one kept
  // it; one that a listener removed meanwhile is not called any more.
  std::vector<guint> ids;
  for (const Listener& listener : listeners_) ids.push_back(listener.id);
  bool consumed = false;
  for (const guint id : ids) {
    const auto found = std::ranges::find(listeners_, id, &Listener::id);
    if (found == listeners_.end()) continue;
    const Listener listener = *found;
    if (listener.call(&event, listener.data)) consumed = true;
  }
  return consumed;
}

}  // namespace ui::atspi
