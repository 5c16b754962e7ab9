// The launcher's folder and drive from a Windows path.
#include <gtest/gtest.h>

#include "os/WindowsPaths.h"

namespace {

struct LocationCase {
  const char* ownPath;
  const char* folder;
  const char* drive;
};

TEST(WindowsPaths, FolderAndDriveOfTheLauncher) {
  const LocationCase cases[] = {
      {"D:\\Install.exe", "D:\\", "D:"},
      {"D:\\CD1\\Install.exe", "D:\\CD1\\", "D:"},
      {"\\\\SRV\\CD\\Install.exe", "\\\\SRV\\CD\\", "\\\\SRV\\CD"},
      {"\\\\SRV\\CD\\DISK1\\Install.exe", "\\\\SRV\\CD\\DISK1\\", "\\\\SRV\\CD"},
      // A ":" ends the folder as a "\" does; a share without a path after it is all drive.
      {"D:Install.exe", "D:", "D:"},
      {"\\\\SRV\\CD", "\\\\SRV\\", "\\\\SRV\\CD"},
      {"Install.exe", "", ""},
      {"", "", ""},
  };
  for (const LocationCase& c : cases) {
    EXPECT_EQ(os::WindowsLauncherFolder(c.ownPath), c.folder) << c.ownPath;
    EXPECT_EQ(os::WindowsLauncherDrive(c.ownPath), c.drive) << c.ownPath;
  }
}

// In the Japanese code page the character 0x95 0x5C has a "\" as its second
// byte; it is part of a folder name, not a separator.
TEST(WindowsPaths, TheSecondByteOfADoubleByteCharacterIsNoSeparator) {
  const std::string folderName = "CD\x95\x5C";
  const std::string ownPath = "D:\\" + folderName + "\\Install.exe";
  const std::string share = "\\\\SRV\\" + folderName + "\\Install.exe";
  const os::AnsiCodePage japanese = os::AnsiCodePage::Japanese();

  EXPECT_EQ(os::WindowsLauncherFolder(ownPath, japanese), "D:\\" + folderName + "\\");
  EXPECT_EQ(os::WindowsLauncherDrive(share, japanese), "\\\\SRV\\" + folderName);
  // Read byte by byte the same path splits inside the character.
  EXPECT_EQ(os::WindowsLauncherDrive(share), "\\\\SRV\\CD\x95");

  // A lead byte at the very end has no second byte to swallow.
  EXPECT_EQ(os::WindowsLauncherFolder("D:\\A\\\x95", japanese), "D:\\A\\");
}

}  // namespace
