/*
 * Splits each question by child id: the window itself goes to the system's standard object, ids
 * from 1 up are looked up in the host's list of choices. The method bodies that need the host or
 * the standard object are lambdas given to OnWindowThread, which runs them at once on the window's
 * thread or sends them there with kCallMessage; the window must pass that message to RunSent.
 * Calls read the host pointer on that thread alone, where Detach clears it, so it needs no lock.
 * Choices are fetched anew for each call, so an id is a position in the list of that moment.
 */
#include "ui/msaa/ClientAccessible.h"

#include <string>
#include <vector>

#include "ui/display/ChoiceName.h"
#include "ui/msaa/AccessibleHost.h"

namespace ui::msaa {
namespace {

// The type is tested before the value, since lVal means something only for VT_I4. A variant of
// another type is not the window, and ChoiceOf refuses it too, so it ends in E_INVALIDARG.
bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Also wraps roles and state flags, which IAccessible hands out as VT_I4 in the same way.
VARIANT ChildId(long id) {
  VARIANT variant;
  VariantInit(&variant);
  variant.vt = VT_I4;
  variant.lVal = id;
  return variant;
}

// The caller owns the string and frees it with SysFreeString. Empty text gives a null string and
// S_FALSE, which tells the screen reader that there is none.
HRESULT Text(const std::string& utf8, BSTR* out) {
  *out = nullptr;
  // MultiByteToWideChar fails on a length of zero, so empty text must leave before it.
  if (utf8.empty()) return S_FALSE;
  // The first call only measures, in UTF-16 units. The explicit byte count keeps a terminator out
  // of the result: the two bytes of "é" give length 1. SysAllocStringLen adds its own terminator.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(std::size_t(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), length);
  *out = SysAllocStringLen(wide.data(), UINT(wide.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

// Nothing of that kind: for the choices' value, help and shortcut.
HRESULT Nothing(BSTR* out) {
  *out = nullptr;
  return S_FALSE;
}

}  // namespace

// A call made on another thread, handed to the window's with kCallMessage.
struct ClientAccessible::SentCall {
  // Both pointers refer to things the calling thread holds while SendMessageW blocks, so nothing
  // here is copied or freed.
  ClientAccessible* object;
  const std::function<HRESULT(AccessibleHost&)>* call;
  HRESULT result;
};

// The host is read only now, on the window's thread, so a Detach that came after the sending but
// before the handling still yields a disconnected result. The HRESULT travels back in the struct;
// OnWindowThread ignores the returned TRUE.
LRESULT ClientAccessible::RunSent(LPARAM call) {
  auto* sent = reinterpret_cast<SentCall*>(call);
  AccessibleHost* host = sent->object->host_;
  sent->result = host ? (*sent->call)(*host) : RPC_E_DISCONNECTED;
  return TRUE;
}

// The handle is kept apart from the host because OnWindowThread needs it after Detach. The count
// starts at 1: that reference belongs to the creator, who gives it up with Release.
ClientAccessible::ClientAccessible(AccessibleHost& host, IAccessible* standard)
    : handle_(host.Handle()), host_(&host), standard_(standard) {
  standard_->AddRef();
}

ClientAccessible::~ClientAccessible() {
  standard_->Release();
}

// Only cuts the link. Screen readers may still hold references, so the object lives on until the
// last Release.
void ClientAccessible::Detach() {
  host_ = nullptr;
}

HRESULT ClientAccessible::OnWindowThread(const std::function<HRESULT(AccessibleHost&)>& call) {
  if (GetWindowThreadProcessId(handle_, nullptr) == GetCurrentThreadId())
    return host_ ? call(*host_) : RPC_E_DISCONNECTED;
  // The result starts as disconnected, so a message that never reaches RunSent leaves the right
  // answer behind.
  SentCall sent{this, &call, RPC_E_DISCONNECTED};
  // A window already destroyed answers nothing: the call fails as disconnected.
  SendMessageW(handle_, kCallMessage, 0, reinterpret_cast<LPARAM>(&sent));
  return sent.result;
}

// Returns a copy, as the list is gone when the function ends. With three choices, id 3 gives index
// 2 and id 4 gives nothing.
std::optional<WindowChoice> ClientAccessible::ChoiceOf(AccessibleHost& host, const VARIANT& child) const {
  // Id 0 has to be refused here: it would pass the size test below and then index before the first
  // choice.
  if (child.vt != VT_I4 || child.lVal < 1) return std::nullopt;
  const std::vector<WindowChoice> choices = host.Client().Choices();
  if (std::size_t(child.lVal) > choices.size()) return std::nullopt;
  return choices[std::size_t(child.lVal - 1)];
}

HRESULT ClientAccessible::QueryInterface(REFIID iid, void** object) {
  // One pointer serves all three, because IAccessible derives from IDispatch and that from
  // IUnknown.
  if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG ClientAccessible::AddRef() {
  return ++references_;
}

ULONG ClientAccessible::Release() {
  // The count is kept in a local because the member is gone after the delete. The atomic decrement
  // lets just one thread see zero.
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT ClientAccessible::GetTypeInfoCount(UINT* count) {
  *count = 0;
  return S_OK;
}
HRESULT ClientAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) {
  return E_NOTIMPL;
}
HRESULT ClientAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}
HRESULT ClientAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return E_NOTIMPL;
}

HRESULT ClientAccessible::get_accParent(IDispatch** parent) {
  // The host is not used, but the hop still matters: the standard object is asked on the window's
  // thread, and not at all once detached.
  return OnWindowThread([&](AccessibleHost&) { return standard_->get_accParent(parent); });
}

HRESULT ClientAccessible::get_accChildCount(long* count) {
  return OnWindowThread([&](AccessibleHost& host) {
    *count = long(host.Client().Choices().size());
    return S_OK;
  });
}

HRESULT ClientAccessible::get_accChild(VARIANT child, IDispatch** object) {
  *object = nullptr;
  // The choices are simple children: their parent answers for them.
  return OnWindowThread([&](AccessibleHost& host) { return ChoiceOf(host, child) ? S_FALSE : E_INVALIDARG; });
}

HRESULT ClientAccessible::get_accName(VARIANT child, BSTR* name) {
  return OnWindowThread([&](AccessibleHost& host) {
    if (IsSelf(child)) return standard_->get_accName(child, name);
    const auto choice = ChoiceOf(host, child);
    return choice ? Text(ChoiceName(*choice), name) : E_INVALIDARG;
  });
}

HRESULT ClientAccessible::get_accValue(VARIANT child, BSTR* value) {
  return OnWindowThread([&](AccessibleHost& host) {
    if (IsSelf(child)) return standard_->get_accValue(child, value);
    return ChoiceOf(host, child) ? Nothing(value) : E_INVALIDARG;
  });
}

HRESULT ClientAccessible::get_accDescription(VARIANT child, BSTR* description) {
  return OnWindowThread([&](AccessibleHost& host) {
    if (IsSelf(child)) return standard_->get_accDescription(child, description);
    const auto choice = ChoiceOf(host, child);
    // A choice without a hint answers S_FALSE with a null string, through Text.
    return choice ? Text(choice->hint, description) : E_INVALIDARG;
  });
}

HRESULT ClientAccessible::get_accRole(VARIANT child, VARIANT* role) {
  return OnWindowThread([&](AccessibleHost& host) {
    if (IsSelf(child)) return standard_->get_accRole(child, role);
    if (!ChoiceOf(host, child)) return E_INVALIDARG;
    *role = ChildId(ROLE_SYSTEM_PUSHBUTTON);
    return S_OK;
  });
}

HRESULT ClientAccessible::get_accState(VARIANT child, VARIANT* state) {
  return OnWindowThread([&](AccessibleHost& host) {
    if (IsSelf(child)) return standard_->get_accState(child, state);
    if (!ChoiceOf(host, child)) return E_INVALIDARG;
    long flags = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    // Child ids count from 1 and CurrentChoice from 0: id 2 is current when CurrentChoice is 1.
    // Focus and selection are reported together.
    if (host.Client().CurrentChoice() == child.lVal - 1)
      flags |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    *state = ChildId(flags);
    return S_OK;
  });
}

HRESULT ClientAccessible::get_accHelp(VARIANT child, BSTR* help) {
  return OnWindowThread([&](AccessibleHost& host) {
    if (IsSelf(child)) return standard_->get_accHelp(child, help);
    return ChoiceOf(host, child) ? Nothing(help) : E_INVALIDARG;
  });
}

HRESULT ClientAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
  return OnWindowThread([&](AccessibleHost& host) {
    if (IsSelf(child)) return standard_->get_accHelpTopic(file, child, topic);
    *topic = -1;
    return ChoiceOf(host, child) ? Nothing(file) : E_INVALIDARG;
  });
}

HRESULT ClientAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return OnWindowThread([&](AccessibleHost& host) {
    if (IsSelf(child)) return standard_->get_accKeyboardShortcut(child, shortcut);
    return ChoiceOf(host, child) ? Nothing(shortcut) : E_INVALIDARG;
  });
}

HRESULT ClientAccessible::get_accFocus(VARIANT* child) {
  return OnWindowThread([&](AccessibleHost& host) {
    // A current choice is reported ahead of the window; the keyboard focus is looked at only when
    // there is none.
    const int current = host.Client().CurrentChoice();
    if (current >= 0) {
      *child = ChildId(current + 1);
      return S_OK;
    }
    VariantInit(child);
    // GetFocus knows only the calling thread's windows, so this test works because it runs on the
    // window's own thread. The variant stays VT_EMPTY when the focus is elsewhere.
    if (GetFocus() != handle_) return S_FALSE;
    *child = ChildId(CHILDID_SELF);
    return S_OK;
  });
}

HRESULT ClientAccessible::get_accSelection(VARIANT* children) {
  return OnWindowThread([&](AccessibleHost& host) {
    const int current = host.Client().CurrentChoice();
    VariantInit(children);
    // No current choice, shown by a negative index, leaves VT_EMPTY. Otherwise a single id is
    // enough, as at most one choice is selected.
    if (current < 0) return S_FALSE;
    *children = ChildId(current + 1);
    return S_OK;
  });
}

HRESULT ClientAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  return OnWindowThread([&](AccessibleHost& host) {
    if (IsSelf(child)) return standard_->get_accDefaultAction(child, action);
    return ChoiceOf(host, child) ? Text(host.ChoiceActionName(), action) : E_INVALIDARG;
  });
}

HRESULT ClientAccessible::accSelect(long flags, VARIANT child) {
  return OnWindowThread([&](AccessibleHost& host) {
    if (IsSelf(child)) return standard_->accSelect(flags, child);
    if (!ChoiceOf(host, child)) return E_INVALIDARG;
    // One choice at a time: taking the focus or the selection makes it the current one.
    if (!(flags & (SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION))) return E_INVALIDARG;
    // S_OK means that the request was queued; the state read right afterwards may still show the
    // former choice.
    host.RequestChoice(BackendEvent::Kind::Choose, int(child.lVal - 1));
    return S_OK;
  });
}

HRESULT ClientAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  return OnWindowThread([&](AccessibleHost& host) {
    if (IsSelf(child)) return standard_->accLocation(left, top, width, height, child);
    const auto choice = ChoiceOf(host, child);
    if (!choice) return E_INVALIDARG;
    // The client's layout is in the window's pixels already, at any scale.
    POINT corner{choice->bounds.Left, choice->bounds.Top};
    // Only the corner moves to screen coordinates. With the client area at (100, 50), a choice at
    // (10, 20) is reported at (110, 70), its size unchanged.
    ClientToScreen(handle_, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = choice->bounds.Width();
    *height = choice->bounds.Height();
    return S_OK;
  });
}

HRESULT ClientAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
  return OnWindowThread([&](AccessibleHost& host) {
    const long count = long(host.Client().Choices().size());
    // Zero stands for no target. It remains for directions a choice does not handle, such as left
    // and right, and the range test below turns it into S_FALSE.
    long to = 0;
    if (IsSelf(start)) {
      if (direction == NAVDIR_FIRSTCHILD)
        to = 1;
      else if (direction == NAVDIR_LASTCHILD)
        to = count;
      else
        return standard_->accNavigate(direction, start, end);
    } else {
      if (!ChoiceOf(host, start)) return E_INVALIDARG;
      if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN)
        to = start.lVal + 1;
      else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP)
        to = start.lVal - 1;
    }
    VariantInit(end);
    // Catches both ends and the empty list: of three choices, next from 3 gives 4 and previous
    // from 1 gives 0; with no choices, the first child would be 1 and the last 0.
    if (to < 1 || to > count) return S_FALSE;
    *end = ChildId(to);
    return S_OK;
  });
}

HRESULT ClientAccessible::accHitTest(long x, long y, VARIANT* child) {
  return OnWindowThread([&](AccessibleHost& host) {
    POINT point{x, y};
    ScreenToClient(handle_, &point);
    const TPoint inClient{int(point.x), int(point.y)};
    const std::vector<WindowChoice> choices = host.Client().Choices();
    // Where bounds overlap, the earliest choice in the list wins. A point outside all of them goes
    // to the standard object in its original screen coordinates.
    for (std::size_t i = 0; i < choices.size(); ++i) {
      if (ui::PtInRect(choices[i].bounds, inClient)) {
        *child = ChildId(long(i + 1));
        return S_OK;
      }
    }
    return standard_->accHitTest(x, y, child);
  });
}

HRESULT ClientAccessible::accDoDefaultAction(VARIANT child) {
  return OnWindowThread([&](AccessibleHost& host) {
    if (IsSelf(child)) return standard_->accDoDefaultAction(child);
    if (!ChoiceOf(host, child)) return E_INVALIDARG;
    // Goes through the queue like accSelect, but as ActOnChoice, and without first making the
    // choice current here.
    host.RequestChoice(BackendEvent::Kind::ActOnChoice, int(child.lVal - 1));
    return S_OK;
  });
}

// Names and values cannot be set from outside, for the window or a choice, so neither setter needs
// the window's thread.
HRESULT ClientAccessible::put_accName(VARIANT, BSTR) {
  return E_NOTIMPL;
}
HRESULT ClientAccessible::put_accValue(VARIANT, BSTR) {
  return E_NOTIMPL;
}

}  // namespace ui::msaa
