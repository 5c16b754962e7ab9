// Painting and placing the hint window.
#include "ui/x11/HintWindow.h"

#include "ui/display/HintPlacement.h"
#include "ui/graphics/HintPicture.h"
#include "ui/x11/FaultHandlers.h"
#include "ui/x11/WindowProperties.h"

#include <X11/extensions/shape.h>

namespace ui::x11 {
HintWindow::HintWindow(Connection& connection) : connection_(connection) {
  Display* display = connection_.Native();
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.save_under = True;
  attributes.background_pixmap = None;
  // Structure events tell us when another program destroys the window.
  attributes.event_mask = ExposureMask | StructureNotifyMask;
  handle_ = XCreateWindow(display, connection_.Root(), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWOverrideRedirect | CWSaveUnder | CWBackPixmap | CWEventMask,
                          &attributes);
  ToleratesLossOf(display, handle_);
  SetWindowType(connection_, handle_, connection_.atoms().NET_WM_WINDOW_TYPE_TOOLTIP);
  // An empty input shape: the pointer passes through the hint, so a click on
  // it reaches the hot spot it covers, and the pointer over it stays over that spot.
  int shapeEvent = 0, shapeError = 0;
  if (XShapeQueryExtension(display, &shapeEvent, &shapeError))
    XShapeCombineRectangles(display, handle_, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
  copier_ = std::make_unique<BufferCopier>(connection_, handle_, size_);
}

HintWindow::~HintWindow() {
  copier_.reset();
  if (handle_ != 0) XDestroyWindow(connection_.Native(), handle_);
}

TRect HintWindow::Placement(TSize size, TPoint pointer, TSize screen, ScaleFactor scale) {
  return HintBelowPointer(size, pointer, Bounds(0, 0, screen.cx, screen.cy), scale);
}

TRect HintWindow::PlacementBelow(TSize size, const TRect& rect, TSize screen) {
  return HintBelowControl(size, rect, Bounds(0, 0, screen.cx, screen.cy));
}

void HintWindow::Show(const std::string& utf8, TPoint pointer, ScaleFactor scale) {
  Paint(utf8, scale);
  ShowAt(utf8, Placement(size_, pointer, connection_.ScreenSize(), scale));
}

void HintWindow::ShowBelow(const std::string& utf8, const TRect& rect, ScaleFactor scale) {
  Paint(utf8, scale);
  ShowAt(utf8, PlacementBelow(size_, rect, connection_.ScreenSize()));
}

void HintWindow::ShowAt(const std::string& utf8, const TRect& where) {
  // The text is also the window's name, for accessibility tools and tests.
  SetCaptionProperties(connection_, handle_, utf8);
  Display* display = connection_.Native();
  XMoveResizeWindow(display, handle_, where.Left, where.Top, unsigned(size_.cx), unsigned(size_.cy));
  copier_->SetSize(size_);
  if (mapped_) {
    CopyToScreen();
  } else {
    XMapRaised(display, handle_);  // the expose that follows copies the text
    mapped_ = true;
  }
  XFlush(display);
}

void HintWindow::Hide() {
  if (!mapped_) return;
  XUnmapWindow(connection_.Native(), handle_);
  XFlush(connection_.Native());
  mapped_ = false;
}

void HintWindow::Paint(const std::string& utf8, ScaleFactor scale) {
  buffer_ = graphics::PaintHintPicture(utf8, scale);
  size_ = buffer_->Size();
}

void HintWindow::CopyToScreen() {
  copier_->Copy(buffer_.get(), {0, 0, size_.cx, size_.cy});
}

}  // namespace ui::x11
