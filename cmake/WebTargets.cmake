# The WebAssembly game: `flickboard` for the page (flickboard.js, .wasm and .data, the data
# package, served with web/), and `flickboard-node`, the same game as a command for node that
# reads and writes real files (the replays' byte-identity checks and benchmarks).
set(WEB_COMMON_LINK
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# The page is served from one folder: the build's files beside web/'s.
set(WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set_target_properties(flickboard PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WEB_PAGE_DIR})
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/web ${WEB_PAGE_DIR}
  DEPENDS flickboard
  COMMENT "Copying the page's shell beside the game")
file(WRITE ${CMAKE_BINARY_DIR}/sdl-library-functions.rsp
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
file(GLOB ENGINE_WEB_JS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/engine/*/Web*.js)
set(FONT_DIR /usr/share/fonts/truetype/dejavu)  # fonts-dejavu-core, at the path the game reads
target_link_options(flickboard PRIVATE ${WEB_COMMON_LINK}
  -sENVIRONMENT=web -sINVOKE_RUN=0 -sEXIT_RUNTIME=0
  -lidbfs.js -sFORCE_FILESYSTEM=1
  "SHELL:-sEXPORTED_RUNTIME_METHODS=callMain,FS,ENV,UTF8ToString"
  "SHELL:-sEXPORTED_FUNCTIONS=_main,_flickboard_state"
  # SDL's audio resumes on the first touch with these; their names start with `$`, which a
  # response file keeps from the shell.
  "@${CMAKE_BINARY_DIR}/sdl-library-functions.rsp"
  # At the paths the game is built to read them from, as the node build reads them from disk.
  "SHELL:--preload-file ${FLICKBOARD_DATA_DIR}@${FLICKBOARD_DATA_DIR}"
  "SHELL:--exclude-file ${FLICKBOARD_DATA_DIR}/solutions"
  "SHELL:--preload-file ${FLICKBOARD_AUDIO_DIR}@${FLICKBOARD_AUDIO_DIR}"
  "SHELL:--preload-file ${FONT_DIR}/DejaVuSans.ttf@${FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${FONT_DIR}/DejaVuSans-Bold.ttf@${FONT_DIR}/DejaVuSans-Bold.ttf")
foreach(js ${ENGINE_WEB_JS})
  target_link_options(flickboard PRIVATE "SHELL:--js-library ${js}")
endforeach()
# The package changes with the data and the sounds.
file(GLOB_RECURSE WEB_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set_property(TARGET flickboard APPEND PROPERTY LINK_DEPENDS ${WEB_DATA} ${ENGINE_WEB_JS})

add_executable(flickboard-node main.cpp)
target_link_libraries(flickboard-node PRIVATE app)
set_target_properties(flickboard-node PROPERTIES SUFFIX ".js")
target_link_options(flickboard-node PRIVATE ${WEB_COMMON_LINK}
  -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
