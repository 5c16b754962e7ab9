// The disc the end-to-end tests start the launcher from: a folder that the
// test's wrapper (with-disc-drive) maps to a drive letter of the prefix.
#pragma once

#include <string>

namespace win32_stubs {

// The drive named by LAUNCHER_DISC_DRIVE, laid out as an edition's disc: the
// launcher at its root, a stub for every installer, the file explorer and
// the two registration documents. Emptied again at the end of its scope.
class DiscDrive {
 public:
  // Lays out the disc around the `edition`'s Install.exe, in the folder
  // `under` of the drive (UTF-8, ending in "\\") or at its root.
  explicit DiscDrive(const std::string& edition, const std::string& under = "");
  ~DiscDrive();
  DiscDrive(const DiscDrive&) = delete;
  DiscDrive& operator=(const DiscDrive&) = delete;

  // "D:"
  const std::string& Drive() const { return drive_; }
  // `relative` on the disc: Path("INSTALL\\Setup.exe") is D:\INSTALL\Setup.exe.
  std::string Path(const std::string& relative) const { return drive_ + "\\" + under_ + relative; }
  // Removes a folder of the disc with everything in it.
  void Remove(const std::string& relative) const;

 private:
  void Empty() const;

  std::string drive_;
  std::string under_;
};

}  // namespace win32_stubs
