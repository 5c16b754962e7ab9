#include "launcher/STDMain.h"

#include "texts/LaunchRes.h"

namespace launcher {

const ui::TFormClass TSTDForm::Class{
    "TSTDForm",
    &TMainForm::Class,
    "windows/STDForm.window",
    ui::CreateFormOf<TSTDForm>,
    {ui::PublishHandler("FormCreate", &TSTDForm::FormCreate)},
};

void TSTDForm::FormCreate(ui::TObject* Sender) {
  TMainForm::FormCreate(Sender);
  SetCaption(texts::Format("%s %s", {ProductName, texts::LoadResString(texts::SStdCaption)}));
}

}  // namespace launcher
