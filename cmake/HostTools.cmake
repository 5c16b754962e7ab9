# A cross build cannot run the programs it builds, so the build tools
# (embed-resources, make-artwork, write-test-jfif) come from a native build of this project:
# LAUNCHER_HOST_TOOLS names its build folder, which exported them.
set(LAUNCHER_HOST_TOOLS "" CACHE PATH "Native build folder whose build tools a cross build runs")
set(host_tools_file ${LAUNCHER_HOST_TOOLS}/LauncherHostTools.cmake)
if(NOT EXISTS ${host_tools_file})
  message(FATAL_ERROR "A cross build needs the build tools of a native build: configure one, "
    "build its targets embed-resources, make-artwork and write-test-jfif, and pass its folder as "
    "-DLAUNCHER_HOST_TOOLS=... (scripts/build-windows does all this).")
endif()
include(${host_tools_file})
# They run on the build machine as they are, not under the cross build's emulator.
set_property(TARGET embed-resources make-artwork write-test-jfif PROPERTY CROSSCOMPILING_EMULATOR "")
