#include "os/posix/ProgramReadAhead.h"

#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

namespace os::posix {
namespace {

struct AreaInFile {
  std::uintptr_t begin = 0;  // addresses in memory
  std::uintptr_t end = 0;
  std::optional<off_t> fileBegin;  // where they lie in the program's file
  std::optional<off_t> fileEnd;
};

// The file offset of `address` inside one of the program's loaded segments.
std::optional<off_t> FileOffset(const dl_phdr_info& program, std::uintptr_t address) {
  for (int i = 0; i < program.dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = program.dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    const std::uintptr_t start = program.dlpi_addr + segment.p_vaddr;
    if (address >= start && address <= start + segment.p_filesz)
      return static_cast<off_t>(segment.p_offset + (address - start));
  }
  return std::nullopt;
}

// The first object dl_iterate_phdr reports is the program itself.
int FindInProgram(dl_phdr_info* program, std::size_t, void* data) {
  auto& area = *static_cast<AreaInFile*>(data);
  area.fileBegin = FileOffset(*program, area.begin);
  area.fileEnd = FileOffset(*program, area.end);
  return 1;
}

}  // namespace

void ReadProgramAhead(std::span<const unsigned char> leaveOnMedium) {
  const int file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  if (file < 0) return;
  struct stat status {};
  if (fstat(file, &status) == 0) {
    AreaInFile area;
    if (!leaveOnMedium.empty()) {
      area.begin = reinterpret_cast<std::uintptr_t>(leaveOnMedium.data());
      area.end = area.begin + leaveOnMedium.size();
      dl_iterate_phdr(FindInProgram, &area);
    }
    if (area.fileBegin && area.fileEnd && *area.fileBegin < *area.fileEnd) {
      posix_fadvise(file, 0, *area.fileBegin, POSIX_FADV_WILLNEED);
      posix_fadvise(file, *area.fileEnd, status.st_size - *area.fileEnd, POSIX_FADV_WILLNEED);
    } else {
      posix_fadvise(file, 0, status.st_size, POSIX_FADV_WILLNEED);
    }
  }
  close(file);
}

}  // namespace os::posix
