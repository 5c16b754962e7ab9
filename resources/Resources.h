// The program's own files (window descriptions, pictures, icon, texts), compiled in.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace resources {

using Bytes = std::span<const unsigned char>;

// The bytes of the resource named by its path under resources/, for example
// "windows/MainForm.window"; nothing when there is no such resource.
std::optional<Bytes> Find(std::string_view name);

// Same, as text.
std::optional<std::string_view> FindText(std::string_view name);

namespace embedded {
struct Entry {
  std::string_view name;
  Bytes bytes;
};
// Ends with an entry whose name is empty.
extern const Entry table[];
}  // namespace embedded

}  // namespace resources
