// The Windows back-end against the system's own windows (under Wine in CI):
// what each message becomes, the loop handing out one event per message and
// sleeping until a message or the deadline, the dialog frame, the hint window,
// and the error box that disables every window while it is open.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/FormClass.h"
#include "ui/GraphicControl.h"
#include "ui/graphics/Painter.h"
#include "ui/graphics/Surface.h"
#include "ui/win32/HintWindow.h"
#include "ui/win32/InputMessage.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32Window.h"

namespace {

using namespace ui;
using ui::win32::HintWindow;
using ui::win32::InputMessage;
using ui::win32::TranslateInput;
using ui::win32::Win32Backend;
using ui::win32::Win32Window;
using Kind = BackendEvent::Kind;

// Checks the Windows back-end by posting or sending messages to real windows and reading back
// events, styles, rectangles and pixels. The table-driven tests call the translation and placement
// functions directly, with no window. The fixture's tests make a window over a fixed-size buffer
// and pull its events on the test's own thread: a posted message waits in the thread's queue,
// while a sent one runs the window's handler before the call returns. Where a call blocks, a
// second thread plays the user or the system. It reports through atomics or by posting, and is
// joined before its results are checked.
class BufferedClient final : public WindowClient {
 public:
  explicit BufferedClient(TSize size) : buffer_(graphics::CreateSurface(size, graphics::PixelFormat::Opaque)) {}
  // The pointer is lent: the client keeps the surface, so it must outlive the windows and painters
  // that draw from it.
  graphics::Surface* BackBuffer() override { return buffer_.get(); }

 private:
  std::unique_ptr<graphics::Surface> buffer_;
};

// The width and height are those of the client area, without the frame. The dialog test measures
// exactly 656 by 335 inside a window made from these settings.
WindowSettings DialogSettings(WindowKind kind = WindowKind::Main) {
  WindowSettings settings;
  settings.kind = kind;
  settings.caption = "Lanceur";
  settings.clientWidth = 656;
  settings.clientHeight = 335;
  return settings;
}

TEST(Win32InputMessages, PointerButtonsAndCloseBecomeEventsAndNothingElseDoes) {
  struct Case {
    const char* what;
    UINT message;
    LPARAM lParam;
    // Empty means that the message must yield no input at all; the position and button of such a
    // row are not compared.
    std::optional<Kind> kind;
    TPoint pos;
    TMouseButton button;
  };
  // Negative coordinates arrive as 16-bit words: MAKELPARAM(-5, -7) holds 0xFFFB and 0xFFF9. Read
  // as unsigned they would give 65531 and 65529, so the translation has to extend the sign.
  // Messages without a position or button are expected to carry the origin and the left button.
  const Case cases[] = {
      {"move", WM_MOUSEMOVE, MAKELPARAM(10, 20), Kind::PointerMove, {10, 20}, TMouseButton::mbLeft},
      {"move left of and above a window that holds the pointer", WM_MOUSEMOVE, MAKELPARAM(-5, -7),
       Kind::PointerMove, {-5, -7}, TMouseButton::mbLeft},
      {"leave", WM_MOUSELEAVE, 0, Kind::PointerLeave, {}, TMouseButton::mbLeft},
      {"left press", WM_LBUTTONDOWN, MAKELPARAM(3, 4), Kind::ButtonDown, {3, 4}, TMouseButton::mbLeft},
      {"left release", WM_LBUTTONUP, MAKELPARAM(3, 4), Kind::ButtonUp, {3, 4}, TMouseButton::mbLeft},
      {"right press", WM_RBUTTONDOWN, MAKELPARAM(1, 2), Kind::ButtonDown, {1, 2}, TMouseButton::mbRight},
      {"right release", WM_RBUTTONUP, MAKELPARAM(1, 2), Kind::ButtonUp, {1, 2}, TMouseButton::mbRight},
      {"middle press", WM_MBUTTONDOWN, MAKELPARAM(5, 6), Kind::ButtonDown, {5, 6}, TMouseButton::mbMiddle},
      {"middle release", WM_MBUTTONUP, MAKELPARAM(5, 6), Kind::ButtonUp, {5, 6}, TMouseButton::mbMiddle},
      {"close box, Alt+F4, the task bar's close", WM_CLOSE, 0, Kind::CloseRequest, {}, TMouseButton::mbLeft},
      {"wheel", WM_MOUSEWHEEL, MAKELPARAM(1, 1), std::nullopt, {}, TMouseButton::mbLeft},
      {"key", WM_KEYDOWN, 0, std::nullopt, {}, TMouseButton::mbLeft},
      {"move over the frame", WM_NCMOUSEMOVE, MAKELPARAM(1, 1), std::nullopt, {}, TMouseButton::mbLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<InputMessage> input = TranslateInput(c.message, 0, c.lParam);
    // Comparing presence first makes both dereferences below valid: past this line either both
    // optionals hold a value or neither does.
    ASSERT_EQ(input.has_value(), c.kind.has_value());
    if (!input) continue;
    EXPECT_EQ(input->kind, *c.kind);
    EXPECT_EQ(input->pos, c.pos);
    EXPECT_EQ(input->button, c.button);
  }
}

TEST(Win32InputMessages, TheKeysTheWindowsAnswerBecomeKeyEvents) {
  // Bit 30 of a key message's lParam is the key's previous state, set when the key was already
  // down. A held key therefore arrives as further WM_KEYDOWN messages with this bit, and the first
  // press without it.
  constexpr LPARAM kRepeat = LPARAM(1) << 30;
  struct Case {
    const char* what;
    WPARAM virtualKey;
    LPARAM lParam;
    bool shift;
    bool control;
    std::optional<ui::Key> key;
  };
  const Case cases[] = {
      {"tab", VK_TAB, 0, false, false, ui::Key::Tab},
      {"shift+tab", VK_TAB, 0, true, false, ui::Key::Tab},
      {"up", VK_UP, 0, false, false, ui::Key::Up},
      {"down", VK_DOWN, 0, false, false, ui::Key::Down},
      {"return", VK_RETURN, 0, false, false, ui::Key::Return},
      {"space", VK_SPACE, 0, false, false, ui::Key::Space},
      {"escape", VK_ESCAPE, 0, false, false, ui::Key::Escape},
      {"held return repeats", VK_RETURN, kRepeat, false, false, ui::Key::Return},
      {"control+tab is the system's", VK_TAB, 0, false, true, std::nullopt},
      {"a letter", 'A', 0, false, false, std::nullopt},
      {"F1", VK_F1, 0, false, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Shift and control are passed in as arguments, so the rows do not depend on the keyboard's
    // state while the test runs.
    const std::optional<InputMessage> input = ui::win32::TranslateKey(c.virtualKey, c.lParam, c.shift, c.control);
    ASSERT_EQ(input.has_value(), c.key.has_value());
    if (!input) continue;
    EXPECT_EQ(input->kind, Kind::KeyDown);
    EXPECT_EQ(input->key, *c.key);
    EXPECT_EQ(input->shift, c.shift);
    // Just the held return row has the bit set, so a first press reported as a repeat fails here
    // too.
    EXPECT_EQ(input->repeat, c.lParam == kRepeat);
  }
}

class Win32BackendTest : public ::testing::Test {
 protected:
  // The fixture keeps the window and the caller gets a reference, valid until native_ is reset or
  // replaced. The cast relies on this back-end making its windows as Win32Window.
  Win32Window& MakeWindow(WindowKind kind = WindowKind::Main) {
    native_ = backend_.CreateWindow(DialogSettings(kind), client_);
    return static_cast<Win32Window&>(*native_);
  }

  // Members are destroyed in reverse order: the window goes first, then the client it draws from,
  // then the back-end that made it. Reordering these fields would leave a live window pointing at
  // a dead client or back-end.
  Win32Backend backend_;
  // The buffer has the client size given in DialogSettings, so presenting the whole client area
  // has a source pixel for each one on the window.
  BufferedClient client_{{656, 335}};
  std::unique_ptr<NativeWindow> native_;
};

TEST_F(Win32BackendTest, HandsOutOneEventPerMessageInOrderWithTheWindowAndItsScreenPoint) {
  Win32Window& window = MakeWindow();
  // Converting the client's (0, 0) gives its top left corner on the screen. With that corner at
  // (200, 150), the move to (10, 20) must report the screen point (210, 170).
  POINT origin{0, 0};
  ClientToScreen(window.Handle(), &origin);
  PostMessageW(window.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 20));
  PostMessageW(window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(11, 21));

  // Two messages are waiting, and this call must return just the first; the press has to stay
  // queued for the next call.
  const std::optional<BackendEvent> move = backend_.PollEvent();
  ASSERT_TRUE(move);
  EXPECT_EQ(move->kind, Kind::PointerMove);
  EXPECT_EQ(move->window, &window);
  EXPECT_EQ(move->client, &client_);
  EXPECT_EQ(move->pos, TPoint(10, 20));
  EXPECT_EQ(move->screenPos, TPoint(origin.x + 10, origin.y + 20));

  const std::optional<BackendEvent> press = backend_.PollEvent();
  ASSERT_TRUE(press);
  EXPECT_EQ(press->kind, Kind::ButtonDown);
  EXPECT_EQ(press->pos, TPoint(11, 21));
  // The press holds the pointer for the window until the release.
  EXPECT_EQ(GetCapture(), window.Handle());

  EXPECT_FALSE(backend_.PollEvent()) << "the queue has emptied";
  // The release has to be handled by a poll before the capture can be checked: posting alone
  // changes nothing.
  PostMessageW(window.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(11, 21));
  ASSERT_TRUE(backend_.PollEvent());
  EXPECT_NE(GetCapture(), window.Handle());
}

// The density changed: with the system's suggested frame the window takes
// it; posted by another program without one, the window stays where it is;
// either way the form hears of the new scale, and nothing crashes.
TEST_F(Win32BackendTest, ADensityChangeWithOrWithoutASuggestedFrameBecomesAScaleChange) {
  // In this message both words of wParam carry the new density, and lParam points to the suggested
  // frame in screen coordinates.
  constexpr UINT kDpiChanged = 0x02E0;
  Win32Window& window = MakeWindow();
  window.Show(ShowPlacement::ScreenCenter);
  RECT before{};
  GetWindowRect(window.Handle(), &before);

  // A zero lParam is a null frame pointer, which the handler must test before reading through it.
  SendMessageW(window.Handle(), kDpiChanged, MAKEWPARAM(96, 96), 0);
  std::optional<BackendEvent> change = backend_.PollEvent();
  ASSERT_TRUE(change);
  EXPECT_EQ(change->kind, Kind::ScaleChange);
  RECT after{};
  GetWindowRect(window.Handle(), &after);
  EXPECT_TRUE(EqualRect(&before, &after)) << "moved without a frame to move to";

  // Moves the frame by 10 each way and also makes it 20 wider and 10 taller, so a handler that
  // applied just the position or just the size would fail.
  RECT suggested{before.left + 10, before.top + 10, before.right + 30, before.bottom + 20};
  // The frame is a local variable passed by address. That works because a send to a window of the
  // same thread returns after the handler has finished with it.
  SendMessageW(window.Handle(), kDpiChanged, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
  change = backend_.PollEvent();
  ASSERT_TRUE(change);
  EXPECT_EQ(change->kind, Kind::ScaleChange);
  GetWindowRect(window.Handle(), &after);
  EXPECT_TRUE(EqualRect(&suggested, &after));
}

// Wine finds a leave by looking where the pointer is now and then, and may
// report it late, after the pointer has come back: such a leave is no event;
// one with the pointer outside is.
TEST_F(Win32BackendTest, ALeaveReportedWhileThePointerIsInsideIsIgnored) {
  Win32Window& window = MakeWindow();
  window.Show(ShowPlacement::ScreenCenter);
  POINT inside{20, 20};
  ClientToScreen(window.Handle(), &inside);
  RECT frame{};
  GetWindowRect(window.Handle(), &frame);
  struct Case {
    const char* where;
    POINT pointer;
    bool leaves;
  };
  const Case cases[] = {{"inside", inside, false}, {"outside", {frame.left - 10, frame.top - 10}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // The pointer has to be in place before the leave is sent, since the answer depends on where
    // the pointer is when the leave is handled.
    SetCursorPos(c.pointer.x, c.pointer.y);
    SendMessageW(window.Handle(), WM_MOUSELEAVE, 0, 0);
    const std::optional<BackendEvent> event = backend_.PollEvent();
    // Placing the pointer may itself produce a move, so the inside case accepts any event but a
    // leave. In the outside case the leave must be the first event handed out.
    EXPECT_EQ(event.has_value() && event->kind == Kind::PointerLeave, c.leaves);
  }
}

// A control's painter stays open on the buffer with its clip selected; what
// reaches the window is the buffer's pixels, inside and outside that clip.
TEST_F(Win32BackendTest, PresentCopiesTheBackBufferWhateverClipAPainterLeftOnIt) {
  Win32Window& window = MakeWindow();
  window.Show(ShowPlacement::ScreenCenter);
  graphics::Surface& buffer = *client_.BackBuffer();
  // This painter is a temporary, gone at the end of the statement, so its state is released before
  // the next painter opens on the same buffer.
  graphics::CreatePainter(buffer)->FillRect(Bounds(0, 0, 656, 335), clWhite);
  const std::unique_ptr<graphics::Painter> control = graphics::CreatePainter(buffer);
  // The clip spans (100, 100) to (150, 120) and the yellow square (110, 105) to (120, 115). Of the
  // pixels read below, (10, 10) is outside the clip, (101, 101) is inside it but off the square,
  // and (112, 107) is on the square.
  control->PushClip(Bounds(100, 100, 50, 20));
  control->FillRect(Bounds(110, 105, 10, 10), clYellow);
  // The clipped painter is still alive here. A copy that obeyed its clip would leave (10, 10)
  // without the buffer's white.
  window.Present(Bounds(0, 0, 656, 335));

  HDC dc = GetDC(window.Handle());
  EXPECT_EQ(GetPixel(dc, 10, 10), RGB(255, 255, 255)) << "outside the clip";
  EXPECT_EQ(GetPixel(dc, 101, 101), RGB(255, 255, 255)) << "inside the clip";
  EXPECT_EQ(GetPixel(dc, 112, 107), RGB(255, 255, 0));
  ReleaseDC(window.Handle(), dc);
}

TEST_F(Win32BackendTest, TheSystemAsksForTheCursorAndGetsTheControlsShapeOverTheClientAreaOnly) {
  Win32Window& window = MakeWindow();
  window.Show(ShowPlacement::ScreenCenter);
  window.SetCursor(TCursor::crHandPoint);
  const HWND handle = window.Handle();
  // Builds the message as the system does: the window under the pointer in wParam, the hit-test
  // code in the low word of lParam and the mouse message in the high word. A true answer tells the
  // system that the cursor is already set.
  const auto ask = [handle](WORD hitTest) {
    return SendMessageW(handle, WM_SETCURSOR, WPARAM(handle), MAKELPARAM(hitTest, WM_MOUSEMOVE));
  };
  EXPECT_TRUE(ask(HTCLIENT));
  // Handles can be compared because the predefined cursors are shared: loading one again gives the
  // same handle.
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));
  window.SetCursor(TCursor::crDefault);
  EXPECT_TRUE(ask(HTCLIENT));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
  // Over the frame the system keeps its own shapes.
  window.SetCursor(TCursor::crHandPoint);
  ask(HTCAPTION);
  EXPECT_NE(GetCursor(), LoadCursorA(nullptr, IDC_HAND));
}

TEST_F(Win32BackendTest, CloseRequestLeavesTheWindowToTheApplication) {
  Win32Window& window = MakeWindow();
  PostMessageW(window.Handle(), WM_CLOSE, 0, 0);
  // No deadline is given, so the posted close is what ends this wait.
  const std::optional<BackendEvent> close = backend_.WaitEvent(std::nullopt);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->kind, Kind::CloseRequest);
  // The system's default handling of WM_CLOSE destroys the window, so the back-end must keep the
  // message from reaching it.
  EXPECT_TRUE(IsWindow(window.Handle()));
}

TEST_F(Win32BackendTest, WaitingEndsAtTheDeadlineWithoutAnEventAndNotBefore) {
  MakeWindow();
  // Creating the window may leave events behind; one of them would end the wait before its
  // deadline.
  while (backend_.PollEvent()) {
  }
  // The deadline is taken from the back-end's own clock, the one its waits are measured against.
  const TimePoint deadline = backend_.Now() + std::chrono::milliseconds(50);
  EXPECT_FALSE(backend_.WaitEvent(deadline));
  EXPECT_GE(backend_.Now(), deadline);
  // A deadline already past returns at once.
  EXPECT_FALSE(backend_.WaitEvent(backend_.Now() - std::chrono::seconds(1)));
}

TEST_F(Win32BackendTest, AMessageFromAnotherThreadWakesTheWait) {
  Win32Window& window = MakeWindow();
  while (backend_.PollEvent()) {
  }
  const HWND handle = window.Handle();
  std::thread poster([handle] {
    // Gives the main thread time to fall asleep in the wait. Should the message come earlier, it
    // stays in the queue and the wait still finds it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    PostMessageW(handle, WM_MOUSEMOVE, 0, MAKELPARAM(7, 8));
  });
  // Far enough that only the message can end the wait.
  const std::optional<BackendEvent> event = backend_.WaitEvent(backend_.Now() + std::chrono::minutes(5));
  // Joined before the first ASSERT: a failed ASSERT returns from the test, and destroying a thread
  // that is still joinable ends the program.
  poster.join();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, Kind::PointerMove);
  EXPECT_EQ(event->pos, TPoint(7, 8));
}

TEST_F(Win32BackendTest, EventsOfADestroyedWindowAreDropped) {
  Win32Window& window = MakeWindow();
  // Queues the event directly, with no message behind it. The event refers to its window and
  // client, so one left in the queue would point at a destroyed window after the reset below.
  backend_.Deliver(window, {Kind::PointerMove, {1, 1}, TMouseButton::mbLeft});
  native_.reset();
  EXPECT_FALSE(backend_.PollEvent());
}

TEST_F(Win32BackendTest, TheMainWindowIsAFixedDialogWithTheExactClientSizeCentredOnTheScreen) {
  Win32Window& window = MakeWindow();
  const auto style = DWORD(GetWindowLongPtrW(window.Handle(), GWL_STYLE));
  const auto exStyle = DWORD(GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE));
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_TRUE(exStyle & WS_EX_DLGMODALFRAME) << "no icon in the title bar";
  EXPECT_TRUE(exStyle & WS_EX_APPWINDOW) << "the program's task-bar entry";

  HMENU menu = GetSystemMenu(window.Handle(), FALSE);
  ASSERT_NE(menu, nullptr);
  // GetMenuState answers -1 for an item that does not exist. A greyed item would return its flags
  // instead, so these commands must be gone from the menu and not merely disabled.
  for (UINT command : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
    EXPECT_EQ(GetMenuState(menu, command, MF_BYCOMMAND), UINT(-1)) << command;
  EXPECT_NE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), UINT(-1));
  EXPECT_NE(GetMenuState(menu, SC_MOVE, MF_BYCOMMAND), UINT(-1));

  window.Show(ShowPlacement::ScreenCenter);
  RECT client, frame;
  GetClientRect(window.Handle(), &client);
  GetWindowRect(window.Handle(), &frame);
  EXPECT_EQ(client.right, 656);
  EXPECT_EQ(client.bottom, 335);
  // Half the space left over, but not less than 0: on a screen 800 wide a frame of 662 starts at
  // 69, and a frame wider than the screen starts at 0, keeping its left edge in view.
  EXPECT_EQ(frame.left, std::max(0L, (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2));
  EXPECT_EQ(frame.top, std::max(0L, (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2));

  // Only the first showing places the window.
  SetWindowPos(window.Handle(), nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // Hiding and showing again with the same placement must keep the (5, 6) set by hand; centring a
  // second time would undo a move made by the user.
  window.Hide();
  window.Show(ShowPlacement::ScreenCenter);
  GetWindowRect(window.Handle(), &frame);
  EXPECT_EQ(frame.left, 5);
  EXPECT_EQ(frame.top, 6);
}

TEST_F(Win32BackendTest, TheHintIsATopMostWindowOfTheMainWindowWithTheTextThatHides) {
  Win32Window& window = MakeWindow();
  backend_.ShowHint("Parcourir le contenu du Orvane CD.", {100, 100}, ScaleFactor());
  // ShowHint hands back no window, so the hint is looked up by its class name.
  const HWND hint = FindWindowW(HintWindow::kClassName, nullptr);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(GetWindow(hint, GW_OWNER), window.Handle());
  EXPECT_TRUE(IsWindowVisible(hint));
  EXPECT_TRUE(GetWindowLongPtrW(hint, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // Without this style, a click on the hint could take the activation from the main window.
  EXPECT_TRUE(GetWindowLongPtrW(hint, GWL_EXSTYLE) & WS_EX_NOACTIVATE);
  wchar_t text[64] = {};
  GetWindowTextW(hint, text, 64);
  EXPECT_STREQ(text, L"Parcourir le contenu du Orvane CD.");
  RECT where;
  GetWindowRect(hint, &where);
  EXPECT_GT(where.top, 100) << "below the pointer";
  // Inside the border: the system's hint background.
  HDC dc = GetDC(hint);
  // The pixel at (1, 1) is the first one inside a border one pixel wide.
  EXPECT_EQ(GetPixel(dc, 1, 1), GetSysColor(COLOR_INFOBK));
  ReleaseDC(hint, dc);
  backend_.HideHint();
  EXPECT_FALSE(IsWindowVisible(hint));
}

TEST(Win32HintPlacement, BelowThePointerInsideTheArea) {
  const TRect area{0, 0, 800, 600};
  struct Case {
    const char* what;
    TPoint pointer;
    TPoint expected;
  };
  // The hint is 100 by 20 and goes 20 below the pointer. At y 590 it would span 610 to 630, past
  // 600, so it goes above, at 590 - 20 = 570. At x 790 it would end at 890, so its left edge moves
  // back to 800 - 100 = 700.
  const Case cases[] = {
      {"below the arrow", {100, 100}, {100, 120}},
      {"above the pointer at the bottom", {100, 590}, {100, 570}},
      {"pushed left at the right edge", {790, 100}, {700, 120}},
      {"never left of the area", {-30, 100}, {0, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TRect placed = HintWindow::Placement({100, 20}, c.pointer, area);
    EXPECT_EQ(TPoint(placed.Left, placed.Top), c.expected);
    EXPECT_EQ(placed.Width(), 100);
  }
}

TEST(Win32HintPlacement, BelowAChosenControlInsideTheArea) {
  const TRect area{0, 0, 800, 600};
  struct Case {
    const char* what;
    TRect control;
    TPoint expected;
  };
  // Bounds takes left, top, width and height, so the first control ends at 100 + 28 = 128, where
  // the hint begins. The second ends at 600, leaving no room below, and the hint goes to 580 - 20
  // = 560. The third would push the hint's right edge to 850, so it starts at 700.
  const Case cases[] = {
      {"right below, left edges aligned", ui::Bounds(100, 100, 107, 28), {100, 128}},
      {"above the control at the bottom", ui::Bounds(100, 580, 107, 20), {100, 560}},
      {"pushed left at the right edge", ui::Bounds(750, 100, 40, 28), {700, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TRect placed = HintWindow::PlacementBelow({100, 20}, c.control, area);
    EXPECT_EQ(TPoint(placed.Left, placed.Top), c.expected);
  }
}

// Finds the error box from another thread, checks every window of the
// program is disabled while it is open, and presses its OK button.
TEST_F(Win32BackendTest, TheErrorBoxIsOwnedByTheMainWindowDisablesEveryWindowAndDropsInput) {
  Win32Window& window = MakeWindow();
  window.Show(ShowPlacement::ScreenCenter);
  // Declared before the window that uses it, so it is destroyed after that window. Its buffer may
  // be smaller than the window because the hidden window is not shown or presented here.
  BufferedClient holderClient({10, 10});
  const std::unique_ptr<NativeWindow> holder = backend_.CreateWindow(DialogSettings(WindowKind::Hidden), holderClient);
  const HWND main = window.Handle();
  const HWND hidden = static_cast<Win32Window&>(*holder).Handle();
  // Empties the queue, so that what is polled after the box comes from the time it was open or
  // from its closing.
  while (backend_.PollEvent()) {
  }

  std::atomic<bool> ownedByMain = false, mainDisabled = false, holderDisabled = false;
  std::thread user([&] {
    HWND box = nullptr;
    // Gives up after 600 tries of 100 ms, about a minute; the flags then stay false and the
    // expectations below fail.
    for (int tries = 0; !box && tries < 600; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      // #32770 is the system's window class for dialogs, message boxes included; the title tells
      // this box from other dialogs.
      box = FindWindowW(L"#32770", L"Install");
    }
    if (!box) return;
    ownedByMain = GetWindow(box, GW_OWNER) == main;
    mainDisabled = !IsWindowEnabled(main);
    holderDisabled = !IsWindowEnabled(hidden);
    PostMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));  // dropped
    // Posted after the press, so the press is made while the box is still open. IDOK in a
    // WM_COMMAND is what the OK button itself sends.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  // Blocks until the box is closed, which is why the checks and the press of OK have to come from
  // the other thread.
  backend_.ShowErrorBox(&window, "Install", "Fichier introuvable.");
  user.join();

  EXPECT_TRUE(ownedByMain);
  EXPECT_TRUE(mainDisabled);
  EXPECT_TRUE(holderDisabled);
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_TRUE(IsWindowEnabled(hidden));
  // Afterwards the widget layer learns where the pointer is; the press made
  // while the box was open never reaches it.
  const std::optional<BackendEvent> after = backend_.PollEvent();
  // The first event must already tell where the pointer is; the loop below then goes through
  // whatever else is queued.
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->kind == Kind::PointerMove || after->kind == Kind::PointerLeave);
  while (const std::optional<BackendEvent> event = backend_.PollEvent())
    EXPECT_NE(event->kind, Kind::ButtonDown);
}

// The system asks every window of the program, from another thread, whether
// the session may end: the application's loop ends as after the close box,
// and the program agrees.
TEST(Win32SessionEnd, EndsTheApplicationsLoopAsTheCloseBoxDoesAndAgrees) {
  Win32Backend backend;
  TApplication app(backend);
  const TFormClass formClass{"TSessionForm", nullptr, "", &CreateFormOf<TForm>, {}};
  TForm* form = app.CreateForm(formClass);
  form->SetCaption("Fin de session");
  form->SetClientSize(200, 100);

  std::atomic<bool> runReturned = false, closedByTest = false;
  std::atomic<LRESULT> answer = FALSE;
  std::thread system([&] {
    HWND main = nullptr;
    for (int tries = 0; !main && tries < 600; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const HWND found = FindWindowW(Win32Window::kClassName, L"Fin de session");
      // Waits for the window to be visible as well, so the question is not put before the form is
      // up.
      if (found && IsWindowVisible(found)) main = found;
    }
    if (!main) return;
    DWORD_PTR result = FALSE;
    // The call waits for the window's thread to answer, for at most 30 seconds. On a timeout the
    // answer stays FALSE and the test fails instead of hanging.
    if (SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 30000, &result))
      answer = LRESULT(result);
    // A loop that went on would keep the test waiting: the close box ends it.
    for (int tries = 0; !runReturned && tries < 600; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Records that the test had to close the window itself, so a loop that ignored the session's
    // end fails the test instead of blocking it.
    if (!runReturned) {
      closedByTest = true;
      PostMessageW(main, WM_CLOSE, 0, 0);
    }
  });
  app.Run();
  // Must be set before the join: the other thread polls this flag and would otherwise use up its
  // 30 seconds and report a close of its own.
  runReturned = true;
  system.join();

  EXPECT_EQ(answer, TRUE);
  EXPECT_FALSE(closedByTest);
  // The close box's path was taken: the loop ended and the forms are gone.
  EXPECT_EQ(FindWindowW(Win32Window::kClassName, L"Fin de session"), nullptr);
}

// The session ends while a click's error box is open: the box goes as its OK
// button would make it go, and the launcher then closes as after the close
// box, without the user having to dismiss anything.
TEST(Win32SessionEnd, WhileTheErrorBoxIsOpenDismissesItThenEndsTheLoop) {
  Win32Backend backend;
  TApplication app(backend);
  // The error box takes its title from this path: the other thread looks for a dialog called
  // Sessionbox, the file's name without folder or extension.
  app.Initialize("C:/Sessionbox.exe");
  const TFormClass formClass{"TSessionForm", nullptr, "", &CreateFormOf<TForm>, {}};
  TForm* form = app.CreateForm(formClass);
  form->SetCaption("Fin de session, boite ouverte");
  form->SetClientSize(200, 100);
  auto* spot = new TGraphicControl(form);
  spot->SetParent(form);
  // Covers the whole client area, so the click posted at (10, 10) lands on this control.
  spot->SetBounds(0, 0, 200, 100);
  // The exception leaves the click handler, and the application turns it into the error box this
  // test needs.
  spot->OnClick = [](TObject*) { throw std::runtime_error("Fichier introuvable"); };

  std::atomic<bool> runReturned = false, boxShown = false, boxGone = false, pressedOk = false, closedByTest = false;
  std::atomic<LRESULT> answer = FALSE;
  std::thread system([&] {
    // Tries the condition up to 600 times with 50 ms between tries, about 30 seconds, and returns
    // false when it is never met.
    const auto waitFor = [](auto&& condition) {
      for (int tries = 0; tries < 600; ++tries) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      return false;
    };
    HWND main = nullptr;
    if (!waitFor([&] {
          main = FindWindowW(Win32Window::kClassName, L"Fin de session, boite ouverte");
          return main && IsWindowVisible(main);
        }))
      return;
    // The press and the release are both needed to make a click on the control; they are posted
    // because the handler's error box would keep a sent message from returning.
    PostMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageW(main, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    HWND box = nullptr;
    // The condition also stores the handle, which the later checks use to see whether this very
    // box has gone.
    boxShown = waitFor([&] { return (box = FindWindowW(L"#32770", L"Sessionbox")) != nullptr; });
    if (boxShown) {
      DWORD_PTR result = FALSE;
      // The question arrives while the main thread is inside the box's own message loop, so it
      // must be answered from there, without waiting for the application's loop.
      if (SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 30000, &result))
        answer = LRESULT(result);
      boxGone = waitFor([&] { return !IsWindow(box); });
      if (!boxGone) {
        // A fallback that lets Run return when the box stays open; the flag makes the test fail
        // even though the loop then ends.
        pressedOk = true;
        PostMessageW(box, WM_COMMAND, IDOK, 0);
      }
    }
    // A loop that went on would keep the test waiting: the close box ends it.
    if (!waitFor([&] { return runReturned.load(); })) {
      closedByTest = true;
      PostMessageW(main, WM_CLOSE, 0, 0);
    }
  });
  app.Run();
  runReturned = true;
  system.join();

  // Checked first: without a box the remaining expectations would say nothing about a session
  // ending while one is open.
  ASSERT_TRUE(boxShown) << "the click raised no error box";
  EXPECT_EQ(answer, TRUE);
  EXPECT_TRUE(boxGone) << "the box stayed open after the session's end was asked";
  EXPECT_FALSE(pressedOk);
  EXPECT_FALSE(closedByTest) << "the close was lost while the box was open";
  EXPECT_EQ(FindWindowW(Win32Window::kClassName, L"Fin de session, boite ouverte"), nullptr);
}

}  // namespace
