// The widget layer's own classes as descriptions see them: the window, the
// common control properties, pictures, labels and image lists.
#pragma once

namespace ui::descriptions {

// Registers TComponent, TControl, TGraphicControl, TForm, TImage, TLabel and
// TImageList with their published properties, then the classes of every
// ControlClassRegistrar. Safe to call more than once.
void RegisterWidgetClasses();

}  // namespace ui::descriptions
