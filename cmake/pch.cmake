# Precompiled headers. Most sources include the Qt Widgets and standard
# headers through the platform's headers, and every test source GoogleTest:
# parsing them takes more than half of a source's compile time. They are
# compiled once per kind of target and reused by every target of that kind:
#   widgets       libraries and programs that use Qt Widgets
#   widget tests  test programs that use Qt Widgets
#   core tests    test programs that use Qt Core only
#   core          libraries and programs that use Qt Core only (the platform
#                 core's own precompiled headers)
# Call shop_precompile_headers() once every target exists.

set(SHOP_PCH_CORE <QString> <QStringList> <QByteArray> <QDateTime> <vector> <string> <functional>
    <map> <memory> <optional>)
set(SHOP_PCH_WIDGETS ${SHOP_PCH_CORE} <QWidget> <QImage> <QFont> <QPointer>)

# Every target defined in `dir` and below.
function(_shop_all_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _shop_all_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Every target and library `target` links, directly or through the
# project's own libraries.
function(_shop_link_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(TARGET ${t})
      get_target_property(imported ${t} IMPORTED)
      if(NOT imported)
        get_target_property(libs ${t} LINK_LIBRARIES)
        if(libs)
          list(APPEND todo ${libs})
        endif()
      endif()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(shop_precompile_headers)
  if(NOT TARGET platform_core)
    return()
  endif()
  set(anchor ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
  add_library(shop_pch_widgets STATIC ${anchor})
  target_link_libraries(shop_pch_widgets PRIVATE Qt6::Widgets Qt6::PrintSupport)
  target_precompile_headers(shop_pch_widgets PRIVATE ${SHOP_PCH_WIDGETS})
  if(BUILD_TESTING)
    add_library(shop_pch_widget_tests STATIC ${anchor})
    target_link_libraries(shop_pch_widget_tests PRIVATE Qt6::Widgets Qt6::PrintSupport GTest::gtest)
    target_precompile_headers(shop_pch_widget_tests PRIVATE ${SHOP_PCH_WIDGETS} <gtest/gtest.h>)
    add_library(shop_pch_core_tests STATIC ${anchor})
    target_link_libraries(shop_pch_core_tests PRIVATE Qt6::Core GTest::gtest)
    target_precompile_headers(shop_pch_core_tests PRIVATE ${SHOP_PCH_CORE} <gtest/gtest.h>)
  endif()

  _shop_all_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY" AND NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    get_target_property(own ${t} PRECOMPILE_HEADERS)
    get_target_property(reused ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    if(own OR reused OR t MATCHES "^shop_pch_")
      continue()
    endif()
    _shop_link_closure(${t} links)
    set(from "")
    if("GTest::gtest" IN_LIST links AND "Qt6::Widgets" IN_LIST links)
      set(from shop_pch_widget_tests)
    elseif("GTest::gtest" IN_LIST links AND "Qt6::Core" IN_LIST links)
      set(from shop_pch_core_tests)
    elseif("Qt6::Widgets" IN_LIST links)
      set(from shop_pch_widgets)
    elseif("Qt6::Core" IN_LIST links)
      set(from platform_core)
    endif()
    if(from AND TARGET ${from})
      target_precompile_headers(${t} REUSE_FROM ${from})
    endif()
  endforeach()
endfunction()
