// The native window of a form: creation with its properties, first placement,
// and copying from the back buffer.
#include "ui/x11/X11Window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

#include "ui/x11/FaultHandlers.h"
#include "ui/x11/Monitors.h"
#include "ui/x11/WindowProperties.h"

namespace ui::x11 {
namespace {

// Structure events for every window: they tell when another program destroys it.
constexpr long kHiddenEvents = ExposureMask | StructureNotifyMask;
constexpr long kMainEvents = ExposureMask | StructureNotifyMask | PropertyChangeMask |
                             EnterWindowMask | LeaveWindowMask | PointerMotionMask |
                             ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask |
                             FocusChangeMask;
// How long we wait for the window manager to tell us its frame before the first showing.
constexpr std::chrono::milliseconds kFrameExtentsWait(500);
// A fixed window undoes outside changes to its size at most this often in a
// row; a window manager that insists beyond that wins, and we say so.
constexpr int kMaxCorrections = 5;
// Corrections further apart than this are not one struggle.
constexpr std::chrono::milliseconds kCorrectionMemory(2000);

struct ExtentsNotice {
  Window window;
  Atom property;
};

Bool IsExtentsNotice(Display*, XEvent* event, XPointer arg) {
  const auto* notice = reinterpret_cast<const ExtentsNotice*>(arg);
  return event->type == PropertyNotify && event->xproperty.window == notice->window &&
         event->xproperty.atom == notice->property;
}

}  // namespace

std::optional<TPoint> X11Window::PointerOnScreen() const {
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned buttons = 0;
  if (!XQueryPointer(connection_.Native(), connection_.Root(), &root, &child, &rootX, &rootY, &x, &y, &buttons))
    return std::nullopt;
  return TPoint{rootX, rootY};
}

X11Window::X11Window(Connection& connection, WindowRegistry& registry, const WindowSettings& settings,
                     WindowClient& client, ScaleFactor scale)
    : connection_(connection),
      registry_(registry),
      client_(client),
      settings_(settings),
      scale_(scale),
      sizeHintCorrections_(kMaxCorrections, kCorrectionMemory),
      sizeCorrections_(kMaxCorrections, kCorrectionMemory) {
  Display* display = connection_.Native();
  // X has no empty windows; a form without a size yet gets one pixel.
  settings_.clientWidth = std::max(1, settings_.clientWidth);
  settings_.clientHeight = std::max(1, settings_.clientHeight);
  const int width = settings_.clientWidth;
  const int height = settings_.clientHeight;

  // No background: the server never clears what we are about to copy over.
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;
  attributes.bit_gravity = NorthWestGravity;
  attributes.event_mask = settings_.kind == WindowKind::Main ? kMainEvents : kHiddenEvents;
  handle_ = XCreateWindow(display, connection_.Root(), 0, 0, unsigned(width), unsigned(height), 0,
                          CopyFromParent, InputOutput, CopyFromParent,
                          CWBackPixmap | CWBitGravity | CWEventMask, &attributes);
  registry_.Add(handle_, this);
  ToleratesLossOf(display, handle_);

  SetCaptionProperties(connection_, handle_, settings_.caption);
  SetClientIdentity(connection_, handle_);
  SetSizeHints(connection_, handle_, {width, height}, settings_.resizable, false);
  SetFrameFunctions(connection_, handle_, settings_);
  SetWindowType(connection_, handle_, connection_.atoms().NET_WM_WINDOW_TYPE_NORMAL);

  copier_ = std::make_unique<BufferCopier>(connection_, handle_, TSize{width, height});
  // Asked now, answered while the form is built and painted: the first
  // showing then finds the frame known instead of waiting for it.
  if (settings_.kind == WindowKind::Main) RequestFrameExtents();
}

X11Window::~X11Window() {
  if (accessibility_) accessibility_->RemoveWindow(*this);
  copier_.reset();
  registry_.Remove(handle_);
  if (lost_) return;
  XDestroyWindow(connection_.Native(), handle_);
  XFlush(connection_.Native());
}

void X11Window::Lost() {
  lost_ = true;
  mapped_ = false;
  exposed_ = false;
}

void X11Window::SetCaption(const std::string& utf8) {
  settings_.caption = utf8;
  if (lost_) return;
  SetCaptionProperties(connection_, handle_, utf8);
  XFlush(connection_.Native());
}

void X11Window::SetClientSize(int width, int height) {
  settings_.clientWidth = std::max(1, width);
  settings_.clientHeight = std::max(1, height);
  if (lost_) return;
  // Hints first: a window manager enforcing the old fixed size would refuse the resize.
  SetSizeHints(connection_, handle_, {settings_.clientWidth, settings_.clientHeight}, settings_.resizable,
               placed_);
  XResizeWindow(connection_.Native(), handle_, unsigned(settings_.clientWidth),
                unsigned(settings_.clientHeight));
  copier_->SetSize({settings_.clientWidth, settings_.clientHeight});
  XFlush(connection_.Native());
}

void X11Window::Show(ShowPlacement placement) {
  // The picture holder exists only to keep pictures: it never reaches the screen.
  if (settings_.kind == WindowKind::Hidden || mapped_ || lost_) return;
  if (!shownBefore_ && placement == ShowPlacement::ScreenCenter) CenterOnScreen();
  XMapRaised(connection_.Native(), handle_);
  // The icon, tens of kilobytes, follows the map request instead of delaying
  // it: window managers and task bars take a changed icon up as it comes.
  if (!shownBefore_) SetIconProperty(connection_, handle_, settings_.icon);
  XFlush(connection_.Native());
  mapped_ = true;
  if (std::exchange(shownBefore_, true) || !onFirstShow_) return;
  std::exchange(onFirstShow_, nullptr)();
}

void X11Window::Hide() {
  if (!mapped_) return;
  Display* display = connection_.Native();
  XWithdrawWindow(display, handle_, DefaultScreen(display));
  XFlush(display);
  mapped_ = false;
  exposed_ = false;
}

void X11Window::Present(const TRect& rect) {
  if (!exposed_) return;
  copier_->Copy(client_.BackBuffer(), rect);
  XFlush(connection_.Native());
}

void X11Window::Exposed(const TRect& rect) {
  exposed_ = true;
  copier_->Copy(client_.BackBuffer(), rect);
}

void X11Window::SetCursor(TCursor cursor) {
  if (cursor == cursor_ || lost_) return;
  cursor_ = cursor;
  XDefineCursor(connection_.Native(), handle_, connection_.CursorFor(cursor));
  XFlush(connection_.Native());
}

void X11Window::ExposeTo(atspi::AtspiBridge& bridge) {
  accessibility_ = &bridge;
  bridge.AddWindow(*this);
  if (inputFocus_) bridge.FocusChanged(*this, true);
}

void X11Window::FocusChanged(bool focused) {
  if (focused == inputFocus_) return;
  inputFocus_ = focused;
  if (accessibility_) accessibility_->FocusChanged(*this, focused);
}

void X11Window::ChoiceChanged(int index) {
  if (accessibility_) accessibility_->ChoiceChanged(*this, index);
}

TRect X11Window::ScreenBounds() const {
  int x = 0, y = 0;
  Window child = 0;
  if (!lost_) XTranslateCoordinates(connection_.Native(), handle_, connection_.Root(), 0, 0, &x, &y, &child);
  return Bounds(x, y, settings_.clientWidth, settings_.clientHeight);
}

void X11Window::CenterOnScreen() {
  // Listed while the window manager still works out the frame.
  const std::vector<Monitor> monitors = ListMonitors(connection_.Native(), connection_.Root());
  const std::optional<TRect> frame = AwaitFrameExtents();
  // Without an answer (a busy window manager, or one that was not running
  // yet) the window is centred as if frameless now and again once the window
  // manager tells its frame.
  recenterWhenFramed_ = !frame.has_value();
  MoveToScreenCenter(frame.value_or(TRect{}), monitors);
}

void X11Window::MoveToScreenCenter(const TRect& frame, const std::vector<Monitor>& monitors) {
  const TSize screen = connection_.ScreenSize();
  const TRect area = CentringArea(monitors, [this] { return PointerOnScreen(); }, screen);
  const int outerWidth = frame.Left + settings_.clientWidth + frame.Right;
  const int outerHeight = frame.Top + settings_.clientHeight + frame.Bottom;
  // With north-west gravity the window manager puts the frame's corner where we ask.
  const int x = area.Left + std::max(0, (area.Width() - outerWidth) / 2);
  const int y = area.Top + std::max(0, (area.Height() - outerHeight) / 2);
  placed_ = true;
  SetSizeHints(connection_, handle_, {settings_.clientWidth, settings_.clientHeight}, settings_.resizable,
               placed_);
  XMoveWindow(connection_.Native(), handle_, x, y);
}

void X11Window::PropertyChanged(Atom property) {
  if (property == XA_WM_NORMAL_HINTS && !settings_.resizable && !SizeHintsAreOurs() &&
      MayCorrect(sizeHintCorrections_, "les indications de taille")) {
    SetSizeHints(connection_, handle_, {settings_.clientWidth, settings_.clientHeight}, false, placed_);
    XFlush(connection_.Native());
    return;
  }
  if (property != connection_.atoms().NET_FRAME_EXTENTS) return;
  if (!shownBefore_) frameAnswered_ = true;
  if (!recenterWhenFramed_) return;
  recenterWhenFramed_ = false;
  MoveToScreenCenter(ReadFrameExtents(connection_, handle_),
                     ListMonitors(connection_.Native(), connection_.Root()));
  XFlush(connection_.Native());
}

void X11Window::Configured(int width, int height) {
  if (settings_.resizable || (width == settings_.clientWidth && height == settings_.clientHeight)) return;
  if (!MayCorrect(sizeCorrections_, "la taille")) return;
  XResizeWindow(connection_.Native(), handle_, unsigned(settings_.clientWidth),
                unsigned(settings_.clientHeight));
  XFlush(connection_.Native());
}

bool X11Window::SizeHintsAreOurs() {
  XSizeHints hints{};
  long supplied = 0;
  if (XGetWMNormalHints(connection_.Native(), handle_, &hints, &supplied) == 0) return false;
  return (hints.flags & PMinSize) && (hints.flags & PMaxSize) && hints.min_width == settings_.clientWidth &&
         hints.max_width == settings_.clientWidth && hints.min_height == settings_.clientHeight &&
         hints.max_height == settings_.clientHeight;
}

bool X11Window::MayCorrect(CorrectionBudget& budget, const char* what) {
  if (budget.Exhausted()) return false;
  if (budget.Spend(Clock::now())) return true;
  std::fprintf(stderr, "%s: un autre programme change sans cesse %s de la fenêtre ; le programme renonce à la corriger\n",
               program_invocation_short_name, what);
  return false;
}

void X11Window::RequestFrameExtents() {
  Display* display = connection_.Native();
  const Atoms& atoms = connection_.atoms();
  if (!connection_.WindowManagerSupports(atoms.NET_REQUEST_FRAME_EXTENTS)) return;
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = handle_;
  request.xclient.message_type = atoms.NET_REQUEST_FRAME_EXTENTS;
  request.xclient.format = 32;
  XSendEvent(display, connection_.Root(), False,
             SubstructureNotifyMask | SubstructureRedirectMask, &request);
  XFlush(display);
  frameRequestedAt_ = Clock::now();
}

std::optional<TRect> X11Window::AwaitFrameExtents() {
  if (!frameRequestedAt_) return std::nullopt;
  if (frameAnswered_) return ReadFrameExtents(connection_, handle_);
  Display* display = connection_.Native();
  const Atoms& atoms = connection_.atoms();
  // The answer is a property change; other events stay queued for the loop.
  ExtentsNotice notice{handle_, atoms.NET_FRAME_EXTENTS};
  const auto deadline = *frameRequestedAt_ + kFrameExtentsWait;
  XEvent event;
  while (!XCheckIfEvent(display, &event, IsExtentsNotice, reinterpret_cast<XPointer>(&notice))) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, int(left.count()) + 1);
  }

  return ReadFrameExtents(connection_, handle_);
}

}  // namespace ui::x11
