#include "game/screens/CarromSkin.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Template.h"
#include "game/screens/CarromSkins.h"

void CarromSkin::SkinLook::Describe(engine::FieldTable<SkinLook>& fields) {
    fields.Field("skin", &SkinLook::skin).Field("look", &SkinLook::look);
}

// Not in Awake: the look is a template of its own, and the carrom's template is still being
// built then.
void CarromSkin::Start() {
    revision_ = CarromSkins::Revision();
    Wear(CarromSkins::Chosen());
}

void CarromSkin::Update() {
    if (revision_ == CarromSkins::Revision())
        return;
    revision_ = CarromSkins::Revision();
    if (CarromSkins::Chosen() != worn_)
        Wear(CarromSkins::Chosen());
}

void CarromSkin::Wear(const std::string& skin) {
    const SkinLook* look = nullptr;
    for (const SkinLook& candidate : looks) {
        if (candidate.skin == skin && candidate.look)
            look = &candidate;
    }
    if (!look && skin != CarromSkins::DEFAULT_SKIN) {
        engine::Log::Warning("the carrom has no look for the skin \"" + skin +
                             "\"; it wears the default");
    }
    if (engine::GameObject* old = lookInstance_.get()) {
        old->SetActive(false);  // gone from view now, destroyed at the end of the frame
        scene().Destroy(*old);
    }
    lookInstance_.Reset();
    for (auto& object : plain) {
        if (engine::GameObject* o = object.get())
            o->SetActive(look == nullptr);
    }
    worn_ = look ? skin : CarromSkins::DEFAULT_SKIN;
    if (look)
        lookInstance_ = scene().Instantiate(*look->look.get(), &transform());
}
