#include "launcher/CarriedFace.h"

#include <span>
#include <string_view>

#include "resources/Resources.h"

namespace launcher {
namespace {

std::span<const unsigned char> FaceFile(std::string_view name) {
  return resources::Find(name).value_or(resources::Bytes{});
}

}  // namespace

ui::graphics::EmbeddedFace CarriedFace() {
  return {FaceFile("fonts/DejaVuSansCondensed.ttf"), FaceFile("fonts/DejaVuSansCondensed-Bold.ttf")};
}

}  // namespace launcher
