// Where the launcher is, by the rules for Windows paths: drive letters, server
// shares and "\" separators. The services spell paths in UTF-8, where no byte
// of a multi-byte character is a "\" or ":" and a path splits byte by byte;
// a path in an ANSI code page with two-byte characters names its code page.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace os {

// Which bytes open a two-byte character in an ANSI code page. The second byte
// of such a character may have the value of "\" or ":" without being one.
class AnsiCodePage {
 public:
  static AnsiCodePage SingleByte() { return AnsiCodePage{}; }
  // The Japanese code page 932, whose lead bytes are 0x81-0x9F and 0xE0-0xFC.
  static AnsiCodePage Japanese();
  // `leadBytes[b]` tells whether byte b opens a two-byte character.
  static AnsiCodePage WithLeadBytes(const std::array<bool, 256>& leadBytes);

  bool IsLeadByte(unsigned char byte) const { return leadBytes_[byte]; }

 private:
  std::array<bool, 256> leadBytes_{};
};

// The path up to and including its last "\" or ":"; empty without either.
std::string WindowsLauncherFolder(std::string_view ownPath,
                                  const AnsiCodePage& codePage = AnsiCodePage::SingleByte());

// "D:" for a path on a drive letter; "\\server\share" for a path on a share;
// otherwise empty.
std::string WindowsLauncherDrive(std::string_view ownPath,
                                 const AnsiCodePage& codePage = AnsiCodePage::SingleByte());

}  // namespace os
