#include "launcher/PROMain.h"

#include "hotspot/HotSpot.h"
#include "launcher/ComponentNamed.h"
#include "launcher/LaunchActions.h"
#include "launcher/OsServicesInUse.h"
#include "texts/LaunchRes.h"

namespace launcher {

const ui::TFormClass TPROForm::Class{
    "TPROForm",
    &TSTDForm::Class,
    "windows/PROForm.window",
    ui::CreateFormOf<TPROForm>,
    {
        ui::PublishHandler("FormCreate", &TPROForm::FormCreate),
        ui::PublishHandler("LocalFerroxClick", &TPROForm::LocalFerroxClick),
    },
};

void TPROForm::FormCreate(ui::TObject* Sender) {
  TSTDForm::FormCreate(Sender);
  SetCaption(texts::Format("%s %s", {ProductName, texts::LoadResString(texts::SProCaption)}));
  ISX().SetHint(texts::Format("%s %s", {texts::LoadResString(texts::SIsxHintStart), ProductName}));
}

void TPROForm::LocalFerroxClick(ui::TObject*) { launcher::LocalFerroxClick(OsServicesInUse()); }

hotspot::THotSpot& TPROForm::ISX() const { return ComponentNamed<hotspot::THotSpot>(*this, "ISX"); }
hotspot::THotSpot& TPROForm::Ferrox() const { return ComponentNamed<hotspot::THotSpot>(*this, "Ferrox"); }

}  // namespace launcher
