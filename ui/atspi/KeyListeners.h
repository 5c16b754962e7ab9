// The toolkit's key listeners: the bridge adds one that hands every key of
// the program's windows to screen readers, which may keep a key for
// themselves (their own commands) so the program never acts on it.
#pragma once

#include <atk/atk.h>

#include <vector>

namespace ui::atspi {

class KeyListeners {
 public:
  // A number for Remove; never 0, which the toolkit reads as a failure.
  guint Add(AtkKeySnoopFunc listener, gpointer data);
  void Remove(guint id);
  // Hands `event` to every listener, in the order they were added; true
  // when one of them consumed it.
  bool Offer(AtkKeyEventStruct& event) const;

 private:
  struct Listener {
    guint id;
    AtkKeySnoopFunc call;
    gpointer data;
  };
  std::vector<Listener> listeners_;
  guint lastId_ = 0;
};

}  // namespace ui::atspi
