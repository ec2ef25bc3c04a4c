# What the programs share when installed (icons, the metainfo, the documents), and the Debian
# package of all of it, built by `cmake --workflow --preset deb` (the programs in /usr/games there).
set(ZARVO_PACKAGE_FILES ${CMAKE_CURRENT_LIST_DIR}/package)
set(ZARVO_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/zarvo-chess)

set(icons ${CMAKE_SOURCE_DIR}/ui/icons)
install(FILES ${icons}/zarvo-chess.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZARVO_APP_ID}.svg COMPONENT game)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${icons}/zarvo-chess-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ZARVO_APP_ID}.png COMPONENT game)
endforeach()
install(FILES ${ZARVO_PACKAGE_FILES}/${ZARVO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT game)

# The documents, with the licence as Debian's copyright file too (in its machine-readable form)
# and the changelog compressed, as Debian's policy asks.
set(generated ${CMAKE_BINARY_DIR}/package)
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" licence "${licence}")
file(WRITE ${generated}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: zarvo-chess\n"
     "Source: https://github.com/zarvochess/zarvo-chess\n\n"
     "Files: *\n"
     "Copyright: 2026 The Zarvo Chess team\n"
     "License: Expat\n ${licence}")
configure_file(${ZARVO_PACKAGE_FILES}/changelog ${generated}/changelog COPYONLY)
add_custom_command(OUTPUT ${generated}/changelog.gz COMMAND gzip -9nkf ${generated}/changelog
                   DEPENDS ${generated}/changelog VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${generated}/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${generated}/copyright
              ${generated}/changelog.gz DESTINATION ${ZARVO_DOCDIR} COMPONENT game)

set(CPACK_PACKAGE_NAME zarvo-chess)
set(CPACK_PACKAGE_VENDOR "The Zarvo Chess team")
set(CPACK_PACKAGE_CONTACT "The Zarvo Chess team <team@zarvo-chess.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reversi on a ten-by-ten board, against the computer or a friend")
set(CPACK_PACKAGE_DESCRIPTION
    "Zarvo Chess is Reversi on a board of ten rows and ten columns, for one\n"
    "person against the computer or two people at one window. The computer\n"
    "looks one move ahead and plays the cell that turns the most. The package\n"
    "also holds three earlier previews of the game.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/zarvochess/zarvo-chess)
# The libraries come from the programs themselves; the platform plugins are loaded, not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-arphic-uming, fonts-dejavu-core, fonts-liberation2")
include(CPack)
cpack_add_component(game DISPLAY_NAME "Zarvo Chess" DESCRIPTION "The released game")
cpack_add_component(previews DISPLAY_NAME "Previews" DESCRIPTION "The three earlier previews of the game")
