# The browser build, configured by scripts/web with emcmake: the game as WebAssembly in
# starspin.html, .js, .wasm and .data (the content) in the build folder. The libraries come from
# STARSPIN_WEB_PREFIX, where scripts/web built them from Debian's sources; they are linked by
# path (emscripten's own ports download at build time). No threads: the browser build runs on
# the page's main thread alone. No tests, tools or benchmarks.
set(STARSPIN_WEB_PREFIX "" CACHE PATH "The libraries built for the browser (scripts/web)")
if(NOT EXISTS "${STARSPIN_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in STARSPIN_WEB_PREFIX='${STARSPIN_WEB_PREFIX}': build with scripts/web")
endif()

set(web_include ${STARSPIN_WEB_PREFIX}/include)
set(web_lib ${STARSPIN_WEB_PREFIX}/lib)

# starspin_web_library(TARGET LIBRARY... [INCLUDES dir...]): an imported library of static archives
# under the name the desktop build's packages give it.
function(starspin_web_library target)
  cmake_parse_arguments(ARG "" "" "INCLUDES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED)
  set(archives)
  foreach(library ${ARG_UNPARSED_ARGUMENTS})
    if(TARGET ${library})
      list(APPEND archives ${library})
    else()
      list(APPEND archives ${web_lib}/lib${library}.a)
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${archives}"
    INTERFACE_INCLUDE_DIRECTORIES "${web_include};${web_include}/SDL2;${ARG_INCLUDES}")
endfunction()

starspin_web_library(PkgConfig::SDL2 SDL2)
starspin_web_library(PkgConfig::SDL2_IMAGE SDL2_image PkgConfig::SDL2)
starspin_web_library(PkgConfig::SDL2_TTF SDL2_ttf freetype PkgConfig::SDL2)
starspin_web_library(PkgConfig::SDL2_MIXER SDL2_mixer PkgConfig::SDL2)
starspin_web_library(OpenSSL::Crypto crypto)
starspin_web_library(nlohmann_json::nlohmann_json)
# The remote configuration is fetched with the browser's fetch; threads are not used.
add_library(CURL::libcurl INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

# Exceptions are used throughout: WebAssembly's own (emscripten's JavaScript-based ones break the
# coroutines' tail calls). The coroutines need wasm tail calls. Every current browser has both.
# Only the coroutines' transfers are tail calls: this compiler's other sibling calls can hand the
# callee an argument copy in the caller's stack frame that is already given back.
# This standard library keeps the coroutine types under std::experimental.
add_compile_options(-fwasm-exceptions -mtail-call -fno-optimize-sibling-calls
                    -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)

# The sound cues are synthesised by a program of the host (tools/starspin-sounds) and packed
# at /generated, where the game looks for the content the build makes.
set(web_generated ${STARSPIN_GENERATED_DIR}/content)
set(STARSPIN_GENERATED_CONTENT_DIR /generated)
configure_file(${CMAKE_SOURCE_DIR}/tools/starspin-sounds/GeneratedContent.h.in
               ${STARSPIN_GENERATED_DIR}/GeneratedContent.h @ONLY)
find_program(STARSPIN_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(GLOB sounds_sources ${CMAKE_SOURCE_DIR}/tools/starspin-sounds/*.cpp)
set(sounds_tool ${CMAKE_BINARY_DIR}/host/starspin-sounds)
set(sounds_stamp ${web_generated}/audio/.generated)
add_custom_command(OUTPUT ${sounds_tool}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${STARSPIN_HOST_CXX} -std=c++20 -O2 ${sounds_sources} -o ${sounds_tool}
  DEPENDS ${sounds_sources}
  COMMENT "Building the sound synthesiser for this machine")
add_custom_command(OUTPUT ${sounds_stamp}
  COMMAND ${sounds_tool} ${web_generated}/audio
  COMMAND ${CMAKE_COMMAND} -E touch ${sounds_stamp}
  DEPENDS ${sounds_tool}
  COMMENT "Synthesising the sound cues")
add_custom_target(starspin_web_sounds DEPENDS ${sounds_stamp})

add_subdirectory(src)
add_dependencies(game_audio starspin_web_sounds)

set(web_folder ${CMAKE_SOURCE_DIR}/src/app/web)
file(GLOB web_sources CONFIGURE_DEPENDS ${web_folder}/*.cpp)
add_executable(starspin_web ${web_sources})
target_compile_options(starspin_web PRIVATE ${STARSPIN_WARNINGS})
target_link_libraries(starspin_web PRIVATE starspin_app)
set_target_properties(starspin_web PROPERTIES
  OUTPUT_NAME starspin SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# The content the game reads, packed into starspin.data and mounted at /content (beside the
# program, where the game looks for it).
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(web_fonts /usr/share/fonts/truetype/dejavu)
set(web_link_options
  --shell-file ${web_folder}/shell.html
  --pre-js ${web_folder}/starspin-pre.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${web_generated}@/generated"
  # The text's typeface, where the renderer looks for it (Debian's fonts-dejavu-core).
  "SHELL:--preload-file ${web_fonts}/DejaVuSans.ttf@${web_fonts}/DejaVuSans.ttf"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans-Bold.ttf@${web_fonts}/DejaVuSans-Bold.ttf"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sFETCH=1 -lidbfs.js
  -sENVIRONMENT=web -sMINIFY_HTML=0 -sEXIT_RUNTIME=0 --profiling-funcs
  # SDL's audio calls these JavaScript helpers.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_folder}/library-functions.json)
target_link_options(starspin_web PRIVATE ${web_link_options})
add_dependencies(starspin_web starspin_web_sounds)
set_property(TARGET starspin_web APPEND PROPERTY LINK_DEPENDS
  ${web_folder}/shell.html ${web_folder}/starspin-pre.js ${web_content})
