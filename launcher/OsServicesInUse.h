// The operating-system services the launcher's windows act through: the real
// ones in the program, a recording fake in tests.
#pragma once

#include "os/OsServices.h"

namespace launcher {

// Throws std::logic_error when none was installed.
os::OsServices& OsServicesInUse();
// Installs `services` (not owned; null uninstalls).
void UseOsServices(os::OsServices* services);

}  // namespace launcher
