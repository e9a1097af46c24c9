# Smoke runs of the fuzz targets as tests of the main build: each target runs
# for SHOP_FUZZ_SECONDS from its seeds and its regression inputs (kept in
# fuzz/regressions/<target>, every one a crash or a broken rule found
# before). The targets come from the clang build folder SHOP_FUZZ_BUILD
# (./test builds it); without it the runs are skipped.
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
set(SHOP_FUZZ_BUILD ${CMAKE_SOURCE_DIR}/build/fuzz CACHE PATH "Build folder of the fuzz targets")
set(SHOP_FUZZ_SECONDS 10 CACHE STRING "Seconds of each fuzz target's smoke run")
foreach(name IN LISTS SHOP_FUZZ_TARGETS)
  set(work ${CMAKE_BINARY_DIR}/fuzz_smoke/${name})
  set(regressions ${CMAKE_SOURCE_DIR}/fuzz/regressions/${name})
  add_test(NAME fuzz_smoke_${name}
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/smoke.sh ${SHOP_FUZZ_BUILD}/fuzz_${name} ${work}
      ${SHOP_FUZZ_BUILD}/seeds/${name} ${regressions} ${SHOP_FUZZ_SECONDS})
  set_tests_properties(fuzz_smoke_${name} PROPERTIES SKIP_RETURN_CODE 77 COST 100
    TIMEOUT 120)
endforeach()
