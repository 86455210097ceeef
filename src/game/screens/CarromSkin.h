#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/data/FieldTable.h"
#include "engine/data/TemplateRef.h"

// On the carrom: dresses it in the chosen skin, and follows a new choice at once. A skin's look
// is a template spawned as a child in place of the plain look; the default skin is the plain
// look itself. Looks stay below the main carrom's mark, which shows over every skin.
class CarromSkin : public engine::Component {
  public:
    struct SkinLook {
        std::string skin;
        engine::TemplateRef look;
        static void Describe(engine::FieldTable<SkinLook>& fields);
    };

    std::vector<SkinLook> looks;
    std::vector<engine::Handle<engine::GameObject>> plain;  // the default skin's objects

    void Start() override;
    void Update() override;

    const std::string& Worn() const { return worn_; }

  private:
    void Wear(const std::string& skin);

    std::string worn_;
    int revision_ = -1;
    engine::Handle<engine::GameObject> lookInstance_;
};
