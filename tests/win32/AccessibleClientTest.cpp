// A window's choices as a screen reader meets them through Active
// Accessibility, in the window's own process: Wine does not hand accessible
// objects to other processes, so the screen reader is a thread of the test,
// asking with WM_GETOBJECT and ObjectFromLresult as a screen reader's hook
// would, while the test's main thread runs the window's event loop.
#include <gtest/gtest.h>

#include "ui/graphics/gdi/WindowsApi.h"
// After <windows.h>, through the header above.
#include <oleacc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ui/graphics/Surface.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32Window.h"

namespace {

using namespace ui;
using Kind = BackendEvent::Kind;

// A form's view for the back-end: three choices, the second one current.
class ChoosingClient final : public WindowClient {
 public:
  ChoosingClient() : buffer_(graphics::CreateSurface({300, 200}, graphics::PixelFormat::Opaque)) {}
  graphics::Surface* BackBuffer() override { return buffer_.get(); }
  // The spaces around the names and the empty second description are deliberate input: the tests
  // expect trimmed names, and no description at all rather than an empty one.
  std::vector<WindowChoice> Choices() const override {
    return {{"    Orvane", "Nécessite 275 Mo", Bounds(10, 20, 100, 28)},
            {"  Enregistrez-vous ", "", Bounds(10, 60, 120, 22)},
            {"   Parcourir le CD", "Parcourir le contenu du CD.", Bounds(150, 60, 121, 27)}};
  }
  int CurrentChoice() const override { return current; }

  // Atomic, so it can be read while the screen reader's thread runs beside the event loop.
  std::atomic<int> current{1};

 private:
  std::unique_ptr<graphics::Surface> buffer_;
};

// Takes ownership of the text and frees it. A null BSTR becomes "(none)", which keeps a missing
// text apart from an empty one. The first conversion only measures; since SysStringLen leaves out
// the terminator, the measured length does too.
std::string Utf8(BSTR text) {
  if (text == nullptr) return "(none)";
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text, int(SysStringLen(text)), nullptr, 0, nullptr, nullptr);
  std::string utf8(std::size_t(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, int(SysStringLen(text)), utf8.data(), length, nullptr, nullptr);
  SysFreeString(text);
  return utf8;
}

// Children are numbered from 1, so choice 0 is child 1; CHILDID_SELF, which is 0, means the client
// object itself.
VARIANT Child(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// What the screen reader found of one child.
struct SpokenChild {
  std::string name;
  std::string description;
  long role = 0;
  long state = 0;
  std::string defaultAction;
  RECT place{};
};

class Win32AccessibilityTest : public ::testing::Test {
 protected:
  Win32AccessibilityTest()
      : nativeWindow_(backend_.CreateWindow(Settings(), client_)),
        window_(static_cast<win32::Win32Window&>(*nativeWindow_)) {
    backend_.SetChoiceActionName("Appuyer");
    window_.Show(ShowPlacement::ScreenCenter);
  }

  static WindowSettings Settings() {
    WindowSettings settings;
    settings.caption = "Orvane Lanceur";
    settings.clientWidth = 300;
    settings.clientHeight = 200;
    return settings;
  }

  // Runs `reader` on a thread of its own with the window's client object,
  // as a screen reader gets it, while this thread runs the event loop; the
  // events the loop handed out meanwhile.
  std::vector<BackendEvent> WithScreenReader(const std::function<void(IAccessible&)>& reader) {
    std::atomic<bool> done = false;
    std::thread thread([&] {
      CoInitializeEx(nullptr, COINIT_MULTITHREADED);
      // The message is answered by the thread that owns the window, so this call blocks until the
      // event loop below gets to it. Asking from the main thread would leave no second thread to
      // play the screen reader.
      const LRESULT answer = SendMessageW(window_.Handle(), WM_GETOBJECT, 0, OBJID_CLIENT);
      // Loaded here, not linked: the test tells whether the window loaded it.
      const auto objectFromLresult = reinterpret_cast<decltype(&ObjectFromLresult)>(
          reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"oleacc.dll"), "ObjectFromLresult")));
      IAccessible* object = nullptr;
      const HRESULT found =
          objectFromLresult(answer, __uuidof(IAccessible), 0, reinterpret_cast<void**>(&object));
      EXPECT_EQ(found, S_OK);
      if (object) {
        reader(*object);
        // The object has to be released before COM is shut down on this thread.
        object->Release();
      }
      CoUninitialize();
      done = true;
    });
    std::vector<BackendEvent> events;
    while (!done) {
      // The wait ends after 20 ms even without an event, so the loop notices that the reader is
      // done.
      if (auto event = backend_.WaitEvent(backend_.Now() + std::chrono::milliseconds(20)))
        events.push_back(*event);
    }
    // After the join, what the reader stored in the test's variables can be read without a lock.
    // Events still queued are then drained, so a request made just before the end is not lost.
    thread.join();
    while (auto event = backend_.PollEvent()) events.push_back(*event);
    return events;
  }

  static SpokenChild Read(IAccessible& object, long id) {
    SpokenChild spoken;
    BSTR text = nullptr;
    object.get_accName(Child(id), &text);
    spoken.name = Utf8(text);
    // Utf8 has freed the previous text. Without the reset, a getter that fails without writing
    // would leave the old pointer to be freed twice.
    text = nullptr;
    object.get_accDescription(Child(id), &text);
    spoken.description = Utf8(text);
    text = nullptr;
    object.get_accDefaultAction(Child(id), &text);
    spoken.defaultAction = Utf8(text);
    VARIANT value;
    object.get_accRole(Child(id), &value);
    spoken.role = value.lVal;
    object.get_accState(Child(id), &value);
    spoken.state = value.lVal;
    long width = 0, height = 0;
    object.accLocation(&spoken.place.left, &spoken.place.top, &width, &height, Child(id));
    // accLocation reports a width and a height, while EqualRect later compares right and bottom
    // edges.
    spoken.place.right = spoken.place.left + width;
    spoken.place.bottom = spoken.place.top + height;
    return spoken;
  }

  RECT ScreenRect(const TRect& client) const {
    POINT corner{client.Left, client.Top};
    ClientToScreen(window_.Handle(), &corner);
    return {corner.x, corner.y, corner.x + client.Width(), corner.y + client.Height()};
  }

  // The order matters: members are destroyed in reverse, so the window goes before the client and
  // the back-end it was created with.
  win32::Win32Backend backend_;
  ChoosingClient client_;
  std::unique_ptr<NativeWindow> nativeWindow_;
  win32::Win32Window& window_;
};

TEST_F(Win32AccessibilityTest, TheClientAreaHasOnePushButtonPerChoiceNamedDescribedAndPlaced) {
  window_.ChoiceChanged(1);
  // This has to come before WithScreenReader, which loads the library into this same process.
  EXPECT_EQ(GetModuleHandleW(L"oleacc.dll"), nullptr) << "loaded before a screen reader asked";
  long count = 0;
  std::vector<SpokenChild> children;
  std::string windowName;
  long windowRole = 0;
  WithScreenReader([&](IAccessible& object) {
    object.get_accChildCount(&count);
    for (long id = 1; id <= count; ++id) children.push_back(Read(object, id));
    BSTR name = nullptr;
    object.get_accName(Child(CHILDID_SELF), &name);
    windowName = Utf8(name);
    VARIANT role;
    object.get_accRole(Child(CHILDID_SELF), &role);
    windowRole = role.lVal;
  });
  EXPECT_EQ(windowName, "Orvane Lanceur");
  EXPECT_EQ(windowRole, ROLE_SYSTEM_CLIENT);
  // Fatal, because the loop below indexes the three expected rows by the number of children found.
  ASSERT_EQ(count, 3);
  const struct {
    const char* name;
    const char* description;
    long state;
  } expected[] = {
      {"Orvane", "Nécessite 275 Mo", STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE},
      {"Enregistrez-vous", "(none)",
       STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED},
      {"Parcourir le CD", "Parcourir le contenu du CD.", STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE},
  };
  const std::vector<WindowChoice> choices = client_.Choices();
  for (std::size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(children[i].name, expected[i].name);
    EXPECT_EQ(children[i].description, expected[i].description);
    EXPECT_EQ(children[i].role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(children[i].state, expected[i].state);
    EXPECT_EQ(children[i].defaultAction, "Appuyer");
    const RECT place = ScreenRect(choices[i].bounds);
    EXPECT_TRUE(EqualRect(&children[i].place, &place));
  }
}

// Choice 2 is reported as child 3 for both focus and selection. The hit test asks two pixels
// inside the first choice, at (12, 22) of the client area, and gets child 1 although that is not
// the current one.
TEST_F(Win32AccessibilityTest, FocusSelectionAndHitTestFollowTheCurrentChoice) {
  client_.current = 2;
  VARIANT focus, selection, hit;
  WithScreenReader([&](IAccessible& object) {
    object.get_accFocus(&focus);
    object.get_accSelection(&selection);
    const RECT browse = ScreenRect(client_.Choices()[0].bounds);
    object.accHitTest(browse.left + 2, browse.top + 2, &hit);
  });
  EXPECT_EQ(focus.vt, VT_I4);
  EXPECT_EQ(focus.lVal, 3);
  EXPECT_EQ(selection.lVal, 3);
  EXPECT_EQ(hit.vt, VT_I4);
  EXPECT_EQ(hit.lVal, 1);
}

TEST_F(Win32AccessibilityTest, DefaultActionAndTakingTheFocusComeBackAsTheWindowsEvents) {
  std::vector<BackendEvent> requests;
  for (const BackendEvent& event : WithScreenReader([&](IAccessible& object) {
         EXPECT_EQ(object.accDoDefaultAction(Child(1)), S_OK);
         EXPECT_EQ(object.accSelect(SELFLAG_TAKEFOCUS, Child(3)), S_OK);
         // With three choices, child 4 does not exist. The count of exactly two requests below
         // also shows that the refused call sent no event.
         EXPECT_EQ(object.accDoDefaultAction(Child(4)), E_INVALIDARG);
       })) {
    // The pointer's events of the new window are not the screen reader's.
    if (event.kind == Kind::ActOnChoice || event.kind == Kind::Choose) requests.push_back(event);
  }
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].kind, Kind::ActOnChoice);
  EXPECT_EQ(requests[0].choice, 0);
  EXPECT_EQ(requests[1].kind, Kind::Choose);
  EXPECT_EQ(requests[1].choice, 2);
  EXPECT_EQ(requests[0].window, &window_);
  EXPECT_EQ(requests[0].client, &client_);
}

// Where the focus events said the focus went.
std::vector<long> g_focusedChildren;

// The hook's callback has no parameter for data of the test's own, hence the global list.
void CALLBACK FocusEvent(HWINEVENTHOOK, DWORD, HWND, LONG object, LONG child, DWORD, DWORD) {
  if (object == OBJID_CLIENT) g_focusedChildren.push_back(child);
}

TEST_F(Win32AccessibilityTest, AChangeOfChoiceRaisesTheFocusEventOfItsChild) {
  g_focusedChildren.clear();
  // Out-of-context events are delivered through the message queue of the thread that set the hook,
  // so they arrive only while the loop below waits for events.
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, FocusEvent,
                                       GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  window_.ChoiceChanged(2);
  window_.ChoiceChanged(-1);  // none: nothing has the focus to tell of
  window_.ChoiceChanged(0);
  // The deadline turns focus events that never come into a failed comparison instead of a test
  // that hangs.
  const auto deadline = backend_.Now() + std::chrono::seconds(10);
  while (g_focusedChildren.size() < 2 && backend_.Now() < deadline)
    backend_.WaitEvent(backend_.Now() + std::chrono::milliseconds(20));
  UnhookWinEvent(hook);
  // Choices 2 and 0 are children 3 and 1. An event raised for -1 would stand between them and fail
  // the comparison.
  EXPECT_EQ(g_focusedChildren, (std::vector<long>{3, 1}));
}

// At 2x (the dense screen's 192 dots per inch) the client's layout is in the
// window's pixels already: a screen reader's places and hit tests are those
// pixels, not twice them.
TEST_F(Win32AccessibilityTest, DenseScreenPlacesAreTheDrawnPixels) {
  if (window_.Scale() < ui::ScaleFactor::Whole(2)) GTEST_SKIP() << "for the dense screen's run (win32_accessibility_tests_dense_screen)";
  std::vector<SpokenChild> children;
  VARIANT hit;
  const RECT browse = ScreenRect(client_.Choices()[2].bounds);
  WithScreenReader([&](IAccessible& object) {
    for (long id = 1; id <= 3; ++id) children.push_back(Read(object, id));
    object.accHitTest(browse.right - 2, browse.bottom - 2, &hit);
  });
  const std::vector<WindowChoice> choices = client_.Choices();
  for (std::size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE(children[i].name);
    const RECT place = ScreenRect(choices[i].bounds);
    EXPECT_TRUE(EqualRect(&children[i].place, &place));
  }
  EXPECT_EQ(hit.vt, VT_I4);
  EXPECT_EQ(hit.lVal, 3);
}

// What a screen reader finds of the error box while it is open: the system's
// message box, whose objects the system makes (under Wine they carry the
// names only), the message and the OK button, that button with the focus and
// the box the active window, not the launcher's.
struct SpokenBox {
  std::vector<std::string> names;  // of the box's controls, in order
  bool okFocused = false;
  bool boxActive = false;
  bool ownerEnabled = true;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (std::wstring_view(className) != L"#32770") return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

TEST_F(Win32AccessibilityTest, TheErrorBoxSaysItsMessageWithItsOkButtonFocused) {
  const DWORD windowThread = GetCurrentThreadId();
  const HWND owner = window_.Handle();
  SpokenBox spoken;
  std::thread reader([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HWND box = nullptr;
    for (int i = 0; i < 500 && !box; ++i) {
      EnumThreadWindows(windowThread, FindDialog, reinterpret_cast<LPARAM>(&box));
      if (!box) Sleep(10);
    }
    const auto fromWindow = reinterpret_cast<decltype(&AccessibleObjectFromWindow)>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"oleacc.dll"), "AccessibleObjectFromWindow")));
    for (HWND control = box ? GetWindow(box, GW_CHILD) : nullptr; control;
         control = GetWindow(control, GW_HWNDNEXT)) {
      IAccessible* object = nullptr;
      if (fromWindow(control, DWORD(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void**>(&object)) !=
          S_OK)
        continue;
      BSTR text = nullptr;
      object->get_accName(Child(CHILDID_SELF), &text);
      spoken.names.push_back(Utf8(text));
      object->Release();
    }
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (box && GetGUIThreadInfo(windowThread, &gui)) {
      spoken.okFocused = gui.hwndFocus == GetDlgItem(box, IDOK) || gui.hwndFocus == GetDlgItem(box, IDCANCEL);
      spoken.boxActive = gui.hwndActive == box;
    }
    spoken.ownerEnabled = IsWindowEnabled(owner);
    CoUninitialize();
    if (box) PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  backend_.ShowErrorBox(&window_, "Install", "Fichier introuvable.");
  reader.join();
  EXPECT_NE(std::find(spoken.names.begin(), spoken.names.end(), "Fichier introuvable."), spoken.names.end())
      << ::testing::PrintToString(spoken.names);
  EXPECT_NE(std::find(spoken.names.begin(), spoken.names.end(), "OK"), spoken.names.end())
      << ::testing::PrintToString(spoken.names);
  EXPECT_TRUE(spoken.okFocused);
  EXPECT_TRUE(spoken.boxActive);
  EXPECT_FALSE(spoken.ownerEnabled);
}

}  // namespace
