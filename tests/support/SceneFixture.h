#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TemplateBuilder.h"

namespace testing_support {

// A fresh scene per test, the log captured quietly, and helpers to build from inline JSON and
// step frames at a fixed dt.
class SceneFixture : public ::testing::Test {
  protected:
    SceneFixture();
    ~SceneFixture() override;
    // Objects go before the test's own members, which their hooks may still use.
    void TearDown() override { scene_->Clear(); }

    engine::Scene& scene() { return *scene_; }
    engine::TemplateLibrary& library() { return engine::TemplateLibrary::Default(); }

    // Parses `json` as a template named `name` in the default library, shadowing any file of
    // that name for this test.
    std::shared_ptr<const engine::Template> AddTemplate(const std::string& name,
                                                        const std::string& json);
    // Builds `json` into the scene; the result carries the errors.
    engine::TemplateBuilder::Result Build(const std::string& json);
    void Step(int frames = 1, float dt = 1.0f / 60.0f);
    bool Logged(engine::LogLevel level, const std::string& text) const {
        return engine::Log::Contains(level, text);
    }

  private:
    std::unique_ptr<engine::Scene> scene_;
    int inlineCount_ = 0;
};

}  // namespace testing_support
