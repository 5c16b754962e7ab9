# Compiles files into the program:
#   launcher_embed_resources(target RESOURCES name=path ...)
# gives `target` the table that resources::Find(name) reads.
function(launcher_embed_resources target)
  cmake_parse_arguments(ARG "" "" "RESOURCES" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp)
  set(inputs "")
  foreach(pair IN LISTS ARG_RESOURCES)
    string(REGEX REPLACE "^[^=]*=" "" path "${pair}")
    list(APPEND inputs ${path})
  endforeach()
  add_custom_command(OUTPUT ${out}
    COMMAND embed-resources ${out} ${ARG_RESOURCES}
    DEPENDS embed-resources ${inputs}
    COMMENT "Embedding resources into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
