find_package(GTest REQUIRED)
include(GoogleTest)

# Host unit tests: one *_test.cpp per core module.
file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/tests/*_test.cpp)
add_executable(host_unit_tests ${UNIT_TEST_SOURCES})
target_link_libraries(host_unit_tests PRIVATE fk_core fk_assets GTest::gtest_main)
target_compile_definitions(host_unit_tests PRIVATE UI_BUILD_DIR="${UI_OUT}")
gtest_discover_tests(host_unit_tests DISCOVERY_TIMEOUT 30)
if(FK_CORE_ONLY)
  return()
endif()

# The core's include paths reach its own headers and nothing of platform/: a core source that
# includes a platform header does not compile.
add_library(core_layer_probe OBJECT EXCLUDE_FROM_ALL
  ${PROJECT_SOURCE_DIR}/host/tests/layers/core_includes_platform.cpp)
target_link_libraries(core_layer_probe PRIVATE fk_core)
add_test(NAME core_cannot_include_platform
  COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target core_layer_probe)
set_tests_properties(core_cannot_include_platform PROPERTIES
  PASS_REGULAR_EXPRESSION "platform/window/app_host.hpp: No such file or directory")

# The interface's own tests, its strict type check, and its lint with the layer rules.
add_test(NAME ui_vitest COMMAND npm run --silent test WORKING_DIRECTORY ${UI_DIR})
add_test(NAME ui_typecheck COMMAND npm run --silent check WORKING_DIRECTORY ${UI_DIR})
add_test(NAME ui_lint COMMAND npm run --silent lint WORKING_DIRECTORY ${UI_DIR})

# End to end: the real window and web view under Xvfb, one test per scenario. The harness sits in
# e2e/harness/, the scenarios in one folder per screen beside it.
set(E2E_DIR ${PROJECT_SOURCE_DIR}/e2e)
file(GLOB E2E_SOURCES CONFIGURE_DEPENDS ${E2E_DIR}/harness/*.cpp)
set(E2E_HELPERS_CPP ${CMAKE_BINARY_DIR}/generated/e2e_helpers.cpp)
embed_file(${E2E_DIR}/harness/helpers.js ${E2E_HELPERS_CPP} kScenarioHelpers Text)
add_executable(e2e_harness ${E2E_SOURCES} ${E2E_HELPERS_CPP})
target_link_libraries(e2e_harness PRIVATE fk_platform fk_assets)
# The window that scenarios drag files from, in a process of its own as on a desktop.
add_executable(e2e_drag_source ${E2E_DIR}/harness/drag_program/drag_source_main.cpp)
target_link_libraries(e2e_drag_source PRIVATE PkgConfig::GTK)
target_compile_definitions(e2e_harness PRIVATE E2E_DRAG_SOURCE_PROGRAM="$<TARGET_FILE:e2e_drag_source>"
  E2E_ACCESSIBLE_PROBE="${E2E_DIR}/harness/focused_accessible.py")
add_dependencies(e2e_harness e2e_drag_source)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/e2e)
file(GLOB E2E_SCENARIOS CONFIGURE_DEPENDS ${E2E_DIR}/*/*.js)
list(FILTER E2E_SCENARIOS EXCLUDE REGEX "/harness/")
foreach(scenario ${E2E_SCENARIOS})
  get_filename_component(name ${scenario} NAME_WE)
  set(run_scenario xvfb-run -a -s "-screen 0 1600x1000x24" $<TARGET_FILE:e2e_harness> ${scenario} ${CMAKE_BINARY_DIR}/e2e)
  # A scenario that reads what screen readers are told gets a session bus of its own, on which
  # the accessibility bus starts when the window asks for it.
  file(STRINGS ${scenario} own_bus REGEX "^// bus: session")
  if(own_bus)
    list(PREPEND run_scenario dbus-run-session --)
  endif()
  add_test(NAME e2e_${name} COMMAND ${run_scenario})
  # The file choosers keep their settings in memory, not in the desktop's settings service.
  set_tests_properties(e2e_${name} PROPERTIES TIMEOUT 300 ENVIRONMENT GSETTINGS_BACKEND=memory)
  # Two scenarios driving real file choosers at the same time were seen to fail now and then;
  # they run one at a time.
  file(STRINGS ${scenario} real_choosers REGEX "^// dialogs: gtk")
  if(real_choosers)
    set_tests_properties(e2e_${name} PROPERTIES RESOURCE_LOCK real_file_choosers)
  endif()
endforeach()

# The real executable: one message and a failure without a display; with one, its window's
# title and size hints, and a clean exit when it is closed.
add_test(NAME startup_without_display
  COMMAND ${PROJECT_SOURCE_DIR}/host/tests/window/startup_without_display.sh $<TARGET_FILE:fk-mod-tool>)
# Its command line: --help, --version and the usage error, all without opening a window.
add_test(NAME command_line_without_window
  COMMAND ${PROJECT_SOURCE_DIR}/host/tests/window/command_line.sh $<TARGET_FILE:fk-mod-tool>)
add_test(NAME window_lifecycle
  COMMAND xvfb-run -a ${PROJECT_SOURCE_DIR}/host/tests/window/window_lifecycle.sh $<TARGET_FILE:fk-mod-tool>)
set_tests_properties(window_lifecycle PROPERTIES TIMEOUT 60)

# The build step that embeds the interface refuses a file it cannot read.
add_test(NAME embed_unreadable_file
  COMMAND ${PROJECT_SOURCE_DIR}/host/tests/tools/embed_unreadable_file.sh $<TARGET_FILE:embed_assets>)
