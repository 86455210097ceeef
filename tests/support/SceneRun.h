#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "engine/data/Json.h"

namespace testing_support {

// Whole runs of a development scene through the headless runner, read back from the state dump:
// each run writes its input script, plays exactly the frames asked for and returns the dump.
class SceneRun : public ::testing::Test {
  protected:
    // `leadIn` frames pass before the first step (the scene settles its first carrom).
    SceneRun(std::string scene, int leadIn);
    ~SceneRun() override;

    std::string RunText(std::initializer_list<std::string> steps, int frames);
    engine::Json Run(std::initializer_list<std::string> steps, int frames) {
        return engine::Json::parse(RunText(steps, frames));
    }

    std::filesystem::path dir_;

  private:
    std::string scene_;
    int leadIn_;
};

// Input steps: a pause, and a flick pulled from the screen's centre to (x, y) over 8 frames.
std::string Wait(int frames);
std::string Drag(double toX, double toY);

}  // namespace testing_support
