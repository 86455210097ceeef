#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/data/DataError.h"
#include "engine/data/Template.h"

namespace engine {

// Builds scene objects from templates. An object node holds "name", "layer", "active",
// "position", "rotation" (Euler degrees), "scale" (a list or one number), "components" (each a
// "type", an optional "enabled" and its fields) and "children". A node {"prefab": NAME, ...}
// builds that template, then applies the node's own keys over it: transform keys, "components"
// (merged into the prefab root's first component of the same type, or added), "children"
// (added) and "overrides" ({"Child/Path": node keys} for objects deeper inside).
// Nothing is brought to life unless the whole template is valid: on any error, the partly
// built objects are removed without a single lifecycle call and the errors are returned.
// A prefab that contains itself, or objects nested more than 256 deep, end the build at once
// with that one error.
class TemplateBuilder {
  public:
    TemplateBuilder(Scene& scene, TemplateLibrary& library) : scene_(scene), library_(library) {}

    struct Result {
        std::vector<GameObject*> roots;  // one for a template, the "objects" for a scene
        std::vector<DataError> errors;
        bool ok() const { return errors.empty(); }
    };

    Result Build(const Template& tmpl, Transform* parent = nullptr);
    // Builds and places the root at a world position and rotation.
    Result Build(const Template& tmpl, const Vector3& position, const Quaternion& rotation,
                 Transform* parent);

  private:
    Result BuildPlaced(const Template& tmpl, Transform* parent, const Vector3* position,
                       const Quaternion* rotation);

    Scene& scene_;
    TemplateLibrary& library_;
};

// Loads a scene file into an empty scene; errors are logged and nothing is built.
bool LoadSceneFile(Scene& scene, const std::string& nameOrPath,
                   TemplateLibrary& library = TemplateLibrary::Default());

}  // namespace engine
