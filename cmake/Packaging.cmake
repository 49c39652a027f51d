# What `make install` puts where, and the Debian package that `make deb` builds from the same
# rules. Names and texts repeat the host's identity (host/core/host_context.cpp).
if(NOT TARGET fk-mod-tool)
  return()
endif()
include(GNUInstallDirs)

set(APP_ID com.quillon.fkmodtool)
set(PACKAGE_NAME fk-mod-tool)
set(PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# Debian's copyright file carries the licence texts as paragraphs indented by one space, with
# a lone "." for an empty line.
function(copyright_paragraph path variable)
  file(READ ${path} text)
  string(STRIP "${text}" text)
  # Twice, so that runs of empty lines are all marked.
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
copyright_paragraph(${PROJECT_SOURCE_DIR}/LICENSE MIT_TEXT)
copyright_paragraph(${PROJECT_SOURCE_DIR}/ui/static/font/OFL.txt OFL_TEXT)
configure_file(${PACKAGING_DIR}/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)

install(TARGETS fk-mod-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PACKAGING_DIR}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING_DIR}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The mod files' type; the package's trigger (or `make install`) rebuilds the desktop's database.
install(FILES ${PACKAGING_DIR}/${APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${PACKAGING_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PACKAGE_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_PACKAGE_CONTACT "Quillon")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A tool for creating Fabrikor mods")
set(CPACK_PACKAGE_DESCRIPTION "\
FK Mod Tool creates and edits the fkmod files of the CPU-business simulation
Fabrikor: CPU packages with their costs, stats and pictures, their research
entries, and a preview of the research tree.")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Depends is computed from the libraries the executable links, not written by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# The package as a user gets it: unpacked, validated, and its executable opening the window.
add_test(NAME packaging_deb
  COMMAND ${PROJECT_SOURCE_DIR}/host/tests/packaging/check_package.sh ${CMAKE_BINARY_DIR})
set_tests_properties(packaging_deb PROPERTIES TIMEOUT 240)
