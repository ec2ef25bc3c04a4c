# Installs a build tree into a scratch prefix, stripped, and checks that every program, its desktop
# entry and manual page, the icons, the metainfo and the documents land in their usual places; then
# that each install component holds its own programs only.
# Run with -DBUILD= -DPREFIX= -DPROGRAMS=name;... -DDESKTOP_IDS=id;... -DAPP_ID=; with -DRUN_TREE=ON
# -DSOURCE=, BUILD is first configured and built as ./run.sh does it.
if(RUN_TREE)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset release -B ${BUILD} WORKING_DIRECTORY ${SOURCE}
                  RESULT_VARIABLE configured OUTPUT_QUIET)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE built OUTPUT_QUIET)
  if(NOT configured EQUAL 0 OR NOT built EQUAL 0)
    message(FATAL_ERROR "the release tree did not build")
  endif()
endif()

function(install_into prefix)
  file(REMOVE_RECURSE ${prefix})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} ${ARGN} RESULT_VARIABLE installed
                  OUTPUT_QUIET)
  if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install ${ARGN} failed")
  endif()
endfunction()

install_into(${PREFIX} --strip)
set(expected share/metainfo/${APP_ID}.metainfo.xml share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(document README.md LICENSE copyright changelog.gz)
  list(APPEND expected share/doc/zarvo-chess/${document})
endforeach()
foreach(program IN LISTS PROGRAMS)
  list(APPEND expected bin/${program} share/man/man6/${program}.6.gz)
endforeach()
foreach(id IN LISTS DESKTOP_IDS)
  list(APPEND expected share/applications/${id}.desktop)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(READ ${PREFIX}/share/applications/${APP_ID}.desktop entry)
foreach(line "Exec=zarvo-chess" "Icon=${APP_ID}" "StartupWMClass=zarvo-chess")
  if(NOT entry MATCHES "\n${line}\n")
    message(FATAL_ERROR "the desktop entry lacks ${line}:\n${entry}")
  endif()
endforeach()

execute_process(COMMAND readelf -S ${PREFIX}/bin/zarvo-chess OUTPUT_VARIABLE sections)
if(sections MATCHES "\\.symtab|\\.debug_info")
  message(FATAL_ERROR "--strip left symbols in bin/zarvo-chess")
endif()
# The programs link the system's libraries alone: no search path of their own.
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND readelf -d ${PREFIX}/bin/${program} OUTPUT_VARIABLE dynamic)
  if(dynamic MATCHES "RPATH|RUNPATH")
    message(FATAL_ERROR "bin/${program} carries a library search path:\n${dynamic}")
  endif()
endforeach()

# The game alone, then the previews alone.
install_into(${PREFIX}-game --component game)
install_into(${PREFIX}-previews --component previews)
file(GLOB game RELATIVE ${PREFIX}-game/bin ${PREFIX}-game/bin/*)
file(GLOB previews RELATIVE ${PREFIX}-previews/bin ${PREFIX}-previews/bin/*)
list(SORT previews)
if(NOT game STREQUAL "zarvo-chess" OR NOT previews STREQUAL "zarvo-chess-preview1;zarvo-chess-preview2;zarvo-chess-preview3")
  message(FATAL_ERROR "components hold the wrong programs: game ${game}, previews ${previews}")
endif()
message(STATUS "installed and checked: ${PROGRAMS}")
