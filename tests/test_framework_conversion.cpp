// Left, Mid, Chr and the point-in-ellipse test.
#include <gtest/gtest.h>

#include "framework/conversion.h"

namespace {

// Checks the string helpers Left, Mid and Chr and the conversion class's point-in-ellipse test
// against tables of inputs and expected results.
TEST(Convert, Left) {
    struct Case {
        const char* str;
        int n;
        const char* want;
    } cases[] = {
        {"Options.txt", 9, "Options.t"}, {"Options.txt", 20, "Options.txt"}, {"Options.txt", 0, ""},
        {"Options.txt", -4, "Options"},  {"abc", -5, ""},                    {"", 3, ""},
    };
    // A count past the length returns the whole string. A negative count drops that many
    // characters from the end, so 11 - 4 leaves Options, and dropping more than the length leaves
    // nothing.
    for (const Case& c : cases) EXPECT_EQ(c_ConvertClass::m_Left(c.str, c.n), String(c.want)) << c.str << " " << c.n;
}

TEST(Convert, Mid) {
    struct Case {
        int pos, size;
        const char* want;
    } cases[] = {
        {1, 2, "bc"}, {1, -1, "bcd"}, {3, 5, "d"}, {-1, -1, "d"}, {1, -2, "bc"}, {5, 1, ""}, {0, 0, ""}, {2, -9, ""},
    };
    // Positions start at 0 and a negative one counts from the end. Size -1 runs to the end and -2
    // stops one short, and a size past the end is clipped.
    for (const Case& c : cases)
        EXPECT_EQ(c_ConvertClass::m_Mid("abcd", c.pos, c.size), String(c.want)) << c.pos << "," << c.size;
}

TEST(Convert, ChrKeepsTheLow16Bits) {
    EXPECT_EQ(c_ConvertClass::m_Chr(65), String("A"));
    // 65 + 65536 wraps back to 65, and -1 becomes 0xFFFF.
    EXPECT_EQ(c_ConvertClass::m_Chr(65 + 65536), String("A"));
    EXPECT_EQ(c_ConvertClass::m_Chr(-1).Units(), std::u16string(1, char16_t(0xFFFF)));
    EXPECT_EQ(c_ConvertClass::m_Chr(0).Length(), 1);
}

TEST(Convert, InOvalIsStrict) {
    struct Case {
        float x, y;
        bool want;
    } cases[] = {
        {9, 0, true}, {10, 0, false}, {0, 4.9f, true}, {0, 5, false}, {7, 4, false}, {0, 0, true}, {-9, -4, false},
        {-6, -3, true},
    };
    // With semi-axes 10 and 5, a point is inside when x squared over 100 plus y squared over 25 is
    // below 1. So 7, 4 gives 1.13 and is out, -6, -3 gives 0.72 and is in, and points on the edge
    // are out.
    for (const Case& c : cases)
        EXPECT_EQ(c_ConvertClass::m_InOval(c.x, c.y, 0, 0, 10, 5), c.want) << c.x << "," << c.y;
    // The centre is subtracted first.
    EXPECT_TRUE(c_ConvertClass::m_InOval(109, 50, 100, 50, 10, 5));
    // A zero semi-axis contains nothing, not even the centre.
    EXPECT_FALSE(c_ConvertClass::m_InOval(0, 0, 0, 0, 0, 5));
    EXPECT_FALSE(c_ConvertClass::m_InOval(1, 0, 0, 0, 0, 5));
}

}  // namespace
