// The launcher on Windows: a program without console that reads no command
// line, speaks the user's interface language, on the system's windows, acting
// through the system's own calls.
#include <exception>
#include <memory>

#include "launcher/CarriedFace.h"
#include "launcher/PlatformEntry.h"
#include "launcher/ProgramIcon.h"
#include "launcher/Startup.h"
#include "launcher/StartupError.h"
#include "os/WindowsPaths.h"
#include "os/win32/ImageReadAhead.h"
#include "os/win32/UserLanguage.h"
#include "os/win32/Win32OsServices.h"
#include "texts/LanguageChoice.h"
#include "texts/LaunchTexts.h"
#include "ui/win32/Win32Backend.h"

namespace launcher {

int RunOnPlatform(std::span<char* const>, const ProgramIdentity&) {
  // First, before start-up touches the pictures and code it needs: from a
  // disc, one pass over the file instead of a seek for each page.
  os::win32::ReadOwnImageAhead();
  ui::graphics::UseEmbeddedFace(CarriedFace());
  const texts::LaunchTexts texts(
      texts::ChooseLanguage({os::win32::UserInterfaceLanguage()}, texts::CarriedLanguages()));
  std::unique_ptr<ui::win32::Win32Backend> backend;
  try {
    backend = std::make_unique<ui::win32::Win32Backend>(LAUNCHER_PROGRAM_ICON);
    backend->SetChoiceActionName(texts.LoadResString(texts::SChoiceAction));
    os::win32::Win32OsServices services;
    // The application's title comes from the program file's name alone; the
    // services and the widget layer both speak UTF-8.
    const std::string ownPath = services.OwnPath().Value();
    const std::string fileName = ownPath.substr(os::WindowsLauncherFolder(ownPath).size());
    return RunLauncher(*backend, services, fileName, BuildEdition(), texts);
  } catch (const std::exception& error) {
    return ReportStartupError(error, backend.get(), texts);
  }
}

}  // namespace launcher
