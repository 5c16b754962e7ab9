// Where the launcher is, by the rules for Windows paths: drive letters, server
// shares and "\" separators in the system's ANSI code page.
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
  // The code page the running system spells paths in: on Windows its ANSI
  // code page, elsewhere single-byte.
  static AnsiCodePage System();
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
