// NPC pilot names and ship identifiers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Zenthar.h"
#include "Zenthar_NameSystem.h"
#include "framework/framework.h"
#include "host/Runtime.h"

namespace {

class Names : public testing::Test {
protected:
    void SetUp() override { bbInit(); }
    // The framework's seeded generator, used for ship IDs; pilot names draw from Rnd instead.
    static c_RNDGenerator& Gen() { return *bb_framework_Framework->Random; }
};

TEST_F(Names, TablesAfterStartUp) {
    const Array<String>& first = bb_Zenthar_NameSystem_NPCFirst;
    const Array<String>& last = bb_Zenthar_NameSystem_NPCLast;
    ASSERT_EQ(first.Length(), 111);
    ASSERT_EQ(last.Length(), 101);
    EXPECT_EQ(first[0], "Joe");
    EXPECT_EQ(first[110], "Tony");
    EXPECT_EQ(last[0], "O'Hara");
    EXPECT_EQ(last[2], "Marrish");
    EXPECT_EQ(last[100], "Maclain");
    // The doubled first names, counted from 1 as the roster lists them.
    EXPECT_EQ(first[35], "Jake");
    EXPECT_EQ(first[103], "Jake");
    EXPECT_EQ(first[44], "Adrian");
    EXPECT_EQ(first[93], "Adrian");
    EXPECT_EQ(first[55], "Erwin");
    EXPECT_EQ(first[100], "Erwin");
    std::set<String> firstSet(first.begin(), first.end());
    std::set<String> lastSet(last.begin(), last.end());
    // Jake, Adrian and Erwin each appear twice, so 111 first names hold 108 distinct ones; all 101
    // surnames are distinct.
    EXPECT_EQ(firstSet.size(), 108u);
    EXPECT_EQ(lastSet.size(), 101u);
}

TEST_F(Names, ShipIDsFromASeed) {
    struct Case {
        int seed;
        const char* ids[2];
    } cases[] = {{1, {"AX-505", "BK-618"}}, {12345, {"SQ-976", "MP-569"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Gen().p_Seed(c.seed, 1);
        EXPECT_EQ(bb_Zenthar_NameSystem_GenerateShipID(), c.ids[0]);
        EXPECT_EQ(bb_Zenthar_NameSystem_GenerateShipID(), c.ids[1]);
        // Five draws each, and no reseed.
        EXPECT_EQ(Gen().iScanUp, 11);
    }
}

TEST_F(Names, ShipIDPatternOverManyDraws) {
    Gen().p_Seed(424242, 1);
    std::set<char> letters, digits;
    // Every ID must read two capitals, a hyphen and three digits.
    for (int i = 0; i < 3000; ++i) {
        const std::string id = bb_Zenthar_NameSystem_GenerateShipID().ToUtf8();
        ASSERT_EQ(id.size(), 6u) << id;
        ASSERT_TRUE(id[0] >= 'A' && id[0] <= 'Z') << id;
        ASSERT_TRUE(id[1] >= 'A' && id[1] <= 'Z') << id;
        ASSERT_EQ(id[2], '-') << id;
        for (int d = 3; d < 6; ++d) ASSERT_TRUE(id[d] >= '0' && id[d] <= '9') << id;
        letters.insert(id[0]);
        letters.insert(id[1]);
        for (int d = 3; d < 6; ++d) digits.insert(id[d]);
    }
    // Both ends of each range come up.
    EXPECT_EQ(letters.size(), 26u);
    EXPECT_EQ(digits.size(), 10u);
}

TEST_F(Names, PilotNamesFromRndsStartingState) {
    // bbInit seeds Rnd with 1234 and draws nothing from it.
    EXPECT_EQ(bb_Zenthar_NameSystem_GenerateNPCName(), "Arnold Goodwin");
    EXPECT_EQ(bb_Zenthar_NameSystem_GenerateNPCName(), "Harry Cole");
    EXPECT_EQ(bb_Zenthar_NameSystem_GenerateNPCName(), "Luke Carpenter");

    // Names use Rnd only: the framework generator is left alone.
    const c_RNDGenerator before = Gen();
    bb_Zenthar_NameSystem_GenerateNPCName();
    EXPECT_EQ(Gen().iSeed, before.iSeed);
    EXPECT_EQ(Gen().iScanUp, before.iScanUp);
}

TEST_F(Names, PilotNameIsAFirstNameABlankAndASurname) {
    const std::set<String> first(bb_Zenthar_NameSystem_NPCFirst.begin(), bb_Zenthar_NameSystem_NPCFirst.end());
    const std::set<String> last(bb_Zenthar_NameSystem_NPCLast.begin(), bb_Zenthar_NameSystem_NPCLast.end());
    std::set<String> firstSeen;
    for (int i = 0; i < 5000; ++i) {
        // Rnd's state is saved before each name and then replayed with two plain draws; the states
        // match only if the name took exactly two.
        const uint32_t before = host::RndState();
        const String name = bb_Zenthar_NameSystem_GenerateNPCName();
        const uint32_t after = host::RndState();
        // Exactly two draws per name.
        host::SeedRnd(before);
        Rnd();
        Rnd();
        ASSERT_EQ(host::RndState(), after);
        // Surnames hold no blank, so the last blank splits the two parts.
        const int blank = name.FindLast(" ");
        // A blank index above 0 also requires a non-empty first name.
        ASSERT_GT(blank, 0) << name.ToUtf8();
        const String f = name.Slice(0, blank);
        ASSERT_TRUE(first.count(f)) << name.ToUtf8();
        ASSERT_TRUE(last.count(name.Slice(blank + 1))) << name.ToUtf8();
        firstSeen.insert(f);
    }
    // Across 5000 names every one of the 108 distinct first names must turn up.
    EXPECT_EQ(firstSeen.size(), first.size());
}

}  // namespace
