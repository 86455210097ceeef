#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/render/ColorVertex.h"

namespace engine {

// Emits soft round particles from the object's position into a cone around its up axis, at
// `rate` per second of game time while playing with emission on. Each lives startLifetime
// seconds, its colour going from startColor to endColor. The random stream is its own, seeded
// from the game's stream when the system wakes, so seeded runs repeat exactly and the particles
// never change what the game draws from that stream.
//
// Particles are only simulated while someone looks at them: a frame that follows one in which
// nothing read them (a headless run draws nothing) only counts the time it is owed, and the next
// read catches up, replaying at most the owed frames a particle could still be alive from.
class ParticleSystem : public Component {
  public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
    };

    bool emission = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float rate = 10.0f;
    float startSpeed = 1.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    float spread = 25.0f;  // cone half-angle, degrees
    float radius = 0.0f;   // particles start anywhere within this distance of the object
    float gravity = 0.0f;  // downward acceleration, units per second squared
    int maxParticles = 1000;

    void Play();
    void Stop();
    void Clear();
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // The live particles, brought up to date.
    const std::vector<Particle>& particles();

    // Appends two triangles per particle, facing the camera (its right and up axes).
    void AppendGeometry(const Vector3& cameraRight, const Vector3& cameraUp,
                        std::vector<ColorVertex>& out);

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Advance(float dt);
    void CatchUp();
    void Spawn();

    RandomSource random_;
    std::vector<Particle> particles_;
    float pending_ = 0.0f;  // fraction of a particle owed by the rate
    bool playing_ = false;
    bool read_ = true;     // read since the last frame was simulated
    long owedFrames_ = 0;  // frames not simulated yet, each of owedDt_ seconds
    float owedDt_ = 0.0f;
};

}  // namespace engine
