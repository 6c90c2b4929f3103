# Plays the GUIText bundles headless: "Hello" in the built-in font must match the stored picture
# within 2 per channel; without the built-in font nothing is drawn and the player still exits 0.
# -DPLAYER=vorna-player -DBUNDLES=dir (holding Hello and WithoutFont) -DEXPECTED=Hello.png -DOUT=dir
# -DCOMPARE=ComparePictures.py
foreach(name Hello WithoutFont)
  file(REMOVE ${OUT}/${name}.png)
  execute_process(COMMAND ${PLAYER} --headless --frames 3 --size 96x48 --bundle ${BUNDLES}/${name} --capture ${OUT}/${name}.png
    RESULT_VARIABLE status OUTPUT_VARIABLE out_${name} ERROR_VARIABLE err)
  if(NOT "${status}" STREQUAL "0" OR NOT EXISTS ${OUT}/${name}.png)
    message(FATAL_ERROR "the ${name} level did not play (${status}):\n${out_${name}}${err}")
  endif()
endforeach()
execute_process(COMMAND python3 ${COMPARE} ${OUT}/Hello.png ${EXPECTED} 2 RESULT_VARIABLE same OUTPUT_VARIABLE report ERROR_VARIABLE report_err)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "\"Hello\" does not match the stored picture: ${report}${report_err}")
endif()
execute_process(COMMAND python3 ${COMPARE} ${OUT}/Hello.png black 0 RESULT_VARIABLE blank OUTPUT_QUIET)
if(blank EQUAL 0)
  message(FATAL_ERROR "\"Hello\" drew nothing")
endif()
if(NOT "${out_WithoutFont}" MATCHES "Couldn't load default font!")
  message(FATAL_ERROR "without the built-in font the player did not say so:\n${out_WithoutFont}")
endif()
execute_process(COMMAND python3 ${COMPARE} ${OUT}/WithoutFont.png black 0 RESULT_VARIABLE dark OUTPUT_VARIABLE report)
if(NOT dark EQUAL 0)
  message(FATAL_ERROR "without the built-in font something was drawn: ${report}")
endif()
