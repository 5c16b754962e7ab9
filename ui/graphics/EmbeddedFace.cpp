#include "ui/graphics/EmbeddedFace.h"

namespace ui::graphics {

namespace {
// One per process, as the platform's text engine it serves.
EmbeddedFace handedDown;
}  // namespace

void UseEmbeddedFace(EmbeddedFace face) {
  handedDown = face;
}

std::span<const unsigned char> EmbeddedFaceFile(bool bold) {
  return bold ? handedDown.bold : handedDown.regular;
}

}  // namespace ui::graphics
