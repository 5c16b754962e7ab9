#include "ui/msaa/WindowAccessibility.h"

#include "ui/graphics/gdi/WindowsApi.h"
// After <windows.h>, through the header above.
#include <oleacc.h>

#include "ui/msaa/ClientAccessible.h"
#include "ui/msaa/OleAccess.h"

namespace ui::msaa {

WindowAccessibility::~WindowAccessibility() {
  if (object_) {
    object_->Detach();
    object_->Release();
  }
  if (comStarted_) CoUninitialize();
}

bool WindowAccessibility::Answer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == ClientAccessible::kCallMessage) {
    result = ClientAccessible::RunSent(lParam);
    return true;
  }
  // The object id is a 32-bit value, negative for the standard ones.
  if (message != WM_GETOBJECT || static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) return false;
  ClientAccessible* object = Object();
  if (object == nullptr) return false;
  result = OleAccess::Load()->LresultFromObject(__uuidof(IAccessible), wParam, object);
  return true;
}

void WindowAccessibility::ChoiceChanged(int index) {
  if (index < 0) return;
  // Cheap when nobody listens: the system tells only the hooks it has.
  NotifyWinEvent(EVENT_OBJECT_FOCUS, host_.Handle(), OBJID_CLIENT, index + 1);
  NotifyWinEvent(EVENT_OBJECT_SELECTION, host_.Handle(), OBJID_CLIENT, index + 1);
}

ClientAccessible* WindowAccessibility::Object() {
  if (object_) return object_;
  const OleAccess* access = OleAccess::Load();
  if (access == nullptr) return nullptr;
  // Handing the object out marshals it: the window's thread needs COM.
  if (!comStarted_) comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  IAccessible* standard = nullptr;
  if (FAILED(access->CreateStdAccessibleObject(host_.Handle(), OBJID_CLIENT, __uuidof(IAccessible),
                                               reinterpret_cast<void**>(&standard))))
    return nullptr;
  object_ = new ClientAccessible(host_, standard);
  standard->Release();
  return object_;
}

}  // namespace ui::msaa
