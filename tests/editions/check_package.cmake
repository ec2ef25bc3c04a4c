# Builds the Debian package from a build tree, unpacks it into a scratch folder and starts the
# released game from there on the offscreen platform: still running after some seconds (waiting
# at its name prompt) means it found everything it needs.
# Run with -DBUILD= -DWORK=
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK} RESULT_VARIABLE packed OUTPUT_QUIET)
file(GLOB deb ${WORK}/zarvo-chess_*_amd64.deb)
if(NOT packed EQUAL 0 OR NOT deb)
  message(FATAL_ERROR "cpack made no zarvo-chess_<version>_amd64.deb")
endif()
execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends)
foreach(dependency libqt6widgets6 qt6-qpa-plugins libc6)
  if(NOT depends MATCHES "${dependency}")
    message(FATAL_ERROR "Depends lacks ${dependency}: ${depends}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb -x ${deb} ${WORK}/root RESULT_VARIABLE unpacked)
file(GLOB_RECURSE program ${WORK}/root/*/zarvo-chess)
if(NOT unpacked EQUAL 0 OR NOT program)
  message(FATAL_ERROR "the package holds no zarvo-chess program")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen timeout 4 ${program}
                RESULT_VARIABLE ran ERROR_VARIABLE errors)
if(NOT ran EQUAL 124)
  message(FATAL_ERROR "the unpacked program ended (${ran}) instead of waiting at its prompt:\n${errors}")
endif()
message(STATUS "${deb} unpacked and started; Depends: ${depends}")
