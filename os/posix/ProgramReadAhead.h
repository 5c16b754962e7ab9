// Reading the program's own file ahead at start: from a disc, each page the
// program touches in its own order costs a seek of the drive (about 100 ms on
// a CD), while one sequential pass streams. So start-up asks the kernel, before
// anything else touches the file, to read it in file order, all but what is
// read only when shown (the pictures): those stay on the medium.
#pragma once

#include <span>

namespace os::posix {

// Reads the running program's file in, through its mappings and in file
// order, leaving out the file's part that holds `leaveOnMedium` (an area of
// the program's own mapped memory, with what follows it in its segment: the
// unwinding tables, read only when an exception is thrown); empty: leaves out
// nothing. Returns once the pages are in; on kernels before 5.14 at once, the
// kernel reading in the background.
void ReadProgramAhead(std::span<const unsigned char> leaveOnMedium);

}  // namespace os::posix
