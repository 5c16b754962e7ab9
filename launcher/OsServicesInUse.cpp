/*
 * Keeps one process-wide, unowned pointer to the operating-system services; it starts null, so
 * installing must come before the first access.
 */
#include "launcher/OsServicesInUse.h"

#include <stdexcept>

namespace launcher {
namespace {
os::OsServices* installed = nullptr;
}

os::OsServices& OsServicesInUse() {
  if (!installed) throw std::logic_error("no operating-system services are installed");
  return *installed;
}

void UseOsServices(os::OsServices* services) { installed = services; }

}  // namespace launcher
