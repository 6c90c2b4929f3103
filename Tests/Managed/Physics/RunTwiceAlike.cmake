# Plays a bundle twice and requires both runs to print the same "box" lines.
# -DPLAYER=vorna-player -DBUNDLE=dir
foreach(run 1 2)
  execute_process(COMMAND ${PLAYER} --headless --frames 2000 --bundle ${BUNDLE}
    RESULT_VARIABLE status OUTPUT_VARIABLE out${run} ERROR_VARIABLE err)
  if(NOT "${status}" STREQUAL "0")
    message(FATAL_ERROR "run ${run}: the player exited with ${status}\n${out${run}}${err}")
  endif()
  string(REGEX MATCHALL "box [0-9]+ [^\n]*" boxes${run} "${out${run}}")
  list(LENGTH boxes${run} count)
  if(NOT count EQUAL 100)
    message(FATAL_ERROR "run ${run} printed ${count} boxes\n${out${run}}")
  endif()
endforeach()
if(NOT "${boxes1}" STREQUAL "${boxes2}")
  message(FATAL_ERROR "the two runs differ:\n${boxes1}\n---\n${boxes2}")
endif()
message("1 passed, 0 failed")
