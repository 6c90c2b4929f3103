# Plays each bundle's level headless at 100 x 100. On both devices one particle of size 2 under an
# orthographic camera of size 5 must light exactly the square of pixels 40 to 59 (one pixel of
# slack) through either renderer; the seeded system must match the golden picture within 0.5 % of
# the pixels on both devices, and another seed must not.
# -DPLAYER=vorna-player -DBUNDLES=dir -DOUT=dir -DGOLDEN=png
function(play name gles)
  execute_process(COMMAND ${PLAYER} --headless --frames 3 --size 100x100 --gles ${gles} --bundle ${BUNDLES}/${name}
                          --capture ${OUT}/${name}-gles${gles}.png
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${status}" STREQUAL "0" OR NOT EXISTS ${OUT}/${name}-gles${gles}.png)
    message(FATAL_ERROR "the ${name} level did not play on GL ES ${gles} (${status}):\n${out}${err}")
  endif()
endfunction()

foreach(gles 2 1)
  foreach(name System Legacy)
    play(${name} ${gles})
    execute_process(COMMAND convert ${OUT}/${name}-gles${gles}.png -alpha off -fuzz 20% -trim -format "%w %h %X %Y" info:
      RESULT_VARIABLE status OUTPUT_VARIABLE box ERROR_VARIABLE err)
    string(REPLACE "+" "" box "${box}")
    separate_arguments(box)
    list(LENGTH box fields)
    if(NOT status EQUAL 0 OR NOT fields EQUAL 4)
      message(FATAL_ERROR "no lit box in ${name} on GL ES ${gles}: ${box} ${err}")
    endif()
    list(GET box 0 width)
    list(GET box 1 height)
    list(GET box 2 left)
    list(GET box 3 top)
    if(width LESS 19 OR width GREATER 21 OR height LESS 19 OR height GREATER 21 OR left LESS 39 OR left GREATER 41 OR top LESS 39 OR top GREATER 41)
      message(FATAL_ERROR "${name} on GL ES ${gles} lit ${width} x ${height} pixels at ${left}, ${top}, not the square 40 to 59")
    endif()
  endforeach()
endforeach()

function(differing name result)
  execute_process(COMMAND compare -alpha off -metric AE -fuzz 2% ${OUT}/${name}.png ${GOLDEN} null:
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE count)
  string(STRIP "${count}" count)
  if(NOT count MATCHES "^[0-9]+$")
    message(FATAL_ERROR "compare gave no pixel count for ${name}: ${count}")
  endif()
  set(${result} ${count} PARENT_SCOPE)
endfunction()

play(Seeded4321 2)
play(Seeded4321 1)
play(Seeded77 2)
differing(Seeded4321-gles2 same)
differing(Seeded4321-gles1 same1)
differing(Seeded77-gles2 other)
if(same GREATER 50 OR same1 GREATER 50)
  message(FATAL_ERROR "the seeded system differs from its golden picture in ${same} pixels on GL ES 2, ${same1} on GL ES 1")
endif()
if(NOT other GREATER 50)
  message(FATAL_ERROR "another seed matches the golden picture (${other} pixels differ)")
endif()
