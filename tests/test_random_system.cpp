// The random star system generator: the worked Quorvane system, the draw
// budget, the count edge cases and the console lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Zenthar_System.h"
#include "system_fixture.h"

namespace {

using namespace systest;

// Arguments of m_GenerateRandomSystem in call order after the name. In these cases a count of N
// yields N + 1 objects: kQuorvane's suns 3, planets 2, moons 1 and asteroids 1 give four suns,
// three planets, two moons, two fields and two nulls. suns 1 differs and gives a single sun.
struct Args {
    int seed, primary, suns, planets, moons, stations, asteroids;
};

constexpr Args kQuorvane = {31415926, 1, 3, 2, 1, 0, 1};

class RandomSystem : public SystemTest {
protected:
    // Runs the generator with stdout captured and returns the console output split into lines. The
    // objects it built stay in the system for Objects() to read.
    static std::vector<std::string> Generate(const Args& a, const char* name = "Quorvane") {
        testing::internal::CaptureStdout();
        c_Loader::m_GenerateRandomSystem(name, a.seed, a.primary, a.suns, a.planets, a.moons, a.stations,
                                         a.asteroids);
        return SplitLines(testing::internal::GetCapturedStdout());
    }

    // Objects of one SystemType, in the order the generator added them.
    static std::vector<StarSystemDataPtr> OfType(int systemType) {
        std::vector<StarSystemDataPtr> out;
        for (const StarSystemDataPtr& object : Objects())
            if (object->SystemType == systemType) out.push_back(object);
        return out;
    }

    // The first draw after seeding is the one-sun-or-ring roll.
    static int Roll(int seed) {
        c_RNDGenerator twin;
        twin.p_Seed(seed, 1);
        return twin.p_Generate(100);
    }

    // Tries seeds upward from `from` until the first draw falls on the wanted side: 32 or below is
    // a ring roll, above is a central one.
    static int SeedWithRoll(bool ring, int from = 1) {
        for (int seed = from;; ++seed)
            if ((Roll(seed) <= 32) == ring) return seed;
    }

    // The generator is reseeded from the clock at the end, so the number of
    // draws is read off the last null: its nine values are the final draws
    // of the call. Returns how many draws the call made, or -1.
    static int TotalDraws(int seed) {
        const StarSystemDataPtr last = Objects().back();
        if (last->SystemType != SystemNull) return -1;
        // The leading 0 makes draws[n] the nth draw of the call.
        std::vector<int> draws(1, 0);
        c_RNDGenerator twin;
        twin.p_Seed(seed, 1);
        for (int n = 1; n <= 3000; ++n) {
            draws.push_back(twin.p_Generate(1000000000));
            if (n < 9) continue;
            // d holds draws n - 8 to n, the nine draws the last null would use if it ended at draw
            // n. They are matched in the order Height, Width, Y, X, Blue, Green, Red, with X and Y
            // each the difference of two draws.
            const int* d = &draws[static_cast<size_t>(n - 8)];
            if (last->Height == d[0] % 1000000 && last->Width == d[1] % 1000000 &&
                last->Y == d[2] % 1000000 - d[3] % 1000000 && last->X == d[4] % 1000000 - d[5] % 1000000 &&
                last->Blue == d[6] % 255 && last->Green == d[7] % 255 && last->Red == d[8] % 255)
                return n;
        }
        return -1;
    }
};

TEST_F(RandomSystem, QuorvaneWorkedExample) {
    // Fixes the clock value that the generator reseeds from at the end, which is checked after the
    // lines.
    host::SetFakeMillisecs(4242);
    const auto lines = Generate(kQuorvane);

    // Expected fields of each object in generation order: suns, planets, moons, fields, nulls. A
    // and B form the ring at Au 5 and angles 250 and 430, which are 180 apart. So A sits at sin
    // 250° × 5,000,000 = -4698463 and cos 250° × 5,000,000 = -1710100, and B at the mirror point.
    // Planet Au goes 0.1, 0.3, 0.5 by position, whichever sun the planet orbits.
    struct Row {
        int systemType;
        const char* name;
        const char* orbit;
        int x, y;
        float au, size, angle;
        const char* colour;
        const char* atmosphere;
        int red, green, blue, type, width, height;
    } want[] = {
        {SystemSun, "Quorvane A", "", -4698463, -1710100, 5.0f, 192, 250.0f, "YELLOW", "Methane", 0, 255, 255, 0, 0, 0},
        {SystemSun, "Quorvane B", "", 4698463, 1710100, 5.0f, 289, 430.0f, "BLACK HOLE", "None", 255, 255, 255, 0, 0,
         0},
        {SystemSun, "Quorvane C", "Quorvane A", -5761763, 10074194, 12.2f, 178, 105.0f, "RED", "Hydrogen", 255, 0, 0,
         0, 0, 0},
        {SystemSun, "Quorvane D", "Quorvane B", 4447148, -11340731, 14.4f, 226, 348.0f, "WHITE DWARF", "Hydrogen", 255,
         255, 255, 0, 0, 0},
        {SystemPlanet, "Quorvane 1", "Quorvane A", -4769173, -1806226, 0.1f, 9, 276.0f, "", "Molten", 150, 0, 0, 0, 0,
         0},
        {SystemPlanet, "Quorvane 2", "Quorvane C", -5468318, 10200979, 0.3f, 4, 214.0f, "", "Gas", 150, 0, 150, 0, 0,
         0},
        {SystemPlanet, "Quorvane 3", "Quorvane A", -4970782, -1905465, 0.5f, 9, 281.0f, "", "Gas", 150, 0, 150, 0, 0,
         0},
        {SystemPlanet, "Quorvane 1a", "Quorvane 1", -4671358, -1816678, 0.1f, 0, 39.0f, "", "Oxygen", 50, 50, 150, 0, 0,
         0},
        {SystemPlanet, "Quorvane 2a", "Quorvane 2", -5522781, 10100994, 0.1f, 1, 52.0f, "", "Oxygen", 50, 50, 150, 0, 0,
         0},
        {SystemZone, "", "", -159245, -158014, 0.0f, 0, 0.0f, "", "", 192, 223, 125, 0, 316801, 160016},
        {SystemZone, "", "", -165586, -164298, 0.0f, 0, 0.0f, "", "", 254, 244, 122, 0, 918752, 755724},
        {SystemNull, "", "", 828484, -170174, 0.0f, 0, 0.0f, "", "", 27, 145, 174, 0, 414966, 246115},
        {SystemNull, "", "", -177586, -176261, 0.0f, 0, 0.0f, "", "", 149, 254, 31, 0, 964690, 789800},
    };
    const auto objects = Objects();
    ASSERT_EQ(objects.size(), std::size(want));
    for (size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const c_StarSystemData& o = *objects[i];
        const Row& w = want[i];
        EXPECT_EQ(o.SystemType, w.systemType);
        EXPECT_EQ(o.Name, w.name);
        EXPECT_EQ(o.Orbitting, w.orbit);
        EXPECT_EQ(o.X, w.x);
        EXPECT_EQ(o.Y, w.y);
        EXPECT_EQ(o.Au, w.au);
        EXPECT_EQ(o.Size, w.size);
        EXPECT_EQ(o.Angle, w.angle);
        EXPECT_EQ(o.Colour, w.colour);
        EXPECT_EQ(o.Atmosphere, w.atmosphere);
        EXPECT_EQ(o.Red, w.red);
        EXPECT_EQ(o.Green, w.green);
        EXPECT_EQ(o.Blue, w.blue);
        // Alpha, Useable, Description, Seed and the population fields hold the same values for
        // every generated object, so the table leaves them out.
        EXPECT_EQ(o.Alpha, 255);
        EXPECT_EQ(o.Type, w.type);
        EXPECT_EQ(o.Width, w.width);
        EXPECT_EQ(o.Height, w.height);
        EXPECT_TRUE(o.Useable);
        EXPECT_EQ(o.Description, "");
        EXPECT_EQ(o.Seed, 0);
        EXPECT_EQ(o.Population, 0);
        EXPECT_EQ(o.PopulationType, "");
    }
    // Planets count on their sun: A carries Quorvane 1 and 3, C carries 2.
    EXPECT_EQ(objects[0]->OrbitalBodies, 2);
    // B counts 0 although D orbits it, so suns orbiting a sun are not counted; planet 1 counts its
    // moon 1a.
    EXPECT_EQ(objects[1]->OrbitalBodies, 0);
    EXPECT_EQ(objects[2]->OrbitalBodies, 1);
    EXPECT_EQ(objects[4]->OrbitalBodies, 1);
    EXPECT_EQ(objects[7]->OrbitalBodies, 0);

    // The call makes 99 draws in all; DrawBudget repeats this figure.
    EXPECT_EQ(TotalDraws(kQuorvane.seed), 99);

    // Floats print as the float widened to double, so Au 12.2 shows as 12.199999809265137.
    // "Generating sun" counts 0 to 3 for suns 3. "Binary system 2 suns" is the ring size; the
    // other two suns orbit A and B.
    const std::vector<std::string> wantLines = {
        ">>RANDOM GENERATOR KICKED IN",
        "  :GENERATING SUNS 3",
        "Binary system 2 suns",
        "Generating sun 0",
        "ASI:Adding: <SUN> / Quorvane A /  / 5.0",
        "Generating sun 1",
        "ASI:Adding: <SUN> / Quorvane B /  / 5.0",
        "Generating sun 2",
        "ASI:Adding: <SUN> / Quorvane C / Quorvane A / 12.199999809265137",
        "Generating sun 3",
        "ASI:Adding: <SUN> / Quorvane D / Quorvane B / 14.399999618530273",
        "  :GENERATING PLANETS",
        "ASI:Adding: <PLANET> / Quorvane 1 / Quorvane A / 0.10000000149011612",
        "ASI:Adding: <PLANET> / Quorvane 2 / Quorvane C / 0.30000001192092896",
        "ASI:Adding: <PLANET> / Quorvane 3 / Quorvane A / 0.5",
        "  :GENERATING MOONS",
        "ASI:Adding: <PLANET> / Quorvane 1a / Quorvane 1 / 0.10000000149011612",
        "ASI:Adding: <PLANET> / Quorvane 2a / Quorvane 2 / 0.10000000149011612",
        "  :GENERATING FIELDS",
        "ASI:Adding: <ZONE> /  /  / 0.0",
        "ASI:Adding: <ZONE> /  /  / 0.0",
        "  :GENERATING NULLS",
        "ASI:Adding: <NULL> /  /  / 0.0",
        "ASI:Adding: <NULL> /  /  / 0.0",
        "Exit radius of system is 12181515",
        "  :COMPLETE",
    };
    EXPECT_EQ(lines, wantLines);

    // Finished: reseeded from the clock, marked loaded, radius recomputed.
    c_RNDGenerator clock;
    // The generator's state must equal that of a fresh generator seeded with 4242, the faked clock
    // value.
    clock.p_Seed(4242, 1);
    EXPECT_EQ(Gen().iSeed, clock.iSeed);
    EXPECT_EQ(Gen().iScanUp, clock.iScanUp);
    EXPECT_TRUE(bb_Zenthar_System_SystemLoaded);
    // The same exit radius as the printed line above.
    EXPECT_EQ(bb_Zenthar_System_SystemRadius, 12181515.0f);
}

TEST_F(RandomSystem, DrawBudget) {
    // One seed with a central first draw and one with a ring first draw, so each layout is costed
    // on a seed of known kind.
    const int single = SeedWithRoll(false);
    const int ring = SeedWithRoll(true);
    // 38 is the asteroid phase at count 1: two fields at 10 draws and two nulls at 9. The totals
    // come to 61 for one sun, 79 for the central case, 59 for the ring roll with suns 0 and 57 for
    // the central roll with suns 0.
    struct Case {
        const char* what;
        Args args;
        int draws;
    } cases[] = {
        {"worked example", kQuorvane, 99},
        // 2 for the sun; 7 per planet with one sun; 10 per field, 9 per null.
        {"one sun", {single, 0, 1, 2, 0, 0, 1}, 2 + 3 * 7 + 2 * 10 + 2 * 9},
        // Roll; kinds 4; sun 0: 2 + 1; sun 1: 4 + 1; suns 2, 3: 5 + 1; planets 8.
        {"central sun, three orbiting", {single, 2, 3, 1, 0, 0, 1}, 1 + 4 + 3 + 5 + 6 + 6 + 2 * 8 + 38},
        // Roll, then Generate(0) is no draw, Generate(5), Generate(360).
        {"Suns 0 in a ring roll", {ring, 2, 0, 1, 0, 0, 1}, 3 + 1 + 3 + 2 * 7 + 38},
        {"Suns 0 on a central roll", {single, 2, 0, 1, 0, 0, 1}, 1 + 1 + 3 + 2 * 7 + 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // bbInit resets state between cases, so Objects() holds only this run's objects and its
        // last one is this run's final null.
        bbInit();
        Generate(c.args);
        EXPECT_EQ(TotalDraws(c.args.seed), c.draws);
    }
}

// Moons cost 7 draws, 8 once their parent already has five bodies (the
// letter of such a moon is "f" or later).
TEST_F(RandomSystem, MoonDrawsGrowWithTheParentsBodies) {
    bool sawLate = false;
    for (int k = 1; k <= 8; ++k) {
        // One planet and 19 moons give 2 planets and 20 moons. The first two entries of OfType are
        // the planets, so moons start at index 2.
        const Args a = {k * 7919993, 0, 1, 1, 19, 0, 1};
        SCOPED_TRACE(a.seed);
        bbInit();
        Generate(a);
        int late = 0;
        const auto planets = OfType(SystemPlanet);
        ASSERT_EQ(planets.size(), 2u + 20u);
        for (size_t i = 2; i < planets.size(); ++i)
            if (planets[i]->Name.Units().back() >= u'f') ++late;
        sawLate = sawLate || late > 0;
        EXPECT_EQ(TotalDraws(a.seed), 2 + 2 * 7 + 20 * 7 + late + 38);
    }
    // At least one seed must have reached the eight-draw case, or the late term went untried.
    EXPECT_TRUE(sawLate);
}

TEST_F(RandomSystem, OneSunSystem) {
    // suns 1 takes the single-sun path: the sun gets the bare name, sits at the origin with Au 0,
    // and every planet orbits it. primary 5 leaves Colour and Atmosphere empty here.
    const Args a = {777, 5, 1, 3, 0, 0, 0};
    Generate(a, "Solo");
    const auto suns = OfType(SystemSun);
    ASSERT_EQ(suns.size(), 1u);
    const c_StarSystemData& sun = *suns[0];
    EXPECT_EQ(sun.Name, "Solo");
    EXPECT_EQ(sun.Orbitting, "");
    EXPECT_EQ(sun.X, 0);
    EXPECT_EQ(sun.Y, 0);
    EXPECT_EQ(sun.Au, 0.0f);
    EXPECT_EQ(sun.Red, 255);
    EXPECT_EQ(sun.Green, 255);
    EXPECT_EQ(sun.Blue, 255);
    EXPECT_EQ(sun.Colour, "");
    EXPECT_EQ(sun.Atmosphere, "");
    EXPECT_EQ(sun.Description, "Description");
    EXPECT_GE(sun.Size, 100.0f);
    EXPECT_LE(sun.Size, 299.0f);
    // One body per planet, since planets 3 gives four planets.
    EXPECT_EQ(sun.OrbitalBodies, 4);

    const auto planets = OfType(SystemPlanet);
    ASSERT_EQ(planets.size(), 4u);
    // Planet Au starts at 0.1 and rises 0.2 per planet.
    const float au[] = {0.1f, 0.3f, 0.5f, 0.7f};
    for (size_t i = 0; i < planets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(planets[i]->Name, "Solo " + String(static_cast<int>(i) + 1));
        EXPECT_EQ(planets[i]->Orbitting, "Solo");
        EXPECT_FLOAT_EQ(planets[i]->Au, au[i]);
    }
}

TEST_F(RandomSystem, SunsZeroGivesOneLetteredSunOfThePrimaryKind) {
    for (const bool ring : {true, false}) {
        SCOPED_TRACE(ring ? "ring roll" : "central roll");
        bbInit();
        // primary 4 with suns 0 still yields one sun, lettered A, of the RED, Hydrogen kind.
        const auto lines = Generate({SeedWithRoll(ring), 4, 0, 0, 0, 0, 0});
        const auto objects = Objects();
        ASSERT_EQ(objects.size(), 1u);
        const c_StarSystemData& sun = *objects[0];
        EXPECT_EQ(sun.Name, "Quorvane A");
        EXPECT_EQ(sun.Colour, "RED");
        EXPECT_EQ(sun.Atmosphere, "Hydrogen");
        EXPECT_EQ(sun.X, 0);
        EXPECT_EQ(sun.Y, 0);
        if (ring) {
            // An empty ring: the radius drawn for it stays on the lone sun.
            EXPECT_TRUE(Contains(lines, "Binary system 0 suns"));
            // The ring radius is a whole number from 1 to 5.
            EXPECT_GE(sun.Au, 1.0f);
            EXPECT_LE(sun.Au, 5.0f);
            EXPECT_EQ(sun.Au, static_cast<float>(static_cast<int>(sun.Au)));
        } else {
            EXPECT_TRUE(Contains(lines, "Single sun at center"));
            EXPECT_EQ(sun.Au, 0.0f);
        }
    }
}

TEST_F(RandomSystem, CentralRollPutsTheFirstSunAtTheOrigin) {
    // primary 6 gives a BRIGHT YELLOW sun at the centre; suns 4 gives five suns in all.
    const auto lines = Generate({SeedWithRoll(false), 6, 4, 0, 0, 0, 0});
    EXPECT_TRUE(Contains(lines, "Single sun at center"));
    const auto suns = OfType(SystemSun);
    ASSERT_EQ(suns.size(), 5u);
    EXPECT_EQ(suns[0]->X, 0);
    EXPECT_EQ(suns[0]->Y, 0);
    EXPECT_EQ(suns[0]->Au, 0.0f);
    EXPECT_EQ(suns[0]->Orbitting, "");
    EXPECT_EQ(suns[0]->Colour, "BRIGHT YELLOW");
    EXPECT_EQ(suns[1]->Orbitting, "Quorvane A");
    EXPECT_GE(suns[1]->Au, 0.2f);
    EXPECT_LE(suns[1]->Au, 9.2f);
    // Each further sun orbits an earlier one, never the one just before it.
    for (size_t i = 2; i < suns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(suns[i]->Orbitting, suns[i - 1]->Name);
        // Strictly rising Au, with a 0.19 margin to absorb float rounding, puts each later sun on
        // a wider orbit than the one before.
        EXPECT_GT(suns[i]->Au, suns[i - 1]->Au + 0.19f);
    }
}

TEST_F(RandomSystem, RingSunsStandEvenlyRoundAnEmptyOrigin) {
    // Find a seed whose ring holds three suns.
    int seed = 0;
    for (int s = 1; seed == 0; ++s) {
        c_RNDGenerator twin;
        twin.p_Seed(s, 1);
        // After a ring roll, the second draw, Generate(6), must be 3, giving a ring of three suns.
        if (twin.p_Generate(100) <= 32 && twin.p_Generate(6) == 3) seed = s;
    }
    const auto lines = Generate({seed, 0, 6, 0, 0, 0, 0});
    EXPECT_TRUE(Contains(lines, "Binary system 3 suns"));
    const auto suns = OfType(SystemSun);
    ASSERT_EQ(suns.size(), 7u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const c_StarSystemData& sun = *suns[static_cast<size_t>(i)];
        EXPECT_EQ(sun.Orbitting, "");
        // Ring suns share one Au and stand 360 / 3 = 120 degrees apart from the first. X takes Sin
        // and Y takes Cos of the angle in degrees, each times Au × 1,000,000.
        EXPECT_EQ(sun.Angle, suns[0]->Angle + 120.0f * static_cast<float>(i));
        const double radius = static_cast<double>(sun.Au) * 1000000.0;
        EXPECT_EQ(sun.X, static_cast<int>(static_cast<double>(Sin(sun.Angle)) * radius));
        EXPECT_EQ(sun.Y, static_cast<int>(static_cast<double>(Cos(sun.Angle)) * radius));
        EXPECT_EQ(sun.Au, suns[0]->Au);
    }
    // The four suns beyond the ring each orbit another body.
    for (size_t i = 3; i < suns.size(); ++i) EXPECT_NE(suns[i]->Orbitting, "");
}

TEST_F(RandomSystem, CountsThatSwitchPhasesOff) {
    // No planets means no moons either; no asteroids means no fields or nulls.
    Generate({99, 0, 1, 0, 5, 0, 0});
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_TRUE(OfType(SystemPlanet).empty());

    bbInit();
    // planets 1 gives two planets. With moons 0 and asteroids 0, those phases print no heading at
    // all.
    const auto lines = Generate({99, 0, 1, 1, 0, 0, 0});
    EXPECT_EQ(OfType(SystemPlanet).size(), 2u);
    EXPECT_TRUE(OfType(SystemZone).empty());
    EXPECT_TRUE(OfType(SystemNull).empty());
    EXPECT_FALSE(Contains(lines, "  :GENERATING MOONS"));
    EXPECT_FALSE(Contains(lines, "  :GENERATING FIELDS"));
    EXPECT_FALSE(Contains(lines, "  :GENERATING NULLS"));
}

TEST_F(RandomSystem, EveryNullHasTheLastFieldsKind) {
    std::map<int, int> lastKinds;
    for (int k = 1; k <= 12; ++k) {
        const int seed = k * 1000003;
        SCOPED_TRACE(seed);
        bbInit();
        // asteroids 4 gives five fields and five nulls.
        Generate({seed, 0, 1, 0, 0, 0, 4});
        const auto fields = OfType(SystemZone);
        const auto nulls = OfType(SystemNull);
        ASSERT_EQ(fields.size(), 5u);
        ASSERT_EQ(nulls.size(), 5u);
        for (const auto& field : fields) EXPECT_TRUE(field->Type == 0 || field->Type == 3);
        for (const auto& null : nulls) EXPECT_EQ(null->Type, fields.back()->Type);
        for (const auto& area : Objects()) {
            // Every object of type SystemZone or above must lie within a million units of the
            // origin on each axis. Its Red must be under 255, as a draw taken modulo 255 gives.
            if (area->SystemType < SystemZone) continue;
            EXPECT_LT(std::abs(area->X), 1000000);
            EXPECT_LT(std::abs(area->Y), 1000000);
            EXPECT_EQ(area->Alpha, 255);
            EXPECT_LT(area->Red, 255);
        }
        ++lastKinds[fields.back()->Type];
    }
    // Both kinds turned up last, so the rule was seen with each.
    EXPECT_EQ(lastKinds.size(), 2u);
}

TEST_F(RandomSystem, SameArgumentsSameSystemWhateverTheStations) {
    struct Snapshot {
        std::vector<std::string> lines;
        std::vector<std::string> objects;
    };
    // Fingerprints every object as a string of its main fields, so two runs can be compared as a
    // whole.
    auto take = [](int stations) {
        bbInit();
        Snapshot s;
        s.lines = Generate({kQuorvane.seed, 3, 5, 6, 8, stations, 3});
        for (const auto& o : Objects())
            s.objects.push_back(o->Name.ToUtf8() + "|" + o->Orbitting.ToUtf8() + "|" + std::to_string(o->X) + "|" +
                                std::to_string(o->Y) + "|" + std::to_string(o->Size) + "|" + std::to_string(o->Angle) +
                                "|" + std::to_string(o->Au) + "|" + o->Colour.ToUtf8() + "|" +
                                std::to_string(o->Red) + "," + std::to_string(o->Green) + "," +
                                std::to_string(o->Blue) + "|" + std::to_string(o->Type));
        return s;
    };
    // Two runs with the same arguments must match, so the result depends only on the arguments.
    const Snapshot first = take(0);
    const Snapshot again = take(0);
    const Snapshot stations = take(2);
    EXPECT_EQ(again.lines, first.lines);
    EXPECT_EQ(again.objects, first.objects);
    // stations 2 changes neither the console lines nor the objects, and no station object appears.
    EXPECT_EQ(stations.lines, first.lines);
    EXPECT_EQ(stations.objects, first.objects);
    EXPECT_TRUE(OfType(SystemStation).empty());
}

TEST_F(RandomSystem, MoonsTakeTheirParentsNameAndTheNextLetter) {
    const Args a = {2718, 0, 1, 2, 19, 0, 0};
    Generate(a);
    const auto planets = OfType(SystemPlanet);
    ASSERT_EQ(planets.size(), 3u + 20u);
    std::map<std::string, int> moonsSoFar;
    bool moonOfMoon = false;
    for (size_t i = 3; i < planets.size(); ++i) {
        const c_StarSystemData& moon = *planets[i];
        SCOPED_TRACE(moon.Name.ToUtf8());
        const std::string parent = moon.Orbitting.ToUtf8();
        // Counts the moons seen so far for each parent, so moon k of a parent must carry the
        // letter 'a' + k.
        const int letter = moonsSoFar[parent]++;
        EXPECT_EQ(moon.Name.ToUtf8(), parent + static_cast<char>('a' + letter));
        // Au = spread + bodies x 0.1 + 0.1, the spread 0 below five bodies.
        if (letter < 5) {
            EXPECT_FLOAT_EQ(moon.Au, static_cast<float>(letter) * 0.1f + 0.1f);
        }
        // A parent whose name ends in a lowercase letter is itself a moon, so moons can orbit
        // moons.
        if (parent.back() >= 'a') moonOfMoon = true;
        EXPECT_TRUE(moon.Size == 0.0f || moon.Size == 1.0f);
    }
    EXPECT_TRUE(moonOfMoon);
    // Each parent's OrbitalBodies equals its number of moons.
    for (const auto& [parent, count] : moonsSoFar) EXPECT_EQ(Named(parent.c_str())[0]->OrbitalBodies, count);
}

TEST_F(RandomSystem, ReplacesTheCurrentSystemButNotItsDescription) {
    // SYSTEMDATA sets the system name and owner; the lone SUN is the object the generator must
    // remove.
    Parse("<SYSTEMDATA>\nNAME=Aradis\nOWNER=Terran confederation\n</SYSTEMDATA>\n<SUN>\nNAME=Aradis\n</SUN>\n");
    ASSERT_EQ(Named("Aradis").size(), 1u);
    // Cleared first, so the final check shows that the generator sets the flag.
    bb_Zenthar_System_SystemLoaded = false;
    Generate(kQuorvane);
    EXPECT_TRUE(Named("Aradis").empty());
    EXPECT_EQ(Objects().size(), 13u);
    // The generator's name argument, Quorvane, does not replace SystemName.
    EXPECT_EQ(bb_Zenthar_System_SystemName, "Aradis");
    EXPECT_EQ(bb_Zenthar_System_SystemOwner, "Terran confederation");
    EXPECT_TRUE(bb_Zenthar_System_SystemLoaded);
}

TEST_F(RandomSystem, NoSunToOrbitIsFatal) {
    // A negative sun count builds no sun at all; the planets then have nothing to orbit.
    EXPECT_EXIT(c_Loader::m_GenerateRandomSystem("Quorvane", 5, 0, -1, 2, 0, 0, 0), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Nothing generated to orbit");
}

}  // namespace
