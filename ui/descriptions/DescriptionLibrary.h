// Where window descriptions and the pictures and icons they name come from:
// the program's resources, handed in by the program, or texts a test gives.
// Each description is parsed once, when first used.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/descriptions/Description.h"

namespace ui::descriptions {

// The bytes of the resource called `name` (e.g. "windows/MainForm.window",
// "pictures/ENTForm.jpg"); nothing when there is none.
using ResourceLookup = std::function<std::optional<std::span<const std::uint8_t>>(std::string_view name)>;

class DescriptionLibrary {
 public:
  // The text of the description called `name`; nothing when there is none.
  using TextSource = std::function<std::optional<std::string_view>(std::string_view name)>;

  explicit DescriptionLibrary(ResourceLookup resources);
  // Descriptions, pictures and icons all read from `source`.
  explicit DescriptionLibrary(TextSource source);

  // The description called `name`, parsed. Throws DescriptionError when there
  // is no such text or it is malformed (and again on every later call).
  const WindowDescription& Get(const std::string& name);

  // The bytes of the picture or icon called `name`; nothing when there is none.
  std::optional<std::span<const std::uint8_t>> Resource(std::string_view name) const;

 private:
  ResourceLookup resources_;
  std::map<std::string, WindowDescription, std::less<>> parsed_;
};

}  // namespace ui::descriptions
