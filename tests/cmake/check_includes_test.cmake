# The include check of the layers on a small source tree written here: what it
# lets through, what it refuses and how it names a refused include.
#   cmake -DCHECK=<cmake/check_includes.cmake> -DWORK=<scratch folder> -P check_includes_test.cmake

set(root "${WORK}/src")
set(failures "")

# Writes `files` (pairs of path below root and text) into a fresh tree.
function(tree)
  file(REMOVE_RECURSE "${root}")
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args path text)
    file(WRITE "${root}/${path}" "${text}")
  endwhile()
endfunction()

# Runs the check of `folder` allowing `allowed` (comma-separated) and
# compares the result (ok or refused) and, when refused, each line expected
# in the output.
function(expect name folder allowed result)
  set(stamp "${WORK}/${name}.stamp")
  file(REMOVE "${stamp}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DFOLDER=${folder} -DALLOWED=${allowed}
            -DSTAMP=${stamp} -P ${CHECK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(result STREQUAL "ok")
    if(NOT rc EQUAL 0 OR NOT EXISTS "${stamp}")
      set(failures "${failures}\n${name}: refused, expected to pass:\n${out}" PARENT_SCOPE)
    endif()
    return()
  endif()
  if(rc EQUAL 0 OR EXISTS "${stamp}")
    set(failures "${failures}\n${name}: passed, expected to be refused" PARENT_SCOPE)
    return()
  endif()
  foreach(line IN LISTS ARGN)
    string(FIND "${out}" "${line}" at)
    if(at EQUAL -1)
      set(failures "${failures}\n${name}: output lacks \"${line}\":\n${out}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# The common part of every tree: the shared layers and two window folders.
set(base
  platform/core/values.h "// values\n"
  platform/windows/form.h "#include \"platform/core/values.h\"\n"
  data_store/store.h "#include \"platform/core/values.h\"\n"
  ui_common/frames.h "#include \"platform/windows/form.h\"\n#include \"data_store/store.h\"\n"
  sales_screen/main_window.h "#include \"ui_common/frames.h\"\n"
  sales_screen/sale_store.h "// sale\n"
)
set(window_allowed "platform,data_store,ui_common")

# A window folder using the shared layers, its own headers (by folder, beside
# it, in a sub-folder), system and library headers, and a commented-out line.
tree(${base}
  stock/stock_window.h "#pragma once\n#include \"ui_common/frames.h\"\n"
  stock/parts/grid.h "// grid\n"
  stock/stock_window.cpp "#include \"stock/stock_window.h\"\n#include \"stock_window.h\"\n#include \"parts/grid.h\"\n#include <QString>\n#include <sys/stat.h>\n#include \"data_store/store.h\"\n#include \"platform/windows/form.h\"\n// #include \"sales_screen/main_window.h\"\n  /* the sale table lives in sales_screen/sale_store.h */\n")
expect(own_and_shared stock ${window_allowed} ok)

# Another window folder's header, by its folder, from beside it, in angle
# brackets and with spaces after the '#': each one named.
tree(${base}
  stock/stock_window.cpp "#include \"stock/stock_window.h\"\n#include \"sales_screen/main_window.h\"\n"
  stock/stock_window.h "#pragma once\n#  include <sales_screen/sale_store.h>\n"
  stock/parts/grid.h "\t#include \"../../sales_screen/main_window.h\"\n")
expect(other_window_folder stock ${window_allowed} refused
  "stock/stock_window.cpp includes sales_screen/main_window.h"
  "stock/stock_window.h includes sales_screen/sale_store.h"
  "stock/parts/grid.h includes ../../sales_screen/main_window.h")

# The same include in a shared layer, and a part of a folder kept out of
# another (the store sees the platform's core only).
tree(${base} data_store/goods.cpp "#include \"data_store/store.h\"\n#include \"platform/windows/form.h\"\n")
expect(store_reaches_widgets data_store platform/core refused
  "data_store/goods.cpp includes platform/windows/form.h")
tree(${base} ui_common/pad.cpp "#include \"ui_common/frames.h\"\n#include \"sales_screen/main_window.h\"\n")
expect(kit_reaches_window ui_common platform,data_store refused
  "ui_common/pad.cpp includes sales_screen/main_window.h")

# A folder that is not there is an error, not a pass.
expect(missing_folder no_such_folder ${window_allowed} refused "no folder")

file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "include check: all cases as expected")
