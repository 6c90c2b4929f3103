# Build helpers shared by every folder.

# Adds every folder below ROOT that holds a CMakeLists.txt, parents before children.
function(vorna_add_tree root)
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${root})
    return()
  endif()
  file(GLOB_RECURSE _lists RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${root}/*CMakeLists.txt)
  list(SORT _lists)
  foreach(_l IN LISTS _lists)
    get_filename_component(_d ${_l} DIRECTORY)
    add_subdirectory(${CMAKE_SOURCE_DIR}/${_d} ${CMAKE_BINARY_DIR}/${_d})
  endforeach()
endfunction()

# vorna_library(name SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# A static library; headers are included by their path from the checkout root.
function(vorna_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/Generated)
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_DEPS} ${A_DEPS})
endfunction()

# vorna_test(name SOURCES ... [DEPS ...] [ENV ...])
# One GoogleTest binary, run by CTest as one test from the build folder.
function(vorna_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600
                       ENVIRONMENT "VORNA_SOURCE_DIR=${CMAKE_SOURCE_DIR};VORNA_BUILD_DIR=${CMAKE_BINARY_DIR};${A_ENV}")
  if(A_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${A_LABELS}")
  endif()
endfunction()

# vorna_benchmark(name SOURCES ... [DEPS ...]) -- run by hand, never by CTest.
function(vorna_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark Threads::Threads)
endfunction()

find_program(MCS_PROGRAM mcs)

# vorna_assembly(Name SOURCES ... [REFS other.dll ...] [SYSREFS System.Core ...] [OUTPUT_DIR dir])
# Compiles C# sources with mcs into Data/Managed/Name.dll (or OUTPUT_DIR); target is Name_dll.
function(vorna_assembly name)
  cmake_parse_arguments(A "UNSAFE" "OUTPUT_DIR" "SOURCES;REFS;SYSREFS;FLAGS" ${ARGN})
  if(NOT MCS_PROGRAM)
    message(FATAL_ERROR "mcs not found: run scripts/install-deps")
  endif()
  set(_out_dir ${VORNA_MANAGED_DIR})
  if(A_OUTPUT_DIR)
    set(_out_dir ${A_OUTPUT_DIR})
  endif()
  set(_out ${_out_dir}/${name}.dll)
  set(_srcs)
  foreach(_s IN LISTS A_SOURCES)
    get_filename_component(_abs ${_s} ABSOLUTE)
    list(APPEND _srcs ${_abs})
  endforeach()
  set(_refs)
  set(_deps)
  foreach(_r IN LISTS A_REFS)
    list(APPEND _refs -r:${VORNA_MANAGED_DIR}/${_r}.dll)
    list(APPEND _deps ${_r}_dll)
  endforeach()
  foreach(_r IN LISTS A_SYSREFS)
    list(APPEND _refs -r:${_r}.dll)
  endforeach()
  set(_flags -nologo -target:library -debug -optimize+ -nowarn:414,169,649 ${A_FLAGS})
  if(A_UNSAFE)
    list(APPEND _flags -unsafe)
  endif()
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_out_dir}
    COMMAND ${MCS_PROGRAM} ${_flags} -out:${_out} ${_refs} ${_srcs}
    DEPENDS ${_srcs} ${_deps}
    COMMENT "C# ${name}.dll"
    VERBATIM)
  add_custom_target(${name}_dll ALL DEPENDS ${_out})
  foreach(_d IN LISTS _deps)
    add_dependencies(${name}_dll ${_d})
  endforeach()
  set_property(TARGET ${name}_dll PROPERTY ASSEMBLY_PATH ${_out})
endfunction()
