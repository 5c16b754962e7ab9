// Formats a description error as "source:line: message".
#include "ui/descriptions/DescriptionError.h"

namespace ui::descriptions {

namespace {

// Appended piece by piece: GCC 12 at -O3 sees a false overlap (-Wrestrict)
// inside the std::string concatenation of temporaries this replaces.
std::string Located(const std::string& source, int line, const std::string& message) {
  std::string text = source;
  if (line > 0) {
    text += ':';
    text += std::to_string(line);
  }
  text += ": ";
  text += message;
  return text;
}

}  // namespace

DescriptionError::DescriptionError(std::string source, int line, std::string message)
    : std::runtime_error(Located(source, line, message)),
      source_(std::move(source)),
      line_(line),
      message_(std::move(message)) {}

}  // namespace ui::descriptions
