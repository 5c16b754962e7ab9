#include "ui/graphics/cairo/EmbeddedFontFace.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <span>

#include "ui/graphics/EmbeddedFace.h"

namespace ui::graphics {

namespace {

// One FreeType library for every face. Each face holds a reference of its own
// (FT_Reference_Library), since cairo may keep a face past this program's
// last use of it, up to the end of the process.
class FreeTypeLibrary {
 public:
  FreeTypeLibrary() {
    if (FT_Init_FreeType(&handle_) != 0) handle_ = nullptr;
  }
  ~FreeTypeLibrary() {
    if (handle_) FT_Done_FreeType(handle_);
  }
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

  FT_Library Handle() const { return handle_; }

 private:
  FT_Library handle_ = nullptr;
};

struct FaceOwnership {
  FT_Library library;
  FT_Face face;
};

const cairo_user_data_key_t kOwnershipKey{};

void Release(void* data) {
  auto* owned = static_cast<FaceOwnership*>(data);
  FT_Done_Face(owned->face);
  FT_Done_FreeType(owned->library);
  delete owned;
}

}  // namespace

cairo_font_face_t* CreateEmbeddedFontFace(bool bold, bool italic) {
  static FreeTypeLibrary library;
  if (!library.Handle()) return nullptr;
  const std::span<const unsigned char> file = EmbeddedFaceFile(bold);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library.Handle(), file.data(), static_cast<FT_Long>(file.size()), 0, &face) != 0)
    return nullptr;
  FT_Reference_Library(library.Handle());
  auto* owned = new FaceOwnership{library.Handle(), face};

  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_DEFAULT);
  if (cairo_font_face_set_user_data(cairoFace, &kOwnershipKey, owned, Release) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cairoFace);
    Release(owned);
    return nullptr;
  }
  if (italic) cairo_ft_font_face_set_synthesize(cairoFace, CAIRO_FT_SYNTHESIZE_OBLIQUE);
  return cairoFace;
}

}  // namespace ui::graphics
