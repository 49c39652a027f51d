# Generates the C++ source OUTPUT that holds the file INPUT as the constant SYMBOL: a string for
# FORMAT Text (cmake/EmbedText.cmake), a byte array for FORMAT Bytes (cmake/EmbedBytes.cmake).
# The tests' build uses it too.
function(embed_file input output symbol format)
  set(script ${PROJECT_SOURCE_DIR}/cmake/Embed${format}.cmake)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol} -P ${script}
    DEPENDS ${input} ${script}
    VERBATIM)
endfunction()

# Each layer is included by its folder's name ("core/files/file_ops.hpp"), through an include
# root of its own that holds only that name: host/core never reaches host/platform, so a layer
# kept apart by its include paths cannot be crossed by an #include.
function(layer_include_root layer out)
  set(root ${CMAKE_BINARY_DIR}/include/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/host/${layer} ${root}/${layer} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# host/core is plain C++: it never sees GTK's, GLib's or WebKit's include paths, nor platform/.
layer_include_root(core CORE_INCLUDE_ROOT)
file(GLOB_RECURSE CORE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/core/*.cpp)
add_library(fk_core STATIC ${CORE_SOURCES})
target_include_directories(fk_core PUBLIC ${CORE_INCLUDE_ROOT})
target_link_libraries(fk_core PUBLIC nlohmann_json::nlohmann_json PkgConfig::BROTLI)

# The compressed interface, generated from its build output.
add_library(fk_assets STATIC ${ASSET_TABLE})
target_link_libraries(fk_assets PUBLIC fk_core)

if(FK_CORE_ONLY)
  return()
endif()

# The document-start script is kept as JavaScript and embedded as a string; the window icon as
# raw bytes.
set(BRIDGE_SCRIPT_CPP ${CMAKE_BINARY_DIR}/generated/bridge_script.cpp)
embed_file(${PROJECT_SOURCE_DIR}/host/platform/bridge/bridge.js ${BRIDGE_SCRIPT_CPP} kBridgeScript Text)
set(WINDOW_ICON_CPP ${CMAKE_BINARY_DIR}/generated/window_icon.cpp)
embed_file(${PROJECT_SOURCE_DIR}/host/platform/window/window_icon.rgba ${WINDOW_ICON_CPP} kWindowIconRgba Bytes)

layer_include_root(platform PLATFORM_INCLUDE_ROOT)
file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/host/platform/*.cpp)
add_library(fk_platform STATIC ${PLATFORM_SOURCES} ${BRIDGE_SCRIPT_CPP} ${WINDOW_ICON_CPP})
target_include_directories(fk_platform PUBLIC ${PLATFORM_INCLUDE_ROOT})
target_link_libraries(fk_platform PUBLIC fk_core PkgConfig::GTK PkgConfig::WEBKIT)

add_executable(fk-mod-tool host/main.cpp)
target_link_libraries(fk-mod-tool PRIVATE fk_platform fk_assets)
