// Which catalogue the launcher speaks, chosen once at start from what the
// system says of the user's language. The platform's entry reads the system;
// everything here works on the values it read, so a table of cases tests it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace texts {

// The language of the program when the system asks for none we carry.
inline constexpr std::string_view kDefaultLanguage = "fr";

// The variables a POSIX system names the user's language with; an unset
// variable is empty.
struct LocaleVariables {
  std::string language;    // LANGUAGE: a list such as "en_GB:en:fr"
  std::string lcAll;       // LC_ALL
  std::string lcMessages;  // LC_MESSAGES
  std::string lang;        // LANG
};

// The languages asked for, most wanted first, read as gettext reads them: the
// messages locale is the first set of LC_ALL, LC_MESSAGES and LANG; unless it
// is the C locale, LANGUAGE's entries come first; the locale itself comes last.
std::vector<std::string> RequestedLanguages(const LocaleVariables& variables);

// The languages the program carries a catalogue for ("en", "fr", ...).
std::vector<std::string> CarriedLanguages();

// The first requested language that `carried` answers, trying each name as
// written ("pt_BR.UTF-8@euro" and Windows' "pt-BR" alike), without its codeset
// and modifier ("pt_BR"), then without its territory ("pt"); the default
// language when none is answered.
std::string ChooseLanguage(const std::vector<std::string>& requested,
                           const std::vector<std::string>& carried);

}  // namespace texts
