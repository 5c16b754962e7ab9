// The launcher on the X11 desktop: it speaks the language the environment
// asks for, answers --help and --version, opens the display first (so that a
// later start-up error is shown there too) and acts through the POSIX
// services, with start-up feedback for what it starts.
#include <cstdlib>
#include <exception>
#include <memory>

#include "launcher/InstMain.h"
#include "launcher/PlatformEntry.h"
#include "launcher/Startup.h"
#include "launcher/StartupError.h"
#include "os/posix/PosixOsServices.h"
#include "resources/Resources.h"
#include "texts/LanguageChoice.h"
#include "texts/LaunchTexts.h"
#include "ui/x11/X11Backend.h"

namespace launcher {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

texts::LaunchTexts TextsTheEnvironmentAsksFor() {
  const texts::LocaleVariables variables{Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"),
                                         Variable("LANG")};
  return texts::LaunchTexts(
      texts::ChooseLanguage(texts::RequestedLanguages(variables), texts::CarriedLanguages()));
}

}  // namespace

int RunOnPlatform(std::span<char* const> arguments, const ProgramIdentity& identity) {
  const texts::LaunchTexts texts = TextsTheEnvironmentAsksFor();
  if (auto status = AnswerCommandLine(arguments, identity, texts, stdout, stderr)) return *status;
  std::unique_ptr<ui::x11::X11Backend> backend;
  try {
    backend = std::make_unique<ui::x11::X11Backend>("Install");
    if (const auto icon = resources::Find("icon/Install.netwm")) backend->SetProgramIcon(*icon);
    backend->SetAccessibleTexts({kProductName,
                                 texts::LaunchTexts::LanguageOfCatalogue(texts.CatalogueName()).value_or(""),
                                 texts.LoadResString(texts::SChoiceAction),
                                 texts.LoadResString(texts::SChoiceActionDescription), "Return"});
    os::PosixOsServices services;
    services.SetStartupAnnouncer({
        [&backend](const os::Announcement& start) {
          return backend->BeginStartupFeedback(start.name, start.programPath, start.icon);
        },
        [&backend](const std::string& id) { backend->CancelStartupFeedback(id); },
    });
    const std::string programPath = services.OwnPath().Value();
    return RunLauncher(*backend, services, programPath, BuildEdition(), texts);
  } catch (const std::exception& error) {
    return ReportStartupError(error, backend.get(), texts);
  }
}

}  // namespace launcher
