/*
 * Builds the table of launcher window classes and answers lookups in it by edition or by class
 * name. The constructor adds one record per class through Add, which links it to its base record
 * and gives it a factory bound to the services. RegisterLauncherClasses then hands the finished
 * table to the registry that window descriptions are read with. Records and factories point at one
 * another, so the table has to stay in place for as long as they are used.
 */
#include "launcher/WindowClasses.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "hotspot/HotSpotClass.h"
#include "launcher/ENTMain.h"
#include "launcher/InstMain.h"
#include "launcher/PROMain.h"
#include "launcher/STDMain.h"
#include "launcher/ZarnexMain.h"
#include "launcher/jpgform.h"
#include "resources/Resources.h"
#include "ui/descriptions/WidgetClasses.h"

namespace launcher {

using ui::PublishHandler;

WindowClasses::WindowClasses(const WindowServices& services) {
  // Base classes first. Each row: the class, its base, the edition whose
  // window it is, the text its caption adds after the product name, and the
  // handlers it publishes.
  Add<TMainForm>(services, "TMainForm", "", TBuildEdition::ebBase, std::nullopt,
                 {
                     PublishHandler("FormCreate", &TMainForm::FormCreate),
                     PublishHandler("OrvaneInstallClick", &TMainForm::OrvaneInstallClick),
                     PublishHandler("TrovelInstallClick", &TMainForm::TrovelInstallClick),
                     PublishHandler("NTFerroxClick", &TMainForm::NTFerroxClick),
                     PublishHandler("RDBugInstallClick", &TMainForm::RDBugInstallClick),
                     PublishHandler("ISXInstallClick", &TMainForm::ISXInstallClick),
                     PublishHandler("BrowseCDClick", &TMainForm::BrowseCDClick),
                     PublishHandler("OnlineRegClick", &TMainForm::OnlineRegClick),
                 });
  Add<TSTDForm>(services, "TSTDForm", "TMainForm", TBuildEdition::ebStandard, texts::SStdCaption);
  // FormCreate is published again under the name TMainForm uses, this time pointing at TPROForm's
  // own method.
  Add<TPROForm>(services, "TPROForm", "TSTDForm", TBuildEdition::ebProfessional, texts::SProCaption,
                {
                    PublishHandler("FormCreate", &TPROForm::FormCreate),
                    PublishHandler("LocalFerroxClick", &TPROForm::LocalFerroxClick),
                });
  Add<TENTForm>(services, "TENTForm", "TPROForm", TBuildEdition::ebEnterprise, texts::SEntCaption);
  Add<TZarnexForm>(services, "TZarnexForm", "TMainForm", TBuildEdition::ebZarnex, std::nullopt,
                   {
                       PublishHandler("OrvaneInstallClick", &TZarnexForm::OrvaneInstallClick),
                       PublishHandler("OnlineRegClick", &TZarnexForm::OnlineRegClick),
                   });
  // With no edition, this row can't be returned by OfEdition; it is reached by name through Named.
  Add<TJPGFrm>(services, "TJPGFrm", "", std::nullopt, std::nullopt);
}

// The description of "TName" is the resource "windows/Name.window".
template <class Window>
void WindowClasses::Add(const WindowServices& services, const char* className, const char* baseName,
                        std::optional<TBuildEdition> edition, std::optional<texts::ResourceString> caption,
                        std::vector<ui::TPublishedHandler> handlers) {
  WindowClass& record = classes_.emplace_back();
  record.className = className;
  // Named searches only the rows added so far, so a row placed before its base throws
  // std::logic_error out of the constructor. An empty base name gives a null base.
  record.base = *baseName ? &Named(baseName) : nullptr;
  // Drops the first character whatever it is: "TPROForm" gives "windows/PROForm.window".
  record.descriptionResource = "windows/" + record.className.substr(1) + ".window";
  // The services are captured by value, which copies just two references: the WindowServices
  // object may go away, but the os and texts behind it may not. The record is captured by
  // reference, so the factory sees the fields filled in below.
  record.create = [services, &record](ui::TComponent* owner) {
    return CreateWindowOf<Window>(owner, services, record);
  };
  record.handlers = std::move(handlers);
  record.edition = edition;
  record.caption = caption;
}

const WindowClass& WindowClasses::OfEdition(TBuildEdition edition) const {
  // A record without an edition compares unequal to every edition. The first match wins, so a
  // second row with the same edition would never be found.
  for (const WindowClass& windowClass : classes_)
    if (windowClass.edition == edition) return windowClass;
  throw std::logic_error("no window class for edition " + std::to_string(static_cast<int>(edition)));
}

const WindowClass& WindowClasses::Named(std::string_view className) const {
  for (const WindowClass& windowClass : classes_)
    if (windowClass.className == className) return windowClass;
  throw std::logic_error("no launcher window class " + std::string(className));
}

void RegisterLauncherClasses(ui::descriptions::ClassRegistry& registry, const WindowClasses& windows) {
  registry.SetResources(resources::Find);
  ui::descriptions::RegisterWidgetClasses(registry);
  hotspot::RegisterHotSpotClass(registry);
  // Table order carries over, so a base class is registered before the classes derived from it.
  for (const WindowClass& windowClass : windows.All()) registry.RegisterFormClass(windowClass);
}

}  // namespace launcher
