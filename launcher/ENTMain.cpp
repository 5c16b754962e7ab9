#include "launcher/ENTMain.h"

#include "texts/LaunchRes.h"

namespace launcher {

const ui::TFormClass TENTForm::Class{
    "TENTForm",
    &TPROForm::Class,
    "windows/ENTForm.window",
    ui::CreateFormOf<TENTForm>,
    {ui::PublishHandler("FormCreate", &TENTForm::FormCreate)},
};

void TENTForm::FormCreate(ui::TObject* Sender) {
  TPROForm::FormCreate(Sender);
  SetCaption(texts::Format("%s %s", {ProductName, texts::LoadResString(texts::SEntCaption)}));
}

}  // namespace launcher
