// A look at the background as the user meets it: the enterprise window's
// hot-spot captions and label drawn over the picture, to judge by eye.
#pragma once

#include <cairo.h>

#include <string>

namespace artwork {

// Draws the captions over `background` (which it changes) and saves it as PNG.
// One hot spot, "Trovel", is drawn highlighted to judge the yellow as well.
void WritePreview(cairo_surface_t* background, const std::string& path);

// Hands back the font caches the preview's text filled, so that leak checkers
// stay quiet; call it once no cairo object is left.
void ReleaseFontCaches();

}  // namespace artwork
