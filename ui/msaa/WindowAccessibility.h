// A window's answers to screen readers on Windows: its client area's
// accessible object (ClientAccessible), made when a screen reader first asks
// for it with WM_GETOBJECT, and the focus events that tell where the
// current choice went. Until a screen reader asks, nothing is loaded.
#pragma once

#include "ui/graphics/gdi/WindowsApi.h"

#include "ui/msaa/AccessibleHost.h"

namespace ui::msaa {

class ClientAccessible;

class WindowAccessibility {
 public:
  explicit WindowAccessibility(AccessibleHost& host) : host_(host) {}
  // The object, if a screen reader still holds it, answers as disconnected.
  ~WindowAccessibility();
  WindowAccessibility(const WindowAccessibility&) = delete;
  WindowAccessibility& operator=(const WindowAccessibility&) = delete;

  // Answers `message` of the host's window into `result` when it is one of
  // accessibility's (WM_GETOBJECT for the client area, a screen reader's call
  // handed to the window's thread); false for any other.
  bool Answer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The current choice became `index` (-1: none).
  void ChoiceChanged(int index);

 private:
  // The client area's object, made at the first question; null when the
  // system cannot make it.
  ClientAccessible* Object();

  AccessibleHost& host_;
  ClientAccessible* object_ = nullptr;
  bool comStarted_ = false;  // this thread's COM, for handing the object out
};

}  // namespace ui::msaa
