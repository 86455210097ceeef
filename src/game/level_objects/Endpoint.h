#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/FieldCodec.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/shared/IGoal.h"

namespace interaction {

// A goal: a main carrom resting above it wins its stars. It turns paler while occupied. Its
// template paints its stars large on it; with the player's shape cues on, it also carries one,
// two or three small star marks by its edge.
class Endpoint : public engine::Component, public IGoal {
  public:
    enum class Star { One = 0, Two = 1, Three = 2 };

    Star star = Star::One;
    engine::Color originalColor;
    int count = 0;  // colliders inside the volume now
    // The object's own material instance, taken from its mesh renderer when it is created.
    std::shared_ptr<engine::Material> material;

    int StarCount() const override { return static_cast<int>(star) + 1; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    // Built the first time they are shown: after the level's set-up has recoloured it, so the
    // end point is still a leaf of the level then.
    engine::GameObject& StarMarks();
    engine::Handle<engine::GameObject> marks_;
};

}  // namespace interaction

template <>
struct engine::EnumNames<interaction::Endpoint::Star> {
    using Star = interaction::Endpoint::Star;
    static constexpr std::pair<std::string_view, Star> values[] = {
        {"One", Star::One}, {"Two", Star::Two}, {"Three", Star::Three}};
};
