# Managed test assemblies, run by VornaTestRunner.exe inside the engine's script runtime
# (VornaManagedTestHost). The system mono stays for tests that start programs of their own.
find_program(MONO_PROGRAM mono)

function(vorna_managed_test_dir out)
  set(${out} ${CMAKE_BINARY_DIR}/Tests/Managed PARENT_SCOPE)
endfunction()

# vorna_managed_test_exe(Name SOURCES ... [REFS path.dll ...] [DEPENDS target ...])
# A console program Tests/Managed/Name.exe for the tests; its target is Name_exe.
function(vorna_managed_test_exe name)
  cmake_parse_arguments(A "" "" "SOURCES;REFS;DEPENDS" ${ARGN})
  vorna_managed_test_dir(_dir)
  set(_exe ${_dir}/${name}.exe)
  vorna_absolute_paths(_srcs ${A_SOURCES})
  set(_refs)
  foreach(_r IN LISTS A_REFS)
    list(APPEND _refs -r:${_r})
  endforeach()
  add_custom_command(OUTPUT ${_exe}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND ${MCS_PROGRAM} -nologo -target:exe -debug -optimize+ -out:${_exe} ${_refs} ${_srcs}
    DEPENDS ${_srcs} ${A_REFS} ${A_DEPENDS}
    COMMENT "C# ${name}.exe"
    VERBATIM)
  add_custom_target(${name}_exe ALL DEPENDS ${_exe})
endfunction()

# vorna_managed_test(Name SOURCES ... [REFS assembly ...] [SYSREFS System.Numerics ...])
# Compiles Tests/Managed/Name.dll against VornaTest.dll and registers the CTest test Name.
function(vorna_managed_test name)
  cmake_parse_arguments(A "" "" "SOURCES;REFS;SYSREFS" ${ARGN})
  if(NOT MONO_PROGRAM)
    message(FATAL_ERROR "mono not found: run scripts/install-deps")
  endif()
  vorna_managed_test_dir(_dir)
  vorna_assembly(${name} SOURCES ${A_SOURCES} REFS ${A_REFS} SYSREFS ${A_SYSREFS}
                 OUTPUT_DIR ${_dir} FLAGS -r:${_dir}/VornaTest.dll)
  add_dependencies(${name}_dll VornaTest_dll VornaTestRunner_exe VornaManagedTestHost)
  vorna_managed_test_run(${name} ${name})
endfunction()

# vorna_managed_test_run(TestName Assembly [ENV VAR=value ...] [FILTERS Fixture.Test ...])
# A further CTest test running (some of) an assembly's tests, e.g. under another environment.
function(vorna_managed_test_run test assembly)
  cmake_parse_arguments(A "" "" "ENV;FILTERS" ${ARGN})
  vorna_managed_test_dir(_dir)
  add_test(NAME ${test}
           COMMAND VornaManagedTestHost ${VORNA_MANAGED_DIR} ${_dir}/VornaTestRunner.exe -L ${VORNA_MANAGED_DIR} ${_dir}/${assembly}.dll ${A_FILTERS}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  # Every BigInt carries 4 KiB; a larger nursery than the default 4 MiB halves the collection work.
  # Later entries of ENV override the fixed locale and zone.
  set(_env "LANG=C.UTF-8;TZ=UTC;MONO_GC_PARAMS=nursery-size=16m;VORNA_SOURCE_DIR=${CMAKE_SOURCE_DIR};VORNA_BUILD_DIR=${CMAKE_BINARY_DIR}")
  list(APPEND _env ${VORNA_SANITIZER_TEST_ENV})
  set_tests_properties(${test} PROPERTIES TIMEOUT 600 ENVIRONMENT "${_env};${A_ENV}")
endfunction()

# vorna_player_test_bundle(Name SOURCES test.cs ... REFS Assembly ... MAIN a.json ... [LEVELS b.json ...]
#                          [ASSETS c.json ...] [TESTS_OF OtherBundle] [SCRIPTS Assembly ...] [DIR folder]
#                          [PLAIN] [SYMBOLS Assembly ...] [NO_RESOURCES])
# A bundle ${CMAKE_CURRENT_BINARY_DIR}/Name (or DIR) whose test assembly Name.dll (SOURCES with the
# engine test runner, against REFS and VornaTest) is played in the headless player: mainData is built
# from the MAIN descriptions (the settings and the first level, whose script is the
# EngineTestRunner), each LEVELS description becomes the next level file (level0, level1, ...),
# the ASSETS descriptions the first level's shared assets (sharedassets0.assets, built first);
# SHARED_OF takes another bundle's shared assets as they are, where both bundles would build the
# same ones (the same ASSETS over the same assemblies).
# TESTS_OF plays another bundle's test assembly instead of compiling one (no SOURCES); SCRIPTS
# copies in assemblies of vorna_assembly that several bundles share. PLAIN bundles hold no test
# runner: SOURCES are compiled against REFS only and VornaTest stays out. REFS are copied beside
# it with the engine's built-in resources (none under NO_RESOURCES), and the debug symbols of the
# REFS named in SYMBOLS. Run it with vorna_player_test_run.
function(vorna_player_test_bundle name)
  cmake_parse_arguments(A "PLAIN;NO_RESOURCES" "TESTS_OF;DIR;SHARED_OF" "SOURCES;REFS;MAIN;LEVELS;ASSETS;DEPENDS;SCRIPTS;SYMBOLS" ${ARGN})
  set(_bundle ${CMAKE_CURRENT_BINARY_DIR}/${name})
  if(A_DIR)
    set(_bundle ${A_DIR})
  endif()
  set(_managed ${_bundle}/Data/Managed)
  vorna_managed_test_dir(_tests_dir)
  set(_copied)
  set(_from)
  set(_symbols)
  set(_deps)
  set(_test_dll)
  set(_test_target)
  if(NOT A_PLAIN)
    list(APPEND _copied ${_managed}/VornaTest.dll)
    list(APPEND _from ${_tests_dir}/VornaTest.dll)
    list(APPEND _deps VornaTest_dll)
  endif()
  if(A_TESTS_OF)
    set(_test_dll ${_managed}/${A_TESTS_OF}.dll)
    list(APPEND _copied ${_test_dll})
    get_property(_path TARGET ${A_TESTS_OF}_dll PROPERTY ASSEMBLY_PATH)
    list(APPEND _from ${_path})
    list(APPEND _deps ${A_TESTS_OF}_dll)
  elseif(A_SOURCES AND A_PLAIN)
    vorna_assembly(${name} SOURCES ${A_SOURCES} REFS ${A_REFS} OUTPUT_DIR ${_managed})
    set(_test_dll ${_managed}/${name}.dll)
    set(_test_target ${name}_dll)
  elseif(A_SOURCES)
    vorna_assembly(${name}
      SOURCES ${CMAKE_SOURCE_DIR}/Tests/Managed/Engine/Scripts/EngineTestRunner.cs ${A_SOURCES}
      REFS ${A_REFS}
      OUTPUT_DIR ${_managed}
      FLAGS -r:${_tests_dir}/VornaTest.dll)
    add_dependencies(${name}_dll VornaTest_dll)
    set(_test_dll ${_managed}/${name}.dll)
    set(_test_target ${name}_dll)
  endif()
  foreach(_s IN LISTS A_SCRIPTS)
    get_property(_path TARGET ${_s}_dll PROPERTY ASSEMBLY_PATH)
    list(APPEND _copied ${_managed}/${_s}.dll)
    list(APPEND _from ${_path})
    list(APPEND _deps ${_s}_dll)
  endforeach()
  foreach(_r IN LISTS A_REFS)
    list(APPEND _copied ${_managed}/${_r}.dll)
    list(APPEND _from ${VORNA_MANAGED_DIR}/${_r}.dll)
    # The symbols come with the assembly: no rule names them.
    if(_r IN_LIST A_SYMBOLS)
      list(APPEND _copied ${_managed}/${_r}.dll.mdb)
      list(APPEND _symbols ${VORNA_MANAGED_DIR}/${_r}.dll.mdb)
    endif()
    list(APPEND _deps ${_r}_dll)
  endforeach()
  set(_resources)
  set(_resource_copy)
  if(NOT A_NO_RESOURCES)
    set(_resources "${VORNA_DATA_DIR}/vorna default resources")
    list(APPEND _copied "${_bundle}/Data/vorna default resources")
    set(_resource_copy COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_resources} "${_bundle}/Data/vorna default resources")
    list(APPEND _deps vorna_default_resources)
  endif()
  add_custom_command(OUTPUT ${_copied}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_managed}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_from} ${_symbols} ${_managed}
    ${_resource_copy}
    DEPENDS ${_from} ${_resources} ${_deps}
    VERBATIM)
  vorna_absolute_paths(_main ${A_MAIN})
  vorna_absolute_paths(_levels ${A_LEVELS})
  vorna_absolute_paths(_assets ${A_ASSETS})
  set(_shared)
  if(A_SHARED_OF)
    get_property(_other TARGET ${A_SHARED_OF}_bundle PROPERTY BUNDLE_DIR)
    set(_shared ${_bundle}/Data/sharedassets0.assets)
    add_custom_command(OUTPUT ${_shared}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_other}/Data/sharedassets0.assets ${_shared}
      DEPENDS ${_other}/Data/sharedassets0.assets ${_copied}
      COMMENT "Test bundle ${name} shared assets, those of ${A_SHARED_OF}"
      VERBATIM)
  elseif(_assets)
    set(_shared ${_bundle}/Data/sharedassets0.assets)
    add_custom_command(OUTPUT ${_shared}
      COMMAND vorna-data build ${_assets} -o ${_shared}
      DEPENDS vorna-data ${_copied} ${_test_dll} ${_test_target} ${_assets} ${A_DEPENDS}
      COMMENT "Test bundle ${name} shared assets"
      VERBATIM)
  endif()
  set(_outputs ${_bundle}/Data/mainData)
  set(_commands COMMAND vorna-data build ${_main} -o ${_bundle}/Data/mainData)
  set(_index 0)
  foreach(_l IN LISTS _levels)
    list(APPEND _outputs ${_bundle}/Data/level${_index})
    list(APPEND _commands COMMAND vorna-data build ${_l} -o ${_bundle}/Data/level${_index})
    math(EXPR _index "${_index} + 1")
  endforeach()
  add_custom_command(OUTPUT ${_outputs}
    ${_commands}
    DEPENDS vorna-data ${_copied} ${_test_dll} ${_test_target} ${_shared} ${_main} ${_levels} ${A_DEPENDS}
    COMMENT "Test bundle ${name}"
    VERBATIM)
  add_custom_target(${name}_bundle ALL DEPENDS ${_outputs} ${_shared})
  set_property(TARGET ${name}_bundle PROPERTY BUNDLE_DIR ${_bundle})
endfunction()

# vorna_player_test_run(TestName Bundle [ENV VAR=value ...] [STATUS n] [PATTERN regex] [ABSENT regex]
#                       [ONCE regex])
# Plays a bundle of vorna_player_test_bundle headless: by default every case passes and the player
# exits 0; STATUS, PATTERN (the output must match) and ABSENT (nothing may match) replace those
# expectations, ONCE must match the output exactly once.
# VORNA_TEST_FILTER=words in ENV picks cases; each run keeps its own persistent data folder.
function(vorna_player_test_run test bundle)
  cmake_parse_arguments(A "" "STATUS;PATTERN;ABSENT;ONCE" "ENV" ${ARGN})
  if(NOT DEFINED A_STATUS)
    set(A_STATUS 0)
  endif()
  if(NOT DEFINED A_PATTERN)
    set(A_PATTERN "\n[1-9][0-9]* passed, 0 failed\n")
  endif()
  if(NOT DEFINED A_ABSENT)
    set(A_ABSENT FAIL)
  endif()
  get_property(_bundle TARGET ${bundle}_bundle PROPERTY BUNDLE_DIR)
  set(_once)
  if(DEFINED A_ONCE)
    set(_once "-DONCE=${A_ONCE}")
  endif()
  add_test(NAME ${test}
    COMMAND ${CMAKE_COMMAND} -DPLAYER=$<TARGET_FILE:vorna-player> -DBUNDLE=${_bundle}
            -DSTATUS=${A_STATUS} "-DPATTERN=${A_PATTERN}" "-DABSENT=${A_ABSENT}" ${_once}
            -P ${CMAKE_SOURCE_DIR}/Tests/Managed/Engine/RunEngineTests.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${test} PROPERTIES TIMEOUT 900
    ENVIRONMENT "LANG=C.UTF-8;TZ=UTC;VORNA_SOURCE_DIR=${CMAKE_SOURCE_DIR};VORNA_BUILD_DIR=${CMAKE_BINARY_DIR};XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/Home/${test};${VORNA_SANITIZER_TEST_ENV};${A_ENV}")
endfunction()
