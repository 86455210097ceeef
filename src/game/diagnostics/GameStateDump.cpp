/*
 * Turns the live state of the managers into one JSON object. Functions in the unnamed namespace
 * build the sections from singletons, static fields and the game loader; where a manager, loader
 * or level they look up is absent, the section comes out empty or null. LevelRoot decides which
 * level the pickup and wall sections search. GameStateDump puts the sections together, then passes
 * the object to the feedback, switches and shop dumps to add their keys, and merges the screen
 * dump last.
 */
#include "game/diagnostics/GameStateDump.h"
#include "game/diagnostics/ScreenDump.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/audio/EffectManager.h"
#include "game/diagnostics/FeedbackDump.h"
#include "game/diagnostics/ShopDump.h"
#include "game/diagnostics/SwitchesDump.h"
#include "game/game_flow/GameCarromManager.h"
#include "game/game_flow/GameLoader.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/GameStateManager.h"
#include "game/level_objects/ACheckPoint.h"
#include "game/level_objects/BreakableWall.h"
#include "game/level_objects/Coin.h"
#include "game/level_objects/CoinState.h"
#include "game/level_objects/DestructibleState.h"
#include "game/level_objects/HealingCoin.h"
#include "game/level_objects/KeyState.h"
#include "game/piece/Durability.h"
#include "game/piece/Player.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelManager.h"
#include "game/screens/PageManager.h"
#include "game/shared/TransformationState.h"
#include "game/transformations/Expanding.h"
#include "game/transformations/Fading.h"
#include "game/transformations/Moving.h"
#include "game/transformations/Spinning.h"

namespace game {

namespace {

using engine::Json;

// Positions, velocities, Euler angles and scales all pass through here, so a reader meets the same
// [x, y, z] shape everywhere.
Json Vec(const engine::Vector3& v) {
    return Json::array({v.x, v.y, v.z});
}

// There is no default label, so a compiler can warn when an outcome is added without a name. None,
// and any value outside the enumerators, ends at the final return.
const char* OutcomeName(controller::GameManager::Outcome outcome) {
    switch (outcome) {
        case controller::GameManager::Outcome::Won:
            return "won";
        case controller::GameManager::Outcome::Lost:
            return "lost";
        case controller::GameManager::Outcome::None:
            break;
    }
    return "none";
}

// One entry per slot of carromStats, in its order, so an index in the dump is also the index in
// that list.
Json Pieces() {
    Json pieces = Json::array();
    for (const auto& handle : controller::GameCarromManager::carromStats) {
        const player::Player* p = handle.get();
        // A piece that is gone still takes its place: with the second of three destroyed, the
        // third stays at index 2. Its entry holds `alive` alone, so check that key before reading
        // the others.
        if (!p) {
            pieces.push_back({{"alive", false}});
            continue;
        }
        const engine::Rigidbody* body = p->rigid.get();
        const player::Durability* durability = p->durability.get();
        // `alive` is whether the object is active in the scene, while `isActive` is the piece's
        // own flag; the two can differ. A piece without a body shows zero velocity, and one
        // without a durability component shows 0.
        pieces.push_back({{"position", Vec(p->transform().position())},
                          {"velocity", Vec(body ? body->velocity() : engine::math::ZERO)},
                          {"isActive", p->isActive},
                          {"isMain", p->isMain},
                          {"isMoving", p->isMoving},
                          {"alive", p->gameObject().activeInHierarchy()},
                          {"durability", durability ? durability->durability : 0}});
    }
    return pieces;
}

Json Pages() {
    Json pages = Json::array();
    if (const gui::PageManager* manager = gui::PageManager::Instance()) {
        for (Page page : manager->shown)
            pages.push_back(std::string(engine::EnumName(page)));
    }
    return pages;
}

// Repeats are kept: a sound that stands twice in `played` is listed twice, in that order.
Json Sounds() {
    Json sounds = Json::array();
    if (const controller::AudioManager* audio = controller::AudioManager::Instance()) {
        for (SoundEffect s : audio->played)
            sounds.push_back(std::string(engine::EnumName(s)));
    }
    return sounds;
}

Json Effects() {
    Json effects = Json::array();
    if (const controller::EffectManager* manager = controller::EffectManager::Instance()) {
        for (const auto& e : manager->played) {
            effects.push_back({{"effect", std::string(engine::EnumName(e.effect))},
                               {"position", Vec(e.position)}});
        }
    }
    return effects;
}

// Per chapter, in catalogue order: its lock and every level's lock, stars and coins.
Json Progress() {
    // Chapters are keyed by name, so names must differ or the later chapter replaces the earlier
    // one. Levels and coins are arrays, found by their index.
    Json chapters = Json::object();
    for (controller::LevelLoader::ChapterType& chapter : controller::LevelLoader::ChapterList()) {
        Json levels = Json::array();
        for (const controller::LevelLoader::LevelType& level : chapter.LevelList()) {
            Json coins = Json::array();
            for (bool coin : level.CoinList())
                coins.push_back(coin);
            levels.push_back(
                {{"locked", level.IsLocked()}, {"stars", level.Stars()}, {"coins", coins}});
        }
        chapters[std::string(engine::EnumName(chapter.Name()))] = {{"locked", chapter.IsLocked()},
                                                                   {"levels", levels}};
    }
    return chapters;
}

Json PowerUps() {
    Json stock = Json::object();
    for (const auto& [powerUp, count] : controller::LevelManager::powerUps)
        stock[std::string(engine::EnumName(powerUp))] = count;
    return stock;
}

// The level being played: the scene's own level object in debug mode, else the loaded level.
const engine::Transform* LevelRoot() {
    // The debug branch returns whatever its handle holds, null included, and does not fall back to
    // the level manager. Callers take null to mean that there is no level.
    const controller::GameLoader* loader = controller::GameManager::gameLoader.get();
    if (loader && loader->isDebug)
        return loader->levelObject.get();
    const controller::LevelManager* manager = controller::LevelManager::Instance();
    return manager && manager->LoadedLevel() ? &manager->LoadedLevel()->transform() : nullptr;
}

// Pickups and walls are hidden while taken or broken.
template <class T>
Json Hidden(const char* key) {
    // `key` names the flag for the kind of object, such as "collected" or "broken". The search
    // passes true to take in inactive objects; without them a taken pickup would drop out of the
    // list instead of showing its flag.
    Json out = Json::array();
    if (const engine::Transform* root = LevelRoot()) {
        for (const T* item : root->gameObject().GetComponentsInChildren<T>(true)) {
            // The flag comes from the object's own switch, not from its place in the hierarchy, so
            // a coin under a parent that is switched off does not count as collected.
            const engine::GameObject& object = item->gameObject();
            out.push_back({{"id", object.GetInstanceID()},
                           {"name", object.name()},
                           {key, !object.activeSelf()}});
        }
    }
    return out;
}

// TransformationState is a template without a common base to test for here, so each value type
// needs its own cast. A record of a type not named in this chain is counted as "other".
const char* RecordKind(const controller::IState& record) {
    if (dynamic_cast<const controller::CoinState*>(&record))
        return "coin";
    if (dynamic_cast<const controller::DestructibleState*>(&record))
        return "destructible";
    if (dynamic_cast<const controller::KeyState*>(&record))
        return "key";
    if (dynamic_cast<const transformation::TransformationState<engine::Vector3>*>(&record) ||
        dynamic_cast<const transformation::TransformationState<engine::Quaternion>*>(&record) ||
        dynamic_cast<const transformation::TransformationState<float>*>(&record) ||
        dynamic_cast<const transformation::TransformationState<std::any>*>(&record))
        return "transformation";
    return "other";
}

// The open records by kind.
Json Registry() {
    // Kinds without an open record have no key. For the records coin, key, coin the result is coin
    // 2 and key 1, as value() supplies 0 the first time a kind is met.
    Json counts = Json::object();
    for (const auto& record : controller::GameStateManager::status) {
        const char* kind = RecordKind(*record);
        counts[kind] = counts.value(kind, 0) + 1;
    }
    return counts;
}

// The platform kinds: the step machine's counters and the value each drives.
template <class T>
void Stepped(Json& out, const transformation::SteppedTransformation<T>& t) {
    // T is deduced from the stepped base class, so one function serves kinds that drive vectors,
    // rotations and floats.
    out["kind"] = t.Kind();
    out["currentSequence"] = t.currentSequence;
    out["currentTime"] = t.currentTime;
    out["locked"] = t.locked;
}

// Every transformation of the level in the order the game loader steps them. Kinds without a
// driven value (blowers, polars) show their kind and counters.
Json Transformations() {
    Json out = Json::array();
    const controller::GameLoader* loader = controller::GameManager::gameLoader.get();
    if (!loader)
        return out;
    for (const auto& handle : loader->transformations) {
        transformation::ITransformation* t = handle.get();
        // The handle gives the ITransformation interface, which has to be cast across to Component
        // to reach the object's name. Casting null yields null, so the test below can cover both
        // pointers, and a lost entry keeps its place in the list.
        auto* component = dynamic_cast<engine::Component*>(t);
        if (!t || !component) {
            out.push_back({{"alive", false}});
            continue;
        }
        Json entry = {{"name", component->gameObject().name()}};
        if (auto* moving = dynamic_cast<transformation::Moving*>(t)) {
            Stepped(entry, *moving);
            entry["position"] = Vec(moving->transform().position());
        } else if (auto* spinning = dynamic_cast<transformation::Spinning*>(t)) {
            Stepped(entry, *spinning);
            // The rotation is written as Euler angles, not as the quaternion the transform holds.
            entry["rotation"] = Vec(engine::math::EulerAngles(spinning->transform().rotation()));
        } else if (auto* expanding = dynamic_cast<transformation::Expanding*>(t)) {
            Stepped(entry, *expanding);
            entry["scale"] = Vec(expanding->transform().localScale());
        } else if (auto* fading = dynamic_cast<transformation::Fading*>(t)) {
            Stepped(entry, *fading);
            entry["opacity"] = fading->alpha;
            entry["solid"] = fading->solid();
        } else {
            // Reached by the kinds without a cast above. Their name comes from the component
            // registry, or is "unknown" when the type is not registered.
            const engine::ComponentType* type =
                engine::ComponentRegistry::Instance().TypeOf(*component);
            entry["kind"] = type ? type->name : std::string("unknown");
            // GetData is asked for std::any only once the value type is known to match; for
            // another type the entry keeps just its name and kind.
            if (t->ValueType() == transformation::ValueTypeName<std::any>()) {
                auto data = t->GetData<std::any>();
                entry["currentSequence"] = data.currentSequence;
                entry["currentTime"] = data.currentTime;
            }
        }
        out.push_back(std::move(entry));
    }
    return out;
}

// A checkpoint is identified by its object's name; null means that the handle leads to none.
Json CurrentCheckPoint() {
    const interaction::ACheckPoint* point = controller::GameManager::currentCheckPoint.get();
    return point ? Json(point->gameObject().name()) : Json(nullptr);
}

}  // namespace

Json GameStateDump(engine::Scene& scene) {
    // The log is copied before the sections are built, so a line written while building them is
    // not in this dump.
    Json log = Json::array();
    for (const auto& line : engine::Log::Lines()) {
        log.push_back({{"level", engine::LogLevelName(line.level)}, {"text", line.text}});
    }
    // The count as the label shows it, beside the raw counters; it stays empty without a loader or
    // a label.
    std::string countText;
    if (const controller::GameLoader* loader = controller::GameManager::gameLoader.get()) {
        if (const engine::Text* label = loader->carromCountText.get())
            countText = label->text;
    }
    const engine::Camera* camera = engine::Camera::main();
    const controller::LevelManager* manager = controller::LevelManager::Instance();
    Json dump = {
        {"frame", engine::Time::frameCount},
        {"objects", scene.ObjectCount()},
        {"outcome", OutcomeName(controller::GameManager::outcome)},
        {"stars", controller::GameManager::stars},
        {"moveLeft", controller::GameCarromManager::moveLeft},
        {"carromIndex", controller::GameCarromManager::carromIndex},
        {"carromCountText", countText},
        {"pages", Pages()},
        {"pieces", Pieces()},
        {"camera", {{"position", camera ? Vec(camera->transform().position()) : Json(nullptr)}}},
        {"sounds", Sounds()},
        {"effects", Effects()},
        {"progress", Progress()},
        {"totalCoins", controller::LevelManager::totalCoins},
        {"powerUps", PowerUps()},
        {"coins", Hidden<interaction::Coin>("collected")},
        {"healingCoins", Hidden<interaction::HealingCoin>("collected")},
        {"walls", Hidden<interaction::BreakableWall>("broken")},
        {"registry", Registry()},
        {"transformations", Transformations()},
        {"currentCheckPoint", CurrentCheckPoint()},
        {"chapter",
         manager ? Json(std::string(engine::EnumName(manager->ChapterIndex()))) : Json(nullptr)},
        {"levelIndex", manager ? Json(manager->LevelIndex()) : Json(nullptr)},
        {"log", log}};
    // These write straight into `dump`. The screen dump is merged by update(), which replaces keys
    // that already exist, so a key it shares with an earlier section ends with the screen dump's
    // value.
    AddFeedbackState(dump);
    AddSwitchesDump(dump, scene);
    AddShopDump(dump, scene);
    dump.update(ScreenDump(scene));
    return dump;
}

}  // namespace game
