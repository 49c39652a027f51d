# Programs for make bench: the application and its bare WebKitGTK baseline, each with the paint
# probe, and the figures of the embedded table. They are not part of the default build and never
# run as tests; the core-only builds have no window to measure.
if(FK_CORE_ONLY)
  return()
endif()
set(BENCH_DIR ${PROJECT_SOURCE_DIR}/bench)

set(BENCH_GENERATED ${CMAKE_BINARY_DIR}/generated)
embed_file(${BENCH_DIR}/paint_probe.js ${BENCH_GENERATED}/bench_paint_probe.js.cpp kPaintProbe Text)
embed_file(${BENCH_DIR}/baseline_page.html ${BENCH_GENERATED}/bench_baseline_page.html.cpp kBaselinePage Text)

add_library(bench_paint_probe STATIC EXCLUDE_FROM_ALL ${BENCH_DIR}/paint_probe.cpp
  ${CMAKE_BINARY_DIR}/generated/bench_paint_probe.js.cpp)
target_link_libraries(bench_paint_probe PUBLIC PkgConfig::GTK PkgConfig::WEBKIT)

add_executable(bench_startup_app EXCLUDE_FROM_ALL ${BENCH_DIR}/startup_app.cpp)
target_link_libraries(bench_startup_app PRIVATE bench_paint_probe fk_platform fk_assets)

add_executable(bench_startup_baseline EXCLUDE_FROM_ALL ${BENCH_DIR}/startup_baseline.cpp
  ${CMAKE_BINARY_DIR}/generated/bench_baseline_page.html.cpp)
target_link_libraries(bench_startup_baseline PRIVATE bench_paint_probe fk_assets)

add_executable(bench_asset_table EXCLUDE_FROM_ALL ${BENCH_DIR}/asset_table.cpp)
target_link_libraries(bench_asset_table PRIVATE fk_assets)

# Everything make bench runs; the scale figures come from the end-to-end harness.
add_custom_target(bench_programs)
add_dependencies(bench_programs fk-mod-tool e2e_harness bench_startup_app bench_startup_baseline
  bench_asset_table)
