// Every test program draws its texts in the face the program carries, handed
// to the drawing layer before the first test as the platform's entry hands it.
#include <gtest/gtest.h>

#include "launcher/CarriedFace.h"
#include "ui/graphics/EmbeddedFace.h"

namespace {

class CarriedFaceEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ui::graphics::UseEmbeddedFace(launcher::CarriedFace()); }
};

[[maybe_unused]] ::testing::Environment* const kCarriedFace =
    ::testing::AddGlobalTestEnvironment(new CarriedFaceEnvironment);

}  // namespace
