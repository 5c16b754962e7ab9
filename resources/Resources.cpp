/*
 * Looks up a compiled-in file by exact name, walking the table to the entry whose name is empty;
 * the text lookup reinterprets the same bytes.
 */
#include "resources/Resources.h"

namespace resources {

std::optional<Bytes> Find(std::string_view name) {
  for (const embedded::Entry* e = embedded::table; !e->name.empty(); ++e)
    if (e->name == name) return e->bytes;
  return std::nullopt;
}

std::optional<std::string_view> FindText(std::string_view name) {
  const auto bytes = Find(name);
  if (!bytes) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

}  // namespace resources
