// The hint window: one line of text on pale yellow in a thin black frame, shown
// just below the pointer without taking focus or a task-bar entry.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "ui/base/ScaleFactor.h"
#include "ui/base/Types.h"
#include "ui/graphics/Surface.h"
#include "ui/x11/BufferCopier.h"
#include "ui/x11/Connection.h"

namespace ui::x11 {

class HintWindow {
 public:
  explicit HintWindow(Connection& connection);
  ~HintWindow();
  HintWindow(const HintWindow&) = delete;
  HintWindow& operator=(const HintWindow&) = delete;

  // Every size of the hint, its text's and its offset from the pointer
  // included, is multiplied by `scale`.
  void Show(const std::string& utf8, TPoint pointer, ScaleFactor scale);
  // The same just below `rect` (screen coordinates), above it when there is
  // no room below.
  void ShowBelow(const std::string& utf8, const TRect& rect, ScaleFactor scale);
  void Hide();
  Window Handle() const { return handle_; }
  void CopyExposed() { CopyToScreen(); }
  // Another program destroyed the window: it is not ours to destroy again.
  void Lost() { handle_ = 0; }

  // Where a hint of `size` goes for a pointer at `pointer` on a screen of
  // `screen`: below the pointer, above it when there is no room below, and
  // shifted left when it would leave the screen on the right.
  static TRect Placement(TSize size, TPoint pointer, TSize screen, ScaleFactor scale = {});
  // The same below `rect` (a control the keyboard chose), above it when
  // there is no room below.
  static TRect PlacementBelow(TSize size, const TRect& rect, TSize screen);

 private:
  void ShowAt(const std::string& utf8, const TRect& where);
  void Paint(const std::string& utf8, ScaleFactor scale);
  void CopyToScreen();

  Connection& connection_;
  Window handle_ = 0;
  std::unique_ptr<graphics::Surface> buffer_;  // what the hint shows, painted once per text
  std::unique_ptr<BufferCopier> copier_;
  TSize size_{1, 1};
  bool mapped_ = false;
};

}  // namespace ui::x11
