// Recognising a Windows program by its headers, from files made here: the
// smallest header that says so, and the near misses that do not.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "os/posix/WindowsProgram.h"
#include "tests/os/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A DOS header ("MZ", the new header's offset at 0x3C) and what lies at that
// offset.
std::string Headers(unsigned newHeader, const std::string& signature) {
  std::string bytes(newHeader, '\0');
  bytes.replace(0, 2, "MZ");
  for (int i = 0; i < 4; ++i) bytes[0x3C + i] = static_cast<char>((newHeader >> (8 * i)) & 0xFF);
  return bytes + signature;
}

TEST(WindowsProgram, IsToldByAnMzHeaderLeadingToThePeSignature) {
  const struct {
    const char* what;
    std::string bytes;
    bool windows;
  } cases[] = {
      {"a Windows program", Headers(0x80, "PE\0\0"s + std::string(64, 'x')), true},
      {"its new header far on", Headers(0x10000, "PE\0\0"s), true},
      {"a DOS program", Headers(0x80, "NE\0\0"s), false},
      {"a signature cut short", Headers(0x80, "PE\0"s), false},
      {"a new header beyond the end", Headers(0x40, "").substr(0, 0x40), false},
      {"a Linux program",
       "\x7f"
       "ELF\2\1\1"s +
           std::string(64, '\0'),
       false},
      {"a script", "#!/bin/sh\necho MZ PE\n", false},
      {"an empty file", "", false},
  };
  stubs::TemporaryFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder.Path() / "Setup.exe";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_EQ(os::IsWindowsProgram(file.string()), c.windows);
  }
}

TEST(WindowsProgram, IsNeverAFolderAMissingFileOrAPipeThatWouldBlock) {
  stubs::TemporaryFolder folder;
  EXPECT_FALSE(os::IsWindowsProgram(folder.Path().string()));
  EXPECT_FALSE(os::IsWindowsProgram((folder.Path() / "absent.exe").string()));
  const fs::path pipe = folder.Path() / "Setup.exe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(os::IsWindowsProgram(pipe.string()));
}

}  // namespace
