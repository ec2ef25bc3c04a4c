cmake_policy(VERSION 3.25)
# Run by cpack before it builds the packages. Without dpkg-shlibdeps, or the file program it reads
# the programs with, CPack would write Depends without the libraries and call the package built.
foreach(tool dpkg-shlibdeps file)
  find_program(ZARVO_FOUND_${tool} ${tool})
  if(NOT ZARVO_FOUND_${tool})
    message(FATAL_ERROR "cannot work out the packages' dependencies: ${tool} is missing. "
                        "Install the Debian packages dpkg-dev and file (./test.sh installs them).")
  endif()
endforeach()
