#include "texts/LaunchRes.h"

#include <utility>

#include "resources/Resources.h"
#include "texts/TextCatalog.h"

namespace texts {
namespace {

std::string& CurrentCatalog() {
  static std::string name = LAUNCHER_TEXT_CATALOG;
  return name;
}

}  // namespace

std::string LoadResString(ResourceString id) {
  const std::string& source = CurrentCatalog();
  const auto catalogue = resources::FindText(source);
  if (!catalogue) throw TextCatalogError("the program carries no text catalogue " + source);
  auto text = FindText(*catalogue, source, id.name);
  if (!text) throw TextCatalogError(source + " has no text " + std::string(id.name));
  return std::move(*text);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size()) {
      if (pattern[i + 1] == 's') {
        if (next != args.end()) out += *next++;
        ++i;
        continue;
      }
      if (pattern[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

std::string UseCatalog(std::string resourceName) {
  return std::exchange(CurrentCatalog(), std::move(resourceName));
}

}  // namespace texts
