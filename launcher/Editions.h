// The launcher's editions and the window class of each; the build picks one.
#pragma once

#include <array>
#include <cstdint>

#include "launcher/WindowClass.h"

namespace launcher {

enum class TBuildEdition : std::uint8_t { ebBase, ebEnterprise, ebProfessional, ebStandard, ebZarnex };

// Indexed by the edition's ordinal: ordinal 1 is the enterprise suite.
extern const std::array<const WindowClass*, 5> EditionForms;

// The edition of this build: a build-time constant (CMake's LAUNCHER_EDITION),
// never read from the command line, a file or the disc.
TBuildEdition BuildEdition();

}  // namespace launcher
