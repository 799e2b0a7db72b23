# Read by cpack as it makes the .deb: the package depends on the libraries the program links
# (SDL2 and its image, font and sound parts, SQLite, the C and C++ runtimes), as dpkg-shlibdeps
# finds them in the built program. Asking it directly about the one program is quick; CPack's own
# way asks `file` about each of the package's 1,500 resource files first, which takes half a minute.
if(CPACK_GENERATOR STREQUAL "DEB")
  include("${CPACK_FLORBIN_BINARY_DIR}/deb_program.cmake")  # where the build put the program
  set(work "${CPACK_FLORBIN_BINARY_DIR}/deb-depends")
  file(MAKE_DIRECTORY "${work}/debian")
  file(WRITE "${work}/debian/control" "")  # dpkg-shlibdeps wants to be run from a source package
  execute_process(COMMAND dpkg-shlibdeps -O "${CPACK_FLORBIN_PROGRAM}" WORKING_DIRECTORY "${work}"
                  OUTPUT_VARIABLE found ERROR_VARIABLE problems RESULT_VARIABLE status)
  string(REGEX MATCH "shlibs:Depends=([^\n]*)" line "${found}")
  if(NOT status EQUAL 0 OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "dpkg-shlibdeps could not list what ${CPACK_FLORBIN_PROGRAM} needs: ${problems}")
  endif()
  # The Japanese texts' letters come from a system font (src/engine/font_fallback.cpp).
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, fonts-vlgothic")
endif()
