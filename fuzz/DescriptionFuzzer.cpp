// Feeds arbitrary bytes to the window-description reader: it must either
// return a tree or throw DescriptionError, never crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/descriptions/DescriptionError.h"
#include "ui/descriptions/DescriptionParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    ui::descriptions::ParseWindowDescription(text, "fuzz");
  } catch (const ui::descriptions::DescriptionError&) {
    // Refusing the input with a message is the expected outcome for most of it.
  }
  return 0;
}
