# Cross-building the launcher for 32-bit Windows, the disc's build: it runs
# on every x86 and x64 Windows, and through the system's emulation on ARM.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(mingw_prefix i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64.cmake)
