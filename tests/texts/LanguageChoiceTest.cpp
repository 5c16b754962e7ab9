// Which catalogue start-up chooses from what the system says: a table of
// environments as a POSIX desktop sets them, and of Windows' language names.
#include <gtest/gtest.h>

#include <algorithm>

#include "texts/LanguageChoice.h"

namespace texts {
namespace {

const std::vector<std::string> kCarried{"en", "fr", "pt_BR"};

struct Case {
  LocaleVariables variables;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
  const char* language;
};

TEST(LanguageChoice, ThePosixEnvironmentAsGettextReadsIt) {
  const Case cases[] = {
      // Nothing set, or the C locale: French, whatever LANGUAGE asks.
      {{}, "fr"},
      {{"", "", "", "C"}, "fr"},
      {{"en", "", "", "C"}, "fr"},
      {{"en", "", "", "POSIX"}, "fr"},
      {{"en", "", "", ""}, "fr"},
      {{"en", "C", "", "en_US.UTF-8"}, "fr"},
      // The locale alone, by language, territory, codeset and modifier.
      {{"", "", "", "fr_FR.UTF-8"}, "fr"},
      {{"", "", "", "de_DE.UTF-8"}, "fr"},
      {{"", "", "", "en_US.UTF-8"}, "en"},
      {{"", "", "", "en_GB.ISO-8859-15@euro"}, "en"},
      {{"", "", "", "en"}, "en"},
      {{"", "", "", "C.UTF-8"}, "fr"},
      {{"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
      {{"", "", "", "pt_PT.UTF-8"}, "fr"},
      // LC_ALL over LC_MESSAGES over LANG.
      {{"", "en_GB.UTF-8", "", "fr_FR.UTF-8"}, "en"},
      {{"", "fr_FR.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, "fr"},
      {{"", "", "en_US.UTF-8", "fr_FR.UTF-8"}, "en"},
      {{"", "", "fr_CA.UTF-8", "en_US.UTF-8"}, "fr"},
      // LANGUAGE's list in order, over the locale, which comes last.
      {{"en", "", "", "fr_FR.UTF-8"}, "en"},
      {{"de:en:fr", "", "", "fr_FR.UTF-8"}, "en"},
      {{"de::it", "", "", "en_US.UTF-8"}, "en"},
      {{"fr:en", "", "", "en_US.UTF-8"}, "fr"},
      {{"en_AU", "", "", "de_DE.UTF-8"}, "en"},
      {{"de", "", "", "de_DE.UTF-8"}, "fr"},
  };
  for (const Case& c : cases) {
    const LocaleVariables& v = c.variables;
    EXPECT_EQ(ChooseLanguage(RequestedLanguages(v), kCarried), c.language)
        << "LANGUAGE=" << v.language << " LC_ALL=" << v.lcAll << " LC_MESSAGES=" << v.lcMessages
        << " LANG=" << v.lang;
  }
}

TEST(LanguageChoice, WindowsLanguageNames) {
  const struct {
    const char* name;
    const char* language;
  } cases[] = {
      {"en_US", "en"}, {"en_GB", "en"}, {"en-US", "en"}, {"fr_FR", "fr"}, {"fr_BE", "fr"},
      {"de_DE", "fr"}, {"pt_BR", "pt_BR"}, {"pt-BR", "pt_BR"}, {"", "fr"},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseLanguage({c.name}, kCarried), c.language) << c.name;
}

TEST(LanguageChoice, TheProgramCarriesFrenchEnglishGermanSpanishAndItalian) {
  const std::vector<std::string> carried = CarriedLanguages();
  for (const char* language : {"fr", "en", "de", "es", "it"})
    EXPECT_NE(std::find(carried.begin(), carried.end(), language), carried.end()) << language;
  // A system in one of them gets it.
  EXPECT_EQ(ChooseLanguage(RequestedLanguages({"", "", "", "de_DE.UTF-8"}), carried), "de");
  EXPECT_EQ(ChooseLanguage(RequestedLanguages({"", "es_ES.UTF-8", "", ""}), carried), "es");
  EXPECT_EQ(ChooseLanguage(RequestedLanguages({"it:en", "", "", "it_IT.UTF-8"}), carried), "it");
  EXPECT_EQ(ChooseLanguage({"de-AT"}, carried), "de");
}

}  // namespace
}  // namespace texts
