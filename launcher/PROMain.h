// TPROForm: the Professional edition's window, with InstallShield Express and Ferrox.
#pragma once

#include "launcher/STDMain.h"

namespace launcher {

class TPROForm : public TSTDForm {
 public:
  using TSTDForm::TSTDForm;

  void FormCreate(ui::TObject* Sender);
  // Bound by the enterprise suite's LocalFerrox hot spot.
  void LocalFerroxClick(ui::TObject* Sender);

  hotspot::THotSpot& ISX() const;
  hotspot::THotSpot& Ferrox() const;
};

}  // namespace launcher
