# GoogleTest for a cross build: Debian ships its sources, which build for the
# target like our own code. Defines GTest::gtest, GTest::gtest_main and GTest::gmock.
set(googletest_source /usr/src/googletest)
if(NOT EXISTS ${googletest_source}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are not in ${googletest_source} (Debian package googletest)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Its headers are system headers to our tests, so that our warnings (errors
# with LAUNCHER_WERROR) stay on our code; set by hand, as CMake 3.18 has no
# SYSTEM option for add_subdirectory.
foreach(target gtest gtest_main gmock gmock_main)
  get_target_property(include_dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  if(include_dirs)
    set_target_properties(${target} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${include_dirs}")
  endif()
endforeach()
