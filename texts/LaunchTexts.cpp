/*
 * Ties a language to the resource name of its catalogue and reads texts from it. Each lookup asks
 * the source again and parses the whole catalogue, so a missing one shows at the first lookup, not
 * at construction.
 */
#include "texts/LaunchTexts.h"

#include <utility>

#include "resources/Resources.h"
#include "texts/TextCatalog.h"

namespace texts {
namespace {

constexpr std::string_view kFolder = "texts/";
constexpr std::string_view kExtension = ".catalog";

}  // namespace

LaunchTexts::LaunchTexts() : LaunchTexts(std::string(kDefaultLanguage)) {}

LaunchTexts::LaunchTexts(std::string language, CatalogueSource source)
    : catalogue_(std::string(kFolder) + language + std::string(kExtension)),
      source_(source ? std::move(source) : resources::FindText) {}

std::string LaunchTexts::LoadResString(ResourceString id) const { return LoadText(id.name); }

std::string LaunchTexts::LoadText(std::string_view name) const {
  const auto catalogue = source_(catalogue_);
  if (!catalogue) throw TextCatalogError("the program carries no text catalogue " + catalogue_);
  auto text = FindText(*catalogue, catalogue_, name);
  if (!text) throw TextCatalogError(catalogue_ + " has no text " + std::string(name));
  return std::move(*text);
}

std::optional<std::string> LaunchTexts::LanguageOfCatalogue(std::string_view resource) {
  if (!resource.starts_with(kFolder) || !resource.ends_with(kExtension)) return std::nullopt;
  resource.remove_prefix(kFolder.size());
  // "texts/" has no dot, so prefix and extension cannot overlap and both cuts fit.
  resource.remove_suffix(kExtension.size());
  // Refuses "texts/.catalog" and names in deeper folders.
  if (resource.empty() || resource.find('/') != std::string_view::npos) return std::nullopt;
  return std::string(resource);
}

}  // namespace texts
