/*
 * Defines the Zarnex window's class record on top of TMainForm's, binding two handler names to
 * this class's own methods.
 */
#include "launcher/ZarnexMain.h"

namespace launcher {

const WindowClass TZarnexForm::Class = WindowClassOf<TZarnexForm>(
    "TZarnexForm", &TMainForm::Class, std::nullopt,
    {
        ui::PublishHandler("OrvaneInstallClick", &TZarnexForm::OrvaneInstallClick),
        ui::PublishHandler("OnlineRegClick", &TZarnexForm::OnlineRegClick),
    });

}  // namespace launcher
