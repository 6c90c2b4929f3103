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
