#include "launcher/ENTMain.h"

namespace launcher {

const WindowClass TENTForm::Class{
    "TENTForm", &TPROForm::Class, "windows/ENTForm.window", texts::SEntCaption, CreateWindowOf<TENTForm>, {},
};

}  // namespace launcher
