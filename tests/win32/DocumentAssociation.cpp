/*
 * Writes a file type into the registry in two linked keys, the extension's naming the type and the
 * type's holding the open command, and deletes both trees on destruction.
 */
#include "tests/win32/DocumentAssociation.h"

#include <windows.h>

namespace win32_stubs {

namespace {

void SetDefaultValue(const std::string& key, const std::string& value) {
  // REG_SZ data is sized with its terminating null, hence the extra byte.
  RegSetKeyValueA(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(),
                  static_cast<DWORD>(value.size() + 1));
}

}  // namespace

// Dropping the dot makes ".orvdoc" the type "OrvaneTestorvdoc".
DocumentAssociation::DocumentAssociation(const std::string& extension, const std::string& opener)
    : extension_(extension), type_("OrvaneTest" + extension.substr(1)) {
  SetDefaultValue(extension_, type_);
  SetDefaultValue(type_ + "\\shell\\open\\command", "\"" + opener + "\" \"%1\"");
}

DocumentAssociation::~DocumentAssociation() {
  RegDeleteTreeA(HKEY_CLASSES_ROOT, extension_.c_str());
  RegDeleteTreeA(HKEY_CLASSES_ROOT, type_.c_str());
}

bool DocumentAssociation::Exists(const std::string& extension) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, extension.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

}  // namespace win32_stubs
