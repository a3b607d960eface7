// The star system data file: lines, keys, tags, blocks and orbit placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "Zenthar_System.h"
#include "Zenthar_Variables.h"
#include "host/FileStream.h"
#include "system_fixture.h"

namespace {

using namespace systest;
using Lines = std::vector<std::string>;

// Uses SystemTest's Parse, which feeds text to the system reader and returns its console lines,
// together with the fixture's list and generator helpers.
class SystemParser : public SystemTest {};

// A named input text and a check that receives Parse's console lines; the loop below resets global
// state before each case.
struct ParseCase {
    const char* name;
    std::string text;
    std::function<void(const Lines&)> check;
};

// Builds one ZONE with only a COLOUR line. The raw text must stay in Colour, and slash-separated
// fields fill red, green, blue and alpha in order. Missing, empty or non-numeric fields give 0 and
// a fifth field is ignored, so "10/20/30" has alpha 0 and "/5//" gives only green 5.
ParseCase ColourCase(const char* value, int r, int g, int b, int a) {
    return {"COLOUR cut", std::string("<ZONE>\nCOLOUR=") + value + "\n</ZONE>\n", [=](const Lines&) {
                auto objects = Objects();
                ASSERT_EQ(objects.size(), 1u);
                EXPECT_EQ(objects[0]->Colour, value);
                EXPECT_EQ(objects[0]->Red, r) << value;
                EXPECT_EQ(objects[0]->Green, g) << value;
                EXPECT_EQ(objects[0]->Blue, b) << value;
                EXPECT_EQ(objects[0]->Alpha, a) << value;
            }};
}

TEST_F(SystemParser, SmallFiles) {
    const ParseCase cases[] = {
        {"quotes and tabs are dropped everywhere; a line of only tabs and quotes is empty",
         "<PLANET>\n\tNAME=\"Free\"port \"1\"\n\t\"\"\t\n</PLANET>\n",
         [](const Lines& lines) {
             // Quotes and tabs are removed before the line is echoed or split. The echo is already
             // "NAME=Freeport 1", and the tab-and-quote line becomes empty and is not echoed, so
             // lines[2] is the closer.
             auto objects = Objects();
             ASSERT_EQ(objects.size(), 1u);
             EXPECT_EQ(objects[0]->Name, "Freeport 1");
             EXPECT_EQ(lines[1], "NAME=Freeport 1");
             EXPECT_EQ(lines[2], "</PLANET>");
         }},
        {"CR LF ends a line and then an empty one",
         "<PLANET>\r\nNAME=Crlf\r\n</PLANET>\r\n",
         [](const Lines& lines) {
             ASSERT_EQ(Objects().size(), 1u);
             EXPECT_EQ(Objects()[0]->Name, "Crlf");
             // Empty lines print nothing, so the echo holds only the three input lines followed by
             // the two closing messages.
             EXPECT_EQ(lines, (Lines{"<PLANET>", "NAME=Crlf", "</PLANET>", "Complete", "Exit radius of system is 0"}));
         }},
        {"a line of blanks is printed and reported unknown",
         "<PLANET>\n   \n</PLANET>\n",
         [](const Lines& lines) {
             // Only truly empty lines are dropped; a line of spaces is echoed and then reported
             // unknown.
             EXPECT_EQ(lines[1], "   ");
             EXPECT_EQ(lines[2], "Line unknown:[   ]");
             EXPECT_EQ(Objects().size(), 1u);
         }},
        {"comments are skipped silently; a blank before ';' makes it a line",
         ";<PLANET>\n;NAME=x\n ;note\n",
         [](const Lines& lines) {
             // A line beginning with ';' is neither echoed nor parsed. " ;note" begins with a
             // blank, so it is echoed and reported unknown, and no object is built.
             EXPECT_EQ(lines, (Lines{" ;note", "Line unknown:[ ;note]", "Complete", "Exit radius of system is 0"}));
             EXPECT_TRUE(Objects().empty());
         }},
        {"the last line without a line end is lost",
         "<PLANET>\nNAME=Kept\n</PLANET>",
         [](const Lines& lines) {
             // Without a final line end the closing tag is never processed, so the planet is never
             // appended to the list.
             EXPECT_TRUE(Objects().empty());
             EXPECT_FALSE(Contains(lines, "</PLANET>"));
         }},
        {"a closer with no opener appends the same object again",
         "<PLANET>\nNAME=Twice\n</PLANET>\n</ZONE>\n",
         [](const Lines&) {
             // A closing tag appends the current record whatever tag it names, so the same pointer
             // appears twice.
             auto objects = Objects();
             ASSERT_EQ(objects.size(), 2u);
             EXPECT_EQ(objects[0], objects[1]);
             EXPECT_EQ(objects[0]->SystemType, SystemPlanet);
         }},
        {"a closer before any opener appends the initial record",
         "</SUN>\n",
         [](const Lines&) {
             // Before any opener, the current record is the initial one with the type's own
             // defaults: empty name, type 0, unusable, size 0. These differ from the defaults an
             // opener sets, which are checked below.
             auto objects = Objects();
             ASSERT_EQ(objects.size(), 1u);
             EXPECT_EQ(objects[0]->Name, "");
             EXPECT_EQ(objects[0]->SystemType, 0);
             EXPECT_FALSE(objects[0]->Useable);
             EXPECT_EQ(objects[0]->Size, 0.0f);
         }},
        {"a key after a closer changes the object just appended",
         "<PLANET>\nNAME=A\n</PLANET>\nNAME=B\n",
         [](const Lines&) {
             // Closing does not start a new record. Later keys still write the appended object, so
             // its name becomes B and no second object appears.
             ASSERT_EQ(Objects().size(), 1u);
             EXPECT_EQ(Objects()[0]->Name, "B");
         }},
        {"each opener starts a record of its kind with the reader's defaults",
         "<sun>\n</Sun>\n<PLANET>\n</PLANET>\n<GATE>\n</GATE>\n<ZONE>\n</ZONE>\n<NULL>\n</NULL>\n",
         [](const Lines& lines) {
             // Tag names match without regard to case. Each opener sets Name "Unknown",
             // PopulationType and Atmosphere "None", Size 1 and Useable true.
             auto objects = Objects();
             ASSERT_EQ(objects.size(), 5u);
             const int kinds[] = {SystemSun, SystemPlanet, SystemGate, SystemZone, SystemNull};
             for (size_t i = 0; i < objects.size(); ++i) {
                 EXPECT_EQ(objects[i]->SystemType, kinds[i]);
                 EXPECT_EQ(objects[i]->Name, "Unknown");
                 EXPECT_EQ(objects[i]->PopulationType, "None");
                 EXPECT_EQ(objects[i]->Atmosphere, "None");
                 EXPECT_EQ(objects[i]->Size, 1.0f);
                 EXPECT_TRUE(objects[i]->Useable);
             }
             EXPECT_EQ(lines[0], "<sun>");  // printed as written
         }},
        {"tags must match whole lines",
         "<SUN> \n<SUNS>\n",
         [](const Lines& lines) {
             // A trailing space or extra letters stop a tag from matching. With no closer read,
             // nothing is built.
             EXPECT_TRUE(Contains(lines, "Line unknown:[<SUN> ]"));
             EXPECT_TRUE(Contains(lines, "Line unknown:[<SUNS>]"));
             EXPECT_TRUE(Objects().empty());
         }},
        {"keys: case-insensitive key, blank before '=' matches nothing, value kept whole",
         "<PLANET>\nname=Lower\nNAME = ignored\nATMOSPHERE=a=b \nsize=2.5\nPopulation=12.7\nDAMAGEAMOUNT=1.5\n"
         "COLOR=1/2/3/4\nUSEABLE=0\n</PLANET>\n",
         [](const Lines&) {
             // Key names match without regard to case, and the value is everything after the first
             // '=', trailing blank included. "NAME = ignored" does not match, Population 12.7
             // truncates to 12, DAMAGEAMOUNT fills Damage, COLOR is not a key, and Useable stays
             // true after USEABLE=0.
             auto objects = Objects();
             ASSERT_EQ(objects.size(), 1u);
             EXPECT_EQ(objects[0]->Name, "Lower");
             EXPECT_EQ(objects[0]->Atmosphere, "a=b ");
             EXPECT_EQ(objects[0]->Size, 2.5f);
             EXPECT_EQ(objects[0]->Population, 12);
             EXPECT_EQ(objects[0]->Damage, 1.5f);
             EXPECT_EQ(objects[0]->Red, 0);  // COLOR is not a key
             EXPECT_TRUE(objects[0]->Useable);
         }},
        {"system block keys write the globals; elsewhere the record",
         "<SYSTEMDATA>\nNAME=Sys\nDESCRIPTION=SysD\nOWNER=SysO\nGALAXYX=3\nGALAXYY=4\nOFFSETX=5\nOFFSETY=6\n"
         "SPECIAL=SysS\nTECHLEVEL=7\nX=9\nTYPE=2\nAU=0\n</SYSTEMDATA>\n</NULL>\n"
         "<PLANET>\nNAME=P\nDESCRIPTION=PD\nOWNER=PO\nGALAXYX=13\nGALAXYY=14\nOFFSETX=15\nOFFSETY=16\n"
         "SPECIAL=PS\nSEED=99\nTECHLEVEL=8\nLINK=L\nWIDTH=20\nHEIGHT=21\nDAMAGETYPE=Heat\nANGLE=33.5\n"
         "POPULATIONTYPE=(Crew)\n</PLANET>\n",
         [](const Lines&) {
             // Inside SYSTEMDATA, NAME through SPECIAL write the system globals. TECHLEVEL writes
             // the global in every block, so the planet's 8 replaces 7, and the planet's SEED
             // stays on its record, leaving SystemSeed 0.
             EXPECT_EQ(bb_Zenthar_System_SystemName, "Sys");
             EXPECT_EQ(bb_Zenthar_System_SystemDescription, "SysD");
             EXPECT_EQ(bb_Zenthar_System_SystemOwner, "SysO");
             EXPECT_EQ(bb_Zenthar_System_GalaxyX, 3);
             EXPECT_EQ(bb_Zenthar_System_GalaxyY, 4);
             EXPECT_EQ(bb_Zenthar_System_OffsetX, 5);
             EXPECT_EQ(bb_Zenthar_System_OffsetY, 6);
             EXPECT_EQ(bb_Zenthar_System_SystemSpecial, "SysS");
             EXPECT_EQ(bb_Zenthar_System_SystemTechLevel, 8);  // TECHLEVEL anywhere
             EXPECT_EQ(bb_Zenthar_System_SystemSeed, 0);
             auto objects = Objects();
             ASSERT_EQ(objects.size(), 2u);
             // The planet is at index 1 because the stray </NULL> appended the initial record
             // first.
             const c_StarSystemData& p = *objects[1];
             EXPECT_EQ(p.Name, "P");
             EXPECT_EQ(p.Description, "PD");
             EXPECT_EQ(p.Owner, "PO");
             EXPECT_EQ(p.GalaxyX, 13);
             EXPECT_EQ(p.GalaxyY, 14);
             EXPECT_EQ(p.OffsetX, 15);
             EXPECT_EQ(p.OffsetY, 16);
             EXPECT_EQ(p.Special, "PS");
             EXPECT_EQ(p.Seed, 99);
             EXPECT_EQ(p.Link, "L");
             EXPECT_EQ(p.Width, 20);
             EXPECT_EQ(p.Height, 21);
             EXPECT_EQ(p.DamageType, "Heat");
             EXPECT_EQ(p.Angle, 33.5f);
             EXPECT_EQ(p.PopulationType, "(Crew)");
             // X and TYPE in the system block went to the initial record,
             // which the stray closer appended.
             EXPECT_EQ(objects[0]->X, 9);
             EXPECT_EQ(objects[0]->Type, 2);
             EXPECT_EQ(objects[0]->Name, "");
         }},
        {"ORBITTING takes the parent's position when read; a later X replaces that axis",
         "<PLANET>\nNAME=Early\nORBITTING=Parent\n</PLANET>\n"
         "<PLANET>\nNAME=Parent\nX=1000\nY=-2000\n</PLANET>\n"
         "<PLANET>\nNAME=Late\nORBITTING=pArEnT\nX=7\n</PLANET>\n",
         [](const Lines& lines) {
             // ORBITTING copies the parent's position only if the parent has already been read, so
             // Early, read before Parent, stays at (0,0). Late finds its parent regardless of
             // case; its later X=7 replaces that axis while Y keeps -2000.
             auto objects = Objects();
             ASSERT_EQ(objects.size(), 3u);
             EXPECT_EQ(objects[0]->X, 0);
             EXPECT_EQ(objects[0]->Y, 0);
             EXPECT_EQ(objects[0]->Orbitting, "Parent");
             EXPECT_EQ(objects[2]->X, 7);
             EXPECT_EQ(objects[2]->Y, -2000);
             // The position message follows the echoed ORBITTING line, after the three lines
             // echoed before it.
             EXPECT_EQ(lines[3], "New X:0  Y:0");
             EXPECT_TRUE(Contains(lines, "New X:1000  Y:-2000"));
         }},
        {"a position is taken through a float: beyond 2^24 it rounds even at 0 AU",
         "<STATION>\nNAME=Far\nX=16777217\nY=-16777219\n</STATION>\n",
         [](const Lines&) {
             // The station is last because its modules precede it. Above 2^24 floats are spaced 2
             // apart, so 16777217 rounds to 16777216 and -16777219 ties to the even -16777220.
             auto station = Objects().back();
             EXPECT_EQ(station->X, 16777216);
             EXPECT_EQ(station->Y, -16777220);
             // The modules were built round the placed position.
             EXPECT_EQ(Objects().front()->X, 16777216 - 512);
         }},
        {"a station's modules precede it, built round its placed position",
         "<STATION>\nNAME=Dock\nX=100\nY=200\nTYPE=0\nSEED=5\n</STATION>\n",
         [](const Lines& lines) {
             // 14 modules plus the station gives 15. The station keeps Useable, X and Seed, and
             // the first module sits at (-512, -512) from (100, 200).
             auto objects = Objects();
             ASSERT_EQ(objects.size(), 15u);
             EXPECT_TRUE(objects.back()->Useable);
             EXPECT_EQ(objects.back()->X, 100);
             EXPECT_EQ(objects.back()->Seed, 5);
             EXPECT_EQ(objects.front()->X, 100 - 512);
             EXPECT_EQ(objects.front()->Y, 200 - 512);
             // The builder's banner follows the echoed closer, so modules are built when the
             // closer is read.
             EXPECT_EQ(lines[6], "</STATION>");
             EXPECT_EQ(lines[7], "Making space station Dock");
             EXPECT_EQ(lines[8], "ASI:Adding: <STATION> / Dock /  / 0.0");
         }},
        ColourCase("255/128/0/255", 255, 128, 0, 255),
        ColourCase("1/2/3/4/5", 1, 2, 3, 4),
        ColourCase("10/20/30", 10, 20, 30, 0),
        ColourCase("255/128", 255, 128, 0, 0),
        ColourCase("77", 77, 0, 0, 0),
        ColourCase("RED", 0, 0, 0, 0),
        ColourCase("/5//", 0, 5, 0, 0),
        ColourCase("", 0, 0, 0, 0),
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the list and globals so each case sees only its own objects.
        bbInit();
        c.check(Parse(c.text));
    }
}

TEST_F(SystemParser, ConsoleLinesOfAFile) {
    // An exit radius of 500 is the zone's distance from the origin: sqrt(300^2 + 400^2) = 500.
    const Lines lines = Parse("<SYSTEMDATA>\nNAME=Tiny\n</SYSTEMDATA>\n<ZONE>\nX=-300\nY=400\n</ZONE>\n");
    EXPECT_EQ(lines, (Lines{"<SYSTEMDATA>", "NAME=Tiny", "</SYSTEMDATA>", "<ZONE>", "X=-300", "Y=400", "</ZONE>",
                            "Complete", "Exit radius of system is 500"}));
    EXPECT_TRUE(bb_Zenthar_System_SystemLoaded);
    EXPECT_EQ(bb_Zenthar_System_SystemRadius, 500.0f);
}

TEST_F(SystemParser, EmptyDataBuildsNothing) {
    // The radius is preset to 9 to show that an empty load recomputes it to 0 rather than leaving
    // the old value.
    bb_Zenthar_System_SystemRadius = 9.0f;
    EXPECT_EQ(Parse(""), (Lines{"Complete", "Exit radius of system is 0"}));
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(bb_Zenthar_System_SystemRadius, 0.0f);
}

TEST_F(SystemParser, SystemSeedFixesOrbitAngles) {
    const std::string file =
        "<SYSTEMDATA>\nSEED=777\n</SYSTEMDATA>\n<PLANET>\nX=500\nY=-500\nAU=1.5\n</PLANET>\n";
    // The generator is first seeded with 1. The planet still lands from SEED=777 alone, because
    // reading the system seed reseeds the generator.
    Gen().p_Seed(1, 1);
    Parse(file);
    EXPECT_EQ(bb_Zenthar_System_SystemSeed, 777);
    auto planet = Objects().at(0);

    c_RNDGenerator twin;
    twin.p_Seed(777, 1);
    // The planet's two orbit draws: a feeds Sin for X, b feeds Cos for Y, each scaled by 1.5 AU x
    // 1,000,000 = 1,500,000.
    const int a = twin.p_Generate(360);
    const int b = twin.p_Generate(360);
    // The sine is rounded to a float, the product and sum are not.
    EXPECT_EQ(planet->X, static_cast<int>(500.0 + static_cast<double>(Sin(static_cast<float>(a))) * 1500000.0));
    EXPECT_EQ(planet->Y, static_cast<int>(-500.0 + static_cast<double>(Cos(static_cast<float>(b))) * 1500000.0));
    // After the closer, the generator is exactly two draws past a fresh seed of 777.
    EXPECT_EQ(Gen().iSeed, twin.iSeed);

    // A second load from another generator state lands on the same spot.
    Gen().p_Seed(424242, 1);
    // A second load appends to the list rather than replacing it, hence two objects at the same
    // place.
    Parse(file);
    auto objects = Objects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[1]->X, planet->X);
    EXPECT_EQ(objects[1]->Y, planet->Y);
}

TEST_F(SystemParser, EveryCloserDrawsTwiceAndLoadsAppend) {
    Parse("<PLANET>\nNAME=First\n</PLANET>\n");
    const c_RNDGenerator before = Gen();
    Parse("<PLANET>\nNAME=Second\n</PLANET>\n<GATE>\nAU=0\n</GATE>\n");
    // Two closers in the second load draw twice each, giving 4; the closer with AU=0 still draws.
    EXPECT_EQ(DrawsSince(before), 4);
    ASSERT_EQ(Objects().size(), 3u);
    // The earlier load's object stays first, because loads append.
    EXPECT_EQ(Objects()[0]->Name, "First");
}

TEST_F(SystemParser, OrbitDistanceIsBoundedPerAxis) {
    // Independent angles per axis: each offset is at most Au x 1,000,000.
    for (int seed = 1; seed <= 40; ++seed) {
        bbInit();
        // Each seed gives different angles; Sin and Cos stay within [-1, 1], so each axis stays
        // within 1,500,000.
        Parse("<SYSTEMDATA>\nSEED=" + std::to_string(seed) + "\n</SYSTEMDATA>\n<PLANET>\nAU=1.5\n</PLANET>\n");
        auto planet = Objects().at(0);
        EXPECT_LE(std::abs(planet->X), 1500000);
        EXPECT_LE(std::abs(planet->Y), 1500000);
    }
}

// Reads a file below the source directory in binary, so line ends reach the parser unchanged. A
// missing file yields an empty string, which the caller's ASSERT catches.
std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(ZENTHAR_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(SystemParser, TheStartSystemFile) {
    const std::string text = ReadSourceFile("assets/Mapping/Aradis.txt");
    ASSERT_FALSE(text.empty());
    const Lines lines = Parse(text);
    // No line of the start system file may fall through to the unknown-line report.
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.rfind("Line unknown:[", 0) == 0; }));

    EXPECT_EQ(bb_Zenthar_System_SystemName, "Aradis");
    EXPECT_EQ(bb_Zenthar_System_SystemOwner, "Terran confederation");
    EXPECT_EQ(bb_Zenthar_System_SystemSeed, 43242);
    EXPECT_NE(bb_Zenthar_System_SystemDescription, "None");

    auto sun = Named("Aradis");
    ASSERT_EQ(sun.size(), 1u);
    EXPECT_EQ(sun[0]->SystemType, SystemSun);
    EXPECT_EQ(sun[0]->Colour, "RED");

    auto freeport = Named("Freeport 1");
    // The station's 14 modules share its name, so 15 records match; the station is the last of
    // them.
    ASSERT_EQ(freeport.size(), 15u);
    const c_StarSystemData& station = *freeport.back();
    EXPECT_TRUE(station.Useable);
    EXPECT_EQ(station.SystemType, SystemStation);
    EXPECT_EQ(station.Type, 0);

    // The player position is preset so the check shows m_PlacePlayer moved it onto the station.
    bb_Zenthar_Variables_PlayerX = 1;
    bb_Zenthar_Variables_PlayerY = 2;
    c_Loader::m_PlacePlayer(0, "Freeport 1");
    EXPECT_EQ(bb_Zenthar_Variables_PlayerX, station.X);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerY, station.Y);

    // The planet is placed from the system seed, before any station, so the
    // start view is the same in every game: Aradis 1 lies in sight.
    auto planet = Named("Aradis 1");
    ASSERT_EQ(planet.size(), 1u);
    // The planet must lie within 20000 units of the station.
    EXPECT_LT(std::hypot(planet[0]->X - station.X, planet[0]->Y - station.Y), 20000.0);

    // Gates: a jump gate (Size 0) and the unstable wormhole (Size 3).
    EXPECT_EQ(Named("Akaron Jumpgate").at(0)->Size, 0.0f);
    EXPECT_EQ(Named("Unknown wormhole").at(0)->Size, 3.0f);
    // Zones are drawn like suns: they must not show.
    for (const StarSystemDataPtr& object : Objects())
        if (object->SystemType == SystemZone || object->SystemType == SystemNull) {
            // Every zone and null object in the loaded file must have Size 0.
            EXPECT_EQ(object->Size, 0.0f);
        }
}

// Once the packs are built, the whole road from Mapping.vrx is checked too.
TEST_F(SystemParser, LoadsTheStartSystemFromThePack) {
    // Runs only when the pack exists, that is, when FileType reports 1.
    if (FileType("brasco://data/Mapping.vrx") != 1) GTEST_SKIP() << "Mapping.vrx not built";
    testing::internal::CaptureStdout();
    c_Loader::m_LoadSystemData("Aradis.txt", kPackKey);
    const Lines lines = SplitLines(testing::internal::GetCapturedStdout());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "    >>Unpacking data");
    // The unpacked length must equal the byte length of the source text file.
    EXPECT_TRUE(Contains(lines, "    DATA LENGTH:" + std::to_string(ReadSourceFile("assets/Mapping/Aradis.txt").size())));
    EXPECT_TRUE(Contains(lines, "    >>Complete *WORKING PERFECTLY*"));
    EXPECT_TRUE(Contains(lines, "    >>PARSING DATA"));
    EXPECT_EQ(lines.back().rfind("Exit radius of system is ", 0), 0u);
    EXPECT_TRUE(bb_Zenthar_System_SystemLoaded);
    EXPECT_EQ(Named("Freeport 1").size(), 15u);
}

}  // namespace
