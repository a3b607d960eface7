// Distance, turns, bearings, segment crossing and percentages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "framework/math.h"

namespace {

TEST(Math, Distance) {
    EXPECT_EQ(c_MathClass::m_Distance(0, 0, 0, 3, 4, 0), 5.0f);
    EXPECT_EQ(c_MathClass::m_Distance(7, -2, 1, 7, -2, 1), 0.0f);
    EXPECT_EQ(c_MathClass::m_Distance(1, 2, 3, 1, 2, 5), 2.0f);
}

TEST(Math, AngleDistance) {
    struct Case {
        float a1, a2, want;
    } cases[] = {
        {10, 350, -20}, {350, 10, 20},   {359, 1, 2},     {720, 45, 45},  {400, -400, -80},
        {0, 180, 180},  {180, 0, -180},  {-90, 90, -180}, {0, 0, 0},      {-720, 10, 10},
        {90, -90, 180}, {1e6f, 0, 80},   {-1e6f, 0, -80}, {360, 0, 0},    {-1e-6f, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c_MathClass::m_AngleDistance(c.a1, c.a2), c.want) << c.a1 << " -> " << c.a2;
}

TEST(Math, AngleDistanceFormsEachCandidateInOneRounding) {
    // (0.1 + 360) - 359.9 rounded once; two float steps would give 0.2000122.
    const float want = static_cast<float>((static_cast<double>(0.1f) + 360.0) - 359.9f);
    EXPECT_EQ(c_MathClass::m_AngleDistance(359.9f, 0.1f), want);
    EXPECT_NE(want, (0.1f + 360.0f) - 359.9f);
}

// The fold as the steps read: 360 added to a negative angle until it is not,
// each sum rounded to a float, then the remainder by 360.
float LoopFold(float a) {
    while (a < 0.0f) a = a + 360.0f;
    return static_cast<float>(std::fmod(static_cast<double>(a), 360.0));
}

// Far below zero the additions round (beyond 2^27 floats lie 16 or more
// apart), so the loop lands elsewhere than the exact remainder would; the
// quick fold must land where the loop does for every angle from -2^33 on.
TEST(Math, AngleDistanceFoldsWhereTheLoopOfAdditionsLands) {
    std::vector<float> angles = {-3600000000.0f, -134217744.0f, -134217760.0f, -1e-6f, -359.99997f, -360.0f,
                                 -720.0f,        -1e6f,         -123456.78f,   0.0f,   359.99997f,  8589934592.0f};
    for (int e = 0; e <= 33; ++e) {
        const float p = std::ldexp(1.0f, e);
        for (float m : {p, std::nextafter(p, 0.0f), std::nextafter(p, 2.0f * p), 1.5f * p + 1.0f})
            if (m <= 8589934592.0f) angles.insert(angles.end(), {-m, m});
    }
    // Log-uniform magnitudes up to 2^33, both signs.
    uint32_t state = 12345;
    for (int i = 0; i < 48; ++i) {
        state = state * 1664525u + 1013904223u;
        const float m = std::exp2(static_cast<float>(state >> 8) / 16777216.0f * 43.0f - 10.0f);
        angles.push_back((i & 1) ? m : -m);
    }
    const float partners[] = {0.0f, 10.0f, 179.5f, 359.9f, -90.0f};
    for (float a : angles) {
        const float folded = LoopFold(a);
        for (float p : partners) {
            // Angles from 0 up to 360 are not folded again.
            EXPECT_EQ(c_MathClass::m_AngleDistance(a, p), c_MathClass::m_AngleDistance(folded, LoopFold(p)))
                << a << " -> " << p;
            EXPECT_EQ(c_MathClass::m_AngleDistance(p, a), c_MathClass::m_AngleDistance(LoopFold(p), folded))
                << p << " -> " << a;
        }
    }
    // The rounding shows: this whole number of turns does not fold to 0.
    EXPECT_NE(LoopFold(-3600000000.0f), 0.0f);
}

// Below -2^33 adding 360 changes nothing, so the loop would never end: such
// angles fold by their exact remainder. Angles that are no number give none.
TEST(Math, AngleDistanceBeyondTheLoop) {
    EXPECT_EQ(c_MathClass::m_AngleDistance(-1e10f, 80.0f), 0.0f);  // 1e10 = 27777777 turns + 280
    EXPECT_EQ(c_MathClass::m_AngleDistance(-1e10f, 0.0f), -80.0f);
    EXPECT_EQ(c_MathClass::m_AngleDistance(-17179869184.0f, 56.0f), 0.0f);  // -2^34 is 304 short of a turn
    EXPECT_EQ(c_MathClass::m_AngleDistance(10.0f, 1e30f), c_MathClass::m_AngleDistance(10.0f, LoopFold(1e30f)));
    for (float a : {-3.4e38f, -std::numeric_limits<float>::max()}) {
        const float d = c_MathClass::m_AngleDistance(a, 10.0f);
        EXPECT_GE(d, -180.0f) << a;
        EXPECT_LE(d, 180.0f) << a;
    }
    const float inf = std::numeric_limits<float>::infinity();
    for (float a : {inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(c_MathClass::m_AngleDistance(a, 10.0f))) << a;
        EXPECT_TRUE(std::isnan(c_MathClass::m_AngleDistance(10.0f, a))) << a;
    }
}

TEST(Math, FindAngle) {
    struct Case {
        float x1, y1, x2, y2, want;
    } cases[] = {
        {0, 0, 0, 1, -180}, {0, 0, 1, 0, -90},  {0, 0, 0, -1, 0},     {0, 0, -1, 0, -270},
        {0, 0, 1, 1, -135}, {5, 5, 5, 5, -180}, {10, 10, 11, 11, -135},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c_MathClass::m_FindAngle(c.x1, c.y1, c.x2, c.y2), c.want)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    // The result runs from just above -360 to 0.
    const float a = c_MathClass::m_FindAngle(0, 0, -1e-3f, -1);
    EXPECT_GT(a, -360.0f);
    EXPECT_LT(a, -359.9f);
}

TEST(Math, FindAngleTakesExactDifferences) {
    // x2 - x1 rounds in float arithmetic; the bearing uses the exact one.
    const float x1 = 0.1f, y1 = 0.1f, x2 = -1000.3f, y2 = 777.7f;
    const float want =
        static_cast<float>(std::atan2(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1) * double(57.29578f)) -
        180.0f;
    EXPECT_EQ(c_MathClass::m_FindAngle(x1, y1, x2, y2), want);
    EXPECT_EQ(want, -232.142471f);
}

TEST(Math, LinesIntersect) {
    EXPECT_TRUE(c_MathClass::m_LinesIntersect(0, 0, 2, 2, 0, 2, 2, 0));
    EXPECT_EQ(bb_math_Intersection_AB, 0.5f);
    EXPECT_EQ(bb_math_Intersection_CD, 0.5f);
    EXPECT_EQ(bb_math_Intersection_X, 1.0f);
    EXPECT_EQ(bb_math_Intersection_Y, 1.0f);

    // Touching at an end point is not a crossing: AB exactly 1, then CD exactly 0.
    EXPECT_FALSE(c_MathClass::m_LinesIntersect(0, 0, 1, 1, 0, 2, 2, 0));
    EXPECT_EQ(bb_math_Intersection_AB, 1.0f);
    EXPECT_FALSE(c_MathClass::m_LinesIntersect(0, 0, 2, 2, 1, 1, 2, 0));
    EXPECT_EQ(bb_math_Intersection_CD, 0.0f);

    // Crossing lines outside the segments: False, but the globals move.
    EXPECT_FALSE(c_MathClass::m_LinesIntersect(0, 0, 1, 0, 3, -1, 3, 1));
    EXPECT_EQ(bb_math_Intersection_AB, 3.0f);
    EXPECT_EQ(bb_math_Intersection_CD, 0.5f);
    EXPECT_EQ(bb_math_Intersection_X, 3.0f);
    EXPECT_EQ(bb_math_Intersection_Y, 0.0f);

    // Parallel and degenerate segments leave them alone.
    EXPECT_FALSE(c_MathClass::m_LinesIntersect(0, 0, 1, 1, 0, 1, 1, 2));
    EXPECT_FALSE(c_MathClass::m_LinesIntersect(5, 5, 5, 5, 0, 1, 1, 2));
    EXPECT_EQ(bb_math_Intersection_AB, 3.0f);
    EXPECT_EQ(bb_math_Intersection_CD, 0.5f);
    EXPECT_EQ(bb_math_Intersection_X, 3.0f);
    EXPECT_EQ(bb_math_Intersection_Y, 0.0f);
}

TEST(Math, Percentage) {
    struct Case {
        int cur, max;
        float want;
    } cases[] = {
        {50, 200, 25.0f}, {1, 3, 33.333336f}, {0, 0, 100.0f},    {5, 0, 0.0f},      {10, -10, 0.0f},
        {150, 100, 150.0f}, {-5, 100, -5.0f}, {-10, -10, 100.0f}, {100, 100, 100.0f}, {0, 50, 0.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(c_MathClass::m_Percentage(c.cur, c.max), c.want) << c.cur << "/" << c.max;
}

}  // namespace
