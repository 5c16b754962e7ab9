/*
 * Defines the Standard window's class record, which adds a caption but no handlers.
 */
#include "launcher/STDMain.h"

namespace launcher {

const WindowClass TSTDForm::Class = WindowClassOf<TSTDForm>("TSTDForm", &TMainForm::Class, texts::SStdCaption);

}  // namespace launcher
