# The face the launcher draws its texts in, cut down to what it can show:
#   launcher_subset_face(OUTPUT out.ttf FONT in.ttf TEXT_FILES file...)
# keeps the glyphs of every character in TEXT_FILES and of the Windows-1252
# repertoire (the 8-bit code page a message the launcher shows may be
# written in) and the replacement character that stands for bad UTF-8, with the font's hinting, its notices and an outlined box for
# any other character, and drops the layout tables: the text engines place
# one glyph after another. The same inputs give the same bytes.
find_program(LAUNCHER_PYFTSUBSET pyftsubset)
if(NOT LAUNCHER_PYFTSUBSET)
  message(FATAL_ERROR "pyftsubset, which cuts the embedded face down, is missing: "
    "install Debian's fonttools")
endif()

set(launcher_windows_1252
  "20-7E,A0-FF,152,153,160,161,178,17D,17E,192,2C6,2DC,2013,2014,2018-201A,201C-201E,2020-2022,2026,2030,2039,203A,20AC,2122,FFFD")

function(launcher_subset_face)
  cmake_parse_arguments(ARG "" "OUTPUT;FONT" "TEXT_FILES" ${ARGN})
  set(text_options "")
  foreach(file IN LISTS ARG_TEXT_FILES)
    list(APPEND text_options --text-file=${file})
  endforeach()
  add_custom_command(OUTPUT ${ARG_OUTPUT}
    COMMAND ${LAUNCHER_PYFTSUBSET} ${ARG_FONT} ${text_options} --unicodes=${launcher_windows_1252}
      --name-IDs=0,1,2,3,4,5,6,7,13,14 --drop-tables+=GSUB,GPOS,GDEF,MATH,FFTM --notdef-outline
      --output-file=${ARG_OUTPUT}
    DEPENDS ${ARG_FONT} ${ARG_TEXT_FILES}
    COMMENT "Cutting ${ARG_FONT} down to the launcher's characters"
    VERBATIM)
endfunction()
