cmake_policy(VERSION 3.25)
# Run by CPack once the packages are made (CPACK_POST_BUILD_SCRIPTS). A .deb is an ar archive, and
# CPack 3.25 gives its members (debian-binary, control.tar.gz, data.tar.gz) the modes their files
# had on disk, through the builder's umask: under 077 they differ from another builder's. Each
# member's mode is set to 100644 in place, as dpkg-deb writes it; nothing else in the file moves.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" size)
  set(header 8)  # after "!<arch>\n"
  while(header LESS size)
    # A member's header: name (16), time (12), owner (6), group (6), mode (8), size (10), "`\n".
    file(READ "${package}" fields OFFSET ${header} LIMIT 60)
    string(SUBSTRING "${fields}" 48 10 length)
    string(STRIP "${length}" length)
    if(NOT length MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${package}: no ar member header at byte ${header}")
    endif()
    math(EXPR mode_at "${header} + 40")
    execute_process(COMMAND printf "100644  " COMMAND dd "of=${package}" bs=1 seek=${mode_at} conv=notrunc status=none
                    RESULT_VARIABLE written)
    if(NOT written EQUAL 0)
      message(FATAL_ERROR "${package}: the member at byte ${header} kept its mode")
    endif()
    math(EXPR header "${header} + 60 + ${length} + ${length} % 2")
  endwhile()
endforeach()
