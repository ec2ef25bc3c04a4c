include(GNUInstallDirs)

set(ZARVO_PRODUCT_NAME "Zarvo Chess alpha 01")
set(ZARVO_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})

# zarvo_add_program(<edition> VERSION a.b.c.d VERSION_TEXT text PROGRAM_TITLE title
#                   DESKTOP_NAME name DESKTOP_TITLE title [ORIGINAL_FILENAME name.exe]
#                   SOURCES ... LIBRARIES ...)
# One program: its version resource (compiled in on Windows), the same values as a header for the
# program's information elsewhere, its desktop entry and its install rules. PROGRAM_TITLE is the
# title of a message box without one of its own. The resource's original file name is the
# program's own unless given. Each program adds its installed name to the global property
# ZARVO_PROGRAMS.
function(zarvo_add_program edition)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "VERSION;VERSION_TEXT;PROGRAM_TITLE;DESKTOP_NAME;DESKTOP_TITLE;ORIGINAL_FILENAME"
                        "SOURCES;LIBRARIES")
  set(ZARVO_EDITION ${edition})
  set(ZARVO_VERSION ${ARG_VERSION})
  string(REPLACE "." "," ZARVO_VERSION_COMMAS ${ARG_VERSION})
  set(ZARVO_VERSION_TEXT ${ARG_VERSION_TEXT})
  set(ZARVO_PROGRAM_TITLE ${ARG_PROGRAM_TITLE})
  set(ZARVO_DESKTOP_NAME ${ARG_DESKTOP_NAME})
  set(ZARVO_DESKTOP_TITLE ${ARG_DESKTOP_TITLE})
  set(ZARVO_ORIGINAL_FILENAME ${ARG_DESKTOP_NAME}.exe)
  if(ARG_ORIGINAL_FILENAME)
    set(ZARVO_ORIGINAL_FILENAME ${ARG_ORIGINAL_FILENAME})
  endif()
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
  configure_file(${ZARVO_TEMPLATES}/edition_info.h.in ${generated}/edition_info.h @ONLY)
  configure_file(${ZARVO_TEMPLATES}/version.rc.in ${generated}/version.rc @ONLY)
  configure_file(${ZARVO_TEMPLATES}/program.desktop.in ${generated}/${ARG_DESKTOP_NAME}.desktop @ONLY)

  qt_add_executable(${edition} WIN32 ${ARG_SOURCES})
  if(WIN32)
    target_sources(${edition} PRIVATE ${generated}/version.rc)
  endif()
  target_include_directories(${edition} PRIVATE ${generated})
  set_target_properties(${edition} PROPERTIES ZARVO_VERSION_RC ${generated}/version.rc)
  target_link_libraries(${edition} PRIVATE ${ARG_LIBRARIES} zarvo_warnings)
  set_property(GLOBAL APPEND PROPERTY ZARVO_PROGRAMS ${ARG_DESKTOP_NAME})

  install(PROGRAMS $<TARGET_FILE:${edition}> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${ARG_DESKTOP_NAME})
  install(FILES ${generated}/${ARG_DESKTOP_NAME}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endfunction()
