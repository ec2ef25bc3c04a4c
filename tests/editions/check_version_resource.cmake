# Compiles a generated version resource with MinGW's windres, reads it back as text and checks its
# entries. Run with -DWINDRES= -DPREPROCESSOR= -DRC= -DWORK= -DINTERNAL= -DNUMERIC= -DTEXT=
execute_process(
  COMMAND ${WINDRES} --preprocessor=${PREPROCESSOR} --preprocessor-arg=-E --preprocessor-arg=-xc
          -i ${RC} -O res -o ${WORK}/version.res
  RESULT_VARIABLE compiled ERROR_VARIABLE errors)
if(NOT compiled EQUAL 0)
  message(FATAL_ERROR "windres could not compile ${RC}: ${errors}")
endif()
execute_process(COMMAND ${WINDRES} -i ${WORK}/version.res -J res -O rc OUTPUT_VARIABLE resource RESULT_VARIABLE read)
if(NOT read EQUAL 0)
  message(FATAL_ERROR "windres could not read the compiled resource back")
endif()

string(REPLACE "," ", " numeric "${NUMERIC}")
set(expected
  "LANGUAGE 4, 1"
  "FILEVERSION ${numeric}"
  "PRODUCTVERSION ${numeric}"
  "BLOCK \"040404B0\""
  "VALUE \"ProductName\", \"Zarvo Chess alpha 01\""
  "VALUE \"InternalName\", \"${INTERNAL}\""
  "VALUE \"FileVersion\", \"${TEXT}\""
  "VALUE \"ProductVersion\", \"${TEXT}\""
  "VALUE \"Translation\", 0x404, 1200")
foreach(entry IN LISTS expected)
  string(FIND "${resource}" "${entry}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "missing from the resource: ${entry}\n${resource}")
  endif()
endforeach()
message(STATUS "version resource of ${INTERNAL} checked")
