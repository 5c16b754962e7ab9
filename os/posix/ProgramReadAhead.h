// Reading the program's own file ahead at start: from a disc, each page the
// program touches in its own order costs a seek of the drive (about 100 ms on
// a CD), while one sequential pass streams. So start-up asks the kernel, before
// the rest of start-up touches the file, to read it ahead in file order, all
// but what is read only when shown (the pictures): those stay on the medium.
#pragma once

#include <span>

namespace os::posix {

// Asks for the read-ahead of the running program's file, through its mappings,
// leaving out the file's part that holds `leaveOnMedium`, an area of the
// program's own mapped memory (empty: leave out nothing). Returns at once:
// the kernel reads in the background, and the pages come from the page cache
// when touched.
void ReadProgramAhead(std::span<const unsigned char> leaveOnMedium);

}  // namespace os::posix
