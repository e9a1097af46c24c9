# Refuses a whole-file read in the program's sources that cannot tell a
# missing file from one that could not be read: platform::readAll is for
# tests, benches and tools; the program reads through platform::readFile.
#   cmake -DROOT=<src folder> -P check_reads.cmake
if(NOT ROOT)
  message(FATAL_ERROR "check_reads: ROOT is not set")
endif()
file(GLOB_RECURSE sources "${ROOT}/*.cpp" "${ROOT}/*.h")
set(found "")
foreach(f IN LISTS sources)
  if(f MATCHES "/platform/core/files\\.(cpp|h)$")
    continue()
  endif()
  file(STRINGS "${f}" lines REGEX "readAll\\(")
  foreach(line IN LISTS lines)
    # A device's own readAll (QFile, QIODevice) reads no data file by name.
    if(NOT line MATCHES "[.>]readAll\\(\\)")
      string(APPEND found "\n  ${f}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "platform::readAll in the program's sources (use platform::readFile):${found}")
endif()
