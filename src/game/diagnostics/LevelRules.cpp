/*
 * Checks a built level, and a built catalogue of chapters, against rules of the game and reports
 * every breach with its place in the JSON file. For a level, Checker first maps each built object
 * to its path and node, then Run goes through the rules one after another; a breach is added to a
 * list and does not stop the rest. The built objects supply the values, while the JSON supplies
 * the paths and the masses as written. Both must therefore come from the same file and stay alive
 * during the check.
 */
#include "game/diagnostics/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/level_objects/Blower.h"
#include "game/level_objects/Coin.h"
#include "game/level_objects/Endpoint.h"
#include "game/level_objects/Polar.h"
#include "game/level_objects/StartingPoint.h"
#include "game/level_objects/TriggerWiring.h"
#include "game/level_objects/Wall.h"
#include "game/piece/PlayerHeart.h"
#include "game/progress/LevelLoader.h"
#include "game/shared/ITransformation.h"
#include "game/transformations/Expanding.h"

namespace controller {

namespace {

using engine::GameObject;
using engine::Json;
using engine::Transform;

// Stands for "no node of its own". It is not a JSON object, so MapPaths stores null for the object
// and finds no written children.
const Json NO_NODE;

// Where each built object comes from in the file: its own node, or, for what a prefab brought
// along, the node that placed the prefab. A node's own children are built after its prefab's.
void MapPaths(const Transform& object, const Json& node, const std::string& path,
              std::map<const Transform*, std::string>& paths,
              std::map<const Transform*, const Json*>& nodes) {
    paths[&object] = path.empty() ? "/" : path;
    nodes[&object] = node.is_object() ? &node : nullptr;
    const Json* children =
        node.is_object() && node.contains("children") && node["children"].is_array()
            ? &node["children"]
            : nullptr;
    int own = children ? static_cast<int>(children->size()) : 0;
    // Children come in two runs, the prefab's first. If the node writes 2 children and the object
    // has 5, then 3 are the prefab's: indexes 0 to 2 belong to it, and 3 and 4 map to /children/0
    // and /children/1. The max keeps the count from going negative when fewer children were built
    // than written.
    int fromPrefab = std::max(0, object.childCount() - own);
    for (int i = 0; i < object.childCount(); ++i) {
        const Transform& child = object.GetChild(i);
        // The placing node's path goes down through the whole prefab branch: with NO_NODE the
        // number of written children is 0 at every level below, so each object there takes this
        // same path.
        if (i < fromPrefab) {
            MapPaths(child, NO_NODE, path, paths, nodes);
            paths[&child] = path.empty() ? "/" : path;
        } else {
            // The index stays in range, because the object has at most `fromPrefab` plus the
            // number of written children.
            MapPaths(child, (*children)[static_cast<std::size_t>(i - fromPrefab)],
                     path + "/children/" + std::to_string(i - fromPrefab), paths, nodes);
        }
    }
}

// Meant for one check of one level: the constructor prepares the maps, Run fills `errors`, and the
// caller reads them afterwards. A second Run would add the same faults again.
class Checker {
  public:
    Checker(const GameObject& level, const Json& json, const std::string& file)
        : level_(level), file_(file) {
        // The root's path is passed as an empty string so that its children start at
        // "/children/0"; the root itself is stored as "/".
        MapPaths(level.transform(), json, "", paths_, nodes_);
    }

    // An object missing from the map is reported at the file's root, so a fault is never dropped
    // for want of a path.
    void Fail(const Transform& at, const std::string& message) {
        auto it = paths_.find(&at);
        errors.push_back({file_, it == paths_.end() ? "/" : it->second, message});
    }
    // A fault in a value of the object's node: at the key where the file writes it, or at the
    // node when a prefab brought the value along.
    void FailAt(const Transform& at, const char* key, const std::string& message) {
        auto it = paths_.find(&at);
        std::string path = it == paths_.end() ? "/" : it->second;
        // A root path of "/" is emptied before the key is added, which gives "/layer" and not
        // "//layer". For another object the result looks like "/children/2/layer".
        if (const Json* node = Node(at); node && node->contains(key))
            path = (path == "/" ? "" : path) + "/" + key;
        errors.push_back({file_, path, message});
    }
    // The same for a field of a component, under the node's entry for that component's type
    // (and `within` the field's value, when the entry writes the field).
    void FailAt(const Transform& at, const char* type, const char* field,
                const std::string& message, const std::string& within = "") {
        auto it = paths_.find(&at);
        std::string path = it == paths_.end() ? "/" : it->second;
        const Json* node = Node(at);
        const Json* components =
            node && node->contains("components") ? &(*node)["components"] : nullptr;
        // The path becomes as exact as the file allows: "/children/2/components/1/radius" when the
        // entry writes the field, "/children/2/components/1" when it does not, and the node's own
        // path when there is no entry of that type. The first entry of the type is the one used.
        for (std::size_t k = 0; components && components->is_array() && k < components->size();
             ++k) {
            const Json& entry = (*components)[k];
            if (!entry.is_object() || entry.value("type", "") != type)
                continue;
            path = (path == "/" ? "" : path) + "/components/" + std::to_string(k);
            if (entry.contains(field))
                path += std::string("/") + field + within;
            break;
        }
        errors.push_back({file_, path, message});
    }

    // The rules do not depend on one another; their order only sets the order of the messages.
    void Run() {
        Points();
        Leaves<interaction::StartingPoint>("a starting point");
        Leaves<interaction::Coin>("a coin");
        Coins();
        Wiring();
        Polars();
        Blowers();
        Walls();
        Sizes();
        Bodies();
    }

    std::vector<engine::DataError> errors;

  private:
    void Points() {
        auto starts = level_.GetComponentsInChildren<interaction::StartingPoint>(true);
        if (starts.size() != 1) {
            Fail(level_.transform(), engine::Format("a level has exactly one starting point, "
                                                    "this one has {}",
                                                    starts.size()));
        }
        // Runs whatever the count was, so a level with two starting points gets the count fault
        // and also one for each empty queue.
        for (auto* start : starts) {
            if (start->carromData.empty())
                Fail(start->transform(), "the starting point's queue of carroms is empty");
        }
        if (level_.GetComponentsInChildren<interaction::Endpoint>(true).empty())
            Fail(level_.transform(), "a level needs at least one end point");
    }

    template <class T>
    void Leaves(const char* what) {
        // Built children are counted, so those that a prefab brought along break the rule just as
        // written ones do.
        for (auto* c : level_.GetComponentsInChildren<T>(true)) {
            if (c->transform().childCount() > 0) {
                Fail(c->transform(), std::string(what) +
                                         " must be a leaf of the level (the level set-up looks "
                                         "at leaves only), this one has children");
            }
        }
    }

    void Coins() {
        auto coins = level_.GetComponentsInChildren<interaction::Coin>(true);
        // Exactly MAX_COINS is still allowed. The size is cast so that two signed numbers are
        // compared.
        if (static_cast<int>(coins.size()) > LevelLoader::LevelType::MAX_COINS) {
            Fail(level_.transform(),
                 engine::Format("a level holds at most {} coins, this one has {}",
                                LevelLoader::LevelType::MAX_COINS, coins.size()));
        }
    }

    // Casts across from the component to the interface; a component that is no transformation
    // gives null and fails.
    static bool EnabledTransformation(const engine::Component& c) {
        auto* t = dynamic_cast<const transformation::ITransformation*>(&c);
        return t && c.enabled();
    }

    void Wiring() {
        // Goes through all components and casts each one, so any component type that derives from
        // TriggerWiring is checked without being listed here.
        for (auto* c : level_.GetComponentsInChildren<engine::Component>(true)) {
            auto* wiring = dynamic_cast<const interaction::TriggerWiring*>(c);
            if (!wiring)
                continue;
            // A wired object passes when at least one of its components is an enabled
            // transformation. The second list, below, names components directly, so there each
            // target has to be one itself.
            for (const auto& handle : wiring->triggerObjects) {
                const GameObject* target = handle.get();
                bool any = false;
                if (target) {
                    for (auto* t : target->GetComponents<engine::Component>())
                        any = any || EnabledTransformation(*t);
                }
                // `any` also stays false when the target is missing, so this one test covers both
                // faults and only the message tells them apart.
                if (!any) {
                    Fail(c->transform(), target ? "wired to " + target->name() +
                                                      ", which has no enabled transformation"
                                                : "wired to an object that is not there");
                }
            }
            for (const auto& handle : wiring->triggerableAction) {
                const engine::Component* target = handle.get();
                if (!target || !EnabledTransformation(*target))
                    Fail(c->transform(),
                         "wired to a component that is not an enabled "
                         "transformation");
            }
        }
    }

    bool InLevel(const Transform& t) const { return t.IsChildOf(level_.transform()); }

    void Polars() {
        for (auto* polar : level_.GetComponentsInChildren<interaction::Polar>(true)) {
            for (const auto& handle : polar->childPolar) {
                const interaction::Polar* other = handle.get();
                // Three faults share this message: a link to nothing, a link to itself, and a link
                // to a post outside this level's hierarchy. Each bad link is reported on its own.
                if (!other || other == polar || !InLevel(other->transform()))
                    Fail(polar->transform(), "a polar links only other posts of its level");
            }
        }
    }

    // The wind reaches the first solid surface ahead: without one in range it has no length.
    void Blowers() {
        // Gathered once for all blowers. Triggers are left out because they are not solid, and
        // only box colliders count as surfaces here.
        std::vector<const engine::BoxCollider*> boxes;
        for (auto* box : level_.GetComponentsInChildren<engine::BoxCollider>(true)) {
            if (!box->isTrigger())
                boxes.push_back(box);
        }
        for (auto* blower : level_.GetComponentsInChildren<interaction::Blower>(true)) {
            const Transform& t = blower->transform();
            bool hit = false;
            for (const engine::BoxCollider* box : boxes) {
                // Boxes below the blower itself are skipped; one around its position would
                // otherwise count as a hit at distance 0 and hide that nothing lies ahead.
                if (!box->transform().IsChildOf(t) &&
                    RayMeetsBox(t.position(), t.forward(), *box, interaction::Blower::MAX_RANGE))
                    hit = true;
            }
            if (!hit) {
                Fail(t, engine::Format("the blower faces no surface within {} units",
                                       interaction::Blower::MAX_RANGE));
            }
        }
    }

    // Against the box's axis-aligned bounds: good enough for boards laid out on a grid.
    static bool RayMeetsBox(engine::Vector3 from, engine::Vector3 dir,
                            const engine::BoxCollider& box, float range) {
        engine::Vector3 scale = box.transform().lossyScale();
        engine::Vector3 centre = box.transform().TransformPoint(box.center());
        // Half the size in world units. The abs keeps it positive under a mirrored scale, so `lo`
        // never ends above `hi`.
        engine::Vector3 half(std::abs(box.size().x * scale.x) * 0.5f,
                             std::abs(box.size().y * scale.y) * 0.5f,
                             std::abs(box.size().z * scale.z) * 0.5f);
        // `near` and `far` bound the stretch of the ray that lies inside the box on every axis
        // tested so far. Starting at 0 and `range` rules out boxes behind the start or too far
        // off. Looking along +z from the origin with range 10, a box from z 3 to 5 narrows the
        // stretch to 3 to 5 and is met; one from -5 to -3 gives near 0 and far -3 and is not.
        float near = 0.0f, far = range;
        const float o[3] = {from.x, from.y, from.z}, d[3] = {dir.x, dir.y, dir.z};
        const float lo[3] = {centre.x - half.x, centre.y - half.y, centre.z - half.z};
        const float hi[3] = {centre.x + half.x, centre.y + half.y, centre.z + half.z};
        for (int a = 0; a < 3; ++a) {
            // The ray runs parallel to these two faces, so dividing by its direction would be
            // meaningless. It either starts between them, and the axis sets no limit, or it can
            // never enter the box.
            if (std::abs(d[a]) < 1e-6f) {
                if (o[a] < lo[a] || o[a] > hi[a])
                    return false;
                continue;
            }
            // Against the axis the upper face comes first: from 10 with direction -1, faces at 3
            // and 5 give t1 = 7 and t2 = 5. Hence the min and max below.
            float t1 = (lo[a] - o[a]) / d[a], t2 = (hi[a] - o[a]) / d[a];
            near = std::max(near, std::min(t1, t2));
            far = std::min(far, std::max(t1, t2));
            if (near > far)
                return false;
        }
        return true;
    }

    // The carrom's core, which finds it crushed, meets the walls' layer alone: widening what it
    // meets would make it meet every trigger volume on that layer too, and each would then act
    // twice on the carrom.
    void Walls() {
        for (auto* wall : level_.GetComponentsInChildren<interaction::Wall>(true)) {
            const int layer = wall->gameObject().layer();
            if (layer != player::PlayerHeart::WALL_LAYER) {
                FailAt(wall->transform(), "layer",
                       engine::Format("a wall belongs on the walls' layer {} (the carrom is "
                                      "crushed against no other), this one is on layer {}",
                                      player::PlayerHeart::WALL_LAYER, layer));
            }
        }
    }

    // The comparison alone would let infinity through; isfinite refuses it, and NaN as well.
    static bool Positive(float v) { return std::isfinite(v) && v > 0.0f; }
    static bool Positive(const engine::Vector3& v) {
        return Positive(v.x) && Positive(v.y) && Positive(v.z);
    }
    // A size of exactly MAX_EXTENT passes. NaN fails, since every comparison with it is false.
    static bool WithinBoard(const engine::Vector3& v) {
        return std::abs(v.x) <= MAX_EXTENT && std::abs(v.y) <= MAX_EXTENT &&
               std::abs(v.z) <= MAX_EXTENT;
    }
    static std::string Text(const engine::Vector3& v) {
        return engine::Format("[{}, {}, {}]", v.x, v.y, v.z);
    }

    // Every object's scale and place, and every collider's shape, as the physics can take them.
    void Sizes() {
        // Objects first, then the steps of growing platforms, then collider shapes. Shape leaves
        // out the size fault where the object's own scale is already too large, which Place has
        // reported.
        Place(level_.transform());
        for (auto* expanding : level_.GetComponentsInChildren<transformation::Expanding>(true))
            Expansions(*expanding);
        for (auto* box : level_.GetComponentsInChildren<engine::BoxCollider>(true))
            Shape(*box, "BoxCollider", "size", box->size());
        for (auto* sphere : level_.GetComponentsInChildren<engine::SphereCollider>(true))
            Shape(*sphere, "SphereCollider", "radius", Cube(sphere->radius()), true);
        for (auto* cylinder : level_.GetComponentsInChildren<engine::CylinderCollider>(true)) {
            Shape(*cylinder, "CylinderCollider", "radius", Cube(cylinder->radius()), true);
            Shape(*cylinder, "CylinderCollider", "height", Cube(cylinder->height()), true);
        }
        for (auto* capsule : level_.GetComponentsInChildren<engine::CapsuleCollider>(true)) {
            Shape(*capsule, "CapsuleCollider", "radius", Cube(capsule->radius()), true);
            Shape(*capsule, "CapsuleCollider", "height", Cube(capsule->height()), true);
        }
    }

    // The object and everything under it, in the file's order.
    void Place(const Transform& t) {
        const std::string beyond =
            engine::Format("beyond {} units of the board's centre", MAX_EXTENT);
        const engine::Vector3 scale = t.localScale();
        // The sign is tested on the local scale and the size on the world scale, since harmless
        // factors multiply: 200 on a parent and 100 on its child make 20000, beyond the limit of
        // 10000. A scale that fails the first test is not measured against the second.
        if (!Positive(scale)) {
            FailAt(t, "scale", "a scale is three finite numbers above zero, not " + Text(scale));
        } else if (!WithinBoard(t.lossyScale())) {
            FailAt(t, "scale", "scaled to " + Text(t.lossyScale()) + ", " + beyond);
        }
        // Tested apart from the scale, so one object can get both faults.
        if (!WithinBoard(t.position()))
            FailAt(t, "position", "placed at " + Text(t.position()) + ", " + beyond);
        for (int i = 0; i < t.childCount(); ++i)
            Place(t.GetChild(i));
    }

    // A growing platform's steps end at scales of their own.
    void Expansions(const transformation::Expanding& expanding) {
        for (std::size_t i = 0; i < expanding.expandSequence.size(); ++i) {
            const engine::Vector3 scale = expanding.expandSequence[i].expansion;
            // An expansion is a local scale, so it is multiplied by the parent's world scale to
            // learn how large the platform gets on the board. Without a parent the factor is 1.
            const engine::Vector3 parent = expanding.transform().parent()
                                               ? expanding.transform().parent()->lossyScale()
                                               : engine::Vector3(1, 1, 1);
            const engine::Vector3 world(scale.x * parent.x, scale.y * parent.y, scale.z * parent.z);
            // The message counts steps from 1 and the path from 0: the first step reads "step 1"
            // and its path ends in "/expandSequence/0/expansion".
            const std::string step = engine::Format("step {} of Expanding ", i + 1);
            const std::string at = engine::Format("/{}/expansion", i);
            if (!Positive(scale)) {
                FailAt(expanding.transform(), "Expanding", "expandSequence",
                       step + "grows to a scale of " + Text(scale) +
                           ": a scale is three finite numbers above zero",
                       at);
            } else if (!WithinBoard(world)) {
                FailAt(expanding.transform(), "Expanding", "expandSequence",
                       step + "grows to " + Text(world) +
                           engine::Format(" in the world, beyond {} units", MAX_EXTENT),
                       at);
            }
        }
    }

    // Repeats one number on all three axes, so a radius or a height can go through the same checks
    // as a box's size.
    static engine::Vector3 Cube(float side) { return {side, side, side}; }

    // `extent` is the shape's size along each axis (a radius or a height stands for all three).
    void Shape(const engine::Component& collider, const char* type, const char* field,
               const engine::Vector3& extent, bool oneNumber = false) {
        const engine::Vector3 scale = collider.transform().lossyScale();
        // Each axis is scaled on its own, so a stretch along one of them is enough to fail: a
        // radius of 5 under a scale of [1, 3000, 1] spans [5, 15000, 5], beyond 10000, although
        // the scale itself is within bounds.
        const engine::Vector3 world(extent.x * scale.x, extent.y * scale.y, extent.z * scale.z);
        // A radius or height is shown as the single number the file holds, not as the tripled
        // vector used for the check.
        const std::string value = oneNumber ? engine::Format("{}", extent.x) : Text(extent);
        const std::string what = std::string(type) + " " + field;
        if (!Positive(extent)) {
            FailAt(collider.transform(), type, field,
                   what + " must be finite and above zero, not " + value);
        } else if (WithinBoard(scale) && !WithinBoard(world)) {  // else its scale is the fault
            FailAt(collider.transform(), type, field,
                   what + " " + value + " spans " + Text(world) +
                       engine::Format(" in the world, beyond {} units", MAX_EXTENT));
        }
    }

    // A body clamps its mass to its least as it is set, so the check reads what was written.
    void Bodies() {
        for (auto* body : level_.GetComponentsInChildren<engine::Rigidbody>(true)) {
            const Json* mass = Authored(body->transform(), "Rigidbody", "mass");
            // Zero and negative masses fail. A mass that the node does not write, or that is not a
            // number, is passed over here.
            if (mass && mass->is_number() && !(mass->get<double>() > 0.0)) {
                FailAt(body->transform(), "Rigidbody", "mass",
                       "a rigid body's mass must be above zero, not " + mass->dump());
            }
        }
    }

    // The value the object's node writes for a field of its component of `type`, if it does.
    const Json* Authored(const Transform& at, const char* type, const char* field) const {
        const Json* node = Node(at);
        if (!node || !node->contains("components") || !(*node)["components"].is_array())
            return nullptr;
        // Returns the field from the first entry of the type that writes it. The pointer leads
        // into the caller's JSON and lasts only as long as that does.
        for (const Json& entry : (*node)["components"]) {
            if (entry.is_object() && entry.value("type", "") == type && entry.contains(field))
                return &entry[field];
        }
        return nullptr;
    }

    // Null both for an object that a prefab brought along and for one that was never mapped, so
    // callers need a single test.
    const Json* Node(const Transform& at) const {
        auto it = nodes_.find(&at);
        return it == nodes_.end() ? nullptr : it->second;
    }

    // A board is tens of units across: far beyond this the physics loses all precision (a wall
    // scaled to 3e38 turns the carrom's position into NaN).
    static constexpr float MAX_EXTENT = 10000.0f;

    // Held by reference, and the maps below are keyed by the addresses of its transforms: the
    // checker must not outlive the built level.
    const GameObject& level_;
    std::string file_;
    std::map<const Transform*, std::string> paths_;
    // Points into the JSON given to the constructor; null for objects that have no node of their
    // own.
    std::map<const Transform*, const Json*> nodes_;
};

}  // namespace

std::vector<engine::DataError> CheckLevelRules(const GameObject& level, const Json& json,
                                               const std::string& file) {
    Checker checker(level, json, file);
    checker.Run();
    // The faults hold text only, so the returned list stays valid after the level and its JSON are
    // gone.
    return checker.errors;
}

// `roots` must be in the order of the file's "objects" array, because a root's index is used to
// find its node.
std::vector<engine::DataError> CheckCatalogueRules(const std::vector<GameObject*>& roots,
                                                   const Json& json, const std::string& file) {
    std::vector<engine::DataError> errors;
    // Both branches give a temporary, here a copy of the array or a null value, and binding it to
    // a const reference keeps it alive until the function ends.
    const Json& objects = json.contains("objects") ? json["objects"] : Json();
    for (std::size_t r = 0; r < roots.size(); ++r) {
        auto* loader = roots[r]->GetComponentInChildren<LevelLoader>(true);
        // The search also finds a catalogue further down, but the path built below fits only one
        // that sits on the root object itself, so others are skipped.
        if (!loader || &loader->gameObject() != roots[r])
            continue;
        // Where the catalogue sits in the file, for the messages.
        std::string at = "/objects/" + std::to_string(r) + "/components";
        // Adds the index of the catalogue's entry, giving for example "/objects/0/components/2".
        // If the file has no such entry, the path stops at the components.
        if (objects.is_array() && r < objects.size() && objects[r].contains("components")) {
            const Json& components = objects[r]["components"];
            for (std::size_t k = 0; k < components.size(); ++k) {
                if (components[k].value("type", "") == std::string("LevelLoader"))
                    at += "/" + std::to_string(k);
            }
        }
        for (std::size_t i = 0; i < loader->chapters.size(); ++i) {
            const auto& chapter = loader->chapters[i];
            std::string path = at + "/chapters/" + std::to_string(i);
            // A chapter's place in the list must equal its enum value. If the first entry holds
            // the value 1, the message says that chapter 1 must be the one with value 0, while the
            // path uses index 0.
            if (static_cast<std::size_t>(chapter.chapter) != i) {
                errors.push_back({file, path + "/chapter",
                                  "chapter " + std::to_string(i + 1) + " must be " +
                                      std::string(engine::EnumName(static_cast<Chapter>(i))) +
                                      ", not " + std::string(engine::EnumName(chapter.chapter))});
            }
            // Strictly rising: 10 after 10 is refused, 11 after 10 passes. The first chapter has
            // none before it, and testing i first keeps the index from wrapping below zero.
            if (i > 0 && chapter.requiredStars <= loader->chapters[i - 1].requiredStars) {
                errors.push_back(
                    {file, path + "/requiredStars",
                     engine::Format("a chapter needs more stars than the one before ({} after {})",
                                    chapter.requiredStars, loader->chapters[i - 1].requiredStars)});
            }
        }
    }
    return errors;
}

}  // namespace controller
