/*
 * Checks the conventions the rest of the engine builds on: the order and direction of Euler turns,
 * how interpolation treats its range, the scale of hue, and which ends a random range includes.
 * Rotations are judged by where they take a vector or by the angle between them, and by their
 * Euler angles where the read-back itself is tested. Conversions are run both ways where there is
 * a way back, and results are compared with a tolerance. The random stream itself is compared
 * exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Rotation.h"

using namespace engine;

namespace {

// Compares each component by itself, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(EulerAngles, TurnZThenXThenYAboutWorldAxes) {
    // Yaw 90 takes forward to right; pitch 90 takes forward down; roll 90 takes right up.
    ExpectNear(math::Euler(0, 90, 0) * math::FORWARD, math::RIGHT);
    ExpectNear(math::Euler(90, 0, 0) * math::FORWARD, {0, -1, 0});
    ExpectNear(math::Euler(0, 0, 90) * math::RIGHT, math::UP);
    // Z first, then X, then Y.
    Quaternion composed = math::Euler(0, 30, 0) * math::Euler(20, 0, 0) * math::Euler(0, 0, 10);
    // The product applies its rightmost factor first, so the roll of 10 comes first and the yaw of
    // 30 last. An angle of nearly zero between the two means they are the same rotation.
    EXPECT_NEAR(math::Angle(math::Euler(20, 30, 10), composed), 0.0f, 1e-2f);
}

TEST(EulerAngles, ReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Angles outside the range come back wrapped by full turns: -10 becomes 350, and 450 becomes
    // 90.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},    {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
        {{0, 450, 0}, {0, 90, 0}}, {{0, -90, 0}, {0, 270, 0}},   {{45, 180, 270}, {45, 180, 270}},
    };
    for (const Case& c : cases) {
        Vector3 back = math::EulerAngles(math::Euler(c.in));
        for (int i = 0; i < 3; ++i) {
            // The range includes 0 but not 360, so a full turn has to read back as 0.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        ExpectNear(back, c.out, 2e-3f);
    }
    // At the pole only y - z is defined, read back into y.
    Vector3 pole = math::EulerAngles(math::Euler(90, 40, 10));
    // With a pitch of 90, yaw 40 and roll 10 give the same rotation as yaw 30 and no roll. The
    // angles may therefore differ from those put in, and only the rotations are compared.
    EXPECT_NEAR(math::Angle(math::Euler(pole), math::Euler(90, 40, 10)), 0.0f, 0.05f);
}

TEST(Interpolation, LerpClampsAndNlerpTakesTheShortArc) {
    EXPECT_FLOAT_EQ(math::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    // A factor of 7 is held at 1 and gives the end value. The unclamped form below goes on past
    // the end: 2 + 2 * 2 = 6.
    EXPECT_FLOAT_EQ(math::Lerp(2.0f, 4.0f, 7.0f), 4.0f);
    EXPECT_FLOAT_EQ(math::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    ExpectNear(math::Lerp(Vector3(0), Vector3(10, 0, -10), -1.0f), Vector3(0));
    // 10 and 350 degrees are 20 apart through zero and 340 apart the other way, so the halfway
    // point of the short arc is 0 and not 180.
    Quaternion a = math::Euler(0, 10, 0), b = math::Euler(0, 350, 0);
    ExpectNear(math::EulerAngles(math::Nlerp(a, b, 0.5f)), {0, 0, 0}, 1e-2f);
    ExpectNear(math::EulerAngles(math::Slerp(a, b, 0.5f)), {0, 0, 0}, 1e-2f);
    // The signed shortest turn from the first angle to the second: 350 to 10 is +20, not -340.
    EXPECT_NEAR(math::DeltaAngle(350, 10), 20.0f, 1e-5f);
}

TEST(Colours, HsvConversionsMatchTheStandardHexcone) {
    struct Case {
        Color rgb;
        HSV hsv;
    };
    // Hue runs from 0 to 1 and not in degrees. For (0.2, 0.4, 0.8) the largest part is 0.8 and the
    // spread 0.6, so saturation is 0.6 / 0.8 = 0.75 and hue is (4 + (0.2 - 0.4) / 0.6) / 6 =
    // 0.6111. Grey and black have no hue of their own and give 0 for hue and saturation.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 1}},
        {{0, 1, 0}, {1.0f / 3, 1, 1}},
        {{0, 0, 1}, {2.0f / 3, 1, 1}},
        {{1, 1, 0}, {1.0f / 6, 1, 1}},
        {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
        {{0.2f, 0.4f, 0.8f}, {0.6111111f, 0.75f, 0.8f}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        HSV hsv = math::RGBToHSV(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5f);
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5f);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5f);
        Color back = math::HSVToRGB(hsv);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
    }
    // A hue of 1 is a full turn.
    EXPECT_EQ(math::HSVToRGB(1.0f, 1.0f, 1.0f), Color(1, 0, 0));
}

TEST(SeededRandom, RepeatsForASeedAndKeepsToItsRanges) {
    // Two sources share a seed and must agree on every draw. The third has another seed and needs
    // to differ just once.
    RandomSource a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        float x = a.Range(-2.0f, 3.0f);
        EXPECT_EQ(x, b.Range(-2.0f, 3.0f));
        differs = differs || x != c.Range(-2.0f, 3.0f);
        EXPECT_GE(x, -2.0f);
        EXPECT_LE(x, 3.0f);
        int k = a.Range(5, 8);
        // The value is not used, but b has to make the same draws as a, or their streams would no
        // longer line up in the next round.
        b.Range(5, 8);
        EXPECT_GE(k, 5);
        // Whole numbers leave out the upper bound, so this range gives 5, 6 or 7, while the float
        // range above may reach its end.
        EXPECT_LT(k, 8);
    }
    EXPECT_TRUE(differs);
    // A range with equal bounds holds no whole number below its upper end, and gives the bound
    // itself.
    EXPECT_EQ(a.Range(3, 3), 3);
    // The stream is part of what replays rely on: pin its first values.
    RandomSource pinned(1);
    EXPECT_EQ(pinned.NextUInt(), 1695105466u);
    EXPECT_EQ(pinned.NextUInt(), 1423115009u);
    EXPECT_EQ(pinned.NextUInt(), 634581793u);
}

}  // namespace
