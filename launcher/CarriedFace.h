// The face the program carries among its resources, as the drawing layer
// takes it from the platform's entry.
#pragma once

#include "ui/graphics/EmbeddedFace.h"

namespace launcher {

// Both weights of the carried face (empty in a program built without).
ui::graphics::EmbeddedFace CarriedFace();

}  // namespace launcher
