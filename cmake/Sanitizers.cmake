# Instrumented builds of the whole tree (each in a build folder of its own):
#   BINGO_SANITIZE=address,undefined   sanitizers for every target (scripts/check)
#   BINGO_FUZZ=ON                      clang's libFuzzer targets in fuzz/ (scripts/fuzz)
set(BINGO_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address,undefined")
option(BINGO_FUZZ "Build the libFuzzer targets of fuzz/ (clang only) instead of their corpus replays" OFF)

if(BINGO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "BINGO_FUZZ needs clang (CXX=clang++ CC=clang); this is ${CMAKE_CXX_COMPILER_ID}")
  endif()
  # Coverage feedback from every library, not only from the fuzz targets.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(BINGO_SANITIZE)
  add_compile_options(-fsanitize=${BINGO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${BINGO_SANITIZE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND BINGO_SANITIZE MATCHES "undefined")
    # Clang 14 cannot emit the function-type check's data for some inline functions
    # ("Cannot represent a difference across sections").
    add_compile_options(-fno-sanitize=function)
  endif()
endif()
