# Which WebKitGTK API the host builds against. 4.0 (on libsoup 2) and 4.1 (on libsoup 3) offer
# the same calls to us; Debian 13, Ubuntu 24.04 and later ship only 4.1. `auto` takes 4.0 when
# it is there, else 4.1.
set(FK_WEBKIT_API auto CACHE STRING "WebKitGTK API to build against: auto, 4.0 or 4.1")
set_property(CACHE FK_WEBKIT_API PROPERTY STRINGS auto 4.0 4.1)

if(FK_WEBKIT_API STREQUAL "auto")
  pkg_check_modules(WEBKIT QUIET IMPORTED_TARGET webkit2gtk-4.0)
  if(WEBKIT_FOUND)
    set(api 4.0)
  else()
    set(api 4.1)
  endif()
elseif(FK_WEBKIT_API MATCHES "^4\\.[01]$")
  set(api ${FK_WEBKIT_API})
else()
  message(FATAL_ERROR "FK_WEBKIT_API is '${FK_WEBKIT_API}'; use auto, 4.0 or 4.1")
endif()
pkg_check_modules(WEBKIT REQUIRED IMPORTED_TARGET webkit2gtk-${api})
message(STATUS "WebKitGTK API: ${api}")
# `make test` reads it to know whether the 4.1 variant still needs a build of its own.
set(FK_WEBKIT_API_USED ${api} CACHE INTERNAL "The WebKitGTK API this build uses")
