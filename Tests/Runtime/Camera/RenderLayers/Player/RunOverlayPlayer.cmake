# Plays the GUIText bundles headless: "Hello" in the built-in font must match the stored picture
# within 2 per channel; a built-in resource file without the font stops the start-up naming it.
# -DPLAYER=vorna-player -DBUNDLES=dir (holding Hello and WithoutFont) -DEXPECTED=Hello.png -DOUT=dir
# -DCOMPARE=ComparePictures.py
foreach(name Hello WithoutFont)
  file(REMOVE ${OUT}/${name}.png)
  execute_process(COMMAND ${PLAYER} --headless --frames 3 --size 96x48 --bundle ${BUNDLES}/${name} --capture ${OUT}/${name}.png
    RESULT_VARIABLE status_${name} OUTPUT_VARIABLE out_${name} ERROR_VARIABLE err_${name})
endforeach()
if(NOT "${status_Hello}" STREQUAL "0" OR NOT EXISTS ${OUT}/Hello.png)
  message(FATAL_ERROR "the Hello level did not play (${status_Hello}):\n${out_Hello}${err_Hello}")
endif()
execute_process(COMMAND python3 ${COMPARE} ${OUT}/Hello.png ${EXPECTED} 2 RESULT_VARIABLE same OUTPUT_VARIABLE report ERROR_VARIABLE report_err)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "\"Hello\" does not match the stored picture: ${report}${report_err}")
endif()
execute_process(COMMAND python3 ${COMPARE} ${OUT}/Hello.png black 0 RESULT_VARIABLE blank OUTPUT_QUIET)
if(blank EQUAL 0)
  message(FATAL_ERROR "\"Hello\" drew nothing")
endif()
if(NOT "${status_WithoutFont}" STREQUAL "1" OR EXISTS ${OUT}/WithoutFont.png
   OR NOT "${err_WithoutFont}" MATCHES "vorna default resources: the built-in resource file lacks Arial.ttf \\(Font at file ID 10102\\)")
  message(FATAL_ERROR "without the built-in font the player did not stop naming it (${status_WithoutFont}):\n${out_WithoutFont}${err_WithoutFont}")
endif()
