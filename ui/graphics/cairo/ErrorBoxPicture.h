// What the error box shows: a stop sign, the message in lines and one OK
// button, laid out once and painted with cairo's arcs and strokes. The
// back-ends that draw their error box themselves put it in a window of
// their own and tell it when the button is held down.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/base/Font.h"
#include "ui/base/ScaleFactor.h"
#include "ui/base/Types.h"
#include "ui/graphics/Surface.h"

namespace ui::graphics {

class ErrorBoxPicture {
 public:
  // Every size of the box, its text's included, is multiplied by `scale`.
  ErrorBoxPicture(const std::string& message, ScaleFactor scale);
  // The box's size at scale 1 with one line of the widest text: what must fit
  // the screen at the scale it is drawn at.
  static TSize DesignedSize();

  static constexpr const char* kButtonCaption = "OK";

  TSize Size() const { return size_; }
  const TRect& TextBox() const { return textBox_; }
  const TRect& Button() const { return button_; }
  // Paints the whole box into `target` (a surface of Size()), its button
  // sunken when `pressed`.
  void Paint(Surface& target, bool pressed) const;

  // `message` split into lines no wider than `maxWidth` by `width`: at its
  // line breaks, then between words. A word wider than the limit keeps a line
  // of its own.
  static std::vector<std::string> WrapLines(const std::string& message, int maxWidth,
                                            const std::function<int(const std::string&)>& width);

 private:
  ScaleFactor scale_;
  TFont font_;
  std::vector<std::string> lines_;
  TSize size_;
  TRect textBox_;
  TRect button_;
};

}  // namespace ui::graphics
