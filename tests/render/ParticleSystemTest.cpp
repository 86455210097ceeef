#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "support/SceneFixture.h"

using engine::ParticleSystem;

namespace {

class Particles : public testing_support::SceneFixture {
  protected:
    ParticleSystem& Make(const std::string& fields = "") {
        auto result = Build(
            R"({"name": "fx", "position": [1, 2, 3], "components": [{"type": "ParticleSystem",
                "rate": 10, "startLifetime": 4.95, "startSpeed": 2, "spread": 30)" +
            fields + "}]}");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        return *result.roots.at(0)->GetComponent<ParticleSystem>();
    }
    // 0.1 s frames: one particle a frame at rate 10; a particle lives 49 frames (a lifetime
    // just short of 5 s keeps float ages off the boundary).
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
};

TEST_F(Particles, EmitAtTheRateIntoTheConeAndDieAtTheirLifetime) {
    ParticleSystem& fx = Make();
    Seconds(1.0f);
    ASSERT_EQ(fx.particles().size(), 10u);
    for (const auto& p : fx.particles()) {
        float speed = glm::length(p.velocity);
        EXPECT_NEAR(speed, 2.0f, 1e-4f);
        EXPECT_GE(p.velocity.y / speed, std::cos(30.0f * engine::math::DEG_TO_RAD) - 1e-5f);
        // Each has moved along its velocity for its age.
        EXPECT_NEAR(glm::length(p.position - engine::Vector3(1, 2, 3)), speed * p.age, 1e-3f);
    }
    Seconds(5.0f);
    EXPECT_EQ(fx.particles().size(), 50u);  // the first ones are gone, as many were born

    fx.Stop();
    Seconds(2.0f);
    EXPECT_EQ(fx.particles().size(), 30u);
    fx.Clear();
    EXPECT_TRUE(fx.particles().empty());
}

TEST_F(Particles, EmissionOffOrNotPlayingEmitsNothingButEmitStillBursts) {
    ParticleSystem& off = Make(R"(, "emission": false)");
    ParticleSystem& idle = Make(R"(, "playOnAwake": false)");
    Seconds(1.0f);
    EXPECT_TRUE(off.particles().empty());
    EXPECT_TRUE(idle.particles().empty());
    idle.Emit(7);
    EXPECT_EQ(idle.particles().size(), 7u);
    idle.Play();
    Seconds(1.0f);
    EXPECT_EQ(idle.particles().size(), 17u);
}

TEST_F(Particles, RepeatExactlyFromTheSameSeed) {
    auto run = [this](std::uint64_t seed) {
        engine::Random::InitState(seed);
        ParticleSystem& fx = Make(R"(, "radius": 0.5)");
        Seconds(1.0f);
        std::vector<engine::Vector3> out;
        for (const auto& p : fx.particles())
            out.push_back(p.position);
        scene().Clear();
        return out;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

// Headless, nothing reads them for frames on end: read at last they are what reading every frame
// gives, and after a stretch longer than their lifetime they are as many as ever.
TEST_F(Particles, ReadSeldomTheyAreWhatReadingEveryFrameGives) {
    auto run = [this](int frames, bool readEveryFrame) {
        engine::Random::InitState(3);
        ParticleSystem& fx = Make(R"(, "radius": 0.5, "gravity": 2)");
        for (int i = 0; i < frames; ++i) {
            Seconds(0.1f);
            if (readEveryFrame)
                fx.particles();
        }
        std::vector<ParticleSystem::Particle> out = fx.particles();
        scene().Clear();
        return out;
    };
    auto positions = [](const std::vector<ParticleSystem::Particle>& particles) {
        std::vector<engine::Vector3> out;
        for (const auto& p : particles)
            out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(positions(run(30, false)), positions(run(30, true)));  // within one lifetime
    const auto restarted = run(200, false);
    EXPECT_EQ(restarted.size(), run(200, true).size());
    for (const auto& p : restarted)
        EXPECT_LT(p.age, 4.95f);
}

TEST_F(Particles, FadeFromStartToEndColourOverTheirLife) {
    ParticleSystem& fx = Make(R"(, "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 0])");
    fx.Stop();
    fx.Emit(1);
    Step(25, 0.099f);  // half of the lifetime
    std::vector<engine::ColorVertex> quads;
    fx.AppendGeometry({1, 0, 0}, {0, 1, 0}, quads);
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_NEAR(quads[0].color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(quads[0].color.b, 0.5f, 1e-3f);
    EXPECT_NEAR(quads[0].color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(glm::length(quads[2].position - quads[0].position), 0.2f * std::sqrt(2.0f), 1e-4f);
}

}  // namespace
