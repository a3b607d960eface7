// Galaxy sectors: sector seeds, the generated systems of a sector, star-system
// names and the pre-loaded systems that join their sector.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "galaxy_fixture.h"

namespace {

using namespace galaxytest;

class GalaxySectors : public GalaxyTest {};

TEST_F(GalaxySectors, StartValues) {
    ASSERT_NE(bb_Zenthar_Galaxy_Galaxy, nullptr);
    EXPECT_TRUE(Galaxy().PreLoadedSystem->IsEmpty());
    EXPECT_TRUE(Galaxy().SystemList->IsEmpty());
    EXPECT_EQ(bb_Zenthar_Galaxy_GalaxySeed, 0);
    EXPECT_EQ(bb_Zenthar_Galaxy_MouseSystem, -1);
    // A fresh start drops what the last run had listed.
    Galaxy().p_GenerateSector(1, 0);
    bb_Zenthar_Galaxy_MouseSystem = 3;
    bbInit();
    EXPECT_TRUE(Galaxy().SystemList->IsEmpty());
    EXPECT_EQ(bb_Zenthar_Galaxy_MouseSystem, -1);
}

TEST_F(GalaxySectors, SectorSeeds) {
    struct Case {
        int x, y, seed;
    };
    const Case cases[] = {{0, 0, 0},       {1, 0, 4484},  {0, 1, 4982},  {1, 1, 6815},
                          {-1, 0, 4582},   {-1, -1, 6957}, {2, 0, 9016}, {0, -1, 5030}};
    for (const Case& c : cases)
        EXPECT_EQ(c_GalaxyClass::m_SectorSeed(c.x, c.y), c.seed) << c.x << "," << c.y;
}

// Far sectors overflow the 32-bit products: they wrap, and a seed beyond the
// Int range reads as -2147483648 before the axis adjustments.
TEST_F(GalaxySectors, FarSectorSeedsWrap) {
    EXPECT_EQ(c_GalaxyClass::m_SectorSeed(INT_MAX, 0), WrapSub(INT_MIN, 48));
    EXPECT_EQ(c_GalaxyClass::m_SectorSeed(INT_MIN, 0), WrapAdd(INT_MIN, 50));
    // The products wrap while the seed itself stays in range.
    EXPECT_EQ(c_GalaxyClass::m_SectorSeed(70000, -90000), -980708092);
    // Out of range, then the axis adjustments wrap around: -48 and +500.
    EXPECT_EQ(c_GalaxyClass::m_SectorSeed(INT_MAX, INT_MIN), -2147483196);
    EXPECT_EQ(c_GalaxyClass::m_SectorSeed(INT_MIN, INT_MAX), -2147483148);
}

struct Expected {
    const char* name;
    int seed, x, y, primary, suns, planets, moons, stations, asteroids;
};

void ExpectSystem(const c_StarSystemClass& s, const Expected& e, int gx, int gy) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(s.Name, e.name);
    EXPECT_EQ(s.Seed, e.seed);
    EXPECT_EQ(s.GalaxyX, gx);
    EXPECT_EQ(s.GalaxyY, gy);
    EXPECT_EQ(s.SectorX, e.x);
    EXPECT_EQ(s.SectorY, e.y);
    EXPECT_EQ(s.Primary, e.primary);
    EXPECT_EQ(s.NumberOfSuns, e.suns);
    EXPECT_EQ(s.NumberOfPlanets, e.planets);
    EXPECT_EQ(s.NumberOfMoons, e.moons);
    EXPECT_EQ(s.NumberOfStations, e.stations);
    EXPECT_EQ(s.NumberOfAsteroids, e.asteroids);
    EXPECT_EQ(s.Owner, 0);
    EXPECT_EQ(s.JumpLinkList, nullptr);
}

TEST_F(GalaxySectors, TheSystemsOfSectorsZeroZeroAndOneZero) {
    Galaxy().p_GenerateSector(0, 0);
    auto systems = Systems();
    ASSERT_EQ(systems.size(), 3u);
    ExpectSystem(*systems[0], {"Lxoor", 9033125, 236, 126, 3, 12, 10, 9, 9, 3}, 0, 0);
    ExpectSystem(*systems[1], {"Ytuomkui", 10272828, 155, 119, 2, 8, 1, 15, 13, 13}, 0, 0);
    ExpectSystem(*systems[2], {"Loocul", 11591853, 10, 345, 3, 12, 17, 2, 9, 18}, 0, 0);

    Galaxy().SystemList->Clear();
    Galaxy().p_GenerateSector(1, 0);
    systems = Systems();
    ASSERT_EQ(systems.size(), 6u);
    ExpectSystem(*systems[0], {"Ecoqaliy", 4091, 218, 178, 3, 1, 4, 16, 9, 3}, 1, 0);
    ExpectSystem(*systems[5], {"Cveutt", 2695, 297, 292, 0, 5, 3, 10, 18, 7}, 1, 0);
}

// The corner sectors are drawn from their wrapped seeds like any other.
TEST_F(GalaxySectors, TheSystemsOfTheCornerSectors) {
    Galaxy().p_GenerateSector(INT_MAX, INT_MIN);
    auto systems = Systems();
    ASSERT_EQ(systems.size(), 8u);
    ExpectSystem(*systems[0], {"Aheniki", 4, 120, 245, 3, 3, 9, 5, 12, 11}, INT_MAX, INT_MIN);
    ExpectSystem(*systems[7], {"Agihogob", 19617953, 179, 305, 5, 8, 6, 9, 18, 6}, INT_MAX, INT_MIN);

    Galaxy().SystemList->Clear();
    Galaxy().p_GenerateSector(INT_MIN, INT_MAX);
    systems = Systems();
    ASSERT_EQ(systems.size(), 6u);
    ExpectSystem(*systems[0], {"Baodi", 8388509, 99, 298, 2, 8, 8, 19, 9, 11}, INT_MIN, INT_MAX);
    ExpectSystem(*systems[5], {"Atbuekm", 14587661, 321, 404, 0, 5, 16, 14, 0, 15}, INT_MIN, INT_MAX);
}

TEST_F(GalaxySectors, ASectorIsTheSameEveryTimeAndIsAppended) {
    Galaxy().p_GenerateSector(-1, 2);
    const auto once = Describe(Systems());
    Galaxy().p_GenerateSector(-1, 2);
    auto twice = Describe(Systems());
    ASSERT_EQ(twice.size(), once.size() * 2);
    EXPECT_EQ(std::vector<std::string>(twice.begin() + static_cast<long>(once.size()), twice.end()), once);
    // Other draws in between do not change it: every sector reseeds.
    bb_framework_Framework->Random->p_Generate(1000);
    Galaxy().SystemList->Clear();
    Galaxy().p_GenerateSector(-1, 2);
    EXPECT_EQ(Describe(Systems()), once);
}

TEST_F(GalaxySectors, Names) {
    struct Case {
        int seed;
        const char* name;
    };
    const Case cases[] = {{0, "Teomteu"}, {1, "Keapufag"}, {2, "Vloo"}, {12345, "Juagpu"}};
    for (const Case& c : cases) EXPECT_EQ(Galaxy().p_CreateName(c.seed), c.name) << c.seed;
}

// Letters A to Y only, one capital first, 4 to 8 letters following one of the
// five consonant/vowel patterns, and the second letter never repeats the first.
TEST_F(GalaxySectors, NameRulesOverManySeeds) {
    const char* patterns[] = {"nnccnnccn", "cncncncnc", "cnnccnncc", "nccnnccnn", "nccncncnc"};
    bool sawRepeatLater = false;
    for (int seed = 0; seed < 20000; ++seed) {
        const std::string name = Galaxy().p_CreateName(seed * 7919 + 3).ToUtf8();
        SCOPED_TRACE(name);
        ASSERT_GE(name.size(), 4u);
        ASSERT_LE(name.size(), 8u);
        ASSERT_TRUE(name[0] >= 'A' && name[0] <= 'Y');
        std::string shape;
        for (size_t i = 0; i < name.size(); ++i) {
            const char upper = static_cast<char>(i == 0 ? name[i] : name[i] - ('a' - 'A'));
            if (i > 0) {
                ASSERT_TRUE(name[i] >= 'a' && name[i] <= 'y');
            }
            shape += std::strchr("AEIOU", upper) ? 'c' : 'n';
        }
        bool fits = false;
        for (const char* p : patterns) fits |= std::string(p).compare(0, shape.size(), shape) == 0;
        EXPECT_TRUE(fits) << shape;
        ASSERT_NE(name[1], name[0] + ('a' - 'A'));
        for (size_t i = 2; i < name.size(); ++i) sawRepeatLater |= name[i] == name[i - 1];
    }
    // Later letters may repeat the one before them.
    EXPECT_TRUE(sawRepeatLater);
}

TEST_F(GalaxySectors, PreLoadedSystemsFollowTheGeneratedOnes) {
    ParseMap(
        "<SYSTEM>\nNAME=Home\nX=0\nY=0\nOFFSETX=79\nOFFSETY=34\nPRIMARY=RED\nOBJECTS=1,2,3,4,5\nSEED=77\nOWNER=9\n"
        "JUMPLINK=10,20\nREPLACES=Lxoor\n</SYSTEM>\n"
        "<SYSTEM>\nNAME=Elsewhere\nX=1\nY=0\n</SYSTEM>\n"
        "<SYSTEM>\nNAME=Twice\nX=0\nY=0\n</SYSTEM>\n</SYSTEM>\n");
    Galaxy().p_GenerateSector(0, 0);
    auto systems = Systems();
    ASSERT_EQ(systems.size(), 6u);
    // The generated ones stay, even the one a pre-loaded system "replaces".
    EXPECT_EQ(systems[0]->Name, "Lxoor");
    EXPECT_EQ(systems[2]->Name, "Loocul");
    const c_StarSystemClass& home = *systems[3];
    EXPECT_EQ(home.Name, "Home");
    EXPECT_EQ((std::vector<int>{home.GalaxyX, home.GalaxyY, home.SectorX, home.SectorY, home.Primary, home.Seed,
                                home.Owner}),
              (std::vector<int>{0, 0, 79, 34, StarRedDwarf, 77, 9}));
    EXPECT_EQ((std::vector<int>{home.NumberOfSuns, home.NumberOfPlanets, home.NumberOfMoons, home.NumberOfStations,
                                home.NumberOfAsteroids}),
              (std::vector<int>{1, 2, 3, 4, 5}));
    // The very list of the map's record, not a copy.
    EXPECT_EQ(home.JumpLinkList, PreLoaded()[0]->JumpLinkList);
    // A record listed twice in the map is added twice.
    EXPECT_EQ(systems[4]->Name, "Twice");
    EXPECT_EQ(systems[5]->Name, "Twice");
}

TEST_F(GalaxySectors, AnEmptySectorHoldsOnlyItsPreLoadedSystems) {
    int emptyX = -1;
    for (int x = 0; x < 200 && emptyX < 0; ++x) {
        Galaxy().SystemList->Clear();
        Galaxy().p_GenerateSector(x, 3);
        if (Galaxy().SystemList->IsEmpty()) emptyX = x;
    }
    ASSERT_GE(emptyX, 0) << "no empty sector on row 3";
    ParseMap("<SYSTEM>\nNAME=Lonely\nX=" + std::to_string(emptyX) + "\nY=3\n</SYSTEM>\n");
    Galaxy().p_GenerateSector(emptyX, 3);
    EXPECT_EQ(Describe(Systems()), (std::vector<std::string>{"Lonely " + std::to_string(emptyX) + ",3 0,0 p0"}));
}

TEST_F(GalaxySectors, ABlockIsTheNineSectorsRowByRow) {
    Galaxy().SystemList->AddLast(c_StarSystemClass::m_new());
    Galaxy().p_GenerateBlock(4, -2);
    const auto block = Describe(Systems());

    Galaxy().SystemList->Clear();
    for (int y = -3; y <= -1; ++y)
        for (int x = 3; x <= 5; ++x) Galaxy().p_GenerateSector(x, y);
    EXPECT_EQ(block, Describe(Systems()));
}

}  // namespace
