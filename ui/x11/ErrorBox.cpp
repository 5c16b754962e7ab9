// Layout, painting and input of the error box.
#include "ui/x11/ErrorBox.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "ui/graphics/TextEngine.h"
#include "ui/graphics/cairo/CairoPainter.h"
#include "ui/graphics/cairo/CairoSurface.h"
#include "ui/x11/CairoColor.h"
#include "ui/x11/FaultHandlers.h"
#include "ui/x11/WindowProperties.h"
#include "ui/x11/X11Window.h"

namespace ui::x11 {
namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kIconGap = 12;
constexpr int kMaxTextWidth = 420;
constexpr TSize kButtonSize{75, 23};
constexpr int kMinWidth = 160;
// Releases too, for screen readers, which follow the keys held.
constexpr long kEvents = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask |
                         ButtonPressMask | ButtonReleaseMask | ButtonMotionMask;
constexpr const char* kButtonCaption = "OK";

// Shapes are drawn at scale 1 into a context scaled by `scale`: cairo draws
// their edges at the screen's density.
void DrawStopIcon(cairo_t* cr, double x, double y, int scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  x = y = 0;
  const double r = kIconSize / 2.0;
  cairo_arc(cr, x + r, y + r, r - 1, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.5, 0.0, 0.0);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double arm = r * 0.42;
  cairo_move_to(cr, x + r - arm, y + r - arm);
  cairo_line_to(cr, x + r + arm, y + r + arm);
  cairo_move_to(cr, x + r + arm, y + r - arm);
  cairo_line_to(cr, x + r - arm, y + r + arm);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// A push button in the classic raised look; sunken while pressed. The black
// outline marks it as the default button.
void DrawButton(cairo_t* cr, const TRect& scaled, bool pressed, int scale) {
  cairo_save(cr);
  cairo_translate(cr, scaled.Left, scaled.Top);
  cairo_scale(cr, scale, scale);
  const TRect r{0, 0, scaled.Width() / scale, scaled.Height() / scale};
  cairo_set_line_width(cr, 1);
  SetSourceColor(cr, clBtnFace);
  cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
  cairo_fill(cr);
  SetSourceColor(cr, clBlack);
  cairo_rectangle(cr, r.Left + 0.5, r.Top + 0.5, r.Width() - 1, r.Height() - 1);
  cairo_stroke(cr);
  const double l = r.Left + 1.5, t = r.Top + 1.5, rr = r.Right - 1.5, b = r.Bottom - 1.5;
  cairo_set_source_rgb(cr, 0.63, 0.63, 0.63);
  if (pressed) {
    cairo_rectangle(cr, l, t, rr - l, b - t);
    cairo_stroke(cr);
  } else {
    Line(cr, l, b, rr, b);
    Line(cr, rr, t, rr, b);
    cairo_set_source_rgb(cr, 1, 1, 1);
    Line(cr, l, t, rr - 1, t);
    Line(cr, l, t, l, b - 1);
  }
  cairo_restore(cr);
}

// The pieces of `text` between `separator`s, as std::getline reads them: a
// separator at the very end starts no further, empty piece.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return pieces;
}

}  // namespace

std::vector<std::string> ErrorBox::WrapLines(const std::string& message, int maxWidth,
                                             const std::function<int(const std::string&)>& width) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : Pieces(message, '\n')) {
    std::string line;
    for (std::string_view word : Pieces(paragraph, ' ')) {
      std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
      if (!line.empty() && width(candidate) > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = std::move(candidate);
      }
    }
    lines.push_back(line);
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

ErrorBox::ErrorBox(Connection& connection, const X11Window* owner, const std::string& caption,
                   const std::string& message, int scale)
    : connection_(connection), caption_(caption), message_(message), scale_(scale) {
  font_.SetColor(clWindowText);
  font_.SetHeight(font_.Height() * scale_);
  Layout(message);

  Display* display = connection_.Native();
  XSetWindowAttributes attributes{};
  attributes.background_pixmap = None;
  attributes.event_mask = kEvents;
  handle_ = XCreateWindow(display, connection_.Root(), 0, 0, unsigned(size_.cx), unsigned(size_.cy),
                          0, CopyFromParent, InputOutput, CopyFromParent, CWBackPixmap | CWEventMask,
                          &attributes);
  ToleratesLossOf(display, handle_);
  WindowSettings settings;
  SetCaptionProperties(connection_, handle_, caption);
  SetClientIdentity(connection_, handle_);
  SetFrameFunctions(connection_, handle_, settings);
  SetWindowType(connection_, handle_, connection_.atoms().NET_WM_WINDOW_TYPE_DIALOG);
  const long modal = long(connection_.atoms().NET_WM_STATE_MODAL);
  XChangeProperty(display, handle_, connection_.atoms().NET_WM_STATE, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&modal), 1);
  if (owner != nullptr) XSetTransientForHint(display, handle_, owner->Handle());
  Place(owner);

  copier_ = std::make_unique<BufferCopier>(connection_, handle_, size_);
  buffer_ = graphics::CreateSurface(size_, graphics::PixelFormat::Opaque);
  Paint();
}

ErrorBox::~ErrorBox() {
  copier_.reset();
  if (lost_) return;
  XDestroyWindow(connection_.Native(), handle_);
  XFlush(connection_.Native());
}

void ErrorBox::Layout(const std::string& message) {
  graphics::TextEngine& text = graphics::PlatformTextEngine();
  auto width = [&](const std::string& line) { return text.Measure(font_, line).cx; };
  lines_ = WrapLines(message, kMaxTextWidth * scale_, width);

  const int lineHeight = text.Measure(font_, "Mg").cy;
  int textWidth = 0;
  for (const std::string& line : lines_) textWidth = std::max(textWidth, width(line));
  const int textHeight = lineHeight * int(lines_.size());
  const int margin = kMargin * scale_;
  const int iconSize = kIconSize * scale_;
  const TSize buttonSize{kButtonSize.cx * scale_, kButtonSize.cy * scale_};
  const int contentHeight = std::max(iconSize, textHeight);

  const int textLeft = margin + iconSize + kIconGap * scale_;
  textBox_ = Bounds(textLeft, margin + (contentHeight - textHeight) / 2, textWidth, textHeight);
  size_.cx = std::max({textLeft + textWidth + margin, buttonSize.cx + 2 * margin, kMinWidth * scale_});
  const int buttonTop = margin + contentHeight + margin;
  button_ = Bounds((size_.cx - buttonSize.cx) / 2, buttonTop, buttonSize.cx, buttonSize.cy);
  size_.cy = button_.Bottom + margin;
}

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
  const int outerWidth = frame.Left + size_.cx + frame.Right;
  const int outerHeight = frame.Top + size_.cy + frame.Bottom;
  const int x = std::clamp(area.Left + (area.Width() - outerWidth) / 2, 0,
                           std::max(0, screen.cx - outerWidth));
  const int y = std::clamp(area.Top + (area.Height() - outerHeight) / 2, 0,
                           std::max(0, screen.cy - outerHeight));
  SetSizeHints(connection_, handle_, size_, false, true);
  XMoveWindow(connection_.Native(), handle_, x, y);
}

void ErrorBox::Show() {
  XMapRaised(connection_.Native(), handle_);
  XFlush(connection_.Native());
}

TRect ErrorBox::ScreenBounds() const {
  int x = 0, y = 0;
  Window child = 0;
  if (!lost_) XTranslateCoordinates(connection_.Native(), handle_, connection_.Root(), 0, 0, &x, &y, &child);
  return Bounds(x, y, size_.cx, size_.cy);
}

std::string ErrorBox::ButtonCaption() const {
  return kButtonCaption;
}

void ErrorBox::Paint() {
  // The icon and the button are drawn with cairo's lines and arcs, which this
  // back-end has wherever it runs; the text goes through the text engine.
  graphics::CairoPainter painter(graphics::AsCairo(*buffer_));
  cairo_t* cr = painter.Context();
  SetSourceColor(cr, clBtnFace);
  cairo_paint(cr);
  DrawStopIcon(cr, kMargin * scale_, kMargin * scale_, scale_);

  graphics::TextEngine& text = graphics::PlatformTextEngine();
  const int lineHeight = lines_.empty() ? 0 : textBox_.Height() / int(lines_.size());
  for (std::size_t i = 0; i < lines_.size(); ++i)
    text.Draw(painter, font_, font_.Color(), {textBox_.Left, textBox_.Top + int(i) * lineHeight},
              lines_[i]);

  DrawButton(cr, button_, buttonPressed_, scale_);
  const std::string ok = kButtonCaption;
  const TSize okSize = text.Measure(font_, ok);
  const int shift = buttonPressed_ ? scale_ : 0;
  text.Draw(painter, font_, font_.Color(),
            {button_.Left + (button_.Width() - okSize.cx) / 2 + shift,
             button_.Top + (button_.Height() - okSize.cy) / 2 + shift},
            ok);
}

void ErrorBox::CopyToScreen() {
  copier_->Copy(buffer_.get(), {0, 0, size_.cx, size_.cy});
  XFlush(connection_.Native());
}

void ErrorBox::SetButtonPressed(bool pressed) {
  if (pressed == buttonPressed_) return;
  buttonPressed_ = pressed;
  Paint();
  CopyToScreen();
}

void ErrorBox::HandleKey(const XKeyEvent& key) {
  XKeyEvent copy = key;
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
      if (event.xexpose.count == 0) CopyToScreen();
      break;
    case KeyPress:
      HandleKey(event.xkey);
      break;
    case ButtonPress:
      if (event.xbutton.button == Button1 && PtInRect(button_, {event.xbutton.x, event.xbutton.y})) {
        buttonHeld_ = true;
        SetButtonPressed(true);
      }
      break;
    case MotionNotify:
      if (buttonHeld_) SetButtonPressed(PtInRect(button_, {event.xmotion.x, event.xmotion.y}));
      break;
    case ButtonRelease:
      if (event.xbutton.button == Button1 && buttonHeld_) {
        buttonHeld_ = false;
        SetButtonPressed(false);
        dismissed_ = PtInRect(button_, {event.xbutton.x, event.xbutton.y});
      }
      break;
    case ClientMessage:
      if (event.xclient.message_type == atoms.WM_PROTOCOLS &&
          Atom(event.xclient.data.l[0]) == atoms.WM_DELETE_WINDOW)
        dismissed_ = true;
      break;
    case DestroyNotify:
      lost_ = true;
      dismissed_ = true;
      break;
    default:
      break;
  }
}

}  // namespace ui::x11
