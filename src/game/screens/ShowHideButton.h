#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/FieldTable.h"
#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

namespace gui {

// A pose of an interface element: its anchored position, rotation and scale.
struct UiPose {
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation = engine::math::IDENTITY;
    engine::Vector3 scale{1, 1, 1};
};

// One element that moves with a ShowHideButton, with its own shown pose and motion time.
struct ShowHideObject {
    engine::Handle<engine::GameObject> element;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 rotation{0, 0, 0};  // Euler degrees
    engine::Vector3 scale{1, 1, 1};
    float time = 0.25f;
    // Recorded when the owning button first becomes active: the hidden pose.
    engine::Handle<engine::RectTransform> rectTransform;
    UiPose starting;

    void Record();
    engine::Routine Show() const;
    engine::Routine Hide() const;

    static void Describe(engine::FieldTable<ShowHideObject>& fields);
};

// A button that slides itself and a group of elements between their hidden and shown poses,
// in game time.
class ShowHideButton : public engine::Component {
  public:
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 rotation{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
    float time = 0.25f;
    std::vector<ShowHideObject> showHideList;
    engine::Handle<engine::RectTransform> rectTransform;
    UiPose starting;
    bool triggered = false;

    void Start() override;
    // Moves everything to the other pose, from wherever it is now.
    void Toggle();
    engine::Routine Show() const;
    engine::Routine Hide() const;
};

}  // namespace gui
