// Asks the system to read the program's own file in, in large sequential
// reads, before its pages are first touched.
#pragma once

namespace os::win32 {

// From a disc, the pages of the program that start-up touches would
// otherwise come in one at a time, in the order it touches them: a seek
// each. Windows 8 on has PrefetchVirtualMemory; older systems go on
// without it. Returns whether the system took the request.
bool ReadOwnImageAhead();

}  // namespace os::win32
