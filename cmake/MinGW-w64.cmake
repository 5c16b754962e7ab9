# What the two MinGW-w64 cross builds share; cmake/MinGW-w64-i686.cmake and
# cmake/MinGW-w64-x86_64.cmake set CMAKE_SYSTEM_PROCESSOR and mingw_prefix,
# then include this. Debian's posix-threads compilers give std::thread and
# std::mutex.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No MinGW runtime DLL beside the program: the C and C++ runtimes and the
# threads library are linked in. No time of linking in the program's header:
# the same sources give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")

# Tests and build-time probes run the programs through Wine.
find_program(LAUNCHER_WINE wine)
if(LAUNCHER_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LAUNCHER_WINE})
endif()
