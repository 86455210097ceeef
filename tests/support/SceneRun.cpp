/*
 * Wraps a list of JSON input steps into a script file, plays it headless through app::Run and
 * hands back the state dump as text. Script and dump keep the same two paths in one scratch folder
 * for the fixture's lifetime.
 */
#include "support/SceneRun.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "app/Runner.h"
#include "engine/core/Log.h"

namespace testing_support {

namespace fs = std::filesystem;

// The process id keeps test processes running side by side out of each other's folders:
// platforms.json in process 42 gives platforms-run-42. dir_ is declared before scene_, so it reads
// `scene` before the move empties it.
SceneRun::SceneRun(std::string scene, int leadIn)
    : dir_(fs::temp_directory_path() /
           (fs::path(scene).stem().string() + "-run-" + std::to_string(::getpid()))),
      scene_(std::move(scene)),
      leadIn_(leadIn) {
    fs::create_directories(dir_);
    engine::Log::SetEcho(false);
}

SceneRun::~SceneRun() {
    engine::Log::SetEcho(true);
    fs::remove_all(dir_);
}

std::string SceneRun::RunText(std::initializer_list<std::string> steps, int frames) {
    // The closing wait outlasts any run, so `frames` alone decides where it ends.
    std::string script = R"({"steps": [)" + Wait(leadIn_);
    for (const std::string& s : steps)
        script += ", " + s;
    script += ", " + Wait(frames + 1) + "]}";
    app::Options options;
    options.scene = scene_;
    options.headless = true;
    options.frames = frames;
    options.statePath = (dir_ / "state.json").string();
    options.inputPath = (dir_ / "script.json").string();
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the run opens it.
    std::ofstream(options.inputPath) << script;
    engine::Log::Clear();
    EXPECT_EQ(app::Run(options), 0);
    std::ifstream in(options.statePath);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Wait(int frames) {
    return R"({"wait": )" + std::to_string(frames) + "}";
}

// The pull is the distance from (270, 480): Drag(270, 450) pulls 30 pixels along y and none along
// x.
std::string Drag(double toX, double toY) {
    return R"({"drag": {"from": [270, 480], "to": [)" + engine::Json(toX).dump() + ", " +
           engine::Json(toY).dump() + R"(], "frames": 8}})";
}

}  // namespace testing_support
