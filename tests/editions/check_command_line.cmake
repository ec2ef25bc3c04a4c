# A program's command line, run as a person runs it from a terminal: --version and --help answer
# and end with status 0 with no display at all; with no display the program says in one line that
# it needs one and ends with status 1, with no abort; an argument it does not know is refused with
# a message and status 2 before any window, even where a display is there.
# Run with -DPROGRAM= -DNAME= -DVERSION=
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)

function(run expected_status)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT status STREQUAL "${expected_status}")
    message(FATAL_ERROR "${ARGN}: status ${status}, not ${expected_status}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run(0 ${no_display} ${PROGRAM} --version)
if(NOT out MATCHES "^${NAME} \\(Zarvo Chess alpha 01\\) ${VERSION}\n$" OR NOT err STREQUAL "")
  message(FATAL_ERROR "--version printed:\n${out}${err}")
endif()

run(0 ${no_display} ${PROGRAM} --help)
foreach(part "Usage: ${NAME} \\[OPTION\\]" "--help" "--version" "-platform" "-display" "graphical display")
  if(NOT out MATCHES "${part}")
    message(FATAL_ERROR "--help does not mention ${part}:\n${out}")
  endif()
endforeach()

run(1 ${no_display} ${PROGRAM})
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT err MATCHES "^${NAME}: needs a graphical display" OR NOT out STREQUAL "")
  message(FATAL_ERROR "with no display it said:\n${out}${err}")
endif()

run(1 ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY DISPLAY=:99.0 ${PROGRAM})
if(NOT err MATCHES "^${NAME}: needs a graphical display[^\n]*could not connect to display :99.0[^\n]*\n$")
  message(FATAL_ERROR "with an X display that is not there it said:\n${err}")
endif()

foreach(mistake --bogus stray -style)
  # The offscreen platform would let the game start: refused first, it does not.
  run(2 ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} ${mistake})
  if(NOT err MATCHES "^${NAME}: [^\n]*'${mistake}'[^\n]*\nTry '${NAME} --help'.\n$")
    message(FATAL_ERROR "${mistake} gave:\n${err}")
  endif()
endforeach()
message(STATUS "${NAME}: --version, --help, no display and mistakes answered")
