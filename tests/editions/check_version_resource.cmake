# Compiles a generated version resource with MinGW's windres, reads it back as text and checks its
# entries; with -DLIKE=<another resource>, also that all but the versions and the internal name
# equal that one's. Run with -DWINDRES= -DPREPROCESSOR= -DRC= -DWORK= -DINTERNAL= -DNUMERIC= -DTEXT=
function(read_resource rc name out)
  execute_process(
    COMMAND ${WINDRES} --preprocessor=${PREPROCESSOR} --preprocessor-arg=-E --preprocessor-arg=-xc
            -i ${rc} -O res -o ${WORK}/${name}.res
    RESULT_VARIABLE compiled ERROR_VARIABLE errors)
  if(NOT compiled EQUAL 0)
    message(FATAL_ERROR "windres could not compile ${rc}: ${errors}")
  endif()
  execute_process(COMMAND ${WINDRES} -i ${WORK}/${name}.res -J res -O rc OUTPUT_VARIABLE resource RESULT_VARIABLE read)
  if(NOT read EQUAL 0)
    message(FATAL_ERROR "windres could not read the compiled resource ${name} back")
  endif()
  set(${out} "${resource}" PARENT_SCOPE)
endfunction()

read_resource(${RC} version resource)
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

if(LIKE)
  read_resource(${LIKE} like other)
  # The entries that may differ, as lines of the text form.
  set(own "^ *(FILEVERSION|PRODUCTVERSION) |\"(FileVersion|ProductVersion|InternalName)\"")
  foreach(text IN ITEMS resource other)
    string(REPLACE "\n" ";" lines "${${text}}")
    list(FILTER lines EXCLUDE REGEX "${own}")
    set(${text}_rest "${lines}")
  endforeach()
  if(NOT resource_rest STREQUAL other_rest)
    message(FATAL_ERROR "the other entries differ from ${LIKE}:\n${resource}\n---\n${other}")
  endif()
endif()
message(STATUS "version resource of ${INTERNAL} checked")
