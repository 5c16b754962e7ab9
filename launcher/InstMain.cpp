#include "launcher/InstMain.h"

#include "hotspot/HotSpot.h"
#include "launcher/ComponentNamed.h"
#include "launcher/LaunchActions.h"
#include "launcher/OsServicesInUse.h"
#include "texts/LaunchRes.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace launcher {

using texts::Format;
using texts::LoadResString;

std::string ProductName;

const ui::TFormClass TMainForm::Class{
    "TMainForm",
    nullptr,
    "windows/MainForm.window",
    ui::CreateFormOf<TMainForm>,
    {
        ui::PublishHandler("FormCreate", &TMainForm::FormCreate),
        ui::PublishHandler("OrvaneInstallClick", &TMainForm::OrvaneInstallClick),
        ui::PublishHandler("TrovelInstallClick", &TMainForm::TrovelInstallClick),
        ui::PublishHandler("NTFerroxClick", &TMainForm::NTFerroxClick),
        ui::PublishHandler("RDBugInstallClick", &TMainForm::RDBugInstallClick),
        ui::PublishHandler("ISXInstallClick", &TMainForm::ISXInstallClick),
        ui::PublishHandler("BrowseCDClick", &TMainForm::BrowseCDClick),
        ui::PublishHandler("OnlineRegClick", &TMainForm::OnlineRegClick),
    },
};

TMainForm::TMainForm(ui::TComponent* owner) : ui::TForm(owner) {}

void TMainForm::FormCreate(ui::TObject*) {
  ProductName = "Orvane";
  SetCaption(LoadResString(texts::SLauncherCaption));
  Orvane().SetCaption("    " + ProductName);
  Browse().SetHint(Format("%s %s %s", {LoadResString(texts::SBrowseHintStart), ProductName,
                                       LoadResString(texts::SBrowseHintEnd)}));
  Register().SetHint(Format("%s %s %s", {LoadResString(texts::SRegisterHintStart), ProductName,
                                         LoadResString(texts::SRegisterHintEnd)}));
}

void TMainForm::OrvaneInstallClick(ui::TObject*) { launcher::OrvaneInstallClick(OsServicesInUse()); }
void TMainForm::TrovelInstallClick(ui::TObject*) { launcher::TrovelInstallClick(OsServicesInUse()); }
void TMainForm::NTFerroxClick(ui::TObject*) { launcher::NTFerroxClick(OsServicesInUse()); }
void TMainForm::RDBugInstallClick(ui::TObject*) { launcher::RDBugInstallClick(OsServicesInUse()); }
void TMainForm::ISXInstallClick(ui::TObject*) { launcher::ISXInstallClick(OsServicesInUse()); }
void TMainForm::BrowseCDClick(ui::TObject*) { launcher::BrowseCDClick(OsServicesInUse()); }

void TMainForm::OnlineRegClick(ui::TObject*) {
  launcher::OnlineRegClick(OsServicesInUse(), reinterpret_cast<os::OwnerWindow>(Handle()));
}

void TMainForm::LaunchFromCD(std::string_view cdFolder, std::string_view programFile,
                             const std::optional<std::vector<std::string>>& commandLine) {
  launcher::LaunchFromCD(OsServicesInUse(), cdFolder, programFile, commandLine);
}

ui::TImage& TMainForm::Temple() const { return ComponentNamed<ui::TImage>(*this, "Temple"); }
hotspot::THotSpot& TMainForm::Browse() const { return ComponentNamed<hotspot::THotSpot>(*this, "Browse"); }
hotspot::THotSpot& TMainForm::Register() const { return ComponentNamed<hotspot::THotSpot>(*this, "Register"); }
hotspot::THotSpot& TMainForm::Orvane() const { return ComponentNamed<hotspot::THotSpot>(*this, "Orvane"); }
ui::TLabel& TMainForm::Label1() const { return ComponentNamed<ui::TLabel>(*this, "Label1"); }

}  // namespace launcher
