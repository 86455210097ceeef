# Where the engine finds the game's sounds: the folder tools/soundgen fills at build time.
set(FLICKBOARD_AUDIO_DIR "${CMAKE_BINARY_DIR}/audio" CACHE INTERNAL "The game's generated sounds")
target_compile_definitions(engine PUBLIC FLICKBOARD_AUDIO_DIR="${FLICKBOARD_AUDIO_DIR}")
