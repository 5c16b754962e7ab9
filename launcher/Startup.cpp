#include "launcher/Startup.h"

#include "launcher/InstMain.h"
#include "launcher/Launcher.h"
#include "launcher/jpgform.h"

namespace launcher {

ui::TForm& StartLauncher(ui::TApplication& app, const ui::descriptions::ClassRegistry& classes,
                         TBuildEdition edition) {
  app.CreateForm(classes.FormClass(EditionForms[static_cast<std::size_t>(edition)]->name));
  JPGFrm = &dynamic_cast<TJPGFrm&>(*app.CreateForm(classes.FormClass(TJPGFrm::Class.name)));
  AssignBackground(*app.MainForm());
  return *app.MainForm();
}

int RunLauncher(ui::Backend& backend, os::OsServices& os, std::string_view programPath,
                TBuildEdition edition, const texts::LaunchTexts& texts) {
  {
    Launcher launcher(backend, os, programPath, texts);
    launcher.Start(edition);
    launcher.App().Run();
  }
  ProductName.clear();
  return 0;
}

}  // namespace launcher
