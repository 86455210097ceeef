#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/data/TemplateRef.h"
#include "engine/math/Rotation.h"
#include "game/level_objects/Wall.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace interaction {

// A wall that shatters on the first contact into 32 tumbling fragments and stays hidden until
// the level is put back to a checkpoint reached before the break.
//
// The fragments are built from the template when the wall starts, as objects of their own,
// switched off; a break only places, shows and throws them, and they switch themselves off as
// they fade, ready for the next break.
class BreakableWall : public Wall {
  public:
    static constexpr int RATE = 5;  // halvings: 2^5 fragments
    static constexpr int PIECE_COUNT = 1 << RATE;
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

        Fragment(const engine::Vector3& scale, const engine::Vector3& position,
                 const engine::Quaternion& rotation)
            : scale(scale), position(position), rotation(rotation) {}

        // Halves the box along an axis drawn with probability proportional to its length.
        std::vector<Fragment> Split() const;
        // Places `piece` here, shows it and throws it away from `other`, tumbling; its body,
        // if it has one.
        engine::Rigidbody* Throw(engine::GameObject& piece, const engine::Vector3& other) const;
    };

    engine::TemplateRef fragmentTemplate;

    void Start() override;
    void OnDestroy() override;
    void WallCollideAction(player::Player& other) override;

    static std::vector<Fragment> Explode(const Fragment& parent, int rate);

  private:
    void BuildPieces();

    std::vector<engine::Handle<engine::GameObject>> pieces_;
};

}  // namespace interaction
