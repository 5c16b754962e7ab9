// The launcher on the X11 desktop: it answers --help and --version, opens the
// display first (so that a later start-up error is shown there too) and acts
// through the POSIX services, with start-up feedback for what it starts.
#include <exception>
#include <memory>

#include "launcher/PlatformEntry.h"
#include "launcher/Startup.h"
#include "launcher/StartupError.h"
#include "os/PosixOsServices.h"
#include "resources/Resources.h"
#include "ui/x11/X11Backend.h"

namespace launcher {

int RunOnPlatform(std::span<char* const> arguments, const ProgramIdentity& identity) {
  if (auto status = AnswerCommandLine(arguments, identity, stdout, stderr)) return *status;
  std::unique_ptr<ui::x11::X11Backend> backend;
  try {
    backend = std::make_unique<ui::x11::X11Backend>("Install");
    if (const auto icon = resources::Find("icon/Install.netwm")) backend->SetProgramIcon(*icon);
    os::PosixOsServices services;
    services.SetStartupAnnouncer({
        [&backend](const os::Announcement& start) {
          return backend->BeginStartupFeedback(start.name, start.programPath, start.icon);
        },
        [&backend](const std::string& id) { backend->CancelStartupFeedback(id); },
    });
    const std::string programPath = services.OwnPath().Value();
    return RunLauncher(*backend, services, programPath, BuildEdition());
  } catch (const std::exception& error) {
    return ReportStartupError(error, backend.get());
  }
}

}  // namespace launcher
