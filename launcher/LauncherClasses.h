// The one place that names every class the launcher's window descriptions may
// use: the widget layer's, the hot spot and the launcher's own windows; and
// the resources they are read from.
#pragma once

#include "launcher/WindowServices.h"
#include "ui/descriptions/ClassRegistry.h"

namespace launcher {

// Registers them all in `registry`; the windows made from it act through
// `services`, whose os and texts must outlive the registry.
void RegisterLauncherClasses(ui::descriptions::ClassRegistry& registry, const WindowServices& services);

}  // namespace launcher
