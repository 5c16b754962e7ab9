/*
 * Scans one fixed table for an error number; both functions use it, so they agree on which codes
 * are known.
 */
#include "texts/InOutErrorText.h"

#include <array>
#include <utility>

namespace texts {
namespace {

// Keep the size equal to the row count: a larger one adds a zeroed entry that matches code 0.
constexpr std::array<std::pair<int, ResourceString>, 7> kMessages{{
    {2, SFileNotFound},
    {3, SInvalidFileName},
    {4, STooManyOpenFiles},
    {5, SFileAccessDenied},
    {100, SReadBeyondEnd},
    {101, SDiskFull},
    {106, SInvalidNumericInput},
}};

}  // namespace

bool HasInOutErrorText(int code) {
  for (const auto& entry : kMessages) {
    if (entry.first == code) return true;
  }
  return false;
}

std::string InOutErrorText(int code, const LaunchTexts& texts) {
  for (const auto& [known, message] : kMessages) {
    if (known == code) return texts.LoadResString(message);
  }
  // Code 7, in no row, is passed on as "7".
  return Format(texts.LoadResString(SInOutErrorCode), {std::to_string(code)});
}

}  // namespace texts
