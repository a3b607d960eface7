// The station builder: the 14 modules round a station object.
#include <gtest/gtest.h>

#include "Zenthar_Stations.h"
#include "Zenthar_System.h"
#include "system_fixture.h"

namespace {

using namespace systest;

// Shares the SystemTest fixture, whose helpers Objects, Gen and SplitLines read back the global
// system list, the shared generator and captured output after each build.
class Stations : public SystemTest {
protected:
    // Runs the station builder on the given name, seed and position, with 30.0f and 9 as the other
    // arguments. It expects a return of 0 and returns the console output split into lines, so
    // tests can check the banner and one add line per module.
    std::vector<std::string> Build(const char* name, int seed, int x, int y) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(c_Station::m_MakeStation(name, seed, x, y, 30.0f, 9), 0);
        return SplitLines(testing::internal::GetCapturedStdout());
    }
};

TEST_F(Stations, ModuleLayoutAroundTheStation) {
    // The builder reseeds the shared generator from the clock, so a fixed reading keeps the
    // generator state after the build reproducible.
    host::SetFakeMillisecs(5);
    const auto lines = Build("Dock", 12345, 1000, -2000);
    // One banner line plus one add line for each of the 14 modules gives 15.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "Making space station Dock");
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i], "ASI:Adding: <STATION> / Dock /  / 0.0");

    // Offset from the station and expected Type of each module, in list order. Columns run dx -512
    // to 1536 in steps of 512 and rows dy -512, 0, 512. The (0,0) cell is left out, so 5 x 3 - 1 =
    // 14.
    struct Cell {
        int dx, dy, type;
    } want[14] = {
        {-512, -512, 2}, {-512, 0, 1},   {-512, 512, 2},  {0, -512, 14},   {0, 512, 14},
        {512, -512, 3},  {512, 0, 6},    {512, 512, 3},   {1024, -512, 7}, {1024, 0, 7},
        {1024, 512, 8},  {1536, -512, 10}, {1536, 0, 13}, {1536, 512, 4},
    };
    auto modules = Objects();
    // The builder appends only the modules; the station itself is not in the list.
    ASSERT_EQ(modules.size(), 14u);
    for (size_t i = 0; i < 14; ++i) {
        SCOPED_TRACE(i + 1);
        const c_StarSystemData& m = *modules[i];
        EXPECT_EQ(m.Name, "Dock");
        EXPECT_EQ(m.SystemType, SystemStation);
        // For example, module 1 lands at (1000 - 512, -2000 - 512) = (488, -2512).
        EXPECT_EQ(m.X, 1000 + want[i].dx);
        EXPECT_EQ(m.Y, -2000 + want[i].dy);
        EXPECT_EQ(m.Type, want[i].type);
        EXPECT_FALSE(m.Useable);
        EXPECT_EQ(m.Description, "module");
        EXPECT_EQ(m.Angle, 0.0f);  // the station's angle is not passed on
        EXPECT_EQ(m.Orbitting, "");
        EXPECT_EQ(m.Size, 0.0f);
        EXPECT_EQ(m.Red, 255);
        EXPECT_EQ(m.Alpha, 255);
    }
}

// Nine module kinds are fixed. Only list positions 8, 10, 11, 12 and 13 take kinds drawn from the
// generator seeded with the station seed.
TEST_F(Stations, RandomKindsComeFromTheSeed) {
    struct Case {
        int seed;
        int kinds[5];  // modules 9, 11, 12, 13, 14
    } cases[] = {{12345, {7, 8, 10, 13, 4}}, {1, {6, 5, 9, 4, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        // Resets the global list between seeds so the second build does not append to the first
        // one's 14 modules.
        bbInit();
        Build("S", c.seed, 0, 0);
        auto modules = Objects();
        ASSERT_EQ(modules.size(), 14u);
        const size_t drawn[5] = {8, 10, 11, 12, 13};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(modules[drawn[i]]->Type, c.kinds[i]);
    }
}

TEST_F(Stations, TenDrawsAfterTheSeedThenTheClock) {
    c_RNDGenerator twin;
    twin.p_Seed(12345, 1);
    // The first five Generate(14) results after seeding 12345; the builder's own draws follow this
    // sequence.
    const int discarded[5] = {6, 2, 5, 9, 0};
    for (int expected : discarded) EXPECT_EQ(twin.p_Generate(14), expected);

    // After the build, the shared generator must equal a fresh generator seeded with the clock
    // reading 4242 and not yet drawn, whatever the station seed.
    host::SetFakeMillisecs(4242);
    Build("S", 12345, 0, 0);
    c_RNDGenerator clock;
    clock.p_Seed(4242, 1);
    EXPECT_EQ(Gen().iSeed, clock.iSeed);
    EXPECT_EQ(Gen().iScanUp, 1);
    EXPECT_EQ(Gen().iValue, 4242);

    // A station read from a file consumes exactly those ten draws between
    // its seeding and the clock: the file's later orbits depend on the clock.
    bbInit();
    host::SetFakeMillisecs(77);
    // The closing planet tag draws Generate(360) twice for its orbit after the station has
    // reseeded from clock reading 77, so the generator ends two draws past a fresh seed of 77.
    Parse("<STATION>\nSEED=12345\n</STATION>\n<PLANET>\nAU=1\n</PLANET>\n");
    c_RNDGenerator after;
    after.p_Seed(77, 1);
    after.p_Generate(360);
    after.p_Generate(360);
    EXPECT_EQ(Gen().iSeed, after.iSeed);
}

}  // namespace
