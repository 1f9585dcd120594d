# Instrumented builds. STARSPIN_SANITIZE is a list of sanitizers for every target ("address;undefined"
# for the checked build that scripts/test --sanitize makes); any report ends the process, so a test
# that meets undefined behaviour fails. STARSPIN_FUZZ builds the libFuzzer targets in fuzz/ (clang
# only) and instruments everything for coverage, with AddressSanitizer and UndefinedBehaviorSanitizer.
set(STARSPIN_SANITIZE "" CACHE STRING "Sanitizers for every target, e.g. address;undefined")
option(STARSPIN_FUZZ "Build the libFuzzer targets in fuzz/ (clang)" OFF)

if(STARSPIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "STARSPIN_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  if(NOT STARSPIN_SANITIZE)
    set(STARSPIN_SANITIZE address undefined)
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(STARSPIN_SANITIZE)
  list(JOIN STARSPIN_SANITIZE "," _starspin_sanitizers)
  add_compile_options(-fsanitize=${_starspin_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${_starspin_sanitizers} -fno-sanitize-recover=all)
  # clang's function-type check puts data before each function; in coroutine bodies instrumented
  # for coverage it cannot be placed ("Cannot represent a difference across sections"). The
  # check is left out; every other undefined-behaviour check stays.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND "undefined" IN_LIST STARSPIN_SANITIZE)
    add_compile_options(-fno-sanitize=function)
  endif()
  # The dynamic-type check needs a class's type information wherever the class is used, and the
  # screen libraries use each other both ways: programs link their libraries as one group.
  set(CMAKE_CXX_LINK_EXECUTABLE
      "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> -Wl,--start-group <LINK_LIBRARIES> -Wl,--end-group")
endif()
