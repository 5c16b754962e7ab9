// What a hint shows: one line of text on pale yellow in a thin black frame,
// drawn once per text by the back-ends that draw their hint themselves.
#pragma once

#include <memory>
#include <string>

#include "ui/base/ScaleFactor.h"
#include "ui/graphics/Surface.h"

namespace ui::graphics {

// `utf8` in the hint's font, every size multiplied by `scale`; the picture is
// as large as the framed text.
std::unique_ptr<Surface> PaintHintPicture(const std::string& utf8, ScaleFactor scale);

}  // namespace ui::graphics
