// Reading and caching parsed descriptions.
#include "ui/descriptions/DescriptionLibrary.h"

#include <utility>

#include "ui/descriptions/DescriptionError.h"
#include "ui/descriptions/DescriptionParser.h"

namespace ui::descriptions {

// Serves parsed descriptions and raw resource bytes from one lookup function, which both
// constructors set. Get fetches the bytes through Resource, parses them and keeps the tree by
// name, so a later call for that name returns the stored tree without consulting the lookup.
DescriptionLibrary::DescriptionLibrary(ResourceLookup resources) : resources_(std::move(resources)) {}

DescriptionLibrary::DescriptionLibrary(TextSource source)
    : resources_([source = std::move(source)](std::string_view name) -> std::optional<std::span<const std::uint8_t>> {
        const std::optional<std::string_view> text = source(name);
        if (!text) return std::nullopt;
        return std::span(reinterpret_cast<const std::uint8_t*>(text->data()), text->size());
      }) {}

const WindowDescription& DescriptionLibrary::Get(const std::string& name) {
  if (const auto found = parsed_.find(name); found != parsed_.end()) return found->second;
  const std::optional<std::span<const std::uint8_t>> bytes = Resource(name);
  if (!bytes) throw DescriptionError(name, 0, "no such window description among the program's resources");
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  // Parsing finishes before anything is stored, so a throw leaves no entry and the next call tries
  // again. Map nodes stay put, so references returned earlier survive later insertions.
  return parsed_.emplace(name, ParseWindowDescription(text, name)).first->second;
}

std::optional<std::span<const std::uint8_t>> DescriptionLibrary::Resource(std::string_view name) const {
  // Calling an empty std::function would throw std::bad_function_call; here it counts as having no
  // resources.
  if (!resources_) return std::nullopt;
  return resources_(name);
}

}  // namespace ui::descriptions
