// Full paths of MAX_PATH characters or more, which the system's calls take
// only in some forms. Measured under Wine 8: a folder that long can be made
// the current directory, but no program starts from it then; and a program
// path that long is refused (ERROR_INVALID_NAME), with or without the "\\?\"
// prefix, while the same program named relative to the current directory
// starts. Windows without long-path awareness refuses to enter such a folder.
#pragma once

#include <string>

namespace os::win32 {

// Whether `path` is too long for the calls' plain forms.
bool IsLongPath(const std::wstring& path);

// `path` with the long-path prefix ("\\?\", or "\\?\UNC\" for a share) when it
// is long; unchanged otherwise, or when it already has a prefix.
std::wstring WithLongPathPrefix(const std::wstring& path);

// The form of the folder `path` to make the current directory, so that
// programs can be started from it: a long path becomes the folder's short
// (8.3) form where the file system gives one short enough, else its prefixed form.
std::wstring EnterableFolder(const std::wstring& path);

// The name under which CreateProcessW can start the program at `path`: a long
// path that lies in the current directory is named relative to it (the
// system completes such a name with the current directory, never with a
// search); any other gets the long-path prefix.
std::wstring StartableProgram(const std::wstring& path);

}  // namespace os::win32
