# One static library per module folder (relative to the calling CMakeLists.txt; EXCLUDE is a
# regular expression of paths to leave out); sources are picked up by glob so that adding a file
# needs no edit here. A module folder without sources yet becomes an interface library.
set(STARSPIN_WARNINGS -Wall -Wextra)

# A source with a browser counterpart, FOLDER/web/NAME.cpp beside FOLDER/NAME.cpp, is replaced by it
# in the browser build; the desktop build leaves every web/ folder out.
function(starspin_platform_sources list_name)
  set(sources ${${list_name}})
  if(EMSCRIPTEN)
    foreach(source ${sources})
      if(source MATCHES "/web/[^/]+$")
        get_filename_component(folder ${source} DIRECTORY)
        get_filename_component(file ${source} NAME)
        get_filename_component(parent ${folder} DIRECTORY)
        list(REMOVE_ITEM sources ${parent}/${file})
      endif()
    endforeach()
  else()
    list(FILTER sources EXCLUDE REGEX "/web/[^/]+$")
  endif()
  set(${list_name} ${sources} PARENT_SCOPE)
endfunction()

function(starspin_module name dir)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  starspin_platform_sources(sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${STARSPIN_GENERATED_DIR})
    target_compile_options(${name} PRIVATE ${STARSPIN_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src ${STARSPIN_GENERATED_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# A test executable per test folder (relative to the source root), each case registered with ctest.
# The tests find the shipped content through STARSPIN_CONTENT_DIR (one variable only: the test
# discovery splits a list of them); scripts/test sets SDL's dummy drivers for the whole run.
function(starspin_tests name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${STARSPIN_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} starspin_test_support GTest::gmock_main GTest::gmock GTest::gtest)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "STARSPIN_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
