#include "os/posix/ProgramReadAhead.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

// Linux 5.14's; the C libraries of older systems (the disc's Debian 11
// builds) do not name it yet, and their kernels refuse it (EINVAL).
#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22
#endif

namespace os::posix {
namespace {

struct Request {
  std::uintptr_t leaveFrom = 0;  // the area to leave on the medium
  std::uintptr_t leaveTo = 0;
  std::uintptr_t page = 4096;
};

// Reads the pages in address order, waiting for each, with the kernel told
// that they go in sequence (its read-ahead then runs ahead of the faults
// rather than around each): a FUSE mount serves a waiting read before the
// queued background ones, so asking in the background (MADV_WILLNEED) lets
// the pages start-up touches meanwhile overtake it, and the medium seeks to
// and fro. Kernels before 5.14 know no MADV_POPULATE_READ: they get the
// background request.
void WillNeed(std::uintptr_t from, std::uintptr_t to, std::uintptr_t page) {
  from &= ~(page - 1);
  if (from >= to) return;
  void* const start = reinterpret_cast<void*>(from);
  madvise(start, to - from, MADV_SEQUENTIAL);
  const bool populated = madvise(start, to - from, MADV_POPULATE_READ) == 0;
  madvise(start, to - from, MADV_NORMAL);
  if (!populated) madvise(start, to - from, MADV_WILLNEED);
}

// The first object dl_iterate_phdr reports is the program itself. Its loaded
// segments are mappings of its file, in file order: asking for them through
// the mappings reads the file without opening it again (a FUSE mount without
// a kept cache drops the file's cached pages at every open).
int ReadSegmentsAhead(dl_phdr_info* program, std::size_t, void* data) {
  const auto& request = *static_cast<const Request*>(data);
  for (int i = 0; i < program->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = program->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    const std::uintptr_t start = program->dlpi_addr + segment.p_vaddr;
    const std::uintptr_t end = start + segment.p_filesz;
    if (request.leaveFrom < end && request.leaveTo > start) {
      // What follows the pictures in their segment is the exceptions' unwinding
      // tables, read only when one is thrown.
      WillNeed(start, request.leaveFrom, request.page);
    } else {
      WillNeed(start, end, request.page);
    }
  }
  return 1;
}

}  // namespace

void ReadProgramAhead(std::span<const unsigned char> leaveOnMedium) {
  Request request;
  if (!leaveOnMedium.empty()) {
    request.leaveFrom = reinterpret_cast<std::uintptr_t>(leaveOnMedium.data());
    request.leaveTo = request.leaveFrom + leaveOnMedium.size();
  }
  const long page = sysconf(_SC_PAGESIZE);
  if (page > 0) request.page = static_cast<std::uintptr_t>(page);
  dl_iterate_phdr(ReadSegmentsAhead, &request);
}

}  // namespace os::posix
