# veldt_library(NAME [DEPS ...]): a static library of every .cpp in the calling folder.
# Its headers are reachable as "FOLDER/x.h" (the path from the repository root) only by itself
# and by the libraries that name it among their DEPS, directly or through other libraries: each
# library's include root holds its own folder alone (a link), so an include of a folder the
# library does not depend on, such as one from a higher layer, fails to build. UPWARD names
# headers of a higher layer that the library still includes (each one to be moved down), so
# that the exception stands written where the library is declared.
function(veldt_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;UPWARD" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no sources yet, skipped")
    return()
  endif()
  add_library(${name} STATIC ${sources})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  foreach(header ${ARG_UPWARD})
    get_filename_component(dir ${root}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    if(NOT EXISTS ${root}/${header})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${root}/${header} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# veldt_add_subdirectories(): every child folder that has a CMakeLists.txt, in name order.
macro(veldt_add_subdirectories)
  file(GLOB _children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_child ${_children})
    if(IS_DIRECTORY ${_child} AND EXISTS ${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()

# veldt_test(NAME [GPU] [SOURCES ...] DEPS ... [APART CASE ...]): a GoogleTest executable, by
# default of every *_test.cpp in the calling folder (so a new test file needs no list). ctest
# runs it as one test, all its cases in one process: what outlives a scene load belongs to a
# runtime (engine/core/run_state.h), so cases do not see each other's. Each APART case (a gtest
# filter) runs in a process of its own instead, for state a library keeps per process (OpenAL
# reads its settings once). One case alone: the executable with --gtest_filter=SUITE.CASE.
# GPU tests draw with Mesa's software rasteriser, whose driver keeps allocations past exit: they
# keep the driver loaded to the end (tests/support/keep_gl_driver.cpp), where the leak checker
# sees that memory still held by the driver, so the leak checker stays on and catches the
# game's own leaks.
function(veldt_test name)
  cmake_parse_arguments(ARG "GPU" "" "SOURCES;DEPS;APART" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  endif()
  if(NOT ARG_SOURCES)
    message(STATUS "${name}: no tests yet, skipped")
    return()
  endif()
  if(ARG_GPU)
    list(APPEND ARG_SOURCES ${CMAKE_SOURCE_DIR}/tests/support/keep_gl_driver.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE VELDT_CONTENT_DIR="${VELDT_CONTENT_DIR}"
                                             VELDT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(tests ${name})
  if(ARG_APART)
    list(JOIN ARG_APART ":" apart)
    add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${apart})
    foreach(case ${ARG_APART})
      add_test(NAME ${name}.${case} COMMAND ${name} --gtest_filter=${case})
      list(APPEND tests ${name}.${case})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  # A filter that selects no case (a misspelt APART name) fails rather than passing empty.
  set_tests_properties(${tests} PROPERTIES TIMEOUT 600
                       FAIL_REGULAR_EXPRESSION "\\[==========\\] 0 tests from")
  if(ARG_GPU)
    set_tests_properties(${tests} PROPERTIES ENVIRONMENT "LP_NUM_THREADS=2")
  endif()
endfunction()

# veldt_bench(NAME SOURCES ... DEPS ...): a Google Benchmark executable (not run by ctest).
function(veldt_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_GPU)
    list(APPEND ARG_SOURCES ${CMAKE_SOURCE_DIR}/tests/support/keep_gl_driver.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE VELDT_CONTENT_DIR="${VELDT_CONTENT_DIR}")
endfunction()
