# Plays the GUI test bundle for a few frames and prints the GUI test lines in order.
# -DPLAYER=vorna-player -DBUNDLE=dir -DPATTERN=regular expression the GUI test lines must match
execute_process(COMMAND ${PLAYER} --headless --frames 3 --bundle ${BUNDLE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${status}" STREQUAL "0")
  message(FATAL_ERROR "the player exited with ${status}")
endif()
string(REGEX MATCHALL "GUI test: [A-Za-z]+" lines "${out}")
string(REPLACE ";" "," lines "${lines}")
string(REPLACE "GUI test: " "" lines "${lines}")
message("GUI calls: ${lines}")
if(NOT "${lines}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "the GUI calls do not match: ${PATTERN}")
endif()
