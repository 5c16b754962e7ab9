#include "os/win32/ImageReadAhead.h"

#include "os/win32/WindowsApi.h"

namespace os::win32 {

bool ReadOwnImageAhead() {
  using Prefetch = BOOL(WINAPI*)(HANDLE, ULONG_PTR, PWIN32_MEMORY_RANGE_ENTRY, ULONG);
  // Looked up rather than imported: the program states Vista as its oldest.
  HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
  const auto prefetch = kernel32 ? reinterpret_cast<Prefetch>(reinterpret_cast<void*>(
                                       GetProcAddress(kernel32, "PrefetchVirtualMemory")))
                                 : nullptr;
  if (!prefetch) return false;
  // The whole image as the loader mapped it, headers to the last section.
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  WIN32_MEMORY_RANGE_ENTRY image{base, nt->OptionalHeader.SizeOfImage};
  return prefetch(GetCurrentProcess(), 1, &image, 0) != FALSE;
}

}  // namespace os::win32
