// Distance, turns, bearings, segment crossing and percentages.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

TEST(Math, AngleDistanceEndsForHugeAngles) {
    // Adding 360 no longer changes a float this large: these must still end.
    const float huge[] = {-1e10f, -8589934592.0f, -3.4e38f, -std::numeric_limits<float>::max(), 1e30f};
    for (float a : huge) {
        float d = c_MathClass::m_AngleDistance(a, 10.0f);
        EXPECT_GE(d, -180.0f) << a;
        EXPECT_LE(d, 180.0f) << a;
        d = c_MathClass::m_AngleDistance(10.0f, a);
        EXPECT_GE(d, -180.0f) << a;
        EXPECT_LE(d, 180.0f) << a;
    }
    // -3600000000 is a whole number of turns, so the turn to 10 is 10.
    EXPECT_EQ(c_MathClass::m_AngleDistance(-3600000000.0f, 10.0f), 10.0f);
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
