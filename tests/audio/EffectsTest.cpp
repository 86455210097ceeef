// Particle effects spawned from the catalogue at a point for a while, and the game's own
// effect templates.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/EffectLoader.h"
#include "game/audio/EffectManager.h"
#include "game/shared/GameEnums.h"
#include "support/SceneFixture.h"

namespace {

using controller::EffectManager;

constexpr float DT = 0.05f;

// Loads the feedback prefab with an EffectManager added to its root. The manager pointer belongs
// to that scene, so it is no longer valid once a test clears the scene.
class Effects : public testing_support::SceneFixture {
  protected:
    Effects() {
        auto result =
            Build(R"({"prefab": "effects/feedback", "components": [{"type": "EffectManager"}]})");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        manager = EffectManager::Instance();
    }
    // Spawned effects are the scene's root objects besides the services.
    int Spawned() {
        // Each comparison adds 0 or 1, so this counts the roots that are not the prefab's own.
        int n = 0;
        for (engine::GameObject* root : scene().roots())
            n += root->name() != "Feedback";
        return n;
    }
    EffectManager* manager;
};

// CoinExplode is given 1.2 s and Spawn takes the default of 1 s. The checks fall 0.05 s to either
// side of those two ends, so the rounding of summed steps cannot tip them.
TEST_F(Effects, EachLastsItsDurationAndOneSecondWithoutOne) {
    manager->PlayEffect(Effect::CoinExplode, {1, 2, 3}, 1.2f);
    manager->PlayEffect(Effect::Spawn, {0, 0, 0});
    EXPECT_EQ(Spawned(), 2);
    Step(19, DT);  // 0.95 s
    EXPECT_EQ(Spawned(), 2);
    Step(2, DT);  // 1.05 s
    EXPECT_EQ(Spawned(), 1);
    Step(2, DT);  // 1.15 s
    EXPECT_EQ(Spawned(), 1);
    Step(2, DT);  // 1.25 s
    EXPECT_EQ(Spawned(), 0);
}

TEST_F(Effects, ASizeScalesTheSpawnedCopyAtItsPoint) {
    manager->PlayEffect(Effect::ShockWave, {4, 0, -2}, {2, 2, 2}, 1.2f);
    engine::GameObject* copy = scene().Find("ShockWave");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), engine::Vector3(4, 0, -2));
    EXPECT_EQ(copy->transform().localScale(), engine::Vector3(2, 2, 2));
    // The manager also keeps a record of each request, and the size has to arrive there as well as
    // on the copy.
    EXPECT_EQ(manager->played.back().size, engine::Vector3(2, 2, 2));
}

// Every effect the game plays has a template that shows something the moment it starts.
TEST_F(Effects, EveryEffectDrawsParticlesOrAFadingRing) {
    // Walks the enum's own name table, so an effect added to that table is tested without a change
    // here.
    for (const auto& [name, effect] : engine::EnumNames<Effect>::values) {
        SCOPED_TRACE(std::string(name));
        const auto* entry = controller::EffectLoader::GetEffect(effect);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->Effect(), nullptr);
        manager->PlayEffect(effect, {0, 0, 0}, 0.5f);
    }
    // Two steps make 0.1 s, well inside the 0.5 s given above, so the copies are still there to be
    // inspected.
    Step(2, DT);
    for (engine::GameObject* root : scene().roots()) {
        if (root->name() == "Feedback")
            continue;
        SCOPED_TRACE(root->name());
        std::size_t particles = 0;
        for (auto* system : root->GetComponentsInChildren<engine::ParticleSystem>())
            particles += system->particles().size();
        int fadingRings = 0;
        for (auto* renderer : root->GetComponentsInChildren<engine::MeshRenderer>()) {
            const float a = renderer->material().color.a;
            // A ring counts while its alpha lies strictly between 0 and 1; a fully opaque or fully
            // vanished one is not fading.
            fadingRings += renderer->mesh() == engine::PrimitiveMesh::Ring && a > 0 && a < 1;
        }
        EXPECT_GT(particles + fadingRings, 0u);
    }
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(Effects, WithoutACatalogueTheRequestIsKeptAndNothingSpawns) {
    // Clearing takes away the prefab and its catalogue along with the fixture's manager, which is
    // why the lines below ask Instance() again instead of using the member.
    scene().Clear();
    auto result = Build(R"({"name": "Services", "components": [{"type": "EffectManager"}]})");
    ASSERT_TRUE(result.ok());
    EffectManager::Instance()->PlayEffect(Effect::KeyGet, {0, 0, 0}, 1.0f);
    EXPECT_EQ(EffectManager::Instance()->played.size(), 1u);
    // The one root left is Services itself, so the request was recorded but nothing was spawned.
    EXPECT_EQ(scene().roots().size(), 1u);
}

}  // namespace
