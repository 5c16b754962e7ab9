#include "ui/graphics/gdi/FontFamilies.h"

#include <span>

#include "ui/base/Font.h"
#include "ui/graphics/EmbeddedFace.h"

namespace ui::graphics {

namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one is enough
}

HANDLE Register(bool bold) {
  const std::span<const unsigned char> file = EmbeddedFaceFile(bold);
  if (file.empty()) return nullptr;
  DWORD faces = 0;
  // GDI copies the file; it only takes it through a pointer to non-const.
  return AddFontMemResourceEx(const_cast<unsigned char*>(file.data()), static_cast<DWORD>(file.size()),
                              nullptr, &faces);
}

}  // namespace

bool SystemHasFamily(HDC dc, const std::wstring& family) {
  LOGFONTW wanted{};
  // The character sets are numbered as the system numbers them.
  wanted.lfCharSet = static_cast<BYTE>(TFontCharset::DEFAULT_CHARSET);
  if (family.size() >= LF_FACESIZE) return false;
  family.copy(wanted.lfFaceName, family.size());
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

EmbeddedFaceRegistration::EmbeddedFaceRegistration() : regular_(Register(false)), bold_(Register(true)) {}

EmbeddedFaceRegistration::~EmbeddedFaceRegistration() {
  if (regular_) RemoveFontMemResourceEx(regular_);
  if (bold_) RemoveFontMemResourceEx(bold_);
}

}  // namespace ui::graphics
