/*
 * Fills a text pattern in one pass, never rereading what it inserts.
 */
#include "texts/LaunchRes.h"

namespace texts {

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size()) {
      if (pattern[i + 1] == 's') {
        // With no argument left, "%s" disappears; surplus arguments are ignored.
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
    // A "%" before any other character, or at the end, stays.
    out += pattern[i];
  }
  return out;
}

}  // namespace texts
