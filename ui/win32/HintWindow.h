// The hint window: a top-most pop-up in the system's hint colours and font
// that never takes the activation or the pointer from the window under it.
#pragma once

#include <string>

#include "ui/base/ScaleFactor.h"
#include "ui/base/Types.h"
#include "ui/graphics/gdi/WindowsApi.h"

namespace ui::win32 {

class HintWindow {
 public:
  static constexpr const wchar_t* kClassName = L"LauncherHint";
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

  // `owner` is the window the hint stays above: the application's main window.
  explicit HintWindow(HWND owner);
  ~HintWindow();
  HintWindow(const HintWindow&) = delete;
  HintWindow& operator=(const HintWindow&) = delete;

  // One line of text just below `pointer` (screen coordinates), kept inside
  // the work area of the monitor the pointer is on.
  // The system's status font, its padding and offset from the pointer, at `scale`.
  void Show(const std::string& utf8, TPoint pointer, ScaleFactor scale = {});
  // The same just below `rect` (screen coordinates): a control the keyboard chose.
  void ShowBelow(const std::string& utf8, const TRect& rect, ScaleFactor scale = {});
  void Hide();

  HWND Handle() const { return handle_; }

  // Where a hint of `size` goes for `pointer` within `area`: below the
  // pointer's arrow, above it when there is no room below.
  static TRect Placement(TSize size, TPoint pointer, const TRect& area, ScaleFactor scale = {});
  // The same below `rect`, above it when there is no room below.
  static TRect PlacementBelow(TSize size, const TRect& rect, const TRect& area);

 private:
  // Sets the text, and the font for `scale`; returns the hint's size.
  TSize Prepare(const std::string& utf8, ScaleFactor scale);
  // The work area of the monitor nearest `point`.
  static TRect WorkAreaAt(TPoint point);
  void ShowAt(const TRect& where);
  void Paint();
  TSize Measure(const std::wstring& text) const;

  HWND handle_ = nullptr;
  HFONT font_ = nullptr;
  ScaleFactor scale_;  // what the font and padding are made for
  std::wstring text_;
};

}  // namespace ui::win32
