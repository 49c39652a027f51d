# The interface: built by Vite into <build>/ui, then compressed into a C++ table.
set(UI_DIR ${PROJECT_SOURCE_DIR}/ui)
if(FK_PREBUILT_UI)
  set(UI_OUT ${FK_PREBUILT_UI})
  set(UI_READY ${FK_PREBUILT_UI}/index.html)
else()
  set(UI_OUT ${CMAKE_BINARY_DIR}/ui)
  set(UI_READY ${CMAKE_BINARY_DIR}/ui.stamp)
endif()
file(GLOB_RECURSE UI_SOURCES CONFIGURE_DEPENDS
  ${UI_DIR}/routes/* ${UI_DIR}/model/* ${UI_DIR}/frame/* ${UI_DIR}/menu/* ${UI_DIR}/new/*
  ${UI_DIR}/editor/* ${UI_DIR}/theme/* ${UI_DIR}/static/* ${UI_DIR}/scripts/*)
list(APPEND UI_SOURCES ${UI_DIR}/app.html ${UI_DIR}/package.json ${UI_DIR}/package-lock.json
  ${UI_DIR}/svelte.config.js ${UI_DIR}/vite.config.ts)
list(FILTER UI_SOURCES EXCLUDE REGEX "(\\.spec\\.ts$)|(/static/icons/)")

if(NOT FK_PREBUILT_UI)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/ui.stamp
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-ui ${UI_DIR} ${UI_OUT}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/ui.stamp
  DEPENDS ${UI_SOURCES}
  COMMENT "Building the interface"
  VERBATIM)
endif()

add_executable(embed_assets host/tools/embed_assets.cpp)
target_link_libraries(embed_assets PRIVATE PkgConfig::BROTLI)

set(ASSET_TABLE ${CMAKE_BINARY_DIR}/generated/asset_table.cpp)
add_custom_command(
  OUTPUT ${ASSET_TABLE}
  COMMAND embed_assets ${UI_OUT} ${ASSET_TABLE}
  DEPENDS embed_assets ${UI_READY}
  COMMENT "Compressing the interface into the asset table"
  VERBATIM)
