/*
 * Checks how the camera converts between pixels, rays and world points, how its vertical field
 * adapts to the screen's shape, and which camera counts as the main one. Cameras are built from
 * JSON text through the fixture; the projection tests then follow rays down to the plane y = 0,
 * where the expected points can be worked out by hand. The screen size is static state that the
 * camera reads when asked, so a test may change it under an existing camera and the next
 * conversion follows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/SceneFixture.h"

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

namespace {

class CameraMaths : public testing_support::SceneFixture {
  protected:
    // Runs before each test, as gtest builds a new fixture every time: the centre pixel is (270,
    // 480) and the aspect 0.5625 unless the test changes them.
    CameraMaths() {
        engine::Screen::width = 540;
        engine::Screen::height = 960;
    }

    // Both strings are pasted into the JSON as they are: transform must not end with a comma,
    // while fields must begin with one because it directly follows the component's type.
    Camera& Make(const std::string& transform, const std::string& fields = "") {
        auto result = Build(R"({"name": "cam", )" + transform +
                            R"(, "components": [{"type": "Camera")" + fields + "}]}");
        EXPECT_TRUE(result.ok()) << engine::JoinErrors(result.errors);
        return *result.roots.at(0)->GetComponent<Camera>();
    }

    // Solves origin.y + t * direction.y = 0 for t. The ray must not run level, or this divides by
    // zero; from y = 9 with direction.y = -0.5, t is 18.
    static Vector3 OnGround(const engine::Ray& ray) {
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Straight down from 10 units with a 90 degree view: the screen spans z in [-10, 10] and x in
// [-10 * aspect, 10 * aspect] on the ground, +x to the right and +z at the top.
TEST_F(CameraMaths, ScreenPointToRayThroughKnownPixelsLooksDownOnTheBoardUnmirrored) {
    Camera& camera =
        Make(R"("position": [0, 10, 0], "rotation": [90, 0, 0])", R"(, "fieldOfView": 90)");
    const float halfWidth = 10.0f * 540.0f / 960.0f;
    struct Case {
        Vector2 pixel;
        Vector3 ground;
    };
    for (const Case& c : {Case{{270, 480}, {0, 0, 0}}, Case{{540, 480}, {halfWidth, 0, 0}},
                          Case{{0, 480}, {-halfWidth, 0, 0}}, Case{{270, 960}, {0, 0, 10}},
                          Case{{270, 0}, {0, 0, -10}}, Case{{405, 720}, {halfWidth / 2, 0, 5}}}) {
        // A failure inside ExpectNear is reported at the helper's own line, so the trace is what
        // tells which pixel failed.
        SCOPED_TRACE(testing::Message() << "pixel " << c.pixel.x << ", " << c.pixel.y);
        engine::Ray ray = camera.ScreenPointToRay(c.pixel);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // Rays start on the near plane, not at the camera's position, and looking straight down
        // that plane has one height for every pixel.
        EXPECT_NEAR(ray.origin.y, 10.0f - camera.nearClipPlane, 1e-3f);
        ExpectNear(OnGround(ray), c.ground, 1e-3f);
    }
}

// Straight down from 10 units, at least 90 degrees across: a screen narrower than square widens
// the vertical field so that x in [-10, 10] stays in view; a wider one keeps the vertical field.
TEST_F(CameraMaths, AMinimumHorizontalFieldHoldsOnNarrowScreensOnly) {
    Camera& camera = Make(R"("position": [0, 10, 0], "rotation": [90, 0, 0])",
                          R"(, "fieldOfView": 60, "minHorizontalFieldOfView": 90)");
    struct Case {
        int width, height;
        float vertical;     // degrees
        Vector3 rightEdge;  // under the middle of the right edge
    };
    const float wideHalf = 10.0f * std::tan(30 * engine::math::DEG_TO_RAD) * 1920 / 1080;
    // At 540x960 a 90 degree width needs a half height of 960 / 540 = 1.78 per unit of depth, so
    // about 121 degrees vertically. At 1920x1080 the 60 degree field already spans about 91.5
    // degrees across, so it stays.
    for (const Case& c :
         {Case{540, 960, 2 * std::atan(960.0f / 540) / engine::math::DEG_TO_RAD, {10, 0, 0}},
          Case{300, 900, 2 * std::atan(3.0f) / engine::math::DEG_TO_RAD, {10, 0, 0}},
          Case{1920, 1080, 60, {wideHalf, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        EXPECT_NEAR(camera.VerticalFieldOfView(), c.vertical, 1e-3f);
        ExpectNear(OnGround(camera.ScreenPointToRay(
                       {static_cast<float>(c.width), static_cast<float>(c.height) / 2})),
                   c.rightEdge, 1e-3f);
    }
    engine::Screen::width = 540;
    engine::Screen::height = 960;
}

// The game's view: above the board, tilted to look down and forward along +z.
TEST_F(CameraMaths, WorldToScreenPointPutsPlusXRightAndPlusZUpAndInvertsTheRay) {
    Camera& camera = Make(R"("position": [0, 15, -8], "rotation": [60, 0, 0])");
    Vector3 centre = camera.WorldToScreenPoint(OnGround(camera.ScreenPointToRay({270, 480})));
    EXPECT_NEAR(centre.x, 270.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-2f);

    const Vector3 aim = OnGround(camera.ScreenPointToRay({270, 480}));
    Vector3 right = camera.WorldToScreenPoint(aim + Vector3(1, 0, 0));
    Vector3 up = camera.WorldToScreenPoint(aim + Vector3(0, 0, 1));
    EXPECT_GT(right.x, 280.0f);
    EXPECT_NEAR(right.y, 480.0f, 1.0f);
    EXPECT_GT(up.y, 490.0f);
    EXPECT_NEAR(up.x, 270.0f, 1e-2f);

    for (const Vector3& world : {Vector3(2, 0, 3), Vector3(-3, 1, -2), Vector3(0.5f, 2, 6)}) {
        Vector3 screen = camera.WorldToScreenPoint(world);
        // The z of a screen point is depth along the view direction, not distance from the camera:
        // (2, 0, 3) is about 18.5 deep but 18.7 away. ScreenToWorldPoint below needs this depth to
        // find the point again.
        EXPECT_NEAR(screen.z,
                    glm::dot(world - camera.transform().position(), camera.transform().forward()),
                    1e-4f);
        engine::Ray ray = camera.ScreenPointToRay(Vector2(screen));
        Vector3 toPoint = glm::normalize(world - ray.origin);
        // Two unit vectors have a dot product of 1 only when they point the same way, so the ray
        // passes through the world point.
        EXPECT_NEAR(glm::dot(toPoint, ray.direction), 1.0f, 1e-5f);
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f);
    }
}

TEST_F(CameraMaths, MainIsTheFirstEnabledCameraMarkedMain) {
    // A camera not marked main is no fallback: while it is alone, main() stays null.
    Camera& side = Make(R"("position": [0, 0, 0])", R"(, "mainCamera": false)");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = Make(R"("position": [0, 0, 0])");
    Camera& second = Make(R"("position": [0, 0, 0])");
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // The camera itself is still enabled here; an inactive object is enough to rule it out.
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)side;
}

}  // namespace
