# Run at install time for one program: writes its desktop entry with Exec naming the program by its
# full path under the prefix it is installed to, so that a launcher starts it whatever PATH holds;
# a per-user prefix's bin folder is on PATH only from the next login, if at all.
# Set before: ZARVO_ENTRY_TEMPLATE (the entry with @ZARVO_EXEC@ left in it), ZARVO_ENTRY (its file
# name), ZARVO_BINDIR and ZARVO_DATADIR (as GNUInstallDirs gave them), ZARVO_PROGRAM, ZARVO_WORK.
# A relative prefix is taken from the folder the install runs in, as CMake's own install does.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
foreach(dir BINDIR DATADIR)
  if(IS_ABSOLUTE "${ZARVO_${dir}}")
    set(${dir} "${ZARVO_${dir}}")
  else()
    set(${dir} "${prefix}/${ZARVO_${dir}}")
  endif()
endforeach()

# A desktop entry's Exec value, as freedesktop.org's format has it: a path holding a reserved
# character is quoted, with ", `, $ and \ escaped inside the quotes; then, as for every string
# value, each \ is doubled; and a % is written %%, as field codes begin with it.
set(ZARVO_EXEC "${BINDIR}/${ZARVO_PROGRAM}")
if(ZARVO_EXEC MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
  string(REPLACE "\\" "\\\\" ZARVO_EXEC "${ZARVO_EXEC}")
  string(REPLACE "\"" "\\\"" ZARVO_EXEC "${ZARVO_EXEC}")
  string(REPLACE "`" "\\`" ZARVO_EXEC "${ZARVO_EXEC}")
  string(REPLACE "$" "\\$" ZARVO_EXEC "${ZARVO_EXEC}")
  string(REPLACE "\\" "\\\\" ZARVO_EXEC "\"${ZARVO_EXEC}\"")
endif()
string(REPLACE "%" "%%" ZARVO_EXEC "${ZARVO_EXEC}")

# Written first in a folder of this destination's own, as installs elsewhere may run meanwhile, and
# taken away after, as an install run as root would leave it behind as root's in the user's tree.
string(MD5 destination "$ENV{DESTDIR}${prefix}")
set(work "${ZARVO_WORK}/installing-${destination}")
configure_file("${ZARVO_ENTRY_TEMPLATE}" "${work}/${ZARVO_ENTRY}" @ONLY)
file(INSTALL DESTINATION "${DATADIR}/applications" TYPE FILE FILES "${work}/${ZARVO_ENTRY}")
file(REMOVE "${work}/${ZARVO_ENTRY}")
execute_process(COMMAND rmdir -- "${work}" ERROR_QUIET)
