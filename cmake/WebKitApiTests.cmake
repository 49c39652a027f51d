# The tests that `make test` runs once more in a build against the other WebKitGTK API: the
# window, start, load and save through the real bridge in the real web view, and the Debian
# package (its dependencies name the other API's libraries).
if(FK_CORE_ONLY)
  return()
endif()
set_tests_properties(window_lifecycle e2e_menu_start e2e_menu_load_valid e2e_editor_undo_save
  packaging_deb PROPERTIES LABELS webkit_api)
