// Browsing and registration. Every path comes from the launcher's own location
// at the moment of the click. A failure the user can act on reaches the error
// box as an exception: no program at all for what was asked.
#include "launcher/LaunchActions.h"

#include <array>

#include "os/InOutError.h"
#include "os/LauncherLocation.h"
#include "os/NoProgramError.h"
#include "texts/InOutErrorText.h"

namespace launcher {

namespace {

// The file explorer and, when it is missing, the file managers tried in turn.
// On POSIX desktops the explorer is the desktop's opener, which shows a folder
// in the user's own file manager.
constexpr std::string_view kWindowsExplorer = "Explorer";
constexpr std::string_view kWindowsFileManager = "Winfile";
constexpr std::string_view kPosixExplorer = "xdg-open";
constexpr std::array<std::string_view, 6> kPosixFileManagers{"pcmanfm", "thunar", "nautilus",
                                                             "dolphin", "caja",   "nemo"};

std::vector<std::vector<std::string>> FileManagerCommands(os::PathStyle style, const std::string& drive) {
  if (style == os::PathStyle::Windows) return {{std::string(kWindowsFileManager)}};
  std::vector<std::vector<std::string>> commands;
  for (const std::string_view program : kPosixFileManagers) {
    commands.push_back({std::string(program), drive});
  }
  return commands;
}

// What the explorer is asked to show: the drive's root. "D:" alone names the
// drive's current folder, which the last installer click left in that
// installer's folder; a share or a mount point has no current folder and is
// its own root.
std::string RootOfDrive(os::PathStyle style, const std::string& drive) {
  if (style == os::PathStyle::Windows && drive.ends_with(':')) return drive + '\\';
  return drive;
}

// A program that is there, whether or not it then started.
bool IsThere(const os::Result<void>& run) {
  return run || run.Error().code != os::kFileNotFound;
}

// The sentence that tells the user why a program could not be started, or
// nothing when the message of the code says enough.
std::string Explanation(os::FailureCause cause, const texts::LaunchTexts& texts) {
  switch (cause) {
    case os::FailureCause::NotExecutable:
      return texts.LoadResString(texts::SNotExecutable);
    case os::FailureCause::MountForbidsPrograms:
      return texts.LoadResString(texts::SMountWithoutExec);
    case os::FailureCause::NotAProgram:
      return texts.LoadResString(texts::SNotAProgram);
    case os::FailureCause::NameWineCannotCarry:
      return texts.LoadResString(texts::SWineCannotNameFolder);
    case os::FailureCause::WindowsProgram:  // said instead of the number, not after it
    case os::FailureCause::Unspecified:
    case os::FailureCause::OwnLocationUnknown:  // failures of the launcher's own location: see FailureText
    case os::FailureCause::OwnProgramReplaced:
    case os::FailureCause::MountTableUnreadable:
      break;
  }
  return {};
}

}  // namespace

void BrowseCD(os::OsServices& os, const texts::LaunchTexts& texts) {
  const os::PathStyle style = os.Style();
  const std::string drive = RootOfDrive(style, os::LauncherLocation::DriveOf(os));
  const std::string_view explorer = style == os::PathStyle::Windows ? kWindowsExplorer : kPosixExplorer;
  if (IsThere(os.RunCommand({std::string(explorer), drive}, os::ShowMode::Maximized))) return;
  // The first file manager that is there is the one started; whether it then
  // comes up is not examined.
  for (const std::vector<std::string>& command : FileManagerCommands(style, drive)) {
    if (IsThere(os.RunCommand(command, os::ShowMode::Maximized))) return;
  }
  throw os::NoProgramError(texts.LoadResString(texts::SNoFileManager));
}

void OpenRegistration(os::OsServices& os, const texts::LaunchTexts& texts, os::OwnerWindow owner) {
  const os::LauncherLocation location = os::LauncherLocation::Of(os);
  const os::Result<void> html =
      os.OpenDocument(owner, location.Below("Register.HTM"), os::ShowMode::Maximized);
  if (html || html.Error().code != os::kNoAssociation) return;
  const os::Result<void> text = os.OpenDocument(owner, location.Below("Register.TXT"), os::ShowMode::Show);
  if (!text && text.Error().code == os::kNoAssociation) {
    throw os::NoProgramError(texts.LoadResString(texts::SNoDocumentProgram));
  }
}

void RaiseInOutError(const os::SystemError& error, const texts::LaunchTexts& texts) {
  // A number would only mislead: the file is a program, of another system.
  if (error.cause == os::FailureCause::WindowsProgram) {
    throw os::NoProgramError(texts.LoadResString(texts::SWindowsProgramWithoutWine));
  }
  std::string message = texts::InOutErrorText(error.code, texts);
  // A bare number says little: where the system has words for a code the
  // table lacks, they follow it, the number still first.
  if (!texts::HasInOutErrorText(error.code) && !error.systemMessage.empty())
    message += ". " + error.systemMessage;
  const std::string explanation = Explanation(error.cause, texts);
  if (explanation.empty()) throw os::EInOutError(error.code, message);
  // The explanation is a sentence of its own after the code's message.
  throw os::EInOutError(error.code, message + ". " + explanation);
}

}  // namespace launcher
