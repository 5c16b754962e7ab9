# Warnings for our own targets; -Werror comes with LAUNCHER_WERROR (on in CI).
function(launcher_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
  if(LAUNCHER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
