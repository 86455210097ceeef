# The WebAssembly build's libraries, under the names the desktop build finds them by: the
# compiled ones from the prefix scripts/build-web-deps makes, the header-only ones from their
# Debian -dev packages (through a folder of links, so that no host header of anything else is
# seen).
set(FLICKBOARD_WEB_PREFIX "$ENV{FLICKBOARD_WEB_PREFIX}" CACHE PATH
    "The web libraries' prefix (scripts/build-web-deps prints it)")
if(NOT EXISTS "${FLICKBOARD_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "the web libraries are not built: run `bash scripts/build-web-deps` and "
                      "pass the prefix it prints as FLICKBOARD_WEB_PREFIX")
endif()
set(WEB_LIB "${FLICKBOARD_WEB_PREFIX}/lib")
set(WEB_INCLUDE "${FLICKBOARD_WEB_PREFIX}/include")

set(HOST_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
foreach(name nlohmann glm spdlog fmt CLI stb)
  if(NOT EXISTS "${HOST_HEADERS}/${name}")
    file(MAKE_DIRECTORY "${HOST_HEADERS}")
    file(CREATE_LINK "/usr/include/${name}" "${HOST_HEADERS}/${name}" SYMBOLIC)
  endif()
endforeach()

function(web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDE;LINK;DEFINE" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${ARG_INCLUDE})
  target_link_libraries(${name} INTERFACE ${ARG_LINK})
  target_compile_definitions(${name} INTERFACE ${ARG_DEFINE})
endfunction()

# No pthreads: they would need the page served cross-origin isolated.
web_library(Threads::Threads)
set(BULLET_INCLUDE_DIRS "${WEB_INCLUDE}/bullet")
set(BULLET_LIBRARIES
    "${WEB_LIB}/libBulletDynamics.a" "${WEB_LIB}/libBulletCollision.a" "${WEB_LIB}/libLinearMath.a")
web_library(SDL2::SDL2 INCLUDE "${WEB_INCLUDE}/SDL2" LINK "${WEB_LIB}/libSDL2.a")
web_library(PkgConfig::SDL2_TTF INCLUDE "${WEB_INCLUDE}/SDL2"
            LINK "${WEB_LIB}/libSDL2_ttf.a" "${WEB_LIB}/libharfbuzz.a" "${WEB_LIB}/libfreetype.a")
web_library(PkgConfig::SDL2_MIXER INCLUDE "${WEB_INCLUDE}/SDL2"
            LINK "${WEB_LIB}/libSDL2_mixer.a" "${WEB_LIB}/libvorbisfile.a" "${WEB_LIB}/libvorbis.a"
                 "${WEB_LIB}/libogg.a")
web_library(PkgConfig::VORBISENC INCLUDE "${WEB_INCLUDE}"
            LINK "${WEB_LIB}/libvorbisenc.a" "${WEB_LIB}/libvorbis.a" "${WEB_LIB}/libogg.a")
web_library(PkgConfig::EGL LINK -lEGL)
web_library(PkgConfig::OPENGL LINK -lGL)
web_library(PkgConfig::STB INCLUDE "${HOST_HEADERS}/stb")
web_library(SQLite::SQLite3 INCLUDE "${WEB_INCLUDE}" LINK "${WEB_LIB}/libsqlite3.a")
web_library(nlohmann_json::nlohmann_json INCLUDE "${HOST_HEADERS}")
web_library(glm::glm INCLUDE "${HOST_HEADERS}")
# Debian's spdlog is built against the external fmt: both are used header-only here.
web_library(spdlog::spdlog INCLUDE "${HOST_HEADERS}" DEFINE SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
web_library(CLI11::CLI11 INCLUDE "${HOST_HEADERS}")

# Stand-ins for two headers of the desktop's: <coroutine> (the toolchain's C++ library has the
# coroutines only under std::experimental, and warns of it) and desktop GL's.
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/web-include")
add_compile_options(-Wno-deprecated-experimental-coroutine)
# No SDL 1 headers; C++ exceptions as wasm exceptions (the game's own and the command line's);
# tail calls for the coroutines' hand-over from one to the next.
# Link-time optimisation: the game's code is inlined across its files (a call costs more in
# WebAssembly than natively); it changes no result, as nothing is compiled with fast math.
add_compile_options(-sUSE_SDL=0 -fwasm-exceptions -mtail-call -flto)
add_link_options(-fwasm-exceptions -mtail-call -flto)
