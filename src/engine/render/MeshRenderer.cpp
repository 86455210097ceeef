/*
 * Keeps the renderer's material non-null, replacing a null one with a default, and delays copying
 * a shared material until material() asks for write access.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/EnabledList.h"

namespace engine {

MeshRenderer::MeshRenderer() : material_(std::make_shared<Material>()) {}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = material ? std::move(material) : std::make_shared<Material>();
    // Makes the next material() call copy again, so that other holders of this material are left
    // unchanged.
    ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return *material_;
}

void MeshRenderer::SetMaterialValues(const Material& values) {
    SetSharedMaterial(std::make_shared<Material>(values));
}

void MeshRenderer::OnEnable() {
    EnabledList<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    EnabledList<MeshRenderer>::Remove(*this);
}

}  // namespace engine
