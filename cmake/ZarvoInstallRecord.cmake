# What each install puts in place, for the uninstall. Every install writes a record inside its
# prefix: each file it installed with its checksum, and the folders it created. A record lives with
# what it names and belongs to the user who installed, so an install for yourself and one as root
# are each removed on their own, and a record in a build tree nobody else trusts names nothing. The
# build tree only notes, for each user, the prefixes to look in:
#   cmake --build <tree> --target uninstall     what this user installed from the tree
#   cmake -P <tree>/uninstall.cmake PREFIX      the install in PREFIX
# CPack's installs into its staging folder, and installs into DESTDIR, go into packages, not onto
# this machine, and are not recorded.
# Folders an install or a package makes are open to all, whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
set(ZARVO_RECORD_PATHS ${CMAKE_CURRENT_LIST_DIR}/install_record_paths.cmake)
# Each user's list of prefixes: <tree>/installed_prefixes.<user id>.txt, a file of that user's own.
set(ZARVO_INSTALLED_PREFIXES ${CMAKE_BINARY_DIR}/installed_prefixes)
set(ZARVO_INSTALL_STEPS ${CMAKE_BINARY_DIR}/install_record_steps.cmake)
set(ZARVO_UNINSTALL ${CMAKE_BINARY_DIR}/uninstall.cmake)

# The first install rule of every component: notes which of the install's folders are missing.
macro(zarvo_begin_install_record)
  install(CODE "include(\"${ZARVO_INSTALL_STEPS}\")\nzarvo_note_missing_folders()" ALL_COMPONENTS)
endmacro()

# Goes before an install rule of <component> that puts the files <names> in <folder>: a file of the
# user's own already at one of their paths is set aside first (zarvo_keep_users_files).
function(zarvo_guard_install folder component)
  set(names "")
  foreach(name IN LISTS ARGN)
    string(APPEND names " [==[${name}]==]")
  endforeach()
  install(CODE "zarvo_keep_users_files([==[${folder}]==]${names})" COMPONENT ${component})
endfunction()

# The last install rule of every component, once every folder is known: records what was installed;
# and the uninstall target.
function(zarvo_end_install_record)
  get_property(folders GLOBAL PROPERTY ZARVO_INSTALL_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  set(ZARVO_RECORD_IN_PREFIX share/zarvo-chess/install-record)
  if(NOT IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
    set(ZARVO_RECORD_IN_PREFIX ${CMAKE_INSTALL_DATADIR}/zarvo-chess/install-record)
  endif()
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/install_record_steps.cmake.in ${ZARVO_INSTALL_STEPS} @ONLY)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/uninstall.cmake.in ${ZARVO_UNINSTALL} @ONLY)
  install(CODE "zarvo_write_install_record()" ALL_COMPONENTS)
  add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${ZARVO_UNINSTALL}
                    COMMENT "Removing what this user installed from this build tree" VERBATIM)

  # CMake's own lists of what an install installed, made now by whoever configures the tree, so that
  # an install as root later writes into them rather than leaving files behind that the tree's
  # owner could not rewrite.
  get_cmake_property(components COMPONENTS)
  set(manifests install_manifest.txt)
  foreach(component IN LISTS components)
    list(APPEND manifests install_manifest_${component}.txt)
  endforeach()
  foreach(manifest IN LISTS manifests)
    if(NOT EXISTS ${CMAKE_BINARY_DIR}/${manifest})
      file(TOUCH ${CMAKE_BINARY_DIR}/${manifest})
    endif()
  endforeach()
endfunction()
