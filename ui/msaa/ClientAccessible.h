// A window's client area as a screen reader sees it: the system's own client
// object for the window itself (name, place, parent), and one simple child
// per choice: a push button named by its text, described by its hint, whose
// default action is its click; focus and selection follow the current
// choice. Every call is answered on the window's thread (screen readers call
// from theirs), and a request is queued as the window's event.
#pragma once

#include "ui/graphics/gdi/WindowsApi.h"
// After <windows.h>, through the header above.
#include <oleacc.h>

#include <atomic>
#include <functional>
#include <optional>

#include "ui/display/Backend.h"

namespace ui::msaa {

class AccessibleHost;

// A COM object goes through Release, never through a pointer to its interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class ClientAccessible final : public IAccessible {
 public:
  // The message a window passes to RunSent: a call hopping onto its thread.
  static constexpr UINT kCallMessage = WM_APP + 0x41;
  static LRESULT RunSent(LPARAM call);

  // `standard`: the system's client object for the window, referenced here.
  ClientAccessible(AccessibleHost& host, IAccessible* standard);
  // The window is going: from now on every call fails as disconnected.
  // On the window's thread.
  void Detach();

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDispatch: no type information; screen readers call IAccessible directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override;
  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override;

 private:
  struct SentCall;
  ~ClientAccessible();
  // Runs `call` on the window's thread and returns its result; fails as
  // disconnected once the window has gone.
  HRESULT OnWindowThread(const std::function<HRESULT(AccessibleHost&)>& call);
  // The choice a child id names (id 1 is choice 0); nothing for the window
  // itself or an id out of range. On the window's thread.
  std::optional<WindowChoice> ChoiceOf(AccessibleHost& host, const VARIANT& child) const;

  std::atomic<ULONG> references_{1};
  HWND handle_;
  AccessibleHost* host_;  // null once detached
  IAccessible* standard_;
};
#pragma GCC diagnostic pop

}  // namespace ui::msaa
