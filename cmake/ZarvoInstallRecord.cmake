# What each install puts in place, for the uninstall target: the files, from CMake's own list of
# the install's files, and the folders the install created, found as the install's folders that
# were missing before it. Every install adds to one record in the build tree, whichever component
# it installs and whatever prefix it installs to; `cmake --build <tree> --target uninstall` removes
# what the record holds, then the record. CPack's installs into its staging folder are no installs
# on the machine and are not recorded.
set(ZARVO_INSTALL_RECORD ${CMAKE_BINARY_DIR}/install_record.txt)
set(ZARVO_INSTALL_STEPS ${CMAKE_BINARY_DIR}/install_record_steps.cmake)

# The first install rule of every component: notes which of the install's folders are missing.
macro(zarvo_begin_install_record)
  install(CODE "include(\"${ZARVO_INSTALL_STEPS}\")\nzarvo_note_missing_folders()" ALL_COMPONENTS)
endmacro()

# The last install rule of every component, once every folder is known: records what was installed;
# and the uninstall target.
function(zarvo_end_install_record)
  get_property(folders GLOBAL PROPERTY ZARVO_INSTALL_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/install_record_steps.cmake.in ${ZARVO_INSTALL_STEPS} @ONLY)
  install(CODE "zarvo_write_install_record()" ALL_COMPONENTS)
  add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -DRECORD=${ZARVO_INSTALL_RECORD}
                                      -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/uninstall.cmake
                    COMMENT "Removing what was installed from this build tree" VERBATIM)
endfunction()
