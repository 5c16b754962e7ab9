// Which project folders and which system and implementation headers each
// folder may include. No layer reaches up; the widget layer, the launcher and
// the picture code reach the display, the drawing library and the operating
// system only through their seams. This is where that is written down and
// checked.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

struct IncludeViolation {
  std::string file;  // relative to the source root, with '/'
  int line = 0;
  std::string header;  // as written between <> or ""
  std::string rule;    // which headers, and where they belong
};

// The includes of one file's text that break a rule; `file` is its path from
// the source root, with '/'.
std::vector<IncludeViolation> CheckSource(std::string_view file, std::string_view text);

// Every C and C++ source under `root`; build trees and hidden folders are left out.
std::vector<IncludeViolation> CheckTree(const std::filesystem::path& root);

// "file:line: header: rule", as a compiler would point at it.
std::string Describe(const IncludeViolation& violation);

}  // namespace layering
