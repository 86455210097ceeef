#include "game/level_objects/Endpoint.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/progress/SettingsManager.h"

namespace interaction {

namespace {

// In the end point's own space: its disc is 1 across and 2 high, flattened by its object's
// scale. Small dark marks near its lower edge, below the large stars its material carries:
// they read on every chapter's end-point colours.
constexpr float MARK_SPACING = 0.12f;
constexpr float MARK_TOP = 1.0f;
constexpr float MARK_ROW = -0.38f;
const engine::Vector3 BAR_SCALE{0.09f, 1.5f, 0.025f};
const engine::Color MARK_COLOR{0.1f, 0.1f, 0.14f, 1.0f};

// A six-pointed star: three bars crossing at the centre.
void AddStar(engine::Scene& scene, engine::Transform& parent, float x) {
    for (float angle : {0.0f, 60.0f, 120.0f}) {
        engine::GameObject& bar = scene.CreateGameObject("StarBar", &parent);
        bar.transform().SetLocalPosition({x, MARK_TOP, MARK_ROW});
        bar.transform().SetLocalEulerAngles({0, angle, 0});
        bar.transform().SetLocalScale(BAR_SCALE);
        auto& renderer = bar.AddComponent<engine::MeshRenderer>();
        renderer.SetMesh(engine::PrimitiveMesh::Cube);
        renderer.material().color = MARK_COLOR;
    }
}

}  // namespace

void Endpoint::Awake() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
        renderer->material();  // gives the renderer a copy of its own to recolour
        material = renderer->sharedMaterial();
    }
}

void Endpoint::Update() {
    const controller::SettingsManager* settings = controller::SettingsManager::Instance();
    const bool shown = settings && settings->ShapeCues();
    if (shown)
        StarMarks().SetActive(true);
    else if (engine::GameObject* marks = marks_.get())
        marks->SetActive(false);
}

engine::GameObject& Endpoint::StarMarks() {
    if (engine::GameObject* marks = marks_.get())
        return *marks;
    engine::GameObject& marks = scene().CreateGameObject("StarMarks", &transform());
    const int stars = StarCount();
    for (int i = 0; i < stars; ++i)
        AddStar(scene(), marks.transform(), (i - (stars - 1) * 0.5f) * MARK_SPACING);
    marks_ = &marks;
    return marks;
}

void Endpoint::OnTriggerEnter(engine::Collider& /*other*/) {
    ++count;
    if (!material)
        return;
    if (count == 1)
        originalColor = material->color;
    engine::HSV hsv = engine::math::RGBToHSV(material->color);
    engine::Color paler = engine::math::HSVToRGB(hsv.h, hsv.s - 0.3f, hsv.v);
    paler.a = material->color.a;
    material->color = paler;
}

void Endpoint::OnTriggerExit(engine::Collider& /*other*/) {
    --count;
    if (count <= 0 && material)
        material->color = originalColor;
}

}  // namespace interaction
