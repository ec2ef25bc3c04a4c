# What the programs share when installed (icons, the metainfo, the documents), and the two Debian
# packages, built by `cmake --workflow --preset deb` (the programs in /usr/games there): zarvo-chess,
# the game, and zarvo-chess-previews, the three previews, which stands without the game.
set(ZARVO_PACKAGE_FILES ${CMAKE_CURRENT_LIST_DIR}/package)
set(generated ${CMAKE_BINARY_DIR}/package)

# Each component's package: its name, which is also its documents' folder, and its icon's name.
set(ZARVO_GAME_PACKAGE zarvo-chess)
set(ZARVO_PREVIEWS_PACKAGE zarvo-chess-previews)
set(ZARVO_GAME_ICON ${ZARVO_APP_ID})

set(icons ${CMAKE_SOURCE_DIR}/ui/start/icons)
foreach(component GAME PREVIEWS)
  string(TOLOWER ${component} name)
  zarvo_guard_install(${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps ${name} ${ZARVO_${component}_ICON}.svg)
  install(FILES ${icons}/zarvo-chess.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${ZARVO_${component}_ICON}.svg COMPONENT ${name})
  set_property(GLOBAL APPEND PROPERTY ZARVO_INSTALL_FOLDERS ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size IN LISTS ZARVO_ICON_SIZES)
    zarvo_guard_install(${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps ${name} ${ZARVO_${component}_ICON}.png)
    install(FILES ${icons}/zarvo-chess-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ZARVO_${component}_ICON}.png COMPONENT ${name})
    set_property(GLOBAL APPEND PROPERTY ZARVO_INSTALL_FOLDERS ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endforeach()
# The screenshot as the home page's repository serves it.
string(REPLACE "https://github.com/" "https://raw.githubusercontent.com/" ZARVO_REPOSITORY_FILES ${PROJECT_HOMEPAGE_URL})
configure_file(${ZARVO_PACKAGE_FILES}/metainfo.xml.in ${generated}/${ZARVO_APP_ID}.metainfo.xml @ONLY)
set(ZARVO_METAINFO ${generated}/${ZARVO_APP_ID}.metainfo.xml)
zarvo_guard_install(${CMAKE_INSTALL_DATADIR}/metainfo game ${ZARVO_APP_ID}.metainfo.xml)
install(FILES ${ZARVO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
# The previews' package has its own, with its three programs.
configure_file(${ZARVO_PACKAGE_FILES}/previews.metainfo.xml.in ${generated}/${ZARVO_APP_ID}.Previews.metainfo.xml @ONLY)
set(ZARVO_PREVIEWS_METAINFO ${generated}/${ZARVO_APP_ID}.Previews.metainfo.xml)
zarvo_guard_install(${CMAKE_INSTALL_DATADIR}/metainfo previews ${ZARVO_APP_ID}.Previews.metainfo.xml)
install(FILES ${ZARVO_PREVIEWS_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT previews)
set_property(GLOBAL APPEND PROPERTY ZARVO_INSTALL_FOLDERS ${CMAKE_INSTALL_DATADIR}/metainfo)

# The documents, with the licence as Debian's copyright file too (in its machine-readable form)
# and the changelog compressed, as Debian's policy asks; each package has its own copy.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" licence "${licence}")
file(WRITE ${generated}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: zarvo-chess\n"
     "Source: ${PROJECT_HOMEPAGE_URL}\n\n"
     "Files: *\n"
     "Copyright: ${ZARVO_RELEASE_YEAR} ${ZARVO_MAKER_CAPITALISED}\n"
     "License: Expat\n ${licence}")
configure_file(${ZARVO_PACKAGE_FILES}/changelog.in ${generated}/changelog @ONLY)
add_custom_command(OUTPUT ${generated}/changelog.gz COMMAND gzip -9nkf ${generated}/changelog
                   DEPENDS ${generated}/changelog VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${generated}/changelog.gz)
zarvo_guard_install(${CMAKE_INSTALL_DATADIR}/doc/${ZARVO_GAME_PACKAGE} game README.md LICENSE)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ZARVO_GAME_PACKAGE} COMPONENT game)
foreach(component GAME PREVIEWS)
  string(TOLOWER ${component} name)
  set(docdir ${CMAKE_INSTALL_DATADIR}/doc/${ZARVO_${component}_PACKAGE})
  zarvo_guard_install(${docdir} ${name} copyright changelog.gz)
  install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION ${docdir} COMPONENT ${name})
  set_property(GLOBAL APPEND PROPERTY ZARVO_INSTALL_FOLDERS ${docdir})
endforeach()

# The packages are reproducible: two builds of one commit give the same bytes. The archives' times
# are the last commit's (SOURCE_DATE_EPOCH, unless the builder gives one), and the programs hold no
# build path.
execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                OUTPUT_VARIABLE ZARVO_SOURCE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE dated)
if(NOT dated EQUAL 0 OR ZARVO_SOURCE_DATE STREQUAL "")
  # Outside a clone: the release's date, as the changelog gives it.
  set(ZARVO_SOURCE_DATE ${ZARVO_RELEASE_EPOCH})
endif()
configure_file(${ZARVO_PACKAGE_FILES}/cpack_project.cmake.in ${generated}/cpack_project.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${generated}/cpack_project.cmake)
# Packaging without dpkg-shlibdeps would write Depends without the libraries: refuse instead.
set(CPACK_PRE_BUILD_SCRIPTS ${ZARVO_PACKAGE_FILES}/check_packaging_tools.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${ZARVO_PACKAGE_FILES}/member_modes.cmake)

set(CPACK_PACKAGE_NAME zarvo-chess)
set(CPACK_PACKAGE_VENDOR "${ZARVO_MAKER_CAPITALISED}")
set(CPACK_PACKAGE_CONTACT "${ZARVO_MAKER_CAPITALISED} <${ZARVO_CONTACT}>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The folders in the packages are open to all, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game previews)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The libraries come from the programs themselves; the platform plugins are loaded, not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-arphic-uming, fonts-dejavu-core, fonts-liberation2")
set(CPACK_DEBIAN_GAME_PACKAGE_NAME ${ZARVO_GAME_PACKAGE})
set(CPACK_DEBIAN_PREVIEWS_PACKAGE_NAME ${ZARVO_PREVIEWS_PACKAGE})
# Each package's synopsis is the first line of its own description; CPack would put the project's
# summary above both.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_COMPONENT_GAME_DESCRIPTION
    "${PROJECT_DESCRIPTION}\n"
    "Zarvo Chess is Reversi on a board of ten rows and ten columns, for one\n"
    "person against the computer or two people at one window. The computer\n"
    "looks one move ahead and plays the cell that turns the most. The game\n"
    "can be played with the keyboard alone and with a screen reader.")
set(CPACK_COMPONENT_PREVIEWS_DESCRIPTION
    "three earlier previews of the Zarvo Chess Reversi game\n"
    "The previews of Zarvo Chess, Reversi on a board of ten rows and ten\n"
    "columns, as they were before the released game: the third preview with\n"
    "its own way of choosing the number of players, the second without a\n"
    "computer opponent, and the first, one player placing one colour with a\n"
    "capture walk that reports every step.")
foreach(component GAME PREVIEWS)
  string(JOIN "" CPACK_COMPONENT_${component}_DESCRIPTION ${CPACK_COMPONENT_${component}_DESCRIPTION})
endforeach()
include(CPack)
cpack_add_component(game DISPLAY_NAME "Zarvo Chess" DESCRIPTION "${CPACK_COMPONENT_GAME_DESCRIPTION}")
cpack_add_component(previews DISPLAY_NAME "Previews" DESCRIPTION "${CPACK_COMPONENT_PREVIEWS_DESCRIPTION}")
