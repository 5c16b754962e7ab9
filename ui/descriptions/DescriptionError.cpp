// Formats a description error as "source:line: message".
#include "ui/descriptions/DescriptionError.h"

namespace ui::descriptions {

DescriptionError::DescriptionError(std::string source, int line, std::string message)
    : std::runtime_error(source + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message),
      source_(std::move(source)),
      line_(line),
      message_(std::move(message)) {}

}  // namespace ui::descriptions
