// Every catalogue the program carries holds every text: the names code uses,
// and exactly the names of the French catalogue, so no language lacks a text
// that the windows name (which EveryWindowTest builds in every language).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "resources/Resources.h"
#include "texts/LanguageChoice.h"
#include "texts/LaunchTexts.h"
#include "texts/TextCatalog.h"

namespace texts {
namespace {

// Throws when the catalogue is not found, so that its absence is not mistaken for an empty set of
// names. The set merges repeated names, which is why NoNameIsGivenTwice works on the vector from
// TextNames instead.
std::set<std::string> NamesIn(const LaunchTexts& texts) {
  const auto catalogue = resources::FindText(texts.CatalogueName());
  if (!catalogue) throw TextCatalogError("no catalogue " + texts.CatalogueName());
  const std::vector<std::string> names = TextNames(*catalogue, texts.CatalogueName());
  return {names.begin(), names.end()};
}

// Each name brings its own leading space, so the list can follow a word directly in a failure
// message.
std::string Listed(const std::set<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += " " + name;
  return list;
}

// Takes the difference both ways, as one alone would miss half the mismatches: with French {a, b}
// and another language {b, c}, `missing` is {a} and `extra` is {c}. std::set_difference needs
// sorted ranges, which std::set provides.
TEST(Catalogues, EveryCatalogueHoldsExactlyTheFrenchNames) {
  const std::set<std::string> french = NamesIn(LaunchTexts());
  for (const std::string& language : CarriedLanguages()) {
    const std::set<std::string> names = NamesIn(LaunchTexts(language));
    std::set<std::string> missing, extra;
    std::set_difference(french.begin(), french.end(), names.begin(), names.end(),
                        std::inserter(missing, missing.end()));
    std::set_difference(names.begin(), names.end(), french.begin(), french.end(),
                        std::inserter(extra, extra.end()));
    EXPECT_TRUE(missing.empty()) << language << " lacks" << Listed(missing);
    EXPECT_TRUE(extra.empty()) << language << " has texts French does not:" << Listed(extra);
  }
}

// Checking French is enough here, because the test above holds the other carried languages to the
// same names.
TEST(Catalogues, TheFrenchCatalogueHoldsEveryTextCodeNames) {
  const std::set<std::string> french = NamesIn(LaunchTexts());
  for (const ResourceString& id : kCodeTexts) EXPECT_TRUE(french.contains(std::string(id.name))) << id.name;
}

TEST(Catalogues, NoNameIsGivenTwice) {
  for (const std::string& language : CarriedLanguages()) {
    const LaunchTexts texts(language);
    const std::vector<std::string> names =
        TextNames(*resources::FindText(texts.CatalogueName()), texts.CatalogueName());
    // A repeated name shrinks the set but not the vector: a, b, a gives 2 against 3.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << language;
  }
}

}  // namespace
}  // namespace texts
