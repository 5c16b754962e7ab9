#include "launcher/ZarnexMain.h"

namespace launcher {

const WindowClass TZarnexForm::Class{
    "TZarnexForm",
    &TMainForm::Class,
    "windows/ZarnexForm.window",
    std::nullopt,
    CreateWindowOf<TZarnexForm>,
    {
        ui::PublishHandler("OrvaneInstallClick", &TZarnexForm::OrvaneInstallClick),
        ui::PublishHandler("OnlineRegClick", &TZarnexForm::OnlineRegClick),
    },
};

// This edition carries neither the product's installer nor its registration.
void TZarnexForm::OrvaneInstallClick(ui::TObject*) {}
void TZarnexForm::OnlineRegClick(ui::TObject*) {}

}  // namespace launcher
