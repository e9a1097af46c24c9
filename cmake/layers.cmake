# The layers' rule on includes, checked by the build: the sources of a folder
# below src/ may include their own folder's headers and those of the folders
# named ALLOWED, nothing else (cmake/check_includes.cmake reads the #include
# lines). Building `target` runs the check first, again whenever a file of the
# folder changes, and a refused include fails the build.
#
#   shop_layer(<target> FOLDER <folder below src> ALLOWED <folders>...)
function(shop_layer target)
  cmake_parse_arguments(L "" "FOLDER" "ALLOWED" ${ARGN})
  set(root ${CMAKE_SOURCE_DIR}/src)
  set(script ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
    ${root}/${L_FOLDER}/*.h ${root}/${L_FOLDER}/*.hpp ${root}/${L_FOLDER}/*.cpp ${root}/${L_FOLDER}/*.cc)
  string(MAKE_C_IDENTIFIER "${L_FOLDER}" id)
  set(stamp ${CMAKE_BINARY_DIR}/include_checks/${id}.stamp)
  list(JOIN L_ALLOWED "," allowed)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DFOLDER=${L_FOLDER} -DALLOWED=${allowed}
            -DSTAMP=${stamp} -P ${script}
    DEPENDS ${files} ${script}
    COMMENT "Checking the includes of src/${L_FOLDER}"
    VERBATIM)
  add_custom_target(${id}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${id}_includes)
endfunction()
