#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

// Draws a built-in mesh with the object's transform and a material. Renderers may share one
// material; the first call to material() gives this renderer its own copy, so that changing it
// changes this renderer alone (sharedMaterial() changes every renderer that shares it).
class MeshRenderer : public Component {
  public:
    MeshRenderer();

    PrimitiveMesh mesh() const { return mesh_; }
    void SetMesh(PrimitiveMesh mesh) { mesh_ = mesh; }

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    Material& material();

    // The authored "material" field: a fresh material with these values.
    const Material& materialValues() const { return *material_; }

    // Lays a soft shadow on the ground it stands on (the plane of its lowest point).
    bool castShadow = false;
    void SetMaterialValues(const Material& values);

    void OnEnable() override;
    void OnDisable() override;

  private:
    PrimitiveMesh mesh_ = PrimitiveMesh::Cube;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
