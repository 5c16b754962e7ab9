// The program entry: the launcher of this build's edition, on the X11 desktop,
// acting through the real operating-system services.
#include <exception>
#include <memory>
#include <span>

#include "launcher/CommandLine.h"
#include "launcher/Startup.h"
#include "launcher/StartupError.h"
#include "os/PosixOsServices.h"
#include "resources/Resources.h"
#include "ui/x11/X11Backend.h"

int main(int argc, char** argv) {
  const launcher::ProgramIdentity identity{"Install", LAUNCHER_VERSION, LAUNCHER_EDITION_NAME};
  if (auto status = launcher::AnswerCommandLine(std::span(argv, std::size_t(argc)), identity, stdout, stderr))
    return *status;
  // The display comes first, so that any later start-up error is shown there too.
  std::unique_ptr<ui::x11::X11Backend> backend;
  try {
    backend = std::make_unique<ui::x11::X11Backend>("Install");
    if (const auto icon = resources::Find("icon/Install.netwm")) backend->SetProgramIcon(*icon);
    os::PosixOsServices services;
    services.SetStartupAnnouncer({
        [&backend](const std::string& program) { return backend->BeginStartupFeedback(program); },
        [&backend](const std::string& id) { backend->CancelStartupFeedback(id); },
    });
    const std::string programPath = services.OwnPath().Value();
    return launcher::RunLauncher(*backend, services, programPath, launcher::BuildEdition());
  } catch (const std::exception& error) {
    return launcher::ReportStartupError(error, backend.get());
  }
}
