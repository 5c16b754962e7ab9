// Windows path rules, walking the path character by character so that the
// second byte of a double-byte character is never taken for a separator.
#include "os/WindowsPaths.h"

#include <cstddef>

namespace os {

namespace {

// Offset of the character after the one at `at`.
std::size_t NextCharacter(std::string_view path, std::size_t at, const AnsiCodePage& codePage) {
  const bool twoBytes =
      codePage.IsLeadByte(static_cast<unsigned char>(path[at])) && at + 1 < path.size();
  return at + (twoBytes ? 2 : 1);
}

}  // namespace

AnsiCodePage AnsiCodePage::Japanese() {
  AnsiCodePage page;
  for (int b = 0x81; b <= 0x9F; ++b) page.leadBytes_[b] = true;
  for (int b = 0xE0; b <= 0xFC; ++b) page.leadBytes_[b] = true;
  return page;
}

AnsiCodePage AnsiCodePage::WithLeadBytes(const std::array<bool, 256>& leadBytes) {
  AnsiCodePage page;
  page.leadBytes_ = leadBytes;
  return page;
}

std::string WindowsLauncherFolder(std::string_view ownPath, const AnsiCodePage& codePage) {
  std::size_t end = 0;  // just past the last separator seen
  for (std::size_t at = 0; at < ownPath.size(); at = NextCharacter(ownPath, at, codePage)) {
    if (ownPath[at] == '\\' || ownPath[at] == ':') end = at + 1;
  }
  return std::string(ownPath.substr(0, end));
}

std::string WindowsLauncherDrive(std::string_view ownPath, const AnsiCodePage& codePage) {
  if (ownPath.size() >= 2 && ownPath[1] == ':') return std::string(ownPath.substr(0, 2));
  if (!ownPath.starts_with("\\\\")) return {};
  // The server name ends at the first "\" after the two leading ones, the
  // share name at the second; without it the whole path is server and share.
  int separatorsSeen = 0;
  for (std::size_t at = 2; at < ownPath.size(); at = NextCharacter(ownPath, at, codePage)) {
    if (ownPath[at] == '\\' && ++separatorsSeen == 2) return std::string(ownPath.substr(0, at));
  }
  return std::string(ownPath);
}

}  // namespace os
