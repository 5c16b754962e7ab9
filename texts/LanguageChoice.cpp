/*
 * Settles which catalogue to use in steps that share no state: the locale variables become an
 * ordered list of wanted languages, the embedded resources give the languages carried, and the
 * first wanted one that is carried wins.
 */
#include "texts/LanguageChoice.h"

#include <algorithm>

#include "resources/Resources.h"
#include "texts/LaunchTexts.h"

namespace texts {
namespace {

bool IsCLocale(std::string_view locale) { return locale == "C" || locale == "POSIX"; }

// "pt_BR.UTF-8@euro" or "pt-BR": the name as written, then "pt_BR", then "pt".
std::vector<std::string> NamesToTry(std::string_view requested) {
  // "fr" gives the same name three times, which only repeats a search.
  std::vector<std::string> names{std::string(requested)};
  std::string plain(requested.substr(0, requested.find_first_of(".@")));
  std::replace(plain.begin(), plain.end(), '-', '_');
  names.push_back(plain);
  names.push_back(plain.substr(0, plain.find('_')));
  return names;
}

}  // namespace

std::vector<std::string> RequestedLanguages(const LocaleVariables& variables) {
  std::string locale;
  for (const std::string* value : {&variables.lcAll, &variables.lcMessages, &variables.lang}) {
    if (!value->empty()) {
      locale = *value;
      break;
    }
  }
  std::vector<std::string> requested;
  // An empty list leads ChooseLanguage to the default, so LANGUAGE has no say under the C locale.
  if (locale.empty() || IsCLocale(locale)) return requested;
  std::string_view list = variables.language;
  while (!list.empty()) {
    // Without a colon the entry runs to the end. "en::fr" gives "en" and "fr", the empty entry
    // being skipped.
    const std::size_t colon = std::min(list.find(':'), list.size());
    if (colon > 0) requested.emplace_back(list.substr(0, colon));
    list.remove_prefix(std::min(colon + 1, list.size()));
  }
  requested.push_back(locale);
  return requested;
}

std::vector<std::string> CarriedLanguages() {
  std::vector<std::string> languages;
  // An entry with an empty name ends the table.
  for (const resources::embedded::Entry* entry = resources::embedded::table; !entry->name.empty(); ++entry) {
    if (const auto language = LaunchTexts::LanguageOfCatalogue(entry->name)) languages.push_back(*language);
  }
  return languages;
}

std::string ChooseLanguage(const std::vector<std::string>& requested,
                           const std::vector<std::string>& carried) {
  for (const std::string& language : requested) {
    for (const std::string& name : NamesToTry(language)) {
      if (!name.empty() && std::find(carried.begin(), carried.end(), name) != carried.end()) return name;
    }
  }
  return std::string(kDefaultLanguage);
}

}  // namespace texts
