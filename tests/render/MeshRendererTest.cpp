/*
 * Checks how a MeshRenderer reads its mesh and material from scene JSON and who owns the material
 * afterwards. Renderers can hold one shared material, and a change to it shows in each of them.
 * Calling material() gives the renderer a private copy to write to, which sharedMaterial() returns
 * from then on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "support/SceneFixture.h"

using engine::Color;
using engine::MeshRenderer;
using testing::HasSubstr;

namespace {

class MeshRenderers : public testing_support::SceneFixture {
  protected:
    // `fields` must be empty or begin with a comma, as it follows the type directly.
    MeshRenderer& Make(const std::string& fields) {
        auto result =
            Build(R"({"name": "piece", "components": [{"type": "MeshRenderer")" + fields + "}]}");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        return *result.roots.at(0)->GetComponent<MeshRenderer>();
    }
};

TEST_F(MeshRenderers, ReadTheMeshAndMaterialDesignersWrite) {
    MeshRenderer& r =
        Make(R"(, "mesh": "ring", "material": {"color": "#FF000080", "transparent": true})");
    EXPECT_EQ(r.mesh(), engine::PrimitiveMesh::Ring);
    // The last two hex digits are the alpha: 0x80 is 128.
    EXPECT_EQ(r.sharedMaterial()->color, Color::FromBytes(255, 0, 0, 128));
    EXPECT_TRUE(r.sharedMaterial()->transparent);
}

TEST_F(MeshRenderers, WritingMaterialGivesThisRendererItsOwnCopyOnce) {
    MeshRenderer& a = Make("");
    MeshRenderer& b = Make("");
    auto shared = std::make_shared<engine::Material>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    shared->color = Color(0, 0, 1);
    EXPECT_EQ(a.sharedMaterial()->color, Color(0, 0, 1));

    a.material().color = Color(1, 0, 0);
    // The second call reuses the copy made by the first; a new copy of the shared material would
    // have lost the red.
    a.material().transparent = true;
    EXPECT_NE(a.sharedMaterial(), shared);
    EXPECT_EQ(a.sharedMaterial()->color, Color(1, 0, 0));
    EXPECT_TRUE(a.sharedMaterial()->transparent);
    EXPECT_EQ(b.sharedMaterial()->color, Color(0, 0, 1));
    EXPECT_EQ(shared->color, Color(0, 0, 1));

    // Sharing again hands the shared one back; a later write copies again.
    a.SetSharedMaterial(shared);
    a.material().color = Color(0, 1, 0);
    EXPECT_EQ(shared->color, Color(0, 0, 1));
}

TEST_F(MeshRenderers, AnUnknownMeshIsRefusedNamingTheField) {
    // Built directly, because Make expects the scene to load without errors.
    auto result =
        Build(R"({"name": "piece", "components": [{"type": "MeshRenderer", "mesh": "cone"}]})");
    ASSERT_FALSE(result.ok());
    const std::string text = engine::JoinErrors(result.errors);
    EXPECT_THAT(text, HasSubstr("mesh"));
    EXPECT_THAT(text, HasSubstr("cube, cylinder, sphere, plane, ring"));
    EXPECT_THAT(text, HasSubstr("\"cone\""));
}

}  // namespace
