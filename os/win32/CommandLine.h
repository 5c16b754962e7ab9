// Joining an argument vector into the one command-line string that Windows
// programs receive, so that each program splits it back into the same vector.
#pragma once

#include <string>
#include <vector>

namespace os::win32 {

// Arguments are separated by one space. An argument without spaces, tabs or
// double quotes is written as it is ("Explorer D:" stays "Explorer D:"); any
// other is put in double quotes, with its quotes and the backslashes before
// them escaped as the C runtime's argument splitting expects.
std::string JoinCommandLine(const std::vector<std::string>& arguments);

}  // namespace os::win32
