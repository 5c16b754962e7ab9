/*
 * Converts text in the system's ANSI code page to UTF-8, with UTF-16 as the step between.
 */
#include "ui/win32/AnsiText.h"

#include "ui/graphics/gdi/WindowsApi.h"

namespace ui::win32 {

std::string Utf8FromAnsi(std::string_view ansi) {
  if (ansi.empty()) return {};
  const int ansiSize = static_cast<int>(ansi.size());
  // Each conversion runs twice: the call without a buffer only returns the length needed. Sizes
  // are explicit, so no terminating zero is counted.
  const int wideLength = MultiByteToWideChar(CP_ACP, 0, ansi.data(), ansiSize, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), ansiSize, wide.data(), wideLength);
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace ui::win32
