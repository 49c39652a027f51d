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

# Where the main menu's footer leads: the storefront's name and the two link targets. The host
# hands a link to the desktop's opener only when its link pattern (host_context.cpp) accepts it;
# for http(s) that is "https?://\w+" and at least one character more, checked here alike.
set(FK_STORE_NAME "Game Page" CACHE STRING "The storefront named in the main menu's footer")
set(FK_GAME_PAGE_URL "https://example.com/fabrikor" CACHE STRING "The game's page on that storefront")
set(FK_GUIDE_URL "https://example.com/fabrikor/wiki/Modding_Guide" CACHE STRING
  "The modding guide of the game's community wiki")
foreach(setting FK_GAME_PAGE_URL FK_GUIDE_URL)
  if(NOT ${setting} MATCHES "^https?://[A-Za-z0-9_]+.")
    message(FATAL_ERROR "${setting} must be an http or https address, not \"${${setting}}\"")
  endif()
endforeach()

if(NOT FK_PREBUILT_UI)
# The settings reach the interface's build in its environment; the file written here changes
# only with them, so that a new value builds the interface again.
set(UI_SETTINGS_ENV)
foreach(setting FK_STORE_NAME FK_GAME_PAGE_URL FK_GUIDE_URL)
  string(REPLACE ";" "$<SEMICOLON>" value "${${setting}}")
  list(APPEND UI_SETTINGS_ENV "${setting}=${value}")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/ui_settings.txt
  CONTENT "@FK_STORE_NAME@\n@FK_GAME_PAGE_URL@\n@FK_GUIDE_URL@\n" @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/ui.stamp
  COMMAND ${CMAKE_COMMAND} -E env ${UI_SETTINGS_ENV}
    ${PROJECT_SOURCE_DIR}/scripts/build-ui ${UI_DIR} ${UI_OUT}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/ui.stamp
  DEPENDS ${UI_SOURCES} ${CMAKE_BINARY_DIR}/ui_settings.txt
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
