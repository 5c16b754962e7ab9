// What a window's accessible object reads of its window and asks of it. The
// object answers on any thread; the host's calls are made on the window's.
#pragma once

#include "ui/graphics/gdi/WindowsApi.h"

#include <string>

#include "ui/display/Backend.h"

namespace ui::msaa {

class AccessibleHost {
 public:
  virtual HWND Handle() const = 0;
  virtual const WindowClient& Client() const = 0;
  // What a screen reader says the choices' one action does.
  virtual std::string ChoiceActionName() const = 0;
  // Queues `kind` (Choose or ActOnChoice) for choice `choice` as an event of
  // the window: the screen reader's call returns before it is handled.
  virtual void RequestChoice(BackendEvent::Kind kind, int choice) = 0;

 protected:
  ~AccessibleHost() = default;
};

}  // namespace ui::msaa
