#include "ui/win32/HintWindow.h"

#include <stdexcept>

#include "encoding/WideText.h"
#include "ui/display/DisplayScale.h"
#include "ui/display/HintPlacement.h"
#include "ui/win32/Dpi.h"

namespace ui::win32 {
namespace {

constexpr int kPaddingX = 3;  // between the border and the text
constexpr int kPaddingY = 1;

// The font the system gives tool tips and status bars, at `scale`: the
// system gives it for its own density, which may not be the monitor's.
HFONT CreateHintFont(ScaleFactor scale = {}) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return nullptr;
  metrics.lfStatusFont.lfHeight = Rescale(metrics.lfStatusFont.lfHeight, ScaleForDpi(SystemDpi()), scale);
  return CreateFontIndirectW(&metrics.lfStatusFont);
}

}  // namespace

HintWindow::HintWindow(HWND owner) : font_(CreateHintFont()) {
  // The 1 by 1 size is a placeholder until ShowAt sets the real one. The last argument, this,
  // reaches Procedure with WM_NCCREATE.
  handle_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kClassName, L"",
                            WS_POPUP | WS_BORDER, 0, 0, 1, 1, owner, nullptr, GetModuleHandleW(nullptr),
                            this);
  if (!handle_) {
    // A constructor that throws gets no destructor call, so the font is freed here.
    if (font_) DeleteObject(font_);
    throw std::runtime_error("cannot create the hint window");
  }
}

HintWindow::~HintWindow() {
  // Cleared first, so that messages sent during DestroyWindow no longer find this object.
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
  if (font_) DeleteObject(font_);
}

LRESULT CALLBACK HintWindow::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  // Null for messages that come before WM_NCCREATE and after the destructor has cleared it; those
  // get the default handling.
  auto* hint = reinterpret_cast<HintWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  switch (message) {
    case WM_NCHITTEST:
      return HTTRANSPARENT;  // the pointer stays with the window under the hint
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_PAINT:
      if (hint) {
        hint->Paint();
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(handle, message, wParam, lParam);
}

TSize HintWindow::Measure(const std::wstring& text) const {
  HDC dc = GetDC(nullptr);
  // Must choose the font as Paint does, or the measured size would not fit the drawn text. The old
  // font goes back into the DC before its release.
  HGDIOBJ previous = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  RECT extent{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), int(text.size()), &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return {extent.right - extent.left, extent.bottom - extent.top};
}

TRect HintWindow::Placement(TSize size, TPoint pointer, const TRect& area, ScaleFactor scale) {
  return HintBelowPointer(size, pointer, area, scale);
}

TRect HintWindow::PlacementBelow(TSize size, const TRect& rect, const TRect& area) {
  return HintBelowControl(size, rect, area);
}

TSize HintWindow::Prepare(const std::string& utf8, ScaleFactor scale) {
  if (scale != scale_) {
    if (HFONT font = CreateHintFont(scale)) {
      if (font_) DeleteObject(font_);
      font_ = font;
    }
    scale_ = scale;
  }
  text_ = encoding::WideFromUtf8(utf8);
  // The text is also the window's name, for accessibility tools and tests.
  SetWindowTextW(handle_, text_.c_str());
  const TSize extent = Measure(text_);
  // The border is the system's own line, one pixel whatever the scale.
  return {extent.cx + 2 * (scale.Apply(kPaddingX) + 1), extent.cy + 2 * (scale.Apply(kPaddingY) + 1)};
}

TRect HintWindow::WorkAreaAt(TPoint point) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromPoint(POINT{point.X, point.Y}, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  return {work.left, work.top, work.right, work.bottom};
}

void HintWindow::ShowAt(const TRect& where) {
  SetWindowPos(handle_, HWND_TOPMOST, where.Left, where.Top, where.Width(), where.Height(),
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // A hint already visible at the same size would keep its old text without this. UpdateWindow
  // then paints at once instead of waiting for the message loop.
  InvalidateRect(handle_, nullptr, TRUE);
  UpdateWindow(handle_);
}

void HintWindow::Show(const std::string& utf8, TPoint pointer, ScaleFactor scale) {
  const TSize size = Prepare(utf8, scale);
  ShowAt(Placement(size, pointer, WorkAreaAt(pointer), scale));
}

void HintWindow::ShowBelow(const std::string& utf8, const TRect& rect, ScaleFactor scale) {
  const TSize size = Prepare(utf8, scale);
  ShowAt(PlacementBelow(size, rect, WorkAreaAt({rect.Left, rect.Bottom})));
}

void HintWindow::Hide() {
  if (IsWindowVisible(handle_)) ShowWindow(handle_, SW_HIDE);
}

void HintWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(handle_, &paint);
  RECT client;
  GetClientRect(handle_, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
  HGDIOBJ previous = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
  RECT text{client.left + scale_.Apply(kPaddingX), client.top + scale_.Apply(kPaddingY), client.right,
            client.bottom};
  DrawTextW(dc, text_.c_str(), int(text_.size()), &text, DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  EndPaint(handle_, &paint);
}

}  // namespace ui::win32
