# Plays the rendering test bundle at 320x480 and checks the closing line of the managed runner.
# -DPLAYER=vorna-player -DBUNDLE=dir -DPATTERN=regular expression the output must match
# -DCAPTURE=file.png (optional): the last frame is written there.
set(capture)
if(CAPTURE)
  file(REMOVE ${CAPTURE})
  set(capture --capture ${CAPTURE})
endif()
execute_process(COMMAND ${PLAYER} --headless --size 320x480 --frames 600 --bundle ${BUNDLE} ${capture}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${status}" STREQUAL "0")
  message(FATAL_ERROR "the player exited with ${status}")
endif()
if(NOT "${out}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "the output does not match: ${PATTERN}")
endif()
