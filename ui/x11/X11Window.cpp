// The native window of a form: creation with its properties, first placement,
// and copying from the back buffer.
#include "ui/x11/X11Window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "ui/x11/WindowProperties.h"

namespace ui::x11 {
namespace {

constexpr long kMainEvents = ExposureMask | StructureNotifyMask | PropertyChangeMask |
                             EnterWindowMask | LeaveWindowMask | PointerMotionMask |
                             ButtonPressMask | ButtonReleaseMask;
// How long we wait for the window manager to tell us its frame before the first showing.
constexpr std::chrono::milliseconds kFrameExtentsWait(500);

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

X11Window::X11Window(Connection& connection, WindowRegistry& registry, const WindowSettings& settings,
                     WindowClient& client)
    : connection_(connection), registry_(registry), client_(client), settings_(settings) {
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
  attributes.event_mask = settings_.kind == WindowKind::Main ? kMainEvents : ExposureMask;
  handle_ = XCreateWindow(display, connection_.Root(), 0, 0, unsigned(width), unsigned(height), 0,
                          CopyFromParent, InputOutput, CopyFromParent,
                          CWBackPixmap | CWBitGravity | CWEventMask, &attributes);
  registry_.Add(handle_, this);

  SetCaptionProperties(connection_, handle_, settings_.caption);
  SetClientIdentity(connection_, handle_);
  SetSizeHints(connection_, handle_, {width, height}, settings_.resizable, false);
  SetFrameFunctions(connection_, handle_, settings_);
  SetWindowType(connection_, handle_, connection_.atoms().NET_WM_WINDOW_TYPE_NORMAL);
  SetIconProperty(connection_, handle_, settings_.icon);

  copier_ = std::make_unique<BufferCopier>(connection_, handle_, TSize{width, height});
}

X11Window::~X11Window() {
  copier_.reset();
  registry_.Remove(handle_);
  XDestroyWindow(connection_.Native(), handle_);
  XFlush(connection_.Native());
}

void X11Window::SetCaption(const std::string& utf8) {
  settings_.caption = utf8;
  SetCaptionProperties(connection_, handle_, utf8);
  XFlush(connection_.Native());
}

void X11Window::SetClientSize(int width, int height) {
  settings_.clientWidth = std::max(1, width);
  settings_.clientHeight = std::max(1, height);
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
  if (settings_.kind == WindowKind::Hidden || mapped_) return;
  if (!shownBefore_ && placement == ShowPlacement::ScreenCenter) CenterOnScreen();
  XMapRaised(connection_.Native(), handle_);
  XFlush(connection_.Native());
  mapped_ = true;
  shownBefore_ = true;
}

void X11Window::Hide() {
  if (!mapped_) return;
  Display* display = connection_.Native();
  XWithdrawWindow(display, handle_, DefaultScreen(display));
  XFlush(display);
  mapped_ = false;
}

void X11Window::Present(const TRect& rect) {
  CopyToScreen(rect);
  XFlush(connection_.Native());
}

void X11Window::CopyToScreen(const TRect& rect) { copier_->Copy(client_.BackBuffer(), rect); }

void X11Window::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  XDefineCursor(connection_.Native(), handle_, connection_.CursorFor(cursor));
  XFlush(connection_.Native());
}

TRect X11Window::ScreenBounds() const {
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(connection_.Native(), handle_, connection_.Root(), 0, 0, &x, &y, &child);
  return Bounds(x, y, settings_.clientWidth, settings_.clientHeight);
}

void X11Window::CenterOnScreen() {
  const std::optional<TRect> frame = FrameExtents();
  // A busy window manager may answer late; the window is then centred as if
  // frameless now and corrected when the extents arrive.
  recenterWhenFramed_ = !frame.has_value();
  MoveToScreenCenter(frame.value_or(TRect{}));
}

void X11Window::MoveToScreenCenter(const TRect& frame) {
  const TSize screen = connection_.ScreenSize();
  const int outerWidth = frame.Left + settings_.clientWidth + frame.Right;
  const int outerHeight = frame.Top + settings_.clientHeight + frame.Bottom;
  // With north-west gravity the window manager puts the frame's corner where we ask.
  const int x = std::max(0, (screen.cx - outerWidth) / 2);
  const int y = std::max(0, (screen.cy - outerHeight) / 2);
  placed_ = true;
  SetSizeHints(connection_, handle_, {settings_.clientWidth, settings_.clientHeight}, settings_.resizable,
               placed_);
  XMoveWindow(connection_.Native(), handle_, x, y);
}

void X11Window::PropertyChanged(Atom property) {
  if (property != connection_.atoms().NET_FRAME_EXTENTS || !recenterWhenFramed_) return;
  recenterWhenFramed_ = false;
  MoveToScreenCenter(ReadFrameExtents(connection_, handle_));
  XFlush(connection_.Native());
}

std::optional<TRect> X11Window::FrameExtents() {
  Display* display = connection_.Native();
  const Atoms& atoms = connection_.atoms();
  if (!connection_.WindowManagerSupports(atoms.NET_REQUEST_FRAME_EXTENTS)) return TRect{};

  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = handle_;
  request.xclient.message_type = atoms.NET_REQUEST_FRAME_EXTENTS;
  request.xclient.format = 32;
  XSendEvent(display, connection_.Root(), False,
             SubstructureNotifyMask | SubstructureRedirectMask, &request);
  XFlush(display);

  // The answer is a property change; other events stay queued for the loop.
  ExtentsNotice notice{handle_, atoms.NET_FRAME_EXTENTS};
  const auto deadline = Clock::now() + kFrameExtentsWait;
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
