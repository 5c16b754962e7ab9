#include "texts/LaunchTexts.h"

#include <utility>

#include "resources/Resources.h"
#include "texts/TextCatalog.h"

namespace texts {

LaunchTexts::LaunchTexts() : LaunchTexts(LAUNCHER_TEXT_CATALOG) {}

LaunchTexts::LaunchTexts(std::string catalogResource) : catalogResource_(std::move(catalogResource)) {}

std::string LaunchTexts::LoadResString(ResourceString id) const {
  const auto catalogue = resources::FindText(catalogResource_);
  if (!catalogue) throw TextCatalogError("the program carries no text catalogue " + catalogResource_);
  auto text = FindText(*catalogue, catalogResource_, id.name);
  if (!text) throw TextCatalogError(catalogResource_ + " has no text " + std::string(id.name));
  return std::move(*text);
}

}  // namespace texts
