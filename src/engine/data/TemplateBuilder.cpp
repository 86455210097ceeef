/*
 * Turns a parsed template into live scene objects. NodeBuilder walks the JSON recursively and
 * creates inert objects: BuildNode makes one object or expands a prefab, and ApplyKeys sets its
 * properties and recurses into children and overrides. The whole walk shares one FieldReader,
 * which carries the current file and path for messages, the scope for references and the errors
 * found so far. BuildPlaced fixes the order: build everything, run the reader's deferred work,
 * then either destroy the roots on any error or bring them to life. LoadSceneFile and
 * Scene::Instantiate wrap this and log the errors.
 */
#include "engine/data/TemplateBuilder.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

namespace {

// Counts prefabs inside the template being built, which is itself the first entry of the chain: 16
// nested prefabs pass, and the 17th finds 17 entries and is refused.
constexpr std::size_t MAX_PREFAB_DEPTH = 16;
// Real levels nest objects a handful deep; each level costs stack here and in the scene's own
// walks over the hierarchy, so data nested thousands deep is refused rather than followed.
constexpr int MAX_OBJECT_DEPTH = 256;

// Builds one template's nodes into inert objects, reporting through the reader.
class NodeBuilder {
  public:
    // The chain starts with the template itself, so a template that includes itself is caught at
    // its first inclusion.
    NodeBuilder(Scene& scene, TemplateLibrary& library, FieldReader& reader, const Template& root)
        : scene_(scene), library_(library), r_(reader), prefabChain_{&root} {}

    // A prefab cycle or data nested too deep would only repeat the same fault in every branch
    // (exponentially many, for a prefab included twice in itself): the first ends the build.
    bool stopped() const { return stopped_; }

    // Returns null only when no object was made; an object whose keys had faults is still
    // returned, so the caller can record its root for removal. With `scopeRoot`, the object
    // becomes the root that references in the current template are read against, which has to be
    // set before its keys are applied.
    GameObject* BuildNode(const Json& node, Transform* parent, bool scopeRoot) {
        if (stopped_)
            return nullptr;
        if (!node.is_object()) {
            r_.Fail(std::string("expected an object, got ") + JsonKindName(node));
            return nullptr;
        }
        GameObject* object = nullptr;
        if (node.contains("prefab")) {
            object = BuildPrefab(node, parent);
            if (!object)
                return nullptr;
            // BuildPrefab has put the outer scope back by now, so this makes the prefab's root the
            // root of the including template as well.
            if (scopeRoot)
                r_.scope.root = object;
            // The prefab is complete at this point, so the node's keys win over its values, and
            // "overrides" can find its children.
            ApplyKeys(*object, node, /*overriding=*/true);
        } else {
            object = &scene_.CreateInertGameObject("GameObject", parent);
            if (scopeRoot)
                r_.scope.root = object;
            ApplyKeys(*object, node, /*overriding=*/false);
        }
        return object;
    }

  private:
    // Expands the template named by the node and returns its root, or null with the error recorded
    // under the node's "prefab" key. It calls back into BuildNode, so prefabs inside prefabs take
    // the same path.
    GameObject* BuildPrefab(const Json& node, Transform* parent) {
        auto at = r_.At("prefab");
        const Json& name = node["prefab"];
        if (!name.is_string()) {
            r_.Fail(std::string("expected a template name, got ") + JsonKindName(name));
            return nullptr;
        }
        if (prefabChain_.size() > MAX_PREFAB_DEPTH) {
            Stop("prefabs nest deeper than " + std::to_string(MAX_PREFAB_DEPTH));
            return nullptr;
        }
        const std::string prefabName = name.get<std::string>();
        std::vector<DataError> loadErrors;
        auto prefab = library_.Load(prefabName, loadErrors);
        if (!prefab) {
            // Load failures are reported at the node that asked for the prefab. An error that
            // belongs to some other file keeps its full text, so its own location is not lost.
            for (auto& e : loadErrors)
                r_.Fail(e.file == prefabName ? e.message : e.ToString());
            return nullptr;
        }
        // Templates are told apart by file: one file may be named in more than one way.
        for (const Template* including : prefabChain_) {
            // If A includes B and B includes A, the chain is A, B when A is loaded again; its file
            // matches the first entry and the message ends in "A > B > A".
            if (including->file() == prefab->file()) {
                std::string chain;
                for (const Template* t : prefabChain_)
                    chain += t->name() + " > ";
                Stop("the prefab \"" + prefabName + "\" contains itself: " + chain + prefabName);
                return nullptr;
            }
        }
        // The prefab's own contents: its file, its paths, references inside itself.
        std::string file = prefab->file(), path;
        // Trades the reader's file and path for the prefab's file and an empty path; the same call
        // below trades them back. Both locals therefore hold the outer values during the build and
        // must not be changed in between.
        r_.SwapSource(file, path);
        ReferenceScope outer = r_.scope;
        // The chain holds a bare pointer, which stays valid because the local `prefab` lives until
        // after the matching pop.
        prefabChain_.push_back(prefab.get());
        GameObject* object = BuildNode(prefab->json(), parent, /*scopeRoot=*/true);
        prefabChain_.pop_back();
        r_.scope = outer;
        r_.SwapSource(file, path);
        return object;
    }

    // Applies a node's keys in the order the Json object yields them. A value that cannot be read
    // leaves its property as it was, and the loop goes on, so one build can report several faults.
    // `overriding` matters only to "components", where it selects merging instead of adding.
    void ApplyKeys(GameObject& object, const Json& node, bool overriding) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string& key = it.key();
            const Json& value = it.value();
            auto at = r_.At(key);
            if (key == "prefab") {
                continue;
            } else if (key == "name") {
                std::string name;
                if (FieldCodec<std::string>::Read(name, value, r_))
                    object.SetName(name);
            } else if (key == "layer") {
                int layer = 0;
                if (!FieldCodec<int>::Read(layer, value, r_))
                    continue;
                if (layer < 0 || layer >= GameObject::LAYER_COUNT) {
                    r_.Fail("layer " + std::to_string(layer) + " is outside 0..31");
                } else {
                    object.SetLayer(layer);
                }
            } else if (key == "active") {
                bool active = true;
                if (FieldCodec<bool>::Read(active, value, r_))
                    object.SetActive(active);
            } else if (key == "position") {
                Vector3 p;
                if (FieldCodec<Vector3>::Read(p, value, r_))
                    object.transform().SetLocalPosition(p);
            } else if (key == "rotation") {
                Quaternion q;
                if (FieldCodec<Quaternion>::Read(q, value, r_))
                    object.transform().SetLocalRotation(q);
            } else if (key == "scale") {
                Vector3 s;
                // A single number scales evenly: 2 becomes (2, 2, 2).
                if (value.is_number()) {
                    float k = value.get<float>();
                    object.transform().SetLocalScale(Vector3(k, k, k));
                } else if (FieldCodec<Vector3>::Read(s, value, r_)) {
                    object.transform().SetLocalScale(s);
                }
            } else if (key == "components") {
                ApplyComponents(object, value, overriding);
            } else if (key == "children") {
                ApplyChildren(object, value);
            } else if (key == "overrides" && node.contains("prefab")) {
                // In a node without "prefab" this key falls through to the unknown-key error
                // below.
                ApplyOverrides(object, value);
            } else {
                r_.Fail("unknown key \"" + key + "\"");
            }
        }
    }

    // Adds the listed components, or with `merge` reads each entry into the object's first
    // component of that type. Two merged entries of one type thus both land in the same component.
    // A faulty entry is reported and skipped, and the rest are still read.
    void ApplyComponents(GameObject& object, const Json& list, bool merge) {
        if (!list.is_array()) {
            r_.Fail(std::string("expected a list of components, got ") + JsonKindName(list));
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto at = r_.At(i);
            const Json& entry = list[i];
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                r_.Fail("a component needs a \"type\" name");
                continue;
            }
            const std::string typeName = entry["type"].get<std::string>();
            const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
            if (!type) {
                auto typeAt = r_.At("type");
                r_.Fail("unknown component type \"" + typeName + "\"");
                continue;
            }
            Component* component = nullptr;
            if (merge) {
                for (const auto& existing : object.components()) {
                    if (type->isInstance(*existing)) {
                        component = existing.get();
                        break;
                    }
                }
            }
            if (!component)
                component = &type->add(object);
            // Only the fields named in the entry need to be given. "type" and "enabled" are listed
            // because they are handled here and are not fields of the component.
            type->fields->ReadObject(component, entry, r_, {"type", "enabled"});
            // Without the key the state is left alone, so a merged component stays as the prefab
            // set it.
            if (entry.contains("enabled")) {
                auto enabledAt = r_.At("enabled");
                bool enabled = true;
                if (FieldCodec<bool>::Read(enabled, entry["enabled"], r_))
                    component->SetEnabled(enabled);
            }
        }
    }

    // Builds each entry as a child of `object`, added after those already there when the object
    // came from a prefab.
    void ApplyChildren(GameObject& object, const Json& list) {
        if (!list.is_array()) {
            r_.Fail(std::string("expected a list of objects, got ") + JsonKindName(list));
            return;
        }
        // The counter is not reset inside prefabs, so the limit covers the whole tree: 256 levels
        // of children below the root are built, and a non-empty list at the 256th stops the build.
        // An empty list there is fine, as it adds no level.
        if (objectDepth_ == MAX_OBJECT_DEPTH && !list.empty()) {
            Stop("objects nest deeper than " + std::to_string(MAX_OBJECT_DEPTH) + " levels");
            return;
        }
        ++objectDepth_;
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto at = r_.At(i);
            // A null result needs no handling: its error is already recorded, and the siblings are
            // still built so that their faults show up too.
            BuildNode(list[i], &object.transform(), /*scopeRoot=*/false);
        }
        --objectDepth_;
    }

    // Applies each entry's keys to the descendant found at its path, starting from the prefab's
    // root. A missing path is an error and does not create an object.
    void ApplyOverrides(GameObject& object, const Json& overrides) {
        if (!overrides.is_object()) {
            r_.Fail(std::string("expected an object of child paths, got ") +
                    JsonKindName(overrides));
            return;
        }
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            auto at = r_.At(it.key());
            Transform* target = object.transform().Find(it.key());
            if (!target) {
                r_.Fail("the prefab has no child \"" + it.key() + "\"");
                continue;
            }
            if (!it.value().is_object()) {
                r_.Fail(std::string("expected an object, got ") + JsonKindName(it.value()));
                continue;
            }
            // Merging lets an entry change a few fields of a component the child already has.
            // Deeper objects are reached by a longer path, since "overrides" is accepted only
            // beside "prefab".
            ApplyKeys(target->gameObject(), it.value(), /*overriding=*/true);
        }
    }

    // BuildNode checks the flag on entry, so no further object is created while the open calls
    // return.
    void Stop(std::string message) {
        r_.Fail(std::move(message));
        stopped_ = true;
    }

    Scene& scene_;
    TemplateLibrary& library_;
    FieldReader& r_;
    std::vector<const Template*> prefabChain_;  // the template built, then each prefab inside
    int objectDepth_ = 0;                       // levels of "children" being built
    bool stopped_ = false;
};

}  // namespace

TemplateBuilder::Result TemplateBuilder::Build(const Template& tmpl, Transform* parent) {
    return BuildPlaced(tmpl, parent, nullptr, nullptr);
}

TemplateBuilder::Result TemplateBuilder::Build(const Template& tmpl, const Vector3& position,
                                               const Quaternion& rotation, Transform* parent) {
    return BuildPlaced(tmpl, parent, &position, &rotation);
}

// A null `position` or `rotation` leaves that part as the data gives it. Both apply only to a
// template with a single root; a scene's objects keep their own placement.
TemplateBuilder::Result TemplateBuilder::BuildPlaced(const Template& tmpl, Transform* parent,
                                                     const Vector3* position,
                                                     const Quaternion* rotation) {
    Result result;
    FieldReader reader(tmpl.file(), &library_);
    NodeBuilder builder(scene_, library_, reader, tmpl);
    if (tmpl.isScene()) {
        // The reader keeps a pointer to the list, which fills as the objects are built, so by
        // RunDeferred it holds all the scene's roots.
        reader.scope.sceneRoots = &result.roots;
        const Json& objects = tmpl.json()["objects"];
        auto at = reader.At("objects");
        if (!objects.is_array()) {
            reader.Fail(std::string("expected a list of objects, got ") + JsonKindName(objects));
        } else {
            for (std::size_t i = 0; i < objects.size(); ++i) {
                auto itemAt = reader.At(i);
                if (GameObject* root = builder.BuildNode(objects[i], parent, false)) {
                    result.roots.push_back(root);
                }
            }
        }
        // A scene's top level does not pass through ApplyKeys, so its unknown keys are caught
        // here.
        for (auto it = tmpl.json().begin(); it != tmpl.json().end(); ++it) {
            if (it.key() != "objects" && it.key() != "name") {
                reader.Fail("/" + it.key(), "unknown key \"" + it.key() + "\"");
            }
        }
    } else if (GameObject* root = builder.BuildNode(tmpl.json(), parent, true)) {
        result.roots.push_back(root);
        // Set after the build so that it replaces the root's own "position", and in world space,
        // where that key is local to the parent.
        if (position)
            root->transform().SetPosition(*position);
        if (rotation)
            root->transform().SetRotation(*rotation);
    }
    // References into a tree left unfinished would only add faults that are not the data's.
    if (!builder.stopped())
        reader.RunDeferred();
    // Taken only after the deferred work, which can add errors of its own.
    result.errors = std::move(reader.errors());
    if (!result.ok()) {
        // Every object built hangs under a recorded root; none has seen a lifecycle call.
        for (GameObject* root : result.roots)
            scene_.DestroyImmediate(*root);
        // The pointers now refer to destroyed objects, so callers must not see them.
        result.roots.clear();
        return result;
    }
    // Waits until all roots are built and their references resolved, so the first object's
    // lifecycle calls meet a complete tree.
    for (GameObject* root : result.roots)
        scene_.BringToLife(*root);
    return result;
}

// Load and build errors end in the same log loop. The scene is renamed only on success, and to the
// text passed in, not to the file's "name" key.
bool LoadSceneFile(Scene& scene, const std::string& nameOrPath, TemplateLibrary& library) {
    std::vector<DataError> errors;
    auto tmpl = library.Load(nameOrPath, errors);
    if (tmpl)
        errors = TemplateBuilder(scene, library).Build(*tmpl).errors;
    for (const DataError& e : errors)
        Log::Error(e.ToString());
    if (!tmpl || !errors.empty())
        return false;
    scene.SetName(nameOrPath);
    return true;
}

// Prefabs are looked up in the default library. Returns null after an error or for a scene without
// objects; for a scene with several, only the first root is returned although all are alive.
GameObject* Scene::Instantiate(const Template& tmpl, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
    auto result =
        TemplateBuilder(*this, TemplateLibrary::Default()).Build(tmpl, position, rotation, parent);
    for (const DataError& e : result.errors)
        Log::Error(e.ToString());
    return result.roots.empty() ? nullptr : result.roots.front();
}

GameObject* Scene::Instantiate(const Template& tmpl, Transform* parent) {
    auto result = TemplateBuilder(*this, TemplateLibrary::Default()).Build(tmpl, parent);
    for (const DataError& e : result.errors)
        Log::Error(e.ToString());
    return result.roots.empty() ? nullptr : result.roots.front();
}

}  // namespace engine
