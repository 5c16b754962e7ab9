// A title bar and close box of our own, for compositors that draw no
// decorations (mutter, weston): painted through the same painter and text
// engine as the content, at the top of the window's own buffers, the content
// below it.
#pragma once

#include <memory>
#include <string>

#include "ui/base/Types.h"
#include "ui/graphics/Surface.h"

namespace ui::wayland {

class TitleBar {
 public:
  // The bar's height at scale 1.
  static constexpr int kHeight = 24;

  // As wide as the content's `logicalWidth` (the compositor's units), drawn at `scale`.
  TitleBar(int logicalWidth, int scale);

  // Each returns whether the picture changed.
  bool SetCaption(const std::string& utf8);
  bool Resize(int logicalWidth, int scale);
  // The close box drawn sunken while a press on it is held there.
  bool SetClosePressed(bool pressed);

  // Whether `logical` (the compositor's units, from the bar's corner) is on the close box.
  bool OnCloseBox(TPoint logical) const;
  const graphics::Surface& Picture() const { return *picture_; }

 private:
  void Paint();

  int logicalWidth_;
  int scale_;
  std::string caption_;
  bool closePressed_ = false;
  std::unique_ptr<graphics::Surface> picture_;
};

}  // namespace ui::wayland
