#include "launcher/STDMain.h"

namespace launcher {

const WindowClass TSTDForm::Class{
    "TSTDForm", &TMainForm::Class, "windows/STDForm.window", texts::SStdCaption, CreateWindowOf<TSTDForm>, {},
};

}  // namespace launcher
