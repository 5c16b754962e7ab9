// Finding a disc's file names whatever their letter case, as the paths of the
// original platform do: a disc mastered without long names shows them in
// lower case here ("install/setup.exe" for "INSTALL\Setup.exe").
#pragma once

#include <string>
#include <string_view>

namespace os {

// `path` with each component that does not exist as written replaced by an
// entry of the same folder that matches it ignoring ASCII letter case, one
// level at a time. A name that exists as written always wins; of several
// matches the first in byte order is taken. From the first component that
// matches nothing the rest is kept as written, so the call that uses the path
// fails as it would have. Only folders match a name that has more below it,
// and the last name too when `last` says a folder is wanted: the launcher's
// own file "Install" never stands in for a missing folder "INSTALL".
enum class Wanted { AnyEntry, Folder };
std::string WithExistingLetterCase(std::string_view path, Wanted last = Wanted::AnyEntry);

}  // namespace os
