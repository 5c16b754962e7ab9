// Makes THotSpot known to window descriptions, with its published properties.
#pragma once

namespace hotspot {

// Registers the class "THotSpot" (once more replaces nothing that matters).
// Call after the widget layer's own classes are registered.
void RegisterHotSpotClass();

}  // namespace hotspot
