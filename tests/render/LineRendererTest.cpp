/*
 * Checks the triangles a LineRenderer appends for a viewer at a given position. Both tests use one
 * line with points at z = 0, 1 and 3 on an object placed at z = 10, so the z of the vertices tells
 * world points from local ones. AppendGeometry adds to the vector it is given, so a vector used
 * twice must be cleared in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "support/SceneFixture.h"

using engine::ColorVertex;
using engine::LineRenderer;
using engine::Vector3;

namespace {

class Lines : public testing_support::SceneFixture {
  protected:
    LineRenderer& Make(const std::string& fields) {
        auto result = Build(
            R"({"name": "aim", "position": [0, 0, 10], "components": [{"type": "LineRenderer",
                "positions": [[0, 0, 0], [0, 0, 1], [0, 0, 3]],
                "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 0])" +
            fields + "}]}");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        return *result.roots.at(0)->GetComponent<LineRenderer>();
    }
};

// Seen from straight above, the strip spreads along x; width and colour follow the length.
TEST_F(Lines, StripWidthAndColourGoFromStartToEndAlongTheLength) {
    LineRenderer& line = Make(R"(, "startWidth": 0.4, "endWidth": 0.1)");
    std::vector<ColorVertex> out;
    line.AppendGeometry({0, 10, 1.5f}, out);
    ASSERT_EQ(out.size(), 12u);  // two segments, two triangles each

    // Spread in x of the vertices at one z. The limits start crossed, so a z without vertices
    // gives a huge negative width and fails the check.
    auto widthAt = [&](float z) {
        float low = 1e9f, high = -1e9f;
        for (const ColorVertex& v : out) {
            if (std::abs(v.position.z - z) < 1e-5f) {
                low = std::min(low, v.position.x);
                high = std::max(high, v.position.x);
            }
        }
        return high - low;
    };
    EXPECT_NEAR(widthAt(0), 0.4f, 1e-4f);
    // 0.4 - (0.4 - 0.1) / 3 = 0.3.
    EXPECT_NEAR(widthAt(1), 0.3f, 1e-4f);  // a third of the way along
    EXPECT_NEAR(widthAt(3), 0.1f, 1e-4f);
    for (const ColorVertex& v : out) {
        // Red falls from 1 to 0 over the length of 3, so it is 2/3 at z = 1.
        EXPECT_NEAR(v.color.r, 1.0f - v.position.z / 3.0f, 1e-4f);
        EXPECT_NEAR(v.position.y, 0.0f, 1e-5f);
    }
}

TEST_F(Lines, LocalPointsFollowTheObjectAndShortLinesDrawNothing) {
    LineRenderer& line = Make(R"(, "useWorldSpace": false, "width": 0.2)");
    std::vector<ColorVertex> out;
    line.AppendGeometry({0, 10, 11.5f}, out);
    ASSERT_FALSE(out.empty());
    for (const ColorVertex& v : out) {
        // The object's z of 10 is added to the points, giving 10 to 13.
        EXPECT_GE(v.position.z, 10.0f - 1e-5f);
        EXPECT_LE(v.position.z, 13.0f + 1e-5f);
    }
    // A single point makes no segment.
    line.SetPositions({{0, 0, 0}});
    out.clear();
    line.AppendGeometry({0, 10, 0}, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
