// The program entry: the launcher of this build's edition, on the X11 desktop,
// acting through the real operating-system services.
#include <cstdio>
#include <exception>

#include "launcher/Startup.h"
#include "os/PosixOsServices.h"
#include "resources/Resources.h"
#include "ui/x11/X11Backend.h"

int main() {
  try {
    os::PosixOsServices services;
    const std::string programPath = services.OwnPath().Value();
    ui::x11::X11Backend backend("Install");
    if (const auto icon = resources::Find("icon/Install.netwm")) backend.SetProgramIcon(*icon);
    return launcher::RunLauncher(backend, services, programPath, launcher::BuildEdition());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Install: %s\n", error.what());
    return 1;
  }
}
