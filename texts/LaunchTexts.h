// LaunchTexts: the catalogue of one language that the launcher's texts are
// read from. Every catalogue is carried by every program; start-up chooses
// one (LanguageChoice). Each text is looked up at the moment of use, so a
// translation is a catalogue file and touches no code.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "texts/LanguageChoice.h"
#include "texts/LaunchRes.h"

namespace texts {

class LaunchTexts {
 public:
  // The text of the catalogue called `name`; nothing when there is none.
  using CatalogueSource = std::function<std::optional<std::string_view>(std::string_view name)>;

  // The default language's catalogue.
  LaunchTexts();
  // The catalogue of `language`, "texts/<language>.catalog", among the
  // program's resources unless `source` is given (tests give their own).
  explicit LaunchTexts(std::string language, CatalogueSource source = nullptr);

  const std::string& CatalogueName() const { return catalogue_; }

  // The text, read from the catalogue now. Throws TextCatalogError when the
  // catalogue is missing, malformed or lacks the name.
  std::string LoadResString(ResourceString id) const;
  std::string LoadText(std::string_view name) const;

  // The language whose catalogue a resource is ("texts/en.catalog": "en");
  // nothing for any other resource.
  static std::optional<std::string> LanguageOfCatalogue(std::string_view resource);

 private:
  std::string catalogue_;
  CatalogueSource source_;
};

}  // namespace texts
