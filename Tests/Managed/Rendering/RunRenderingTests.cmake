# Plays the rendering test bundle at 320x480 and checks the closing line of the managed runner.
# -DPLAYER=vorna-player -DBUNDLE=dir -DPATTERN=regular expression the output must match
# -DCAPTURE=file.png (optional): the last frame is written there; -DCAPTURE_PIXELS=x,y|x,y... must have
# -DCAPTURE_COLOR=r,g,b in it (red by default). -DCAMERA=picture.png (optional): the device's one
# camera delivers that picture.
set(capture)
if(NOT CAPTURE_COLOR)
  set(CAPTURE_COLOR "255,0,0")
endif()
if(CAPTURE)
  file(REMOVE ${CAPTURE})
  set(capture --capture ${CAPTURE})
endif()
set(camera)
if(CAMERA)
  set(camera --camera ${CAMERA})
endif()
execute_process(COMMAND ${PLAYER} --headless --size 320x480 --frames 600 --bundle ${BUNDLE} ${capture} ${camera}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${status}" STREQUAL "0")
  message(FATAL_ERROR "the player exited with ${status}")
endif()
if(NOT "${out}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "the output does not match: ${PATTERN}")
endif()
if(CAPTURE)
  string(REPLACE "|" ";" pixels "${CAPTURE_PIXELS}")
  foreach(pixel IN LISTS pixels)
    execute_process(COMMAND convert ${CAPTURE} -format "%[fx:int(255*p{${pixel}}.r)],%[fx:int(255*p{${pixel}}.g)],%[fx:int(255*p{${pixel}}.b)]" info:
      RESULT_VARIABLE converted OUTPUT_VARIABLE colour ERROR_VARIABLE convert_error)
    if(NOT converted EQUAL 0)
      message(FATAL_ERROR "convert could not read ${CAPTURE}: ${convert_error}")
    endif()
    if(NOT colour STREQUAL CAPTURE_COLOR)
      message(FATAL_ERROR "the capture at ${pixel} is ${colour}, not ${CAPTURE_COLOR}")
    endif()
  endforeach()
endif()
