// The launcher on a Linux desktop: it speaks the language the environment
// asks for, answers --help and --version, opens the display first (so that a
// later start-up error is shown there too), the desktop's Wayland compositor
// or else its X server, and acts through the POSIX services, with start-up
// feedback for what it starts.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "launcher/CarriedFace.h"
#include "launcher/DisplayChoice.h"
#include "launcher/InstMain.h"
#include "launcher/PlatformEntry.h"
#include "launcher/Startup.h"
#include "launcher/StartupError.h"
#include "os/posix/PosixOsServices.h"
#include "os/posix/ProgramReadAhead.h"
#include "resources/Resources.h"
#include "texts/LanguageChoice.h"
#include "texts/LaunchTexts.h"
#include "ui/wayland/Connection.h"
#include "ui/wayland/WaylandBackend.h"
#include "ui/x11/X11Backend.h"

namespace launcher {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The program's name on either display system: X11's WM_CLASS, Wayland's app id.
constexpr const char* kProgramName = "Install";

DisplaySystem DisplaySystemToUse() {
  const char* forced = std::getenv("LAUNCHER_BACKEND");
  if (!IsKnownDisplaySystem(forced ? std::optional<std::string_view>(forced) : std::nullopt))
    std::fprintf(stderr,
                 "Install: LAUNCHER_BACKEND=\"%s\" inconnu (wayland ou x11) ; choix selon le bureau\n",
                 forced);
  return ChooseDisplaySystem(forced ? std::optional<std::string_view>(forced) : std::nullopt,
                             ui::wayland::Connection::CompositorAnswers);
}

// The display the desktop offers, with start-up feedback for what `services`
// start, and `accessible` the words screen readers hear.
std::unique_ptr<ui::Backend> OpenDisplay(os::PosixOsServices& services, const ui::AccessibleTexts& accessible) {
  if (DisplaySystemToUse() == DisplaySystem::Wayland) {
    auto wayland = std::make_unique<ui::wayland::WaylandBackend>(kProgramName);
    wayland->SetAccessibleTexts(accessible);
    services.SetStartupAnnouncer({
        [backend = wayland.get()](const os::Announcement&) { return backend->BeginStartupFeedback(); },
        {},
    });
    return wayland;
  }
  auto x11 = std::make_unique<ui::x11::X11Backend>(kProgramName);
  if (const auto icon = resources::Find("icon/Install.netwm")) x11->SetProgramIcon(*icon);
  x11->SetAccessibleTexts(accessible);
  services.SetStartupAnnouncer({
      [backend = x11.get()](const os::Announcement& start) {
        return backend->BeginStartupFeedback(start.name, start.programPath, start.icon);
      },
      [backend = x11.get()](const std::string& id) { backend->CancelStartupFeedback(id); },
  });
  return x11;
}

texts::LaunchTexts TextsTheEnvironmentAsksFor() {
  const texts::LocaleVariables variables{Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"),
                                         Variable("LANG")};
  return texts::LaunchTexts(
      texts::ChooseLanguage(texts::RequestedLanguages(variables), texts::CarriedLanguages()));
}

// From a disc, reading the program in one pass beats reading it in the order
// start-up touches it, and the C++ runtime's own start touches it first: so
// this runs before every initialiser, the one thing the program does then.
void ReadProgramAheadFirst(int, char**, char**) { os::posix::ReadProgramAhead(resources::PictureArea()); }

[[gnu::section(".preinit_array"), gnu::used]] void (*readProgramAheadFirst)(int, char**, char**) =
    ReadProgramAheadFirst;

}  // namespace

int RunOnPlatform(std::span<char* const> arguments, const ProgramIdentity& identity) {
  ui::graphics::UseEmbeddedFace(CarriedFace());
  const texts::LaunchTexts texts = TextsTheEnvironmentAsksFor();
  if (auto status = AnswerCommandLine(arguments, identity, texts, stdout, stderr)) return *status;
  std::unique_ptr<ui::Backend> backend;
  try {
    os::PosixOsServices services;
    backend = OpenDisplay(services, {kProductName,
                                     texts::LaunchTexts::LanguageOfCatalogue(texts.CatalogueName()).value_or(""),
                                     texts.LoadResString(texts::SChoiceAction),
                                     texts.LoadResString(texts::SChoiceActionDescription), "Return"});
    const std::string programPath = services.OwnPath().Value();
    return RunLauncher(*backend, services, programPath, BuildEdition(), texts);
  } catch (const std::exception& error) {
    return ReportStartupError(error, backend.get(), texts);
  }
}

}  // namespace launcher
