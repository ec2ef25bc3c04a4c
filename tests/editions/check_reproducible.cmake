# Builds the Debian packages of this commit twice, as `cmake --workflow --preset deb` does, in two
# build folders of their own, and checks that each package is the same byte for byte both times
# and that no program in it holds the folder it was built in.
# Run with -DSOURCE= -DWORK=
file(REMOVE_RECURSE ${WORK})
foreach(build first second)
  set(tree ${WORK}/${build})
  execute_process(COMMAND ${CMAKE_COMMAND} --preset deb -B ${tree} WORKING_DIRECTORY ${SOURCE}
                  RESULT_VARIABLE configured OUTPUT_QUIET)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${tree} RESULT_VARIABLE built OUTPUT_QUIET)
  execute_process(COMMAND cpack --config ${tree}/CPackConfig.cmake -B ${tree}/packages RESULT_VARIABLE packed
                  OUTPUT_QUIET)
  if(NOT configured EQUAL 0 OR NOT built EQUAL 0 OR NOT packed EQUAL 0)
    message(FATAL_ERROR "the ${build} package build failed")
  endif()
endforeach()

file(GLOB debs RELATIVE ${WORK}/first/packages ${WORK}/first/packages/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected two packages, found: ${debs}")
endif()
foreach(deb IN LISTS debs)
  file(SHA256 ${WORK}/first/packages/${deb} first)
  file(SHA256 ${WORK}/second/packages/${deb} second)
  if(NOT first STREQUAL second)
    execute_process(COMMAND sh -c "cmp -l '${WORK}/first/packages/${deb}' '${WORK}/second/packages/${deb}' | head"
                    OUTPUT_VARIABLE differences)
    message(FATAL_ERROR "${deb} differs between two builds:\n${differences}")
  endif()
  execute_process(COMMAND dpkg-deb -x ${WORK}/first/packages/${deb} ${WORK}/unpacked)
endforeach()
file(GLOB programs ${WORK}/unpacked/usr/games/*)
foreach(program IN LISTS programs)
  file(STRINGS ${program} paths REGEX "${WORK}|${SOURCE}")
  if(paths)
    message(FATAL_ERROR "${program} holds a build path: ${paths}")
  endif()
endforeach()
message(STATUS "the same bytes twice: ${debs}")
