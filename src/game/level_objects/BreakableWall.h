#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/data/TemplateRef.h"
#include "engine/math/Rotation.h"
#include "game/level_objects/Wall.h"

namespace engine {
class Rigidbody;
class Scene;
class Template;
}  // namespace engine

namespace interaction {

// A wall that shatters on the first contact into 32 tumbling fragments and stays hidden until
// the level is put back to a checkpoint reached before the break.
class BreakableWall : public Wall {
  public:
    static constexpr int RATE = 5;  // halvings: 2^5 fragments
    static constexpr float EXPLOSION_FORCE = 1000.0f;
    static constexpr float EXPLOSION_RADIUS = 250.0f;
    // The pieces tile the wall face to face; for as long as they fade (the fragment template's
    // half second) they leave each other alone, so the first steps are not spent pushing them
    // apart. They still strike the carrom, the floor and the walls.
    static constexpr float PIECES_APART_SECONDS = 0.5f;

    // One planned piece of the breaking wall: a box in the wall's own axes.
    struct Fragment {
        engine::Vector3 scale;     // local scale, in the wall's axes
        engine::Vector3 position;  // centre, world units
        engine::Quaternion rotation;
        engine::Handle<engine::GameObject> thisObject;  // spawned by Burst

        Fragment(const engine::Vector3& scale, const engine::Vector3& position,
                 const engine::Quaternion& rotation)
            : scale(scale), position(position), rotation(rotation) {}

        // Halves the box along an axis drawn with probability proportional to its length.
        std::vector<Fragment> Split() const;
        // Spawns the piece and throws it away from `other`, tumbling.
        void Burst(engine::Scene& scene, const engine::Vector3& other,
                   const engine::Template& tmpl);
        engine::Rigidbody* Body() const;
    };

    engine::TemplateRef fragmentTemplate;

    void Start() override { wallDamage = 8; }
    void WallCollideAction(player::Player& other) override;

    static std::vector<Fragment> Explode(const Fragment& parent, int rate);
};

}  // namespace interaction
