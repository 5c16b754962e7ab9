// The edition of this build, compiled once per edition (see CMakeLists.txt).
#include "launcher/Editions.h"

namespace launcher {

TBuildEdition BuildEdition() { return TBuildEdition::LAUNCHER_BUILD_EDITION; }

}  // namespace launcher
