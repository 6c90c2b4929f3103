# Plays the engine test bundle and checks the player's status and output.
# -DPLAYER=vorna-player -DBUNDLE=dir -DSTATUS=expected exit status -DPATTERN=regular expression
# -DABSENT=regular expression that no output may match
# -DONCE=regular expression that the output must match exactly once (optional)
# VORNA_CLEAN_DATA=1 in the environment: the run starts without persistent data.
# VORNA_PLAYER_ARGS in the environment: more player options (for instance --size WxH).
# VORNA_RUN_AS_USER=name in the environment: a run by root plays as that normal user (made when
# missing) with a home folder of its own.
if("$ENV{VORNA_CLEAN_DATA}" STREQUAL "1" AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
  file(REMOVE_RECURSE "$ENV{XDG_DATA_HOME}")
endif()
separate_arguments(_extra UNIX_COMMAND "$ENV{VORNA_PLAYER_ARGS}")
set(_as)
if(NOT "$ENV{VORNA_RUN_AS_USER}" STREQUAL "")
  include(${CMAKE_CURRENT_LIST_DIR}/RunAsUser.cmake)
  run_as_user_prefix(_as "$ENV{VORNA_RUN_AS_USER}" "${PLAYER}" "${BUNDLE}")
  if(_as STREQUAL "SKIP")
    return()
  endif()
endif()
execute_process(COMMAND ${_as} ${PLAYER} --headless --frames 600 --bundle ${BUNDLE} ${_extra}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(DEFINED RUN_AS_USER_HOME)
  file(REMOVE_RECURSE "${RUN_AS_USER_HOME}")
endif()
message("${out}${err}")
if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "the player exited with ${status}, expected ${STATUS}")
endif()
if(NOT "${out}" MATCHES "${PATTERN}")
  message(FATAL_ERROR "the output does not match: ${PATTERN}")
endif()
if("${out}${err}" MATCHES "${ABSENT}")
  message(FATAL_ERROR "the output matches what it must not: ${ABSENT}")
endif()
if(DEFINED ONCE)
  string(REGEX MATCHALL "${ONCE}" _matches "${out}${err}")
  list(LENGTH _matches _count)
  if(NOT _count EQUAL 1)
    message(FATAL_ERROR "the output matches ${_count} times, expected once: ${ONCE}")
  endif()
endif()
