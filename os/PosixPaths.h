// Where the launcher is on a single-tree file system: its folder, and the
// mount point of the disc that holds it, read from the kernel's mount table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace os {

// The path up to and including its last "/"; empty without one.
std::string PosixLauncherFolder(std::string_view ownPath);

// The mount points listed in the text of /proc/<pid>/mountinfo, in the
// table's order, with the kernel's octal escapes ("\040" for a space) decoded.
// Lines that do not have the table's shape are skipped.
std::vector<std::string> ParseMountPoints(std::string_view mountinfo);

// The longest of `mountPoints` that holds `path`; of equal ones the last, as
// a later mount hides an earlier one. Empty when none does.
std::string LongestMountPoint(std::string_view path, const std::vector<std::string>& mountPoints);

}  // namespace os
