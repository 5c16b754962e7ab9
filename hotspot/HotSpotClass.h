// Makes THotSpot known to window descriptions, with its published properties.
#pragma once

namespace ui::descriptions {
class ClassRegistry;
}

namespace hotspot {

// Registers the class "THotSpot" in `registry`, which must hold the widget
// layer's classes already.
void RegisterHotSpotClass(ui::descriptions::ClassRegistry& registry);

}  // namespace hotspot
