// Reads a text catalogue: lines of `Name = "text"`, comments starting with "#".
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

class TextCatalogError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text named `name` in `catalogue` (whose name `source` errors mention);
// nothing when the catalogue has no such entry. Throws TextCatalogError, naming
// the line, when any line of the catalogue is malformed.
std::optional<std::string> FindText(std::string_view catalogue, std::string_view source,
                                    std::string_view name);

// The names of `catalogue`'s entries in the order written. Throws as FindText.
std::vector<std::string> TextNames(std::string_view catalogue, std::string_view source);

}  // namespace texts
