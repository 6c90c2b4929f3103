# Build helpers shared by every folder.

# What every CTest test's environment carries under a sanitizer, so that the programs a test
# starts (players, tools) read the same suppressions as the test itself.
set(VORNA_SANITIZER_TEST_ENV "")
if(VORNA_SANITIZE MATCHES "thread")
  set(VORNA_SANITIZER_TEST_ENV "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/Tests/ThreadSanitizer.supp")
endif()
if(VORNA_SANITIZE MATCHES "undefined")
  list(APPEND VORNA_SANITIZER_TEST_ENV "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# Adds every folder below ROOT that holds a CMakeLists.txt, parents before children; a folder
# named Support comes before its siblings, since they link what it holds.
function(vorna_add_tree root)
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${root})
    return()
  endif()
  file(GLOB_RECURSE _lists RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${root}/*CMakeLists.txt)
  set(_keys)
  foreach(_l IN LISTS _lists)
    get_filename_component(_d ${_l} DIRECTORY)
    string(REGEX REPLACE "(^|/)Support$" "\\1 Support" _key "${_d}")
    list(APPEND _keys "${_key}|${_d}")
  endforeach()
  list(SORT _keys)
  foreach(_k IN LISTS _keys)
    string(REGEX REPLACE "^.*\\|" "" _d "${_k}")
    add_subdirectory(${CMAKE_SOURCE_DIR}/${_d} ${CMAKE_BINARY_DIR}/${_d})
  endforeach()
endfunction()

# With VORNA_MERGED_BUILD, the checked-in .cpp files of a target are compiled VORNA_MERGED_BATCH at
# a time through generated files that include them; generated and other sources stay as they are.
function(vorna_merge_sources name out_var)
  if(NOT VORNA_MERGED_BUILD)
    set(${out_var} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(_kept)
  set(_merged)
  foreach(_s IN LISTS ARGN)
    get_filename_component(_abs ${_s} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${_abs})
    string(FIND "${_abs}" "${CMAKE_BINARY_DIR}/" _in_build)
    if(_abs MATCHES "\\.cpp$" AND NOT _rel MATCHES "^\\.\\." AND NOT _in_build EQUAL 0)
      list(APPEND _merged ${_rel})
    else()
      list(APPEND _kept ${_s})
    endif()
  endforeach()
  set(_batch 0)
  set(_content "")
  set(_count 0)
  foreach(_rel IN LISTS _merged)
    string(APPEND _content "#include \"${_rel}\"\n")
    math(EXPR _count "${_count} + 1")
    if(_count EQUAL VORNA_MERGED_BATCH)
      file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Merged/${name}_${_batch}.cpp CONTENT "${_content}")
      list(APPEND _kept ${CMAKE_BINARY_DIR}/Merged/${name}_${_batch}.cpp)
      math(EXPR _batch "${_batch} + 1")
      set(_content "")
      set(_count 0)
    endif()
  endforeach()
  if(_count GREATER 0)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Merged/${name}_${_batch}.cpp CONTENT "${_content}")
    list(APPEND _kept ${CMAKE_BINARY_DIR}/Merged/${name}_${_batch}.cpp)
  endif()
  set(${out_var} ${_kept} PARENT_SCOPE)
endfunction()

# vorna_library(name SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# A static library; headers are included by their path from the checkout root.
function(vorna_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  vorna_merge_sources(${name} _sources ${A_SOURCES})
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/Generated)
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_DEPS} ${A_DEPS})
endfunction()

# Test code (binaries and their support libraries) at -O0 unless VORNA_OPTIMIZE_TESTS.
function(vorna_test_compile_options name)
  if(NOT VORNA_OPTIMIZE_TESTS)
    target_compile_options(${name} PRIVATE -O0)
  endif()
endfunction()

# vorna_test_library(name [WHOLE] SOURCES ... [DEPS ...])
# Support code shared by several test binaries, compiled once; never merged, so that a binary
# links only the files it uses. WHOLE links every file into each binary that lists the library
# (for files that add a test environment from a static initializer).
function(vorna_test_library name)
  cmake_parse_arguments(A "WHOLE" "" "SOURCES;DEPS" ${ARGN})
  if(A_WHOLE)
    add_library(${name} OBJECT ${A_SOURCES})
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS} GTest::gtest)
  vorna_test_compile_options(${name})
  set_property(TARGET ${name} PROPERTY VORNA_TEST_ONLY TRUE)
endfunction()

# vorna_test(name SOURCES ... [DEPS ...] [ENV ...])
# One GoogleTest binary, run by CTest as one test from the build folder.
function(vorna_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;ENV;LABELS" ${ARGN})
  vorna_merge_sources(${name} _sources ${A_SOURCES})
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  vorna_test_compile_options(${name})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set(_env "VORNA_SOURCE_DIR=${CMAKE_SOURCE_DIR};VORNA_BUILD_DIR=${CMAKE_BINARY_DIR};${A_ENV}" ${VORNA_SANITIZER_TEST_ENV})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 ENVIRONMENT "${_env}")
  if(A_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${A_LABELS}")
  endif()
endfunction()

# vorna_benchmark(bench_name SOURCES ... [DEPS ...]) -- run by hand through scripts/bench, never by CTest.
# The program's main calls RunBenchmarksWithRatios (Benchmarks/Support/BenchmarkRatio.h).
# A benchmark builds with the tests off: it compiles the test support files it uses instead of
# linking test libraries, which exist only with VORNA_BUILD_TESTS. CI builds the benchmarks with
# the tests' -O0 to check exactly that; such a build says so when run.
function(vorna_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  foreach(_dep IN LISTS A_DEPS)
    if(TARGET ${_dep})
      get_property(_test_only TARGET ${_dep} PROPERTY VORNA_TEST_ONLY)
      if(_test_only)
        message(FATAL_ERROR "${name} links the test library ${_dep}, which is not built with VORNA_BUILD_TESTS=OFF: compile its sources into the benchmark")
      endif()
    endif()
  endforeach()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} vorna_benchmark_support benchmark::benchmark Threads::Threads)
  vorna_test_compile_options(${name})
endfunction()

find_program(MCS_PROGRAM mcs)

# vorna_absolute_paths(out_var path ...): the paths made absolute against the current source folder.
function(vorna_absolute_paths out_var)
  set(_paths)
  foreach(_p IN LISTS ARGN)
    get_filename_component(_abs ${_p} ABSOLUTE)
    list(APPEND _paths ${_abs})
  endforeach()
  set(${out_var} ${_paths} PARENT_SCOPE)
endfunction()

# vorna_assembly(Name SOURCES ... [REFS other.dll ...] [SYSREFS System.Core ...] [OUTPUT_DIR dir] [DOC])
# Compiles C# sources with mcs into Data/Managed/Name.dll (or OUTPUT_DIR); target is Name_dll.
# DOC writes the documentation comments beside it as Name.xml.
function(vorna_assembly name)
  cmake_parse_arguments(A "UNSAFE;DOC" "OUTPUT_DIR" "SOURCES;REFS;SYSREFS;FLAGS" ${ARGN})
  if(NOT MCS_PROGRAM)
    message(FATAL_ERROR "mcs not found: run scripts/install-deps")
  endif()
  set(_out_dir ${VORNA_MANAGED_DIR})
  if(A_OUTPUT_DIR)
    set(_out_dir ${A_OUTPUT_DIR})
  endif()
  set(_out ${_out_dir}/${name}.dll)
  vorna_absolute_paths(_srcs ${A_SOURCES})
  set(_refs)
  set(_deps)
  # The referenced assemblies themselves, so that a changed one recompiles this one.
  set(_ref_files)
  foreach(_r IN LISTS A_REFS)
    list(APPEND _refs -r:${VORNA_MANAGED_DIR}/${_r}.dll)
    list(APPEND _ref_files ${VORNA_MANAGED_DIR}/${_r}.dll)
    list(APPEND _deps ${_r}_dll)
  endforeach()
  foreach(_r IN LISTS A_SYSREFS)
    list(APPEND _refs -r:${_r}.dll)
  endforeach()
  set(_flags -nologo -target:library -debug -optimize+ -nowarn:414,169,649 ${A_FLAGS})
  if(A_UNSAFE)
    list(APPEND _flags -unsafe)
  endif()
  # The compiler writes beside the build files and the finished pair is moved into place: the data
  # tool loads every assembly of the Data folder, so it must never see one half written.
  set(_partial ${CMAKE_CURRENT_BINARY_DIR}/${name}.partial)
  set(_doc_outputs)
  set(_doc_commands)
  if(A_DOC)
    # Only the file is wanted here; scripts/check-api-docs reports the members without a comment.
    list(APPEND _flags -doc:${_partial}/${name}.xml -nowarn:1591)
    set(_doc_outputs ${_out_dir}/${name}.xml)
    set(_doc_commands COMMAND ${CMAKE_COMMAND} -E rename ${_partial}/${name}.xml ${_out_dir}/${name}.xml)
  endif()
  add_custom_command(OUTPUT ${_out} ${_out}.mdb ${_doc_outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_out_dir} ${_partial}
    COMMAND ${MCS_PROGRAM} ${_flags} -out:${_partial}/${name}.dll ${_refs} ${_srcs}
    COMMAND ${CMAKE_COMMAND} -E rename ${_partial}/${name}.dll.mdb ${_out}.mdb
    ${_doc_commands}
    COMMAND ${CMAKE_COMMAND} -E rename ${_partial}/${name}.dll ${_out}
    DEPENDS ${_srcs} ${_ref_files} ${_deps}
    COMMENT "C# ${name}.dll"
    VERBATIM)
  add_custom_target(${name}_dll ALL DEPENDS ${_out})
  foreach(_d IN LISTS _deps)
    add_dependencies(${name}_dll ${_d})
  endforeach()
  set_property(TARGET ${name}_dll PROPERTY ASSEMBLY_PATH ${_out})
endfunction()

# vorna_test_scripts(Name [UNSAFE]): a test binary's script classes, Scripts/*.cs of the current
# folder, compiled against the engine API into Managed/Name.dll of the current build folder.
function(vorna_test_scripts name)
  cmake_parse_arguments(A "UNSAFE" "" "" ${ARGN})
  set(_unsafe)
  if(A_UNSAFE)
    set(_unsafe UNSAFE)
  endif()
  file(GLOB _scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Scripts/*.cs)
  vorna_assembly(${name} ${_unsafe}
    SOURCES ${_scripts}
    REFS VornaEngine
    OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/Managed)
endfunction()
