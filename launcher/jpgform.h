// TJPGFrm: a window that is created and never shown; it only carries the
// background pictures.
#pragma once

#include "ui/Form.h"

namespace ui {
class TImage;
}

namespace launcher {

class TJPGFrm : public ui::TForm {
 public:
  using ui::TForm::TForm;
  ~TJPGFrm() override;

  ui::TImage& ENTImage() const;
};

// The picture holder of the running program.
extern TJPGFrm* JPGFrm;

// Gives `window`'s background control Temple the holder's ENTImage picture,
// sharing its compressed data.
void AssignBackground(ui::TForm& window);

}  // namespace launcher
