#include "launcher/Startup.h"

#include "launcher/InstMain.h"
#include "launcher/jpgform.h"
#include "ui/descriptions/WindowDescriptions.h"

namespace launcher {

ui::TForm& StartLauncher(ui::TApplication& app, TBuildEdition edition) {
  app.CreateForm(*EditionForms[static_cast<std::size_t>(edition)]);
  JPGFrm = &dynamic_cast<TJPGFrm&>(*app.CreateForm(TJPGFrm::Class));
  AssignBackground(*app.MainForm());
  return *app.MainForm();
}

int RunLauncher(ui::Backend& backend, std::string_view programPath, TBuildEdition edition) {
  {
    ui::TApplication app(backend);
    app.Initialize(programPath);
    ui::descriptions::InstallWindowDescriptions(app);
    StartLauncher(app, edition);
    app.Run();
  }
  ProductName.clear();
  return 0;
}

}  // namespace launcher
