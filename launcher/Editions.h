// The launcher's editions: the build picks one. This enumeration is their one
// list: the build reads the editions' names from it (launcher/CMakeLists.txt),
// and each edition's window class names its edition (WindowClasses).
#pragma once

#include <cstdint>

namespace launcher {

// Ordinal 1 is the enterprise suite.
enum class TBuildEdition : std::uint8_t { ebBase, ebEnterprise, ebProfessional, ebStandard, ebZarnex };

// The edition of this build: a build-time constant (CMake's LAUNCHER_EDITION),
// never read from the command line, a file or the disc.
TBuildEdition BuildEdition();

}  // namespace launcher
