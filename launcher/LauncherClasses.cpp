/*
 * Fills a class registry from a fixed table of the launcher's window classes. The resource lookup,
 * the widget classes and the hot spot go in first, then each window record is turned into a form
 * class whose factory creates the window.
 */
#include "launcher/LauncherClasses.h"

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

namespace {

// Base classes first: each names the one before it as its base.
const WindowClass* const kWindowClasses[]{
    &TMainForm::Class, &TSTDForm::Class,    &TPROForm::Class,
    &TENTForm::Class,  &TZarnexForm::Class, &TJPGFrm::Class,
};

}  // namespace

void RegisterLauncherClasses(ui::descriptions::ClassRegistry& registry, const WindowServices& services) {
  registry.SetResources(resources::Find);
  ui::descriptions::RegisterWidgetClasses(registry);
  hotspot::RegisterHotSpotClass(registry);
  for (const WindowClass* windowClass : kWindowClasses) {
    ui::TFormClass formClass{
        windowClass->name,
        nullptr,
        windowClass->description,
        [windowClass, services](ui::TComponent* owner) {
          // The factory holds its own copy of `services`; that copy is two references, so it stays
          // usable after the caller's struct is gone.
          return windowClass->create(owner, services, *windowClass);
        },
        windowClass->handlers,
    };
    // The base is passed by name, and a null base becomes an empty name.
    registry.RegisterFormClass(std::move(formClass), windowClass->base ? windowClass->base->name : "");
  }
}

}  // namespace launcher
