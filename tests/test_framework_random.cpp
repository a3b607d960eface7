// The framework's seeded integer generator: its sequences are part of the
// pack format and of every generated system, so they are pinned exactly.
#include <gtest/gtest.h>

#include <vector>

#include "framework/random.h"
#include "host/Runtime.h"

namespace {

std::vector<int> Draw(c_RNDGenerator& g, int bound, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(g.p_Generate(bound));
    return out;
}

TEST(RNDGenerator, FixedSequences) {
    struct Case {
        bool seeded;
        int seed;
        int bound;
        std::vector<int> want;
    } cases[] = {
        {true, 12345, 100, {68, 92, 9, 27, 46, 66}},
        {true, 0, 1000, {623, 558, 294, 159, 154, 278}},
        {true, -1, 10, {1, 4, 8, 2, 6}},
        {false, 0, 100, {23, 58, 94, 59, 54, 78}},
        // A negative bound gives the values of its magnitude.
        {true, 12345, -100, {68, 92, 9, 27, 46, 66}},
    };
    for (const Case& c : cases) {
        c_RNDGenerator g;
        if (c.seeded) g.p_Seed(c.seed, 1);
        EXPECT_EQ(Draw(g, c.bound, static_cast<int>(c.want.size())), c.want)
            << "seeded " << c.seeded << " seed " << c.seed << " bound " << c.bound;
    }
}

TEST(RNDGenerator, SeedMasksTheSignBitAndFirstStepMatches) {
    c_RNDGenerator g;
    EXPECT_EQ(g.iScanUp, 1);
    EXPECT_EQ(g.iSeed, 0);
    EXPECT_EQ(g.iValue, 0);

    g.p_Seed(-1, 1);
    EXPECT_EQ(g.iSeed, 2147483647);
    EXPECT_EQ(g.iValue, 2147483647);

    g.p_Seed(12345, 1);
    EXPECT_EQ(g.p_Generate(100), 68);
    EXPECT_EQ(g.iScanUp, 2);
    EXPECT_EQ(g.iSeed, 12368);  // 12345 + 48 - (2 xor 27)

    // Seed 0: 0 + 0 - 25 wraps and is masked.
    g.p_Seed(0, 1);
    g.p_Generate(1000);
    EXPECT_EQ(g.iSeed, 2147483623);
}

TEST(RNDGenerator, BoundZeroTakesNoStepBoundOneDoes) {
    c_RNDGenerator g;
    g.p_Seed(12345, 1);
    EXPECT_EQ(g.p_Generate(100), 68);
    const c_RNDGenerator before = g;
    EXPECT_EQ(g.p_Generate(0), 0);
    EXPECT_EQ(g.iScanUp, before.iScanUp);
    EXPECT_EQ(g.iSeed, before.iSeed);
    EXPECT_EQ(g.iValue, before.iValue);
    EXPECT_EQ(g.p_Generate(100), 92);  // the draw that would have come anyway

    // A bound of 1 always yields 0 but moves the sequence on one step.
    g.p_Seed(12345, 1);
    EXPECT_EQ(g.p_Generate(1), 0);
    EXPECT_EQ(g.iScanUp, 2);
    EXPECT_EQ(g.p_Generate(100), 92);
}

TEST(RNDGenerator, ExtremeBoundsStayInRange) {
    c_RNDGenerator g;
    g.p_Seed(-1, 1);
    for (int i = 0; i < 1000; ++i) {
        int v = g.p_Generate(-2147483647 - 1);
        EXPECT_GE(v, 0);
        EXPECT_EQ(g.p_Generate(-1), 0);
        EXPECT_LT(g.p_Generate(2147483647), 2147483647);
    }
}

TEST(RNDGenerator, RandomizeSeedsFromTheClock) {
    host::SetFakeMillisecs(12345);
    c_RNDGenerator g;
    g.p_Randomize();
    host::SetFakeMillisecs(-1);
    EXPECT_EQ(g.iSeed, 12345);
    EXPECT_EQ(g.iScanUp, 1);
    EXPECT_EQ(Draw(g, 100, 3), (std::vector<int>{68, 92, 9}));
}

}  // namespace
