// Where window descriptions come from: by default the program's embedded
// resources; tests give texts of their own. Each is parsed once, when first used.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/descriptions/Description.h"

namespace ui::descriptions {

class DescriptionLibrary {
 public:
  // The text of the description called `name`; nothing when there is none.
  using TextSource = std::function<std::optional<std::string_view>(std::string_view name)>;

  // Reads the program's resources, e.g. "windows/MainForm.window".
  DescriptionLibrary();
  explicit DescriptionLibrary(TextSource source);

  // The description called `name`, parsed. Throws DescriptionError when there
  // is no such text or it is malformed (and again on every later call).
  const WindowDescription& Get(const std::string& name);

 private:
  TextSource source_;
  std::map<std::string, WindowDescription, std::less<>> parsed_;
};

}  // namespace ui::descriptions
