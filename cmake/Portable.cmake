# A launcher that loads on any x86-64 desktop of the last years: libstdc++,
# libgcc and libjpeg are linked into the program (libjpeg-turbo's soname
# differs between distributions), so it needs only libraries with stable
# sonames that every desktop has: libc, libm, libX11, cairo, fontconfig and
# freetype. The sanitizer build keeps the shared runtime its checks expect.
if(LAUNCHER_SANITIZE)
  set(launcher_portable_default OFF)
else()
  set(launcher_portable_default ON)
endif()
option(LAUNCHER_PORTABLE "Link libstdc++, libgcc and libjpeg into the programs"
  ${launcher_portable_default})

if(LAUNCHER_PORTABLE)
  # FindJPEG keeps a library the cache already names.
  find_library(JPEG_LIBRARY NAMES libjpeg.a REQUIRED)
endif()

# launcher_portable_program(target): links `target` as the disc carries it.
function(launcher_portable_program target)
  if(LAUNCHER_PORTABLE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc -Wl,--gc-sections)
  endif()
endfunction()
