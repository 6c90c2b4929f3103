# Plays a level that holds a camera and a default Halo ten units in front of it, and neither a
# HaloManager nor render settings: the halo shows its grey at the centre through the default
# falloff and fades to the black clear at its rim.
# -DPLAYER=vorna-player -DBUNDLE=dir -DOUT=file.png
file(REMOVE ${OUT})
execute_process(COMMAND ${PLAYER} --headless --frames 3 --size 65x65 --bundle ${BUNDLE} --capture ${OUT}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${status}" STREQUAL "0" OR NOT EXISTS ${OUT})
  message(FATAL_ERROR "the level did not play (${status})")
endif()
# pixel=lowest,highest of each channel; the centre allows for the device's colour rounding.
foreach(check "32,32=124,136" "1,1=0,0" "63,63=0,0")
  string(REPLACE "=" ";" parts "${check}")
  list(GET parts 0 pixel)
  list(GET parts 1 range)
  string(REPLACE "," ";" range "${range}")
  list(GET range 0 low)
  list(GET range 1 high)
  execute_process(COMMAND convert ${OUT} -format "%[fx:int(255*p{${pixel}}.r+0.5)];%[fx:int(255*p{${pixel}}.g+0.5)];%[fx:int(255*p{${pixel}}.b+0.5)]" info:
    RESULT_VARIABLE converted OUTPUT_VARIABLE colour ERROR_VARIABLE convert_error)
  if(NOT converted EQUAL 0)
    message(FATAL_ERROR "convert could not read ${OUT}: ${convert_error}")
  endif()
  foreach(channel IN LISTS colour)
    if(channel LESS low OR channel GREATER high)
      message(FATAL_ERROR "the capture at ${pixel} is ${colour}, not within ${low} to ${high}")
    endif()
  endforeach()
endforeach()
