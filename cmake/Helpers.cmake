# bingo_library(NAME DIR [DEPS ...]): a static library of every .cpp below DIR.
function(bingo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # Headers only (so far).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# bingo_test(NAME [NO_REPEAT] [DEPS ...]): one GoogleTest program of every .cpp below the
# current folder. Each test runs alone, and the whole program runs once more as the test
# NAME.RepeatedShuffled: three times in one process, in a shuffled order, so that a test that
# leans on what an earlier one left behind fails (NO_REPEAT: programs that only start others).
function(bingo_test name)
  cmake_parse_arguments(ARG "NO_REPEAT" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE BINGO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "BINGO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(NOT ARG_NO_REPEAT)
    add_test(NAME ${name}.RepeatedShuffled
             COMMAND ${name} --gtest_repeat=3 --gtest_shuffle --gtest_brief=1
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # Started first: each is as long as its whole program three times.
    set_tests_properties(${name}.RepeatedShuffled PROPERTIES
                         ENVIRONMENT "BINGO_SOURCE_DIR=${PROJECT_SOURCE_DIR}" COST 1000)
  endif()
endfunction()
