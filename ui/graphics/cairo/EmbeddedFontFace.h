// The embedded face as a cairo font face: FreeType reads it from the
// program's own memory, so drawing text opens no file and asks no font
// configuration.
#pragma once

#include <cairo.h>

namespace ui::graphics {

// A new reference to the face in the given weight, slanted by cairo for
// `italic` (the launcher carries no italic); nullptr when FreeType cannot
// read it. The face keeps what FreeType made for it until cairo drops it.
cairo_font_face_t* CreateEmbeddedFontFace(bool bold, bool italic);

}  // namespace ui::graphics
