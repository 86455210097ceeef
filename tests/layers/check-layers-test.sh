#!/usr/bin/env bash
# scripts/check-layers against small trees: one that keeps the layers passes, and each kind of
# break fails naming the file and line. A pattern that silently stops matching would otherwise
# let every later break through CI unseen.
# Usage: tests/layers/check-layers-test.sh <path of scripts/check-layers>
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

put() {  # put <file> <line>...: writes the lines into the tree
    mkdir -p "$tree/$(dirname "$1")"
    local file=$1
    shift
    printf '%s\n' "$@" >"$tree/$file"
}

clean_tree() {
    rm -rf "${tree:?}"/*
    put src/engine/render/detail/GlApi.h '#include <GL/glcorearb.h>'
    put src/engine/render/Renderer.cpp '#include "engine/render/detail/GlApi.h"' '#include <SDL.h>'
    put src/engine/render/Window.h '#include "engine/render/RenderContext.h"'
    put src/game/piece/Player.cpp '#include "engine/render/Window.h"' '#include <algorithm>'
    put src/app/Runner.cpp '#include "game/piece/Player.h"' '#include "engine/core/Scene.h"'
    put src/game/level_objects/Wall.cpp '#include "game/piece/Player.h"' '#include "game/game_flow/GameManager.h"'
    put src/game/piece/Movement.cpp '#include "game/shared/IGoal.h"' '#include "game/audio/Vibration.h"'
    put tests/render/RenderTest.cpp '#include "engine/render/detail/GlApi.h"' '#include <stb/stb_image.h>'
    put bench/physics_step.cpp '#include "engine/physics/detail/ShapeFactory.h"' '#include <btBulletDynamicsCommon.h>'
}

clean_tree
if ! out=$(bash "$check" "$tree" 2>&1); then
    echo "FAIL: a tree that keeps the layers was refused:"
    echo "$out"
    failures=1
fi

# file | offending line | what the report must say
while IFS='|' read -r file line why; do
    clean_tree
    put "$file" '// a comment' "$line"
    if out=$(bash "$check" "$tree" 2>&1); then
        echo "FAIL: $file with '$line' passed"
        failures=1
    elif ! grep -qF "$file:2: $why" <<<"$out"; then
        echo "FAIL: $file with '$line' was not reported as '$why' at line 2:"
        echo "$out"
        failures=1
    fi
done <<'CASES'
src/engine/core/Scene.cpp|#include "game/shared/Enums.h"|the engine includes game code
src/game/piece/Player.cpp|#include "game/level_objects/Wall.h"|game/piece includes a higher subsystem
src/game/level_objects/Coin.cpp|#include "game/game_flow/CoinState.h"|game/level_objects includes a higher subsystem
src/game/shared/IState.h|#include "game/game_flow/GameStateManager.h"|game/shared includes a higher subsystem
src/engine/ui/Text.h|#include <game/screens/Page.h>|the engine includes game code
src/game/piece/Player.cpp|#include <SDL.h>|game and app code include a library header
src/game/piece/Player.h|  #  include <SDL2/SDL_events.h>|game and app code include a library header
src/game/level_objects/Wall.cpp|#include <btBulletDynamicsCommon.h>|game and app code include a library header
src/game/level_objects/Wall.h|#include <BulletCollision/CollisionShapes/btBoxShape.h>|game and app code include a library header
src/game/progress/SaveData.cpp|#include <sqlite3.h>|game and app code include a library header
src/app/Presentation.cpp|#include <EGL/egl.h>|game and app code include a library header
src/app/Presentation.cpp|#include <GLES3/gl3.h>|game and app code include a library header
src/app/Presentation.cpp|#include <GL/glcorearb.h>|game and app code include a library header
src/app/Shot.cpp|#include <stb/stb_image_write.h>|game and app code include a library header
src/engine/render/Camera.h|#include <GL/glcorearb.h>|a public engine header includes a library header
src/engine/physics/Rigidbody.h|#include <SDL.h>|a public engine header includes a library header
src/engine/physics/Rigidbody.h|#include <btBulletDynamicsCommon.h>|a public engine header includes a library header
src/engine/render/Camera.h|#include <LinearMath/btVector3.h>|a public engine header includes a library header
src/game/piece/Player.cpp|#include "engine/render/detail/GlApi.h"|an engine detail/ header is included outside the engine
src/app/Runner.cpp|#include "engine/platform/ads/detail/Thread.h"|an engine detail/ header is included outside the engine
tools/levelcheck/main.cpp|#include "engine/input/detail/SdlInputSource.h"|an engine detail/ header is included outside the engine
tests/progress/SaveTest.cpp|#include "engine/platform/detail/SqlitePreferenceStore.h"|an engine detail/ header is included outside the engine
CASES

[ "$failures" -eq 0 ] && echo "check-layers: every case behaved"
exit "$failures"
