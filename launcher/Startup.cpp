/*
 * Creates the windows of a run, runs the event loop and tears everything down in a fixed order.
 */
#include "launcher/Startup.h"

#include "launcher/InstMain.h"
#include "launcher/Launcher.h"
#include "launcher/jpgform.h"

namespace launcher {

ui::TForm& StartLauncher(ui::TApplication& app, const WindowClasses& windows, TBuildEdition edition) {
  app.CreateForm(windows.OfEdition(edition));
  // Must precede AssignBackground, which reads the picture through JPGFrm. The reference cast
  // throws std::bad_cast for a form of another class.
  JPGFrm = &dynamic_cast<TJPGFrm&>(*app.CreateForm(windows.Named("TJPGFrm")));
  AssignBackground(*app.MainForm());
  return *app.MainForm();
}

int RunLauncher(ui::Backend& backend, os::OsServices& os, std::string_view programPath,
                TBuildEdition edition, const texts::LaunchTexts& texts) {
  {
    // The inner block destroys the launcher before ProductName is emptied.
    Launcher launcher(backend, os, programPath, texts);
    launcher.Start(edition);
    launcher.App().Run();
  }
  ProductName.clear();
  return 0;
}

}  // namespace launcher
