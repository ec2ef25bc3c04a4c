# Takes each of the two Debian packages the way a packager and a user do: lintian finds no error or
# warning; its Depends come from its programs and apt can meet them on this machine; it holds its
# own programs and no one else's, with no library search path, and its desktop entries start them
# from /usr/games; installed with dpkg into a root folder of the test's own, its programs start
# (waiting at the name prompt on the offscreen platform); removed again, it leaves nothing behind.
# Run with -DPACKAGES= (the folder the packages are in) -DWORK=
file(REMOVE_RECURSE ${WORK})
# dpkg, and the ldconfig and start-stop-daemon it looks for, are in /usr/sbin and /sbin, which are
# on root's PATH but not on a user's.
set(dpkg_path "PATH=/usr/local/sbin:/usr/sbin:/sbin:$ENV{PATH}")

set(game_programs zarvo-chess)
set(previews_programs zarvo-chess-preview1 zarvo-chess-preview2 zarvo-chess-preview3)
set(game_package zarvo-chess)
set(previews_package zarvo-chess-previews)
set(game_metainfo io.github.zarvochess.ZarvoChess.metainfo.xml)
set(previews_metainfo io.github.zarvochess.ZarvoChess.Previews.metainfo.xml)
foreach(component game previews)
  set(package ${${component}_package})
  file(GLOB deb ${PACKAGES}/${package}_*_amd64.deb)
  if(NOT deb)
    message(FATAL_ERROR "cpack made no ${package}_<version>_amd64.deb")
  endif()
  list(APPEND debs ${deb})

  execute_process(COMMAND dpkg-deb -f ${deb} Depends Description OUTPUT_VARIABLE fields)
  foreach(dependency libqt6widgets6 qt6-qpa-plugins libc6)
    if(NOT fields MATCHES "${dependency}")
      message(FATAL_ERROR "${package}'s Depends lacks ${dependency}: ${fields}")
    endif()
  endforeach()
  if(fields MATCHES "Depends:[^\n]*zarvo-chess")
    message(FATAL_ERROR "${package} depends on the other package: ${fields}")
  endif()

  execute_process(COMMAND dpkg-deb -c ${deb} OUTPUT_VARIABLE contents)
  string(REGEX MATCHALL "\\./usr/games/[^ \n]+" programs "${contents}")
  list(TRANSFORM programs REPLACE "^\\./usr/games/" "")
  list(SORT programs)
  if(NOT programs STREQUAL "${${component}_programs}")
    message(FATAL_ERROR "${package} holds the programs '${programs}', not '${${component}_programs}'")
  endif()
  # Each package tells a software centre of itself.
  string(REGEX MATCHALL "\\./usr/share/metainfo/[^ \n]+" metainfo "${contents}")
  if(NOT metainfo STREQUAL "./usr/share/metainfo/${${component}_metainfo}")
    message(FATAL_ERROR "${package} holds the metainfo '${metainfo}', not '${${component}_metainfo}'")
  endif()

  # apt can meet the dependencies here.
  execute_process(COMMAND apt-get install --simulate --no-install-recommends ${deb} RESULT_VARIABLE simulated
                  OUTPUT_VARIABLE apt ERROR_VARIABLE apt)
  if(NOT simulated EQUAL 0)
    message(FATAL_ERROR "apt cannot install ${package}:\n${apt}")
  endif()

  # Installed into a root of the test's own, run, and removed.
  set(root ${WORK}/root-${package})
  file(MAKE_DIRECTORY ${root}/var/lib/dpkg/info ${root}/var/lib/dpkg/updates)
  file(TOUCH ${root}/var/lib/dpkg/status ${root}/var/lib/dpkg/available)
  set(dpkg ${CMAKE_COMMAND} -E env ${dpkg_path} dpkg --root=${root} --log=/dev/null --force-not-root --force-depends --force-script-chrootless)
  execute_process(COMMAND ${dpkg} --install ${deb} RESULT_VARIABLE installed OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT installed EQUAL 0)
    message(FATAL_ERROR "dpkg could not install ${package}:\n${log}")
  endif()
  foreach(program IN LISTS ${component}_programs)
    execute_process(COMMAND readelf -d ${root}/usr/games/${program} OUTPUT_VARIABLE dynamic)
    if(dynamic MATCHES "RPATH|RUNPATH")
      message(FATAL_ERROR "${program} in ${package} carries a library search path:\n${dynamic}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen timeout 4 ${root}/usr/games/${program}
                    RESULT_VARIABLE ran ERROR_VARIABLE errors)
    if(NOT ran EQUAL 124)
      message(FATAL_ERROR "${program} from ${package} ended (${ran}) instead of waiting at its prompt:\n${errors}")
    endif()
  endforeach()
  file(GLOB entries ${root}/usr/share/applications/*.desktop)
  foreach(entry IN LISTS entries)
    file(STRINGS ${entry} exec REGEX "^Exec=")
    if(NOT exec MATCHES "^Exec=/usr/games/zarvo-chess(-preview[123])?$")
      message(FATAL_ERROR "${entry} does not start its program from /usr/games: ${exec}")
    endif()
  endforeach()
  execute_process(COMMAND ${dpkg} --remove ${package} RESULT_VARIABLE removed OUTPUT_VARIABLE log ERROR_VARIABLE log)
  file(GLOB_RECURSE left LIST_DIRECTORIES false ${root}/usr/*)
  if(NOT removed EQUAL 0 OR left)
    message(FATAL_ERROR "removing ${package} (${removed}) left: ${left}\n${log}")
  endif()
endforeach()

execute_process(COMMAND lintian --fail-on error,warning ${debs} RESULT_VARIABLE linted OUTPUT_VARIABLE tags
                ERROR_VARIABLE complaints)
if(NOT linted EQUAL 0 OR tags MATCHES "^[EW]: |\n[EW]: ")
  message(FATAL_ERROR "lintian found errors or warnings:\n${tags}${complaints}")
endif()
message(STATUS "built, linted, installed, run and removed: ${debs}")
