#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/GameServices.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/UiSystem.h"

// A level of the main catalogue played headless in this process, started as `flickboard
// --level` starts it, with flicks fed frame by frame.
class MainLevelFixture : public ::testing::Test {
  protected:
    void Start(const std::string& level, const std::string& dataDir = FLICKBOARD_DATA_DIR,
               bool development = false) {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        options_.dataDir = dataDir;
        options_.headless = true;
        options_.level = app::ParseLevelId(level);
        options_.dev = development;
        services_ = std::make_unique<app::GameServices>(options_);
        ads_ = std::make_unique<app::AdSession>(options_, true);
        scene_ = std::make_unique<engine::Scene>();
        app::AddCoreSystems(*scene_);
        auto source = std::make_unique<engine::ScriptedInputSource>();
        feed_ = source.get();
        scene_->AddSystem<engine::InputSystem>(std::move(source));
        scene_->AddSystem<engine::UiSystem>(*scene_);
        ASSERT_TRUE(engine::LoadSceneFile(*scene_, "scenes/main"));
        app::AddDevelopmentAids(options_, *scene_);
        Step(5);
    }
    ~MainLevelFixture() override {
        scene_.reset();
        ads_.reset();
        services_.reset();
        engine::Log::SetEcho(true);
    }

    engine::Scene& scene() { return *scene_; }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            scene_->Frame(1.0f / 60.0f);
    }
    // A pull through the screen's centre sending the carrom `angle` degrees right of straight
    // up the board, played out over `frames` frames in all.
    void Flick(float angle, float pull, int frames) {
        float r = angle * 3.14159265f / 180.0f;
        engine::Vector2 half(std::sin(r) * pull / 2, std::cos(r) * pull / 2);
        engine::Vector2 centre(270, 480);
        feed_->Down(0, centre + half);
        feed_->Move(0, centre - half);
        feed_->Up(0, centre - half);
        Step(frames);
    }

    engine::ScriptedInputSource& feed() { return *feed_; }

    app::Options options_;

  private:
    std::unique_ptr<app::GameServices> services_;
    std::unique_ptr<app::AdSession> ads_;
    std::unique_ptr<engine::Scene> scene_;
    engine::ScriptedInputSource* feed_ = nullptr;
};
