# The class list (Runtime/Misc/ClassList.tsv, ClassLibraries.tsv) makes, when CMake runs, the
# registration table of vorna_misc, each library's class list and the player's call of them all.
# Call after every library is declared; a fault in the lists stops with "LIST:LINE: why".
function(vorna_class_lists)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(_misc ${CMAKE_SOURCE_DIR}/Runtime/Misc)
  set(_out ${CMAKE_BINARY_DIR}/Generated)
  set(_inputs ${_misc}/ClassList.tsv ${_misc}/ClassLibraries.tsv ${_misc}/GenerateClassList.py ${_misc}/TabList.py)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_inputs})
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${_misc}/GenerateClassList.py ${_misc}/ClassList.tsv ${_misc}/ClassLibraries.tsv ${_out}
            --source-root ${CMAKE_SOURCE_DIR}
    RESULT_VARIABLE _status
    ERROR_VARIABLE _error)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "${_error}")
  endif()
  include(${_out}/Runtime/Misc/ClassLists.cmake)
  target_sources(vorna_misc PRIVATE ${_out}/Runtime/Misc/ClassListTable.cpp)
  foreach(_library IN LISTS VORNA_CLASS_LIST_LIBRARIES)
    if(NOT TARGET ${_library})
      message(FATAL_ERROR "${_misc}/ClassLibraries.tsv: library ${_library} is not a target of the build")
    endif()
    target_sources(${_library} PRIVATE ${VORNA_CLASS_LIST_${_library}})
  endforeach()
  target_sources(vorna_playerstartup PRIVATE ${_out}/Runtime/Misc/ClassLists/AllLibraries.cpp)
endfunction()
