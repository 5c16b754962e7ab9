// Which typefaces GDI has, and the embedded face for a system that lacks the
// one a font names (Verdana under Wine or on a stripped system).
#pragma once

#include <string>

#include "ui/graphics/gdi/WindowsApi.h"

namespace ui::graphics {

// Whether the system has a face of `family` (letter case ignored, as GDI matches names).
bool SystemHasFamily(HDC dc, const std::wstring& family);

// The embedded face in both weights, known to GDI under kEmbeddedFamily for
// this process alone while the object lives: no other program sees it, and
// nothing is written to the system.
class EmbeddedFaceRegistration {
 public:
  EmbeddedFaceRegistration();
  ~EmbeddedFaceRegistration();
  EmbeddedFaceRegistration(const EmbeddedFaceRegistration&) = delete;
  EmbeddedFaceRegistration& operator=(const EmbeddedFaceRegistration&) = delete;

 private:
  HANDLE regular_;
  HANDLE bold_;
};

}  // namespace ui::graphics
