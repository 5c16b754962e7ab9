// Placing the error box and its input.
#include "ui/x11/ErrorBox.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>

#include "ui/x11/FaultHandlers.h"
#include "ui/x11/WindowProperties.h"
#include "ui/x11/X11Window.h"

namespace ui::x11 {
namespace {

// Releases too, for screen readers, which follow the keys held.
constexpr long kEvents = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask |
                         ButtonPressMask | ButtonReleaseMask | ButtonMotionMask;

}  // namespace

// The box is built unmapped: window first, then the properties a window manager reads when the
// window maps, then its position, and last the copier and the buffer. Show() must come after all
// of this, because properties set after mapping could be missed when the window is first framed.
ErrorBox::ErrorBox(Connection& connection, const X11Window* owner, const std::string& caption,
                   const std::string& message, ScaleFactor scale)
    : connection_(connection), caption_(caption), message_(message), picture_(message, scale) {
  const TSize size = picture_.Size();

  Display* display = connection_.Native();
  XSetWindowAttributes attributes{};
  // Without a background the server doesn't fill the window before an Expose, so no blank box
  // flashes ahead of the picture.
  attributes.background_pixmap = None;
  attributes.event_mask = kEvents;
  handle_ = XCreateWindow(display, connection_.Root(), 0, 0, unsigned(size.cx), unsigned(size.cy),
                          0, CopyFromParent, InputOutput, CopyFromParent, CWBackPixmap | CWEventMask,
                          &attributes);
  // Registered before any further request names the window, so that its loss at any later moment
  // stays unreported.
  ToleratesLossOf(display, handle_);
  WindowSettings settings;
  SetCaptionProperties(connection_, handle_, caption);
  SetClientIdentity(connection_, handle_);
  SetFrameFunctions(connection_, handle_, settings);
  SetWindowType(connection_, handle_, connection_.atoms().NET_WM_WINDOW_TYPE_DIALOG);
  // Xlib takes format 32 data as an array of long, even where long has 64 bits, so the atom is
  // widened before its address is passed. Setting the property directly works because the window
  // is not mapped yet; on a mapped one the window manager owns the state.
  const long modal = long(connection_.atoms().NET_WM_STATE_MODAL);
  XChangeProperty(display, handle_, connection_.atoms().NET_WM_STATE, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&modal), 1);
  if (owner != nullptr) XSetTransientForHint(display, handle_, owner->Handle());
  Place(owner);

  copier_ = std::make_unique<BufferCopier>(connection_, handle_, size);
  buffer_ = graphics::CreateSurface(size, graphics::PixelFormat::Opaque);
  // This draws into the buffer only. The pixels reach the window with the first Expose after
  // Show().
  Paint();
}

ErrorBox::~ErrorBox() {
  // The copier was made for this window, so it goes before the window does. After a loss the
  // identifier names nothing of ours, and destroying it would only fail.
  copier_.reset();
  if (lost_) return;
  XDestroyWindow(connection_.Native(), handle_);
  XFlush(connection_.Native());
}

// Works with outer sizes, frame included. With no owner and no frame, a 400 by 150 box on a 1920
// by 1080 screen lands at x = (1920 - 400) / 2 = 760 and y = (1080 - 150) / 2 = 465. An owner near
// an edge may give a position off the screen, which the clamps pull back.
void ErrorBox::Place(const X11Window* owner) {
  // Centred on the owner's frame; the box's frame is taken to be like the owner's.
  const TSize screen = connection_.ScreenSize();
  TRect area = Bounds(0, 0, screen.cx, screen.cy);
  TRect frame;
  if (owner != nullptr) {
    frame = ReadFrameExtents(connection_, owner->Handle());
    const TRect client = owner->ScreenBounds();
    area = {client.Left - frame.Left, client.Top - frame.Top, client.Right + frame.Right,
            client.Bottom + frame.Bottom};
  }
  const TSize size = picture_.Size();
  const int outerWidth = frame.Left + size.cx + frame.Right;
  const int outerHeight = frame.Top + size.cy + frame.Bottom;
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. A
  // box wider than the screen therefore starts at 0 and runs off on the right.
  const int x = std::clamp(area.Left + (area.Width() - outerWidth) / 2, 0,
                           std::max(0, screen.cx - outerWidth));
  const int y = std::clamp(area.Top + (area.Height() - outerHeight) / 2, 0,
                           std::max(0, screen.cy - outerHeight));
  SetSizeHints(connection_, handle_, size, false, true);
  XMoveWindow(connection_.Native(), handle_, x, y);
}

void ErrorBox::Show() {
  XMapRaised(connection_.Native(), handle_);
  XFlush(connection_.Native());
}

TRect ErrorBox::ScreenBounds() const {
  int x = 0, y = 0;
  Window child = 0;
  // The server is asked each time because the window manager may move the box or put it inside a
  // frame window. Once the window is lost there is nothing to ask about, and the origin stays at
  // 0, 0.
  if (!lost_) XTranslateCoordinates(connection_.Native(), handle_, connection_.Root(), 0, 0, &x, &y, &child);
  return Bounds(x, y, picture_.Size().cx, picture_.Size().cy);
}

void ErrorBox::Paint() { picture_.Paint(*buffer_, buttonPressed_); }

void ErrorBox::CopyToScreen() {
  copier_->Copy(buffer_.get(), {0, 0, picture_.Size().cx, picture_.Size().cy});
  XFlush(connection_.Native());
}

void ErrorBox::SetButtonPressed(bool pressed) {
  // Motion events come in a stream while the button is held; only crossing the button's edge
  // repaints.
  if (pressed == buttonPressed_) return;
  buttonPressed_ = pressed;
  Paint();
  CopyToScreen();
}

void ErrorBox::HandleKey(const XKeyEvent& key) {
  XKeyEvent copy = key;
  // Index 0 is the key's symbol without modifiers, so Shift+Space closes the box too.
  switch (XLookupKeysym(&copy, 0)) {
    case XK_Return:
    case XK_KP_Enter:
    case XK_Escape:
    case XK_space:
      dismissed_ = true;
      break;
    default:
      break;
  }
}

void ErrorBox::HandleEvent(const XEvent& event) {
  const Atoms& atoms = connection_.atoms();
  switch (event.type) {
    case Expose:
      // The count tells how many Expose events still follow. Each copy covers the whole picture,
      // so one at the last of them is enough.
      if (event.xexpose.count == 0) CopyToScreen();
      break;
    case KeyPress:
      HandleKey(event.xkey);
      break;
    case ButtonPress:
      if (event.xbutton.button == Button1 && PtInRect(picture_.Button(), {event.xbutton.x, event.xbutton.y})) {
        buttonHeld_ = true;
        SetButtonPressed(true);
      }
      break;
    case MotionNotify:
      // The server keeps sending motion and the release to this window while the mouse button is
      // down, even from outside it, so the drawn button can follow the pointer out and back in.
      if (buttonHeld_) SetButtonPressed(PtInRect(picture_.Button(), {event.xmotion.x, event.xmotion.y}));
      break;
    case ButtonRelease:
      if (event.xbutton.button == Button1 && buttonHeld_) {
        buttonHeld_ = false;
        SetButtonPressed(false);
        // Only a release over the button counts as a click; dragging off it before letting go
        // calls the click off.
        dismissed_ = PtInRect(picture_.Button(), {event.xbutton.x, event.xbutton.y});
      }
      break;
    case ClientMessage:
      if (event.xclient.message_type == atoms.WM_PROTOCOLS &&
          Atom(event.xclient.data.l[0]) == atoms.WM_DELETE_WINDOW)
        dismissed_ = true;
      break;
    case DestroyNotify:
      // Set so that the destructor and ScreenBounds() make no more requests for the window;
      // dismissing as well lets whoever waits on Dismissed() finish.
      lost_ = true;
      dismissed_ = true;
      break;
    default:
      break;
  }
}

}  // namespace ui::x11
