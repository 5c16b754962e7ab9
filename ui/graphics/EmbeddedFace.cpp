/*
 * Finds the bold or regular font file among the compiled-in resources, giving an empty span when
 * it is absent.
 */
#include "ui/graphics/EmbeddedFace.h"

#include <optional>

#include "resources/Resources.h"

namespace ui::graphics {

std::span<const unsigned char> EmbeddedFaceFile(bool bold) {
  const std::optional<resources::Bytes> file =
      resources::Find(bold ? "fonts/DejaVuSansCondensed-Bold.ttf" : "fonts/DejaVuSansCondensed.ttf");
  return file ? *file : std::span<const unsigned char>{};
}

}  // namespace ui::graphics
