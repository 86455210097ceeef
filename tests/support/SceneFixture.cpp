/*
 * Puts the engine's process-wide state (template library, log, component registrations, game
 * statics) in a known condition, then gives each test its own scene on top of it. Templates a test
 * adds go into the default library, the same one that builds are handed, so a built scene can
 * refer to them by name.
 */
#include "support/SceneFixture.h"

#include "engine/EngineComponents.h"
#include "game/GameComponents.h"
#include "game/GameStatics.h"

namespace testing_support {

SceneFixture::SceneFixture() {
    engine::TemplateLibrary::SetDefaultDataDir(FLICKBOARD_DATA_DIR);  // a fresh cache per test
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    game::ResetGameState();
    scene_ = std::make_unique<engine::Scene>();
}

SceneFixture::~SceneFixture() {
    // The scene is destroyed while echo is still off, so whatever its teardown logs stays out of
    // the test output.
    scene_.reset();
    engine::Log::SetEcho(true);
}

std::shared_ptr<const engine::Template> SceneFixture::AddTemplate(const std::string& name,
                                                                  const std::string& json) {
    std::vector<engine::DataError> errors;
    auto tmpl = library().AddInline(name, json, errors);
    EXPECT_TRUE(errors.empty()) << engine::JoinErrors(errors);
    return tmpl;
}

engine::TemplateBuilder::Result SceneFixture::Build(const std::string& json) {
    engine::TemplateBuilder::Result result;
    // The counter gives each build in a test its own template name: inline1, then inline2 and so
    // on.
    auto tmpl = engine::Template::Parse("inline" + std::to_string(++inlineCount_), "inline.json",
                                        json, result.errors);
    // Text that does not parse comes back as a result carrying the parse errors, and the scene is
    // left untouched.
    if (!tmpl)
        return result;
    return engine::TemplateBuilder(*scene_, library()).Build(*tmpl);
}

void SceneFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        scene_->Frame(dt);
}

}  // namespace testing_support
