/*
 * Gives a level the look of its chapter by switching backdrops and writing colours into the
 * materials of the objects it is handed. ChangePallet first picks the palette by chapter, then
 * asks EntryFor which entry suits each object and has ToColor turn that entry into an engine
 * colour. Only the listed transforms are visited, not their children, so the caller has to pass
 * every object that should be recoloured, with no null among them.
 */
#include "game/progress/PalletSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/level_objects/ACheckPoint.h"
#include "game/level_objects/Endpoint.h"
#include "game/level_objects/NormalWall.h"

namespace controller {

namespace {

// Scales degrees and percent to the 0..1 range HSVToRGB is given here: h 180, s 50, v 100 goes in
// as 0.5, 0.5, 1. Alpha is set to 1, so a palette cannot make an object transparent.
engine::Color ToColor(const PalletSystem::ChapterPallet::HSV& hsv) {
    engine::Color c = engine::math::HSVToRGB(hsv.H() / 360.0f, hsv.S() / 100.0f, hsv.V() / 100.0f);
    c.a = 1.0f;
    return c;
}

// The palette entry for an object, or nothing when it keeps its authored colour.
const PalletSystem::ChapterPallet::HSV* EntryFor(const engine::GameObject& object,
                                                 const PalletSystem::ChapterPallet& pallet) {
    // The order of the tests decides: a wall below a checkpoint takes the wall colour.
    if (object.GetComponent<interaction::NormalWall>())
        return &pallet.wall;
    // A checkpoint is drawn by the objects below it (its pad, its ring): they take its colour.
    if (object.GetComponentInParent<interaction::ACheckPoint>())
        return &pallet.startingPoint;
    const auto* endpoint = object.GetComponent<interaction::Endpoint>();
    // The layer counts only for objects that are not end points, so an end point on the plane
    // layer never takes the plane colour.
    if (!endpoint)
        return object.layer() == PalletSystem::PLANE_LAYER ? &pallet.plane : nullptr;
    if (!pallet.changeEndPointColor)
        return nullptr;
    switch (endpoint->star) {
        case interaction::Endpoint::Star::Three:
            return &pallet.endPointThree;
        case interaction::Endpoint::Star::Two:
            return &pallet.endPointTwo;
        case interaction::Endpoint::Star::One:
            return &pallet.endPointOne;
    }
    return nullptr;
}

}  // namespace

void PalletSystem::ChapterPallet::HSV::Describe(engine::FieldTable<HSV>& fields) {
    fields.Field("h", &HSV::h).Field("s", &HSV::s).Field("v", &HSV::v);
}

void PalletSystem::ChapterPallet::Describe(engine::FieldTable<ChapterPallet>& fields) {
    fields.Field("name", &ChapterPallet::name)
        .Field("background", &ChapterPallet::background)
        .Field("wall", &ChapterPallet::wall)
        .Field("plane", &ChapterPallet::plane)
        .Field("startingPoint", &ChapterPallet::startingPoint)
        .Field("changeEndPointColor", &ChapterPallet::changeEndPointColor)
        .Field("endPointOne", &ChapterPallet::endPointOne)
        .Field("endPointTwo", &ChapterPallet::endPointTwo)
        .Field("endPointThree", &ChapterPallet::endPointThree);
}

void PalletSystem::ChangePallet(const std::vector<engine::Transform*>& childs,
                                Chapter chapterName) {
    const ChapterPallet* chosen = nullptr;
    // Runs through all palettes without stopping at the match, because the backdrops after it must
    // be hidden too. If two entries name the same chapter, both backdrops show and the later entry
    // gives the colours.
    for (const ChapterPallet& pallet : chapterPallets) {
        bool match = pallet.name == chapterName;
        if (engine::GameObject* backdrop = pallet.background.get())
            backdrop->SetActive(match);
        if (match)
            chosen = &pallet;
    }
    // Cleared before the early return, so a chapter without a palette does not leave the previous
    // one recorded as shown.
    shownChapter.reset();
    if (!chosen) {
        if (warned_.insert(chapterName).second)
            engine::Log::Warning("no palette for chapter " +
                                 std::string(engine::EnumName(chapterName)) +
                                 ": the level keeps its neutral colours");
        return;
    }
    shownChapter = chapterName;
    for (engine::Transform* child : childs) {
        engine::GameObject& object = child->gameObject();
        auto* renderer = object.GetComponent<engine::MeshRenderer>();
        if (!renderer)
            continue;
        if (const ChapterPallet::HSV* entry = EntryFor(object, *chosen))
            renderer->material().color = ToColor(*entry);
    }
}

}  // namespace controller
