include(GNUInstallDirs)

# The previews' own icon, the same picture: their package stands without the game's.
set(ZARVO_PREVIEWS_ICON ${ZARVO_APP_ID}.Previews)
set(ZARVO_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
# Holds what is known only once every program is added, for generator expressions.
add_custom_target(zarvo_programs)

# zarvo_add_program(<edition>
#   VERSION a.b.c.d VERSION_TEXT text     the version resource's versions
#   PROGRAM_TITLE title                   of a message box without a title of its own
#   OUTPUT_NAME name                      the installed program, its window class
#   DESKTOP_ID id DESKTOP_TITLE title     the desktop entry's file name and Name
#   SUMMARY text DESCRIPTION text         one line and a paragraph, for the entry and the manual
#   COMPONENT game|previews               the install component
#   [ORIGINAL_FILENAME name.exe]          the resource's original file name, the program's own unless given
#   SOURCES ... LIBRARIES ...)
# One program: its version resource (compiled in on Windows), the same values as a header for the
# program's information elsewhere, its desktop entry, its manual page and its install rules. Each
# program adds its edition to the global property ZARVO_EDITIONS, its installed name to
# ZARVO_PROGRAMS and its desktop id to ZARVO_DESKTOP_IDS; the folders it installs into go to
# ZARVO_INSTALL_FOLDERS.
function(zarvo_add_program edition)
  cmake_parse_arguments(PARSE_ARGV 1 ARG ""
                        "VERSION;VERSION_TEXT;PROGRAM_TITLE;OUTPUT_NAME;DESKTOP_ID;DESKTOP_TITLE;SUMMARY;DESCRIPTION;COMPONENT;ORIGINAL_FILENAME"
                        "SOURCES;LIBRARIES")
  set(ZARVO_EDITION ${edition})
  set(ZARVO_VERSION ${ARG_VERSION})
  string(REPLACE "." "," ZARVO_VERSION_COMMAS ${ARG_VERSION})
  set(ZARVO_VERSION_TEXT ${ARG_VERSION_TEXT})
  set(ZARVO_PROGRAM_TITLE ${ARG_PROGRAM_TITLE})
  set(ZARVO_OUTPUT_NAME ${ARG_OUTPUT_NAME})
  string(TOUPPER ${ARG_OUTPUT_NAME} ZARVO_OUTPUT_NAME_UPPER)
  set(ZARVO_DESKTOP_ID ${ARG_DESKTOP_ID})
  set(ZARVO_DESKTOP_TITLE ${ARG_DESKTOP_TITLE})
  set(ZARVO_SUMMARY ${ARG_SUMMARY})
  set(ZARVO_DESCRIPTION ${ARG_DESCRIPTION})
  set(ZARVO_ORIGINAL_FILENAME ${ARG_OUTPUT_NAME}.exe)
  if(ARG_ORIGINAL_FILENAME)
    set(ZARVO_ORIGINAL_FILENAME ${ARG_ORIGINAL_FILENAME})
  endif()
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
  configure_file(${ZARVO_TEMPLATES}/edition_info.h.in ${generated}/edition_info.h @ONLY)
  configure_file(${ZARVO_TEMPLATES}/version.rc.in ${generated}/version.rc @ONLY)
  # The desktop entry's Exec is written at install time, when the prefix is known.
  set(ZARVO_EXEC "@ZARVO_EXEC@")
  set(ZARVO_ICON ${ZARVO_APP_ID})
  if(ARG_COMPONENT STREQUAL "previews")
    set(ZARVO_ICON ${ZARVO_PREVIEWS_ICON})
  endif()
  configure_file(${ZARVO_TEMPLATES}/program.desktop.in ${generated}/${ARG_DESKTOP_ID}.desktop.in @ONLY)
  # The manual's SEE ALSO names every program, known only once all are added: it is filled in at
  # generation time from the list the programs add themselves to.
  configure_file(${ZARVO_TEMPLATES}/program.6.in ${generated}/${ARG_OUTPUT_NAME}.6.in @ONLY)
  file(GENERATE OUTPUT ${generated}/${ARG_OUTPUT_NAME}.6 INPUT ${generated}/${ARG_OUTPUT_NAME}.6.in)
  set_property(TARGET zarvo_programs APPEND PROPERTY ZARVO_MANUALS ".BR ${ARG_OUTPUT_NAME} (6)")

  qt_add_executable(${edition} WIN32 ${ARG_SOURCES})
  if(WIN32)
    target_sources(${edition} PRIVATE ${generated}/version.rc)
  endif()
  target_include_directories(${edition} PRIVATE ${generated})
  set_target_properties(${edition} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME} ZARVO_VERSION_RC ${generated}/version.rc
                                              ZARVO_VERSION ${ARG_VERSION})
  target_link_libraries(${edition} PRIVATE ${ARG_LIBRARIES} zarvo_warnings)
  # Where the built program is, for run.sh.
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/programs/${edition} CONTENT "$<TARGET_FILE:${edition}>\n")
  set_property(GLOBAL APPEND PROPERTY ZARVO_EDITIONS ${edition})
  set_property(GLOBAL APPEND PROPERTY ZARVO_PROGRAMS ${ARG_OUTPUT_NAME})
  set_property(GLOBAL APPEND PROPERTY ZARVO_DESKTOP_IDS ${ARG_DESKTOP_ID})

  # Manual pages are installed compressed, as Debian's policy asks; -n keeps the archive free of
  # the file's name and time, so the package is reproducible.
  add_custom_command(OUTPUT ${generated}/${ARG_OUTPUT_NAME}.6.gz
                     COMMAND gzip -9nkf ${generated}/${ARG_OUTPUT_NAME}.6
                     DEPENDS ${generated}/${ARG_OUTPUT_NAME}.6 VERBATIM)
  add_custom_target(${edition}_manual ALL DEPENDS ${generated}/${ARG_OUTPUT_NAME}.6.gz)

  zarvo_guard_install(${CMAKE_INSTALL_BINDIR} ${ARG_COMPONENT} $<TARGET_FILE_NAME:${edition}>)
  install(TARGETS ${edition} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${ARG_COMPONENT})
  zarvo_guard_install(${CMAKE_INSTALL_DATADIR}/applications ${ARG_COMPONENT} ${ARG_DESKTOP_ID}.desktop)
  install(CODE "set(ZARVO_ENTRY_TEMPLATE \"${generated}/${ARG_DESKTOP_ID}.desktop.in\")
                set(ZARVO_ENTRY ${ARG_DESKTOP_ID}.desktop)
                set(ZARVO_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
                set(ZARVO_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
                set(ZARVO_PROGRAM ${ARG_OUTPUT_NAME})
                set(ZARVO_WORK \"${generated}\")
                include(\"${ZARVO_TEMPLATES}/install_desktop_entry.cmake\")"
          COMPONENT ${ARG_COMPONENT})
  zarvo_guard_install(${CMAKE_INSTALL_MANDIR}/man6 ${ARG_COMPONENT} ${ARG_OUTPUT_NAME}.6.gz)
  install(FILES ${generated}/${ARG_OUTPUT_NAME}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
          COMPONENT ${ARG_COMPONENT})
  set_property(GLOBAL APPEND PROPERTY ZARVO_INSTALL_FOLDERS ${CMAKE_INSTALL_BINDIR}
               ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_MANDIR}/man6)
endfunction()
