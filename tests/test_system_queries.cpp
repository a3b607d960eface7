// Look-ups on the current system, player placement, objects added in code
// and the exit radius.
#include <gtest/gtest.h>

#include "Zenthar_System.h"
#include "Zenthar_Variables.h"
#include "system_fixture.h"

namespace {

using namespace systest;

class SystemQueries : public SystemTest {
protected:
    // Appends a bare record straight to the global list, with no parsing, orbit draws or modules.
    // It returns the record so tests can compare pointers.
    static StarSystemDataPtr Add(const char* name, int systemType, int type = 0, bool useable = true, int x = 0,
                                 int y = 0) {
        auto object = c_StarSystemData::m_new();
        object->Name = name;
        object->SystemType = systemType;
        object->Type = type;
        object->Useable = useable;
        object->X = x;
        object->Y = y;
        bb_Zenthar_System_StarSystemList->AddLast(object);
        return object;
    }

    // Adds an object in code with only the arguments these tests vary.
    static void AddItem(const char* tag, const char* name, const char* orbit, float au, int x, int y,
                        bool useable = true, int seed = 0) {
        // Fixed arguments give every field a distinct value that AddSystemItemWithoutOrbit reads
        // back: population 3, size 7, colour 10/20/30/40, galaxy 1/2, offset 3/4, type 5, width 6,
        // height 8.
        c_Loader::m_AddSystemItem(tag, name, orbit, au, 3, "(Crew)", 7, 10, 20, 30, 40, seed, "Gas", "Desc", x, y,
                                  "Link", "Owner", 1, 2, 3, 4, 5, 6, 8, "Spec", 2.5f, "Heat", 45.0f, useable);
    }
};

TEST_F(SystemQueries, PlacePlayerTakesTheLastUsableExactMatch) {
    Add("Freeport 1", SystemStation, 0, true, 10, 20);
    Add("Freeport 1", SystemStation, 0, true, 30, 40);
    Add("Freeport 1", SystemStation, 3, false, 50, 60);  // a module
    Add("freeport 1", SystemStation, 0, true, 70, 80);
    Add("Freeport 1 ", SystemStation, 0, true, 90, 100);
    // A null entry is appended so each look-up meets one in the list.
    bb_Zenthar_System_StarSystemList->AddLast(nullptr);
    bb_Zenthar_Variables_PlayerAngle = 12.0f;
    bb_Zenthar_Variables_PlayerSpeed = 3.0f;

    // Names must match exactly and with case, and the last usable match wins. (30,40) replaces
    // (10,20); the unusable module, the lowercase name and the trailing-blank name are passed
    // over. Angle and speed are left as they were.
    EXPECT_EQ(c_Loader::m_PlacePlayer(0, "Freeport 1"), 0);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerX, 30);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerY, 40);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerAngle, 12.0f);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 3.0f);

    // No usable match: the player stays put, even with modules of that name.
    Add("Module only", SystemStation, 2, false, 5, 5);
    // Neither name has a usable exact match: the only "Module only" record is unusable, and
    // "FREEPORT 1" differs in case.
    c_Loader::m_PlacePlayer(0, "Module only");
    c_Loader::m_PlacePlayer(0, "FREEPORT 1");
    EXPECT_EQ(bb_Zenthar_Variables_PlayerX, 30);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerY, 40);
}

TEST_F(SystemQueries, NameLookups) {
    Add("Aradis", SystemSun, 0, true, 11, 12);
    Add("ARADIS", SystemSun, 0, true, 21, 22);
    Add("Aradis 1", SystemPlanet, 0, true, 31, 32);
    bb_Zenthar_System_StarSystemList->AddLast(nullptr);

    // Orbit look-ups ignore case; the NPC look-ups do not. First match wins.
    EXPECT_EQ(c_Loader::m_OrbitX("aradis"), 11);
    EXPECT_EQ(c_Loader::m_OrbitY("aradis"), 12);
    EXPECT_EQ(c_Loader::m_SystemX("ARADIS"), 21);
    EXPECT_EQ(c_Loader::m_SystemY("ARADIS"), 22);
    EXPECT_EQ(c_Loader::m_SystemX("aradis 1"), 0);
    EXPECT_EQ(c_Loader::m_SystemY("aradis 1"), 0);
    EXPECT_EQ(c_Loader::m_OrbitX("Nowhere"), 0);
    EXPECT_EQ(c_Loader::m_OrbitY("Nowhere"), 0);
}

// A parsed station appends its modules before itself, so m_SystemX meets the first module at 1000
// - 512. A station added through m_AddSystemItem comes before its modules, so the match is the
// station itself.
TEST_F(SystemQueries, SystemXOfAStationDependsOnWhoBuiltIt) {
    Parse("<STATION>\nNAME=Filed\nX=1000\nY=2000\n</STATION>\n");
    EXPECT_EQ(c_Loader::m_SystemX("Filed"), 1000 - 512);
    EXPECT_EQ(c_Loader::m_SystemY("Filed"), 2000 - 512);
    testing::internal::CaptureStdout();
    // Output is captured and discarded so the builder's messages stay out of the test output.
    AddItem("<STATION>", "Coded", "", 0.0f, 1000, 2000);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(c_Loader::m_SystemX("Coded"), 1000);
    EXPECT_EQ(c_Loader::m_SystemY("Coded"), 2000);
}

// Records are counted within the group chosen by the first argument; A and C share one group and B
// is in another. The second argument is the zero-based position in that group, so (0,1) skips B to
// reach C. Positions past the end and an empty group give null, and no look-up draws.
TEST_F(SystemQueries, GetSystemDataCountsBySubKind) {
    auto a = Add("A", SystemSun, 0);
    Add("B", SystemPlanet, 1);
    auto c = Add("C", SystemSun, 0);
    bb_Zenthar_System_StarSystemList->AddLast(nullptr);
    const c_RNDGenerator before = Gen();
    EXPECT_EQ(c_Loader::m_GetSystemData(0, 0), a);
    EXPECT_EQ(c_Loader::m_GetSystemData(0, 1), c);
    EXPECT_EQ(c_Loader::m_GetSystemData(0, 2), nullptr);
    EXPECT_EQ(c_Loader::m_GetSystemData(0, 7), nullptr);
    EXPECT_EQ(c_Loader::m_GetSystemData(1, 0)->Name, "B");
    EXPECT_EQ(c_Loader::m_GetSystemData(2, 0), nullptr);
    EXPECT_EQ(DrawsSince(before), 0);
}

// Every exact, case-sensitive match is recoloured, the station and all its modules alike. The
// lowercase planet keeps an empty Colour, and an unmatched name changes nothing.
TEST_F(SystemQueries, SetSystemColourChangesEveryExactMatch) {
    Parse("<STATION>\nNAME=Dock\n</STATION>\n<PLANET>\nNAME=dock\n</PLANET>\n");
    c_Loader::m_SetSystemColour("Dock", "BLUE");
    c_Loader::m_SetSystemColour("Nobody", "GREEN");
    int blue = 0;
    for (const StarSystemDataPtr& object : Objects()) {
        if (object->Name == "Dock") {
            EXPECT_EQ(object->Colour, "BLUE");
            ++blue;
        } else {
            EXPECT_EQ(object->Colour, "");
        }
    }
    EXPECT_EQ(blue, 15);  // the station and its 14 modules
}

// The random picks draw Generate(matches - 1): the generated systems are
// reproducible only with exactly this pattern.
TEST_F(SystemQueries, RandomPicksDrawOnceUnlessThereIsOneMatch) {
    // Expected generator draws for each number of matching planets.
    struct Case {
        int matches;
        int draws;
    } cases[] = {{0, 1}, {1, 0}, {2, 1}, {3, 1}, {6, 1}};
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << c.matches << " matches, seed " << seed);
            bbInit();
            std::vector<StarSystemDataPtr> planets;
            Add("Sun", SystemSun);
            for (int i = 0; i < c.matches; ++i) {
                // Gates between the planets show that only records of the asked type are counted.
                planets.push_back(Add(("P" + std::to_string(i)).c_str(), SystemPlanet));
                Add("Between", SystemGate);
            }
            bb_Zenthar_System_StarSystemList->AddLast(nullptr);

            Gen().p_Seed(seed, 1);
            // The copy predicts the pick. With no matches the call still costs one draw and
            // returns null; with exactly one match it makes no draw.
            c_RNDGenerator twin = Gen();
            const int pick = twin.p_Generate(c.matches - 1);
            StarSystemDataPtr want = c.matches > 0 ? planets[static_cast<size_t>(pick)] : nullptr;

            const c_RNDGenerator before = Gen();
            EXPECT_EQ(c_Loader::m_RandomSystemData(SystemPlanet), want);
            EXPECT_EQ(DrawsSince(before), c.draws);
            if (c.matches >= 2) {
                EXPECT_NE(want, planets.back());
            }

            // Reseeding repeats the same draw, so m_RandomSystemItem returns that record's name,
            // or an empty String when there is none, with the same draw count.
            Gen().p_Seed(seed, 1);
            const c_RNDGenerator again = Gen();
            EXPECT_EQ(c_Loader::m_RandomSystemItem(SystemPlanet), want ? want->Name : String());
            EXPECT_EQ(DrawsSince(again), c.draws);
        }
    }
}

// Without an orbit, objects keep the given X and Y, print one ASI line with tag, name, orbit and
// AU, and cost no draws.
TEST_F(SystemQueries, AddSystemItemWithoutOrbit) {
    testing::internal::CaptureStdout();
    const c_RNDGenerator before = Gen();
    AddItem("<ZONE>", "Cloud", "", 0.0f, -5, 6, true, 1234);
    AddItem("<SUN>", "Bright", "", 0.25f, 1, 2);
    AddItem("<planet>", "Lower tag", "", 0.0f, 1, 2);
    const auto lines = SplitLines(testing::internal::GetCapturedStdout());
    EXPECT_EQ(DrawsSince(before), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"ASI:Adding: <ZONE> / Cloud /  / 0.0",
                                               "ASI:Adding: <SUN> / Bright /  / 0.25",
                                               "ASI:Adding: <planet> / Lower tag /  / 0.0"}));
    auto objects = Objects();
    ASSERT_EQ(objects.size(), 3u);
    const c_StarSystemData& z = *objects[0];
    EXPECT_EQ(z.SystemType, SystemZone);
    EXPECT_EQ(z.X, -5);
    EXPECT_EQ(z.Y, 6);
    EXPECT_EQ(z.Population, 3);
    EXPECT_EQ(z.PopulationType, "(Crew)");
    EXPECT_EQ(z.Size, 7.0f);
    EXPECT_EQ(z.Red, 10);
    EXPECT_EQ(z.Green, 20);
    EXPECT_EQ(z.Blue, 30);
    EXPECT_EQ(z.Alpha, 40);
    EXPECT_EQ(z.Atmosphere, "Gas");
    EXPECT_EQ(z.Description, "Desc");
    EXPECT_EQ(z.Link, "Link");
    EXPECT_EQ(z.Owner, "Owner");
    EXPECT_EQ(z.GalaxyX, 1);
    EXPECT_EQ(z.GalaxyY, 2);
    EXPECT_EQ(z.OffsetX, 3);
    EXPECT_EQ(z.OffsetY, 4);
    EXPECT_EQ(z.Type, 5);
    EXPECT_EQ(z.Width, 6);
    EXPECT_EQ(z.Height, 8);
    EXPECT_EQ(z.Special, "Spec");
    EXPECT_EQ(z.Damage, 2.5f);
    EXPECT_EQ(z.DamageType, "Heat");
    EXPECT_EQ(z.Angle, 45.0f);
    EXPECT_TRUE(z.Useable);
    EXPECT_EQ(z.Seed, 0);  // the seed only feeds the station builder
    EXPECT_EQ(z.Colour, "");
    // "<SUN>" gives a sun. The lowercase "<planet>" matches no tag here and also ends up a sun.
    EXPECT_EQ(objects[1]->SystemType, SystemSun);
    EXPECT_EQ(objects[2]->SystemType, SystemSun);  // tags are compared exactly here
}

TEST_F(SystemQueries, AddSystemItemOnAnOrbit) {
    // The parent sits at (1000, -1000).
    Add("Parent", SystemPlanet, 0, true, 1000, -1000);
    Gen().p_Seed(99, 1);
    c_RNDGenerator twin = Gen();
    testing::internal::CaptureStdout();
    // The orbit name is matched regardless of case. The 777 and 888 arguments are replaced by the
    // parent's position plus Sin and Cos of two draws times 0.5 x 1,000,000 = 500,000.
    AddItem("<PLANET>", "Child", "PARENT", 0.5f, 777, 888);
    testing::internal::GetCapturedStdout();
    const int a = twin.p_Generate(360);
    const int b = twin.p_Generate(360);
    auto child = Objects().back();
    EXPECT_EQ(child->Orbitting, "PARENT");
    EXPECT_EQ(child->X, static_cast<int>(1000.0 + static_cast<double>(Sin(static_cast<float>(a))) * 500000.0));
    EXPECT_EQ(child->Y, static_cast<int>(-1000.0 + static_cast<double>(Cos(static_cast<float>(b))) * 500000.0));
    // Placing the child cost exactly the two orbit draws.
    EXPECT_EQ(Gen().iSeed, twin.iSeed);
}

TEST_F(SystemQueries, AddSystemItemStations) {
    testing::internal::CaptureStdout();
    // "Coded" prints its ASI line first, then the builder's banner at lines[1]; 14 modules follow
    // the station, built from seed 12345.
    AddItem("<STATION>", "Coded", "", 0.0f, 100, 200, true, 12345);
    AddItem("<STATION>", "Bare", "", 0.0f, 100, 200, false);
    Add("Rock", SystemPlanet, 0, true, 50000, 0);
    AddItem("<STATION>", "Orbiter", "Rock", 0.2f, 7000, 8000, true);
    const auto lines = SplitLines(testing::internal::GetCapturedStdout());
    EXPECT_EQ(lines[1], "Making space station Coded");

    auto coded = Named("Coded");
    ASSERT_EQ(coded.size(), 15u);
    EXPECT_TRUE(coded.front()->Useable);  // the station comes first here
    EXPECT_EQ(coded.front()->X, 100);
    EXPECT_FALSE(coded.back()->Useable);
    EXPECT_EQ(Named("Bare").size(), 1u);  // no modules for an unusable station

    // An orbiting station added in code gets its modules round the X and Y
    // arguments; no caller does this.
    auto orbiter = Named("Orbiter");
    ASSERT_EQ(orbiter.size(), 15u);
    EXPECT_EQ(orbiter[1]->X, 7000 - 512);
    EXPECT_EQ(orbiter[1]->Y, 8000 - 512);
}

// Sets SystemRadius to the farthest object's distance from the origin, truncated, and prints it.
// An empty list gives 0; (300,400) gives 500 and beats (-3,4). Objects after the null entry still
// count.
TEST_F(SystemQueries, ExitRadius) {
    testing::internal::CaptureStdout();
    c_Loader::m_SetSystemExitRange();
    Add("a", SystemSun, 0, true, 300, 400);
    Add("b", SystemSun, 0, true, -3, 4);
    bb_Zenthar_System_StarSystemList->AddLast(nullptr);
    c_Loader::m_SetSystemExitRange();
    EXPECT_EQ(bb_Zenthar_System_SystemRadius, 500.0f);
    Add("c", SystemSun, 0, true, 1, 1000);  // 1000.0005 truncates
    c_Loader::m_SetSystemExitRange();
    EXPECT_EQ(bb_Zenthar_System_SystemRadius, 1000.0f);
    // Corners beyond the Int range keep the largest Int rather than wrapping.
    Add("far", SystemSun, 0, true, INT32_MIN, INT32_MIN);
    Add("near", SystemSun, 0, true, 10, 10);
    c_Loader::m_SetSystemExitRange();
    // (INT32_MIN, INT32_MIN) lies about 3.04e9 away. The printed radius is 2147483647, and the
    // float field holds 2147483648.0f, the float nearest to it.
    EXPECT_EQ(bb_Zenthar_System_SystemRadius, 2147483648.0f);
    const auto lines = SplitLines(testing::internal::GetCapturedStdout());
    EXPECT_EQ(lines, (std::vector<std::string>{"Exit radius of system is 0", "Exit radius of system is 500",
                                               "Exit radius of system is 1000",
                                               "Exit radius of system is 2147483647"}));
}

// Builds the demo system in code, then checks the system globals and every usable record in list
// order.
TEST_F(SystemQueries, DemoSystem) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(c_Loader::m_DemoSystem(), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(bb_Zenthar_System_SystemName, "Aradis");
    EXPECT_EQ(bb_Zenthar_System_OffsetX, 79);
    EXPECT_EQ(bb_Zenthar_System_OffsetY, 34);
    EXPECT_EQ(bb_Zenthar_System_SystemOwner, "Terran confederation");
    EXPECT_EQ(bb_Zenthar_System_SystemDescription, "Aradis was discovered in 2342 by the Saturn observatory");
    EXPECT_EQ(bb_Zenthar_System_SystemTechLevel, 165);
    EXPECT_EQ(bb_Zenthar_System_SystemSeed, 43242);

    std::vector<StarSystemDataPtr> main;  // everything but station modules
    for (const StarSystemDataPtr& object : Objects())
        if (object->Useable) main.push_back(object);
    ASSERT_EQ(main.size(), 10u);
    // Three stations each add 14 unusable modules: 10 + 42 = 52 records.
    EXPECT_EQ(Objects().size(), 10u + 3 * 14);

    // Expected fields of the usable records in list order. Stations added in code come before
    // their modules, so filtering by Useable keeps this order.
    struct Row {
        const char* name;
        int systemType;
        const char* orbit;
        float au;
        float size;
        int r, g, b, a;
        int type, width, height;
    } rows[] = {
        {"Aradis", SystemSun, "", 0.0f, 200, 255, 0, 0, 255, 0, 0, 0},
        {"Aradis 1", SystemPlanet, "Aradis", 1.5f, 10, 255, 255, 255, 255, 0, 0, 0},
        {"Aradis 1a", SystemPlanet, "Aradis 1", 0.1f, 1, 255, 255, 255, 255, 0, 0, 0},
        {"Akaron Jumpgate", SystemGate, "", 0.0f, 0, 255, 255, 255, 255, 0, 0, 0},
        {"Unknown wormhole", SystemGate, "", 0.0f, 3, 255, 255, 255, 255, 0, 0, 0},
        {"Ithakan research station", SystemStation, "", 0.0f, 0, 255, 255, 255, 255, 0, 0, 0},
        {"Freeport 1", SystemStation, "", 0.0f, 0, 255, 255, 255, 255, 0, 0, 0},
        {"Aradis research institute", SystemStation, "Aradis 1", 0.3f, 0, 255, 255, 255, 255, 0, 0, 0},
        {"Hayclon nebula", SystemZone, "", 0.0f, 0, 0, 153, 0, 255, 0, 300000, 1000000},
        {"Hayclons demise", SystemZone, "", 0.0f, 0, 255, 255, 255, 255, 4, 10000, 10000},
    };
    for (size_t i = 0; i < 10; ++i) {
        const Row& row = rows[i];
        const c_StarSystemData& o = *main[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(o.Name, row.name);
        EXPECT_EQ(o.SystemType, row.systemType);
        EXPECT_EQ(o.Orbitting, row.orbit);
        EXPECT_EQ(o.Au, row.au);
        EXPECT_EQ(o.Size, row.size);
        EXPECT_EQ(o.Red, row.r);
        EXPECT_EQ(o.Green, row.g);
        EXPECT_EQ(o.Blue, row.b);
        EXPECT_EQ(o.Alpha, row.a);
        EXPECT_EQ(o.Type, row.type);
        EXPECT_EQ(o.Width, row.width);
        EXPECT_EQ(o.Height, row.height);
        EXPECT_FALSE(o.Description.Empty());
    }
    EXPECT_EQ(main[0]->Description, "Aradis is a bright red giant star");
    EXPECT_EQ(main[1]->Population, 24);
    EXPECT_EQ(main[1]->PopulationType, "(Scientist)");
    EXPECT_EQ(main[1]->Atmosphere, "Molten");
    EXPECT_EQ(main[1]->Angle, 265.0f);
    EXPECT_EQ(main[2]->Angle, 33.0f);
    EXPECT_EQ(main[3]->X, -344000);
    EXPECT_EQ(main[3]->Y, 6000);
    EXPECT_EQ(main[3]->Link, "Akaron");
    EXPECT_EQ(main[3]->GalaxyX, 1);
    EXPECT_EQ(main[6]->X, -284000);
    EXPECT_EQ(main[6]->Population, 251);
    EXPECT_EQ(main[6]->Owner, "Local enforcement");
    EXPECT_EQ(main[9]->Damage, 5.0f);
    // The institute circles Aradis 1 while its modules sit at the arguments.
    const std::vector<StarSystemDataPtr> institute = Named("Aradis research institute");
    ASSERT_EQ(institute.size(), 15u);
    EXPECT_EQ(institute[0], main[7]);
    EXPECT_EQ(institute[1]->X, -284000 - 512);
    EXPECT_EQ(institute[1]->Y, -284000 - 512);
    EXPECT_EQ(institute[14]->X, -284000 + 1536);
    EXPECT_EQ(institute[14]->Y, -284000 + 512);
    // m_SystemX meets the station record first, so it returns the orbital X.
    EXPECT_EQ(c_Loader::m_SystemX("Aradis research institute"), main[7]->X);
}

// The stations before it leave the generator seeded from the clock, so the
// institute's two orbit draws, and only they, depend on the clock reading.
// Its offset from Aradis 1 is at most the 0.3 AU radius, 300000.0119 units,
// truncated toward zero: one unit more where the sum's sign opposes the offset.
TEST_F(SystemQueries, DemoSystemInstituteWhateverTheClock) {
    struct Place {
        int x, y;
    };
    // Resets state, fixes the clock, builds the demo system silently and returns every record's
    // position in list order.
    const auto demo = [](int ms) {
        bbInit();
        host::SetFakeMillisecs(ms);
        testing::internal::CaptureStdout();
        c_Loader::m_DemoSystem();
        testing::internal::GetCapturedStdout();
        std::vector<Place> places;
        for (const StarSystemDataPtr& object : Objects()) places.push_back({object->X, object->Y});
        return places;
    };
    // Five objects and two stations of 15 entries each come before it.
    const size_t planet = 1, institute = 35;
    demo(0);
    ASSERT_EQ(Objects()[planet]->Name, "Aradis 1");
    ASSERT_EQ(Objects()[institute]->Name, "Aradis research institute");

    // Clock readings whose draws put the institute at the ends of its orbit:
    // sines and cosines of exactly 1 or -1.
    struct Case {
        int ms;
        Place want;
    } cases[] = {
        {75062, {1461555 + 300000, -1426584 + 300001}},  // 90 and 0 degrees
        {75242, {1461555 - 300001, -1426584 - 300000}},  // 270 and 180 degrees
        {29162, {1461555 + 300000, -1426584 - 300000}},  // 90 and 180 degrees
    };
    // Aradis 1 stays at (1461555, -1426584) for every clock reading; only the institute moves.
    for (const Case& c : cases) {
        const std::vector<Place> places = demo(c.ms);
        EXPECT_EQ(places[planet].x, 1461555);
        EXPECT_EQ(places[planet].y, -1426584);
        EXPECT_EQ(places[institute].x, c.want.x) << c.ms;
        EXPECT_EQ(places[institute].y, c.want.y) << c.ms;
    }

    // For clock readings 1 to 359, every other record stays where it was at 0, and the institute
    // stays within 300001 of Aradis 1 on each axis.
    const std::vector<Place> first = demo(0);
    for (int ms = 1; ms < 360; ++ms) {
        const std::vector<Place> places = demo(ms);
        ASSERT_EQ(places.size(), first.size());
        for (size_t i = 0; i < places.size(); ++i) {
            if (i == institute) {
                EXPECT_LE(std::abs(places[i].x - places[planet].x), 300001) << ms;
                EXPECT_LE(std::abs(places[i].y - places[planet].y), 300001) << ms;
            } else {
                EXPECT_EQ(places[i].x, first[i].x) << ms << " object " << i;
                EXPECT_EQ(places[i].y, first[i].y) << ms << " object " << i;
            }
        }
    }
}

}  // namespace
