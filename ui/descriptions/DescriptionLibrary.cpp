// Reading and caching parsed descriptions.
#include "ui/descriptions/DescriptionLibrary.h"

#include "resources/Resources.h"
#include "ui/descriptions/DescriptionError.h"
#include "ui/descriptions/DescriptionParser.h"

namespace ui::descriptions {

DescriptionLibrary::DescriptionLibrary() : DescriptionLibrary(resources::FindText) {}

DescriptionLibrary::DescriptionLibrary(TextSource source) : source_(std::move(source)) {}

const WindowDescription& DescriptionLibrary::Get(const std::string& name) {
  if (const auto found = parsed_.find(name); found != parsed_.end()) return found->second;
  const std::optional<std::string_view> text = source_(name);
  if (!text) throw DescriptionError(name, 0, "no such window description among the program's resources");
  return parsed_.emplace(name, ParseWindowDescription(*text, name)).first->second;
}

}  // namespace ui::descriptions
