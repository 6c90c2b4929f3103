# Draws each bundle's level headless and compares the pictures: the skinned quad must cover
# exactly the pixels of the quad made of the skinned positions, and not those of the unmoved one.
# -DPLAYER=vorna-player -DBUNDLES=dir (holding Skinned, Reference and Unmoved) -DOUT=dir
foreach(name Skinned Reference Unmoved)
  execute_process(COMMAND ${PLAYER} --headless --frames 3 --size 96x96 --bundle ${BUNDLES}/${name} --capture ${OUT}/${name}.png
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${status}" STREQUAL "0" OR NOT EXISTS ${OUT}/${name}.png)
    message(FATAL_ERROR "the ${name} level did not play (${status}):\n${out}${err}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/Skinned.png ${OUT}/Reference.png RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "the skinned quad does not cover the pixels of its skinned positions")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/Skinned.png ${OUT}/Unmoved.png RESULT_VARIABLE moved)
if(moved EQUAL 0)
  message(FATAL_ERROR "the skinned quad did not follow its bone")
endif()
