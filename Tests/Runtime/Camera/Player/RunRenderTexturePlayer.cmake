# Plays the camera-texture level headless: the camera with a target texture must render before the
# screen camera in every frame, and the quad sampling its texture must show its green clear on the
# screen camera's blue one.
# With VORNA_BLIT_CAMERA_TEXTURE=1 the screen camera copies the texture over the screen after it
# rendered: the whole frame is green.
# -DPLAYER=vorna-player -DBUNDLE=dir -DOUT=file.png
file(REMOVE ${OUT})
execute_process(COMMAND ${PLAYER} --headless --frames 4 --size 96x96 --bundle ${BUNDLE} --capture ${OUT}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${status}" STREQUAL "0" OR NOT EXISTS ${OUT})
  message(FATAL_ERROR "the level did not play (${status})")
endif()
string(REGEX MATCHALL "camera order: texture camera first in frame [0-9]+" first "${out}")
list(LENGTH first frames)
if(frames LESS 3 OR "${out}" MATCHES "camera order: screen camera first")
  message(FATAL_ERROR "the texture camera did not render first in every frame")
endif()
# Centre: the quad; corners: the screen camera's clear.
set(checks "48,48=0,255,0" "1,1=0,0,255" "94,94=0,0,255")
if("$ENV{VORNA_BLIT_CAMERA_TEXTURE}" STREQUAL "1")
  set(checks "48,48=0,255,0" "1,1=0,255,0" "94,94=0,255,0" "0,95=0,255,0")
endif()
foreach(check IN LISTS checks)
  string(REPLACE "=" ";" parts "${check}")
  list(GET parts 0 pixel)
  list(GET parts 1 expected)
  execute_process(COMMAND convert ${OUT} -format "%[fx:int(255*p{${pixel}}.r+0.5)],%[fx:int(255*p{${pixel}}.g+0.5)],%[fx:int(255*p{${pixel}}.b+0.5)]" info:
    RESULT_VARIABLE converted OUTPUT_VARIABLE colour ERROR_VARIABLE convert_error)
  if(NOT converted EQUAL 0)
    message(FATAL_ERROR "convert could not read ${OUT}: ${convert_error}")
  endif()
  if(NOT colour STREQUAL expected)
    message(FATAL_ERROR "the capture at ${pixel} is ${colour}, not ${expected}")
  endif()
endforeach()
