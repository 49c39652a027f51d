# host/core is plain C++: it never sees GTK's, GLib's or WebKit's include paths.
file(GLOB CORE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/core/*.cpp)
set(WINDOW_ICON_CPP ${CMAKE_BINARY_DIR}/generated/window_icon.cpp)
add_custom_command(
  OUTPUT ${WINDOW_ICON_CPP}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/host/platform/window_icon.rgba
          -DOUTPUT=${WINDOW_ICON_CPP} -DSYMBOL=kWindowIconRgba -P ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/host/platform/window_icon.rgba ${PROJECT_SOURCE_DIR}/cmake/EmbedBytes.cmake
  VERBATIM)
add_library(fk_core STATIC ${CORE_SOURCES} ${WINDOW_ICON_CPP})
target_include_directories(fk_core PUBLIC ${PROJECT_SOURCE_DIR}/host)
target_link_libraries(fk_core PUBLIC nlohmann_json::nlohmann_json PkgConfig::BROTLI)

# The compressed interface, generated from its build output.
add_library(fk_assets STATIC ${ASSET_TABLE})
target_link_libraries(fk_assets PUBLIC fk_core)

if(FK_CORE_ONLY)
  return()
endif()

# The document-start script is kept as JavaScript and embedded as a string.
set(BRIDGE_SCRIPT_CPP ${CMAKE_BINARY_DIR}/generated/bridge_script.cpp)
add_custom_command(
  OUTPUT ${BRIDGE_SCRIPT_CPP}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/host/platform/bridge.js
          -DOUTPUT=${BRIDGE_SCRIPT_CPP} -DSYMBOL=kBridgeScript -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/host/platform/bridge.js ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
  VERBATIM)

file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/platform/*.cpp)
add_library(fk_platform STATIC ${PLATFORM_SOURCES} ${BRIDGE_SCRIPT_CPP})
target_link_libraries(fk_platform PUBLIC fk_core PkgConfig::GTK PkgConfig::WEBKIT)

add_executable(fk-mod-tool host/main.cpp)
target_link_libraries(fk-mod-tool PRIVATE fk_platform fk_assets)
