# Refuses includes that cross the layers: every header and source under
# ROOT/FOLDER may include files of FOLDER itself and of the ALLOWED folders
# only (each a path below ROOT such as "ui_common" or "platform/core"). An
# include is taken as reaching a folder below ROOT when it names a file
# relative to the including file ("../stock/x.h") or when its first part is a
# folder of ROOT ("stock/x.h", <stock/x.h>); system headers are not looked at.
#
#   cmake -DROOT=<src> -DFOLDER=<folder> -DALLOWED=<a,b> [-DSTAMP=<file>]
#         -P check_includes.cmake
#
# Each refused include is named with its file; the script then fails. STAMP,
# when given, is touched once every include is allowed (the build's record
# that the check ran).

foreach(var ROOT FOLDER)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_includes: ${var} is not set")
  endif()
endforeach()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
string(REPLACE "," ";" ALLOWED "${ALLOWED}")
if(NOT IS_DIRECTORY "${ROOT}/${FOLDER}")
  message(FATAL_ERROR "check_includes: no folder ${ROOT}/${FOLDER}")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false
  "${ROOT}/${FOLDER}/*.h" "${ROOT}/${FOLDER}/*.hpp" "${ROOT}/${FOLDER}/*.cpp" "${ROOT}/${FOLDER}/*.cc")
list(SORT files)

# Whether `path` (relative to ROOT) lies in `folder` (relative to ROOT).
function(_in_folder path folder out)
  string(LENGTH "${folder}/" n)
  string(SUBSTRING "${path}/" 0 ${n} head)
  if(head STREQUAL "${folder}/")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(refused "")
foreach(file IN LISTS files)
  get_filename_component(dir "${file}" DIRECTORY)
  file(RELATIVE_PATH shown "${ROOT}" "${file}")
  file(STRINGS "${file}" lines ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
      continue()
    endif()
    set(quoted "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    # The file below ROOT the include reaches, if any.
    set(target "")
    if(quoted STREQUAL "\"")
      get_filename_component(beside "${dir}/${name}" ABSOLUTE)
      if(EXISTS "${beside}")
        file(RELATIVE_PATH rel "${ROOT}" "${beside}")
        if(NOT rel MATCHES "^\\.\\./")
          set(target "${rel}")
        endif()
      endif()
    endif()
    if(target STREQUAL "" AND name MATCHES "^([^/]+)/")
      if(NOT CMAKE_MATCH_1 MATCHES "^\\.\\.?$" AND IS_DIRECTORY "${ROOT}/${CMAKE_MATCH_1}")
        get_filename_component(abs "${ROOT}/${name}" ABSOLUTE)
        file(RELATIVE_PATH target "${ROOT}" "${abs}")
      endif()
    endif()
    if(target STREQUAL "")
      continue()
    endif()
    set(ok FALSE)
    foreach(folder IN LISTS FOLDER ALLOWED)
      _in_folder("${target}" "${folder}" inside)
      if(inside)
        set(ok TRUE)
        break()
      endif()
    endforeach()
    if(NOT ok)
      list(APPEND refused "  ${shown} includes ${name}")
    endif()
  endforeach()
endforeach()

if(refused)
  string(REPLACE ";" "\n" refused "${refused}")
  string(REPLACE ";" ", " allowed_text "${ALLOWED}")
  message(FATAL_ERROR
    "${FOLDER} may include its own headers and those of ${allowed_text} only:\n${refused}")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
