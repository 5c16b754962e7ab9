/*
 * Extends the Standard window with the hint of the ISX hot spot and a second route to the Ferrox
 * action; hot spots are looked up by component name.
 */
#include "launcher/PROMain.h"

#include "hotspot/HotSpot.h"
#include "launcher/ComponentNamed.h"

namespace launcher {

void TPROForm::FormCreate(ui::TObject* Sender) {
  // The inherited set-up runs before the hint is composed.
  TSTDForm::FormCreate(Sender);
  ISX().SetHint(texts::Format("%s %s", {Text(texts::SIsxHintStart), ProductName}));
}

void TPROForm::LocalFerroxClick(ui::TObject* Sender) { NTFerroxClick(Sender); }

hotspot::THotSpot& TPROForm::ISX() const { return ComponentNamed<hotspot::THotSpot>(*this, "ISX"); }
hotspot::THotSpot& TPROForm::Ferrox() const { return ComponentNamed<hotspot::THotSpot>(*this, "Ferrox"); }

}  // namespace launcher
