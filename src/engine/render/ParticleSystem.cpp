/*
 * Simulates particles and turns them into camera-facing quads, doing the work only when someone
 * looks. Update advances at once if the particles were read since the last simulated frame, and
 * otherwise just counts a frame owed. Everything that reads or changes the particles from outside
 * goes through CatchUp first, which replays the owed frames.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/EnabledList.h"

namespace engine {

void ParticleSystem::Awake() {
    random_.Seed(Random::Source().NextUInt());
    playing_ = playOnAwake;
}

void ParticleSystem::Update() {
    if (read_) {
        read_ = false;
        Advance(Time::deltaTime);
        return;
    }
    // This also keeps owedDt_ above zero whenever frames are owed, which the division in CatchUp
    // relies on.
    if (Time::deltaTime <= 0.0f)
        return;  // a paused frame moves nothing
    ++owedFrames_;
    owedDt_ = Time::deltaTime;
}

void ParticleSystem::CatchUp() {
    read_ = true;
    if (owedFrames_ == 0)
        return;
    // Frames further back than a lifetime leave no particle alive: start afresh after them.
    const double lifetimeFrames = std::ceil(startLifetime / owedDt_) + 1.0;
    // With a lifetime of 1 second and frames of 0.25, the limit is 4 + 1 = 5 frames, so 300 owed
    // frames shrink to 5.
    if (static_cast<double>(owedFrames_) > lifetimeFrames) {
        particles_.clear();
        owedFrames_ = static_cast<long>(lifetimeFrames);
    }
    for (; owedFrames_ > 0; --owedFrames_)
        Advance(owedDt_);
}

void ParticleSystem::Advance(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before new ones spawn, which frees room under maxParticles; new ones
    // are first moved in the next step.
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime; });

    if (!playing_ || !emission)
        return;
    // The fraction carries over: a rate of 10 with a step of 0.25 gives 2.5, so two particles
    // spawn and 0.5 waits.
    pending_ += rate * dt;
    while (pending_ >= 1.0f) {
        pending_ -= 1.0f;
        Spawn();
    }
}

void ParticleSystem::Play() {
    CatchUp();
    playing_ = true;
}

// The owed frames are replayed before the switch, so they still emit as they would have. Live
// particles go on ageing afterwards.
void ParticleSystem::Stop() {
    CatchUp();
    playing_ = false;
}

void ParticleSystem::Clear() {
    CatchUp();
    particles_.clear();
}

const std::vector<ParticleSystem::Particle>& ParticleSystem::particles() {
    CatchUp();
    return particles_;
}

void ParticleSystem::Emit(int count) {
    CatchUp();
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Spawn() {
    // At the limit a particle is dropped, not postponed.
    if (static_cast<int>(particles_.size()) >= maxParticles)
        return;
    float around = random_.Range(0.0f, 2.0f * math::PI);
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cone's
    // cap instead of crowding them at its axis.
    float cosTilt = random_.Range(std::cos(spread * math::DEG_TO_RAD), 1.0f);
    float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
    Vector3 local(sinTilt * std::cos(around), cosTilt, sinTilt * std::sin(around));
    Vector3 offset = radius > 0.0f ? random_.InsideUnitSphere() * radius : math::ZERO;
    particles_.push_back({transform().position() + offset,
                          transform().TransformDirection(local) * startSpeed, 0.0f});
}

void ParticleSystem::AppendGeometry(const Vector3& cameraRight, const Vector3& cameraUp,
                                    std::vector<ColorVertex>& out) {
    CatchUp();
    // Half the size each way from the centre, so a startSize of 0.2 gives a quad 0.2 wide.
    const Vector3 r = cameraRight * (0.5f * startSize);
    const Vector3 u = cameraUp * (0.5f * startSize);
    for (const Particle& p : particles_) {
        Color c = math::Lerp(startColor, endColor, p.age / startLifetime);
        ColorVertex ll{p.position - r - u, c, {0, 0}}, lr{p.position + r - u, c, {1, 0}},
            ur{p.position + r + u, c, {1, 1}}, ul{p.position - r + u, c, {0, 1}};
        out.insert(out.end(), {ll, lr, ur, ll, ur, ul});
    }
}

void ParticleSystem::OnEnable() {
    read_ = true;  // as if drawn: the first frame back is simulated as it happens
    EnabledList<ParticleSystem>::Add(*this);
}

void ParticleSystem::OnDisable() {
    EnabledList<ParticleSystem>::Remove(*this);
}

}  // namespace engine
