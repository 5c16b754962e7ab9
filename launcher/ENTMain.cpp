/*
 * Ties TENTForm to its base TPROForm and its own caption.
 */
#include "launcher/ENTMain.h"

namespace launcher {

const WindowClass TENTForm::Class = WindowClassOf<TENTForm>("TENTForm", &TPROForm::Class, texts::SEntCaption);

}  // namespace launcher
