// TObject, the root of every class that events can name as their sender, and
// TNotifyEvent, the plain "something happened to Sender" event.
#pragma once

#include <functional>

namespace ui {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// Raised only when assigned; receives the object the event happened to.
using TNotifyEvent = std::function<void(TObject* Sender)>;

}  // namespace ui
