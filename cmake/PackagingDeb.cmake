# The native install, in the GNU directories: both programs, a manual page
# for each, the example table and the package's documents. cpack turns it
# into a Debian package named and versioned after the project.
set(RATING_DEB_NAME combat-rating)
set(CMAKE_INSTALL_DOCDIR "share/doc/${RATING_DEB_NAME}" CACHE PATH "Documentation (DOCDIR)")
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS tablerater ratecalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages and the changelog carry the project version (@PROJECT_VERSION@
# in each: a page's footer, the changelog's entry); Debian keeps them
# compressed (gzip -9n: no name, no time stamp, the same bytes on every
# build).
set(gzipped)
foreach(document man/tablerater.1 man/ratecalc.1 packaging/debian/changelog.in)
  get_filename_component(name ${document} NAME)
  string(REGEX REPLACE "\\.in$" "" name ${name})
  configure_file(${document} ${CMAKE_BINARY_DIR}/documents/${name} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/documents/${name}.gz
    COMMAND gzip -9n -c ${name} > ${name}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/documents/${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/documents VERBATIM)
  list(APPEND gzipped ${CMAKE_BINARY_DIR}/documents/${name}.gz)
endforeach()
add_custom_target(documents ALL DEPENDS ${gzipped})
install(FILES ${CMAKE_BINARY_DIR}/documents/tablerater.1.gz ${CMAKE_BINARY_DIR}/documents/ratecalc.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/documents/changelog.gz packaging/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES examples/creatures.txt examples/krv.ini DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME CombatRating)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "CombatRating developers <maintainers@users.noreply.c-seed-7de6e6a4.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "combat rating of game creatures, for a table or one at a time")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "tablerater rates every creature of a tab-separated table and writes the\n"
  "rated table beside it; ratecalc asks for one creature's six values and\n"
  "shows its rating. Both are console programs with Russian texts.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_NAME ${RATING_DEB_NAME})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
