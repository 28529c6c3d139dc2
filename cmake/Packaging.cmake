# The Windows package: a zip with both programs, the MIT licence, the user's
# README in English and in Russian (UTF-8 with a byte-order mark and CR LF, so
# that Notepad shows them right), and a krv.ini with an example table beside
# the programs, so that a double-click on tablerater.exe rates something at
# once.
install(TARGETS tablerater ratecalc RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/README-windows.txt DESTINATION . RENAME README.txt)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/README-windows-ru.txt DESTINATION . RENAME README-ru.txt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/examples/krv.ini ${PROJECT_SOURCE_DIR}/examples/creatures.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME CombatRating)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
