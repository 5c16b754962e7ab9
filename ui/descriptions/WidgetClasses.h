// The widget layer's own classes as descriptions see them: the window, the
// common control properties, pictures, labels and image lists.
#pragma once

namespace ui::descriptions {

class ClassRegistry;

// Registers TComponent, TControl, TGraphicControl, TForm, TImage, TLabel and
// TImageList with their published properties: the classes every program's
// registry starts with.
void RegisterWidgetClasses(ClassRegistry& registry);

}  // namespace ui::descriptions
