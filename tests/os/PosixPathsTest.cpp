// The launcher's folder and mount point from a POSIX path and the mount table.
#include <gtest/gtest.h>

#include "os/PosixPaths.h"

namespace {

TEST(PosixPaths, FolderEndsWithTheLastSeparator) {
  EXPECT_EQ(os::PosixLauncherFolder("/media/cdrom/Install"), "/media/cdrom/");
  EXPECT_EQ(os::PosixLauncherFolder("/media/cdrom/CD1/Install"), "/media/cdrom/CD1/");
  EXPECT_EQ(os::PosixLauncherFolder("/Install"), "/");
  EXPECT_EQ(os::PosixLauncherFolder("Install"), "");
}

// Lines in the kernel's format; the mount points carry the escapes it writes
// for a space (\040), a tab (\011), a newline (\012) and a backslash (\134).
// Other bytes, such as a non-UTF-8 one, appear as they are.
constexpr const char* kMountInfo =
    "22 1 0:21 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "23 22 0:5 / /proc rw,nosuid - proc proc rw\n"
    "40 22 11:0 / /media/me/ORVANE\\040CD ro,relatime - iso9660 /dev/sr0 ro\n"
    "41 22 11:1 / /media/me/a\\011b\\012c\\134d ro - iso9660 /dev/sr1 ro\n"
    "42 22 11:2 / /media/me/caf\xe9 ro - udf /dev/sr2 ro\n"
    "43 22 11:3 / /media/me/not\\9escape ro - udf /dev/sr3 ro\n"
    "malformed line\n"
    "44 22 0:40 / /media/me/ORVANE ro - tmpfs none ro";

TEST(PosixPaths, MountTableIsReadWithItsEscapesDecoded) {
  const std::vector<std::string> expected{"/",
                                          "/proc",
                                          "/media/me/ORVANE CD",
                                          "/media/me/a\tb\nc\\d",
                                          "/media/me/caf\xe9",
                                          "/media/me/not\\9escape",
                                          "/media/me/ORVANE"};
  EXPECT_EQ(os::ParseMountPoints(kMountInfo), expected);
}

TEST(PosixPaths, LongestMountPointHoldingThePathIsTheDrive) {
  const std::vector<std::string> mounts = os::ParseMountPoints(kMountInfo);
  struct Case {
    const char* path;
    const char* mountPoint;
  };
  const Case cases[] = {
      {"/media/me/ORVANE CD/Install", "/media/me/ORVANE CD"},
      {"/media/me/ORVANE CD/CD1/Install", "/media/me/ORVANE CD"},
      // A mount point that is only a prefix of a name does not hold it.
      {"/media/me/ORVANE/Install", "/media/me/ORVANE"},
      {"/media/me/ORVANEX/Install", "/"},
      {"/media/me/a\tb\nc\\d/Install", "/media/me/a\tb\nc\\d"},
      {"/proc", "/proc"},
      {"relative/Install", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(os::LongestMountPoint(c.path, mounts), c.mountPoint) << c.path;
}

}  // namespace
