#include "launcher/Editions.h"

#include "hotspot/HotSpotClass.h"
#include "launcher/ENTMain.h"
#include "launcher/InstMain.h"
#include "launcher/PROMain.h"
#include "launcher/STDMain.h"
#include "launcher/ZarnexMain.h"
#include "launcher/jpgform.h"
#include "ui/descriptions/ControlClassRegistry.h"
#include "ui/descriptions/FormClassRegistry.h"

namespace launcher {

const std::array<const ui::TFormClass*, 5> EditionForms{
    &TMainForm::Class, &TENTForm::Class, &TPROForm::Class, &TSTDForm::Class, &TZarnexForm::Class,
};

namespace {
// Listed so that a check can build every window of the program from its descriptions.
const ui::descriptions::FormClassRegistrar registered[]{
    ui::descriptions::FormClassRegistrar(TMainForm::Class), ui::descriptions::FormClassRegistrar(TSTDForm::Class),
    ui::descriptions::FormClassRegistrar(TPROForm::Class),  ui::descriptions::FormClassRegistrar(TENTForm::Class),
    ui::descriptions::FormClassRegistrar(TZarnexForm::Class), ui::descriptions::FormClassRegistrar(TJPGFrm::Class),
};
// The launcher's own control class, for every description that names it.
const ui::descriptions::ControlClassRegistrar hotSpotClass(&hotspot::RegisterHotSpotClass);
}  // namespace

}  // namespace launcher
