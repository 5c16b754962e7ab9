#include "launcher/Launcher.h"

#include <utility>

#include "launcher/FailureText.h"
#include "launcher/Startup.h"
#include "ui/descriptions/WindowDescriptions.h"

namespace launcher {

Launcher::Launcher(ui::Backend& backend, os::OsServices& os, std::string_view programPath,
                   texts::LaunchTexts texts)
    : texts_(std::move(texts)), windows_({os, texts_}), app_(backend) {
  RegisterLauncherClasses(classes_, windows_);
  app_.Initialize(programPath);
  app_.SetExceptionText([this](const std::exception& error) { return FailureMessage(error, texts_); });
  ui::descriptions::InstallWindowDescriptions(
      app_, classes_, [this](std::string_view name) { return texts_.LoadText(name); });
}

ui::TForm& Launcher::Start(TBuildEdition edition) {
  return StartLauncher(app_, windows_, edition);
}

}  // namespace launcher
