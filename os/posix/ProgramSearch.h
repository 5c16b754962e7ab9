// Finding a program by name on the search path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace os {

// The first executable regular file called `name` in the folders of
// `searchPath` (":"-separated). Empty and relative entries are skipped, so the
// current directory (a folder of the disc) is never searched. A name with a
// "/" in it is taken as a path and returned as it is.
std::optional<std::string> FindProgram(std::string_view name, std::string_view searchPath);

// True for a regular file that this process may run.
bool IsExecutableFile(const std::string& path);

// The value of PATH, or the system's default search path when it is unset.
std::string SearchPathOfEnvironment();

}  // namespace os
