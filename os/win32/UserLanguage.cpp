/*
 * Asks for the language code first, then the territory: without the first the result is empty,
 * without the second it is the language alone, such as "en".
 */
#include "os/win32/UserLanguage.h"

#include "os/win32/WindowsApi.h"

namespace os::win32 {

std::string UserInterfaceLanguage() {
  const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  char language[16];
  char territory[16];
  if (GetLocaleInfoA(locale, LOCALE_SISO639LANGNAME, language, sizeof language) == 0) return {};
  std::string name = language;
  if (GetLocaleInfoA(locale, LOCALE_SISO3166CTRYNAME, territory, sizeof territory) != 0) {
    name += '_';
    name += territory;
  }
  return name;
}

}  // namespace os::win32
