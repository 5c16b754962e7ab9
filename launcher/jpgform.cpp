/*
 * Holds the global pointer to the picture window and copies its background into another window.
 */
#include "launcher/jpgform.h"

#include "launcher/ComponentNamed.h"
#include "ui/controls/Image.h"

namespace launcher {

TJPGFrm* JPGFrm = nullptr;

TJPGFrm::~TJPGFrm() {
  // Only the window the pointer refers to clears it, so destroying another instance leaves it
  // intact.
  if (JPGFrm == this) JPGFrm = nullptr;
}

ui::TImage& TJPGFrm::ENTImage() const { return ComponentNamed<ui::TImage>(*this, "ENTImage"); }

void AssignBackground(ui::TForm& window) {
  ComponentNamed<ui::TImage>(window, "Temple").Picture().Assign(JPGFrm->ENTImage().Picture());
}

}  // namespace launcher
