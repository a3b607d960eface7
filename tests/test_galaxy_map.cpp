// The galaxy map file: lines, keys, star words, jump links, object counts,
// block defaults, and reading the map out of its pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "galaxy_fixture.h"
#include "host/FileStream.h"
#include "pack_fixtures.h"

namespace {

using namespace galaxytest;
using Lines = std::vector<std::string>;
using Links_ = std::vector<std::pair<int, int>>;

class GalaxyMap : public GalaxyTest {};

// A block holding the given lines.
std::string Block(const std::string& body) { return "<SYSTEM>\n" + body + "</SYSTEM>\n"; }

// Expects exactly one parsed system. If there is none it hands back a fresh record from m_new, so
// the case's field checks still run and fail instead of indexing an empty vector.
std::shared_ptr<c_PreLoadedSystemClass> Only() {
    auto systems = PreLoaded();
    EXPECT_EQ(systems.size(), 1u);
    return systems.empty() ? c_PreLoadedSystemClass::m_new() : systems[0];
}

// One case: a label for SCOPED_TRACE, the map text, and a check given the lines the parse printed.
struct MapCase {
    const char* name;
    std::string text;
    std::function<void(const Lines&)> check;
};

// These build checks on the single system and ignore the printed lines.
std::function<void(const Lines&)> NameIs(const char* expected) {
    return [=](const Lines&) { EXPECT_EQ(Only()->Name, expected); };
}
std::function<void(const Lines&)> PrimaryIs(int expected) {
    return [=](const Lines&) { EXPECT_EQ(Only()->Primary, expected); };
}

TEST_F(GalaxyMap, SmallFiles) {
    // Keys match in any case, but blanks round = make the key NAME plus a blank, which matches
    // nothing and leaves Unknown. A value keeps its case, leading blanks and any later =, while a
    // leading tab and quotes are dropped. PRIMARY, COLOUR and COLOR take star words in any case,
    // with or without a blank, as in Black Hole and blackhole. WHITE DWARF differs from WHITE.
    // Yellow, a number or a trailing blank set nothing, so the earlier value, or 0, stays.
    const MapCase cases[] = {
        {"lower-case key", Block("name=Sol\n"), NameIs("Sol")},
        {"mixed-case key", Block("Name=Sol\n"), NameIs("Sol")},
        {"blanks round = make another key", Block("NAME = Sol\n"), NameIs("Unknown")},
        {"leading blanks of a value are kept", Block("NAME=  Sol\n"), NameIs("  Sol")},
        {"tab indent is dropped", Block("\tNAME=Sol\n"), NameIs("Sol")},
        {"quotes are dropped", Block("NAME=\"Sol\"\n"), NameIs("Sol")},
        {"value keeps its case and an inner =", Block("NAME=Tau=Ceti b\n"), NameIs("Tau=Ceti b")},
        {"unknown key ignored", Block("COLOURS=RED\nNAME=Sol\n"), PrimaryIs(0)},

        {"red dwarf in lower case", Block("PRIMARY=red dwarf\n"), PrimaryIs(StarRedDwarf)},
        {"RED alone", Block("PRIMARY=RED\n"), PrimaryIs(StarRedDwarf)},
        {"Black Hole through COLOUR", Block("COLOUR=Black Hole\n"), PrimaryIs(StarBlackHole)},
        {"blackhole through COLOUR", Block("COLOUR=blackhole\n"), PrimaryIs(StarBlackHole)},
        {"COLOR white", Block("COLOR=white\n"), PrimaryIs(StarWhite)},
        {"white dwarf is not white", Block("PRIMARY=White Dwarf\n"), PrimaryIs(StarWhiteDwarf)},
        {"bright white", Block("PRIMARY=BRIGHTWHITE\n"), PrimaryIs(StarBrightWhite)},
        {"yellow alone leaves the value", Block("PRIMARY=GREEN\nPRIMARY=yellow\n"), PrimaryIs(StarGreenDwarf)},
        {"a number leaves the value", Block("PRIMARY=BLUE DWARF\nPRIMARY=3\n"), PrimaryIs(StarBlueDwarf)},
        {"a trailing blank is no star word", Block("PRIMARY=RED \n"), PrimaryIs(0)},

        {"jump links in file order; one without a comma is ignored",
         Block("JUMPLINK=480,-480\nJUMPLINK=480\nJUMPLINK=1,2\nJUMPLINK=-3, 4\n"),
         [](const Lines&) { EXPECT_EQ(Links(Only()->JumpLinkList), (Links_{{480, -480}, {1, 2}, {-3, 4}})); }},
        {"a jump link before the first block goes nowhere",
         "JUMPLINK=5,5\n" + Block("NAME=Sol\n"),
         [](const Lines&) { EXPECT_TRUE(Links(Only()->JumpLinkList).empty()); }},

        {"five object counts",
         Block("OBJECTS=1,4,2,1,3\n"),
         [](const Lines&) {
             // The five numbers go to suns, planets, moons, stations and asteroids in that order.
             auto s = Only();
             EXPECT_EQ((std::vector<int>{s->Suns, s->Planets, s->Moons, s->Stations, s->Asteroids}),
                       (std::vector<int>{1, 4, 2, 1, 3}));
         }},
        {"one object count without commas",
         Block("OBJECT=12\n"),
         [](const Lines&) {
             // A lone number goes to Asteroids, and the other four counts read 1.
             auto s = Only();
             EXPECT_EQ((std::vector<int>{s->Suns, s->Planets, s->Moons, s->Stations, s->Asteroids}),
                       (std::vector<int>{1, 1, 1, 1, 12}));
         }},

        {"integers read their leading number",
         Block("X=12abc\nY=abc\nOFFSETX= -7\nOFFSETY=+9\nSEED=-5\nOWNER=3\nPLANETS=8\n"),
         [](const Lines&) {
             // Integers take their leading number: 12abc gives 12, abc gives 0, and a leading
             // blank or plus sign is accepted. X and Y fill GalaxyX and GalaxyY, while OFFSETX and
             // OFFSETY fill SectorX and SectorY.
             auto s = Only();
             EXPECT_EQ(s->GalaxyX, 12);
             EXPECT_EQ(s->GalaxyY, 0);
             EXPECT_EQ(s->SectorX, -7);
             EXPECT_EQ(s->SectorY, 9);
             EXPECT_EQ(s->Seed, -5);
             EXPECT_EQ(s->Owner, 3);
             EXPECT_EQ(s->NumberOfPlanets, 8);
         }},
        {"text keys and their second names",
         Block("DESC=Old\nDESCRIPTION=New\nFILENAME=Sol.txt\nREPLACE=Old\nREPLACES=Lxoor\n"),
         [](const Lines&) {
             // DESC and DESCRIPTION write one field, as do REPLACE and REPLACES, so the later line
             // wins.
             auto s = Only();
             EXPECT_EQ(s->Description, "New");
             EXPECT_EQ(s->Filename, "Sol.txt");
             EXPECT_EQ(s->Replaces, "Lxoor");
         }},
        {"a block without keys has the block defaults",
         Block(""),
         [](const Lines& lines) {
             // A block's own defaults are Owner -2, NumberOfPlanets -1 and an allocated but empty
             // link list. The block prints one line of name, three blanks and the primary.
             auto s = Only();
             EXPECT_EQ(s->Name, "Unknown");
             EXPECT_EQ(s->Owner, -2);
             EXPECT_EQ(s->NumberOfPlanets, -1);
             EXPECT_EQ(s->Primary, 0);
             EXPECT_EQ(s->Description, "");
             ASSERT_NE(s->JumpLinkList, nullptr);
             EXPECT_TRUE(s->JumpLinkList->IsEmpty());
             EXPECT_EQ(lines, (Lines{"Pre-Loaded:Unknown   Primary is:0"}));
         }},

        {"the last line without a line end is lost",
         "<SYSTEM>\nNAME=Sol\n</SYSTEM>",
         [](const Lines& lines) {
             // Only text followed by a line end is handled, so the unterminated end tag never
             // lists the block and nothing is printed.
             EXPECT_TRUE(PreLoaded().empty());
             EXPECT_TRUE(lines.empty());
         }},
        {"CR LF line ends",
         "<SYSTEM>\r\nNAME=Sol\r\nPRIMARY=RED\r\n</SYSTEM>\r\n",
         [](const Lines& lines) {
             // The CR of CR LF is not kept in the value.
             EXPECT_EQ(Only()->Name, "Sol");
             EXPECT_EQ(lines, (Lines{"Pre-Loaded:Sol   Primary is:4"}));
         }},
        {"CR alone ends a line", "<SYSTEM>\rNAME=Sol\r</SYSTEM>\r", NameIs("Sol")},
        {"a tag with a blank is no tag; tags in any case",
         "<SYSTEM>\nNAME=A\n</SYSTEM> \n <SYSTEM>\n<system>\nNAME=B\n</System>\n",
         [](const Lines& lines) {
             // With a trailing or leading blank the tags are skipped, so block A is never listed;
             // <system> then starts B and </System> lists it.
             auto systems = PreLoaded();
             ASSERT_EQ(systems.size(), 1u);
             EXPECT_EQ(systems[0]->Name, "B");
             EXPECT_EQ(lines, (Lines{"Pre-Loaded:B   Primary is:0"}));
         }},
        {"comments and unknown tags are skipped",
         ";<SYSTEM>\n;NAME=x\n<STAR>\n" + Block("NAME=Sol\n;NAME=Not\n"), NameIs("Sol")},

        {"a block stays current after its end and can be listed again",
         Block("NAME=First\n") + "NAME=Changed\n</SYSTEM>\n",
         [](const Lines& lines) {
             // The end tag lists the current record but leaves it current. NAME=Changed renames
             // the record already listed, and the second end tag lists the same object again,
             // while each printed line shows the name at its time.
             auto systems = PreLoaded();
             ASSERT_EQ(systems.size(), 2u);
             EXPECT_EQ(systems[0], systems[1]);
             EXPECT_EQ(systems[0]->Name, "Changed");
             EXPECT_EQ(lines, (Lines{"Pre-Loaded:First   Primary is:0", "Pre-Loaded:Changed   Primary is:0"}));
         }},
        {"an end before any block lists the scratch record",
         "NAME=Early\nJUMPLINK=1,1\n</SYSTEM>\n",
         [](const Lines& lines) {
             // Keys before any block write into a scratch record without block defaults. Its Owner
             // and NumberOfPlanets are 0, it has no link list, and the end tag lists it.
             auto s = Only();
             EXPECT_EQ(s->Name, "Early");
             EXPECT_EQ(s->Owner, 0);
             EXPECT_EQ(s->NumberOfPlanets, 0);
             EXPECT_EQ(s->JumpLinkList, nullptr);
             EXPECT_EQ(lines, (Lines{"Pre-Loaded:Early   Primary is:0"}));
         }},
        {"two blocks in file order",
         Block("NAME=One\nPRIMARY=BLACK\n") + Block("NAME=Two\n"),
         [](const Lines& lines) {
             // Each block gets its own link list, and BLACK prints as primary 7.
             auto systems = PreLoaded();
             ASSERT_EQ(systems.size(), 2u);
             EXPECT_EQ(systems[0]->Name, "One");
             EXPECT_EQ(systems[1]->Name, "Two");
             EXPECT_NE(systems[0]->JumpLinkList, systems[1]->JumpLinkList);
             EXPECT_EQ(lines, (Lines{"Pre-Loaded:One   Primary is:7", "Pre-Loaded:Two   Primary is:0"}));
         }},
    };
    // bbInit clears what the previous case listed before each parse.
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        bbInit();
        c.check(ParseMap(c.text));
    }
}

// The codes are built as raw ints, with two out-of-range values in the name and a bare 10 as line
// end. They go straight to p_ParseGalaxyMap, and its printout is discarded.
TEST_F(GalaxyMap, CharactersAreTheLow16BitsOfEachElement) {
    // 'S' + 65536, 'o' - 65536 * 2: only the low 16 bits are the character.
    std::string head = "<SYSTEM>\nNAME=";
    std::vector<int> codes(head.begin(), head.end());
    codes.insert(codes.end(), {'S' + 65536, 'o' - 131072, 'l', 10});
    for (char c : std::string("</SYSTEM>\n")) codes.push_back(c);
    testing::internal::CaptureStdout();
    Galaxy().p_ParseGalaxyMap(Array<int>(codes));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Only()->Name, "Sol");
}

// The map read out of a pack of our own, then out of the game's packs.
TEST_F(GalaxyMap, ReadFromItsPack) {
    // A pack written here to a scratch data directory holds the map as GalaxyMap.txt in
    // Mapping.vrx, one character per 32-bit element, and p_InitGalaxyMap reads it.
    packtest::ScratchDataDir dir;
    const std::string text = Block("NAME=Sol\nPRIMARY=RED\n");
    std::vector<int32_t> codes(text.begin(), text.end());
    packwriter::Pack pack;
    pack.items = {packtest::Data("GalaxyMap.txt", codes)};
    dir.WritePack("Mapping.vrx", pack);
    testing::internal::CaptureStdout();
    Galaxy().p_InitGalaxyMap();
    const Lines lines = SplitLines(testing::internal::GetCapturedStdout());
    // The printout opens with the unpacking line and reports the item's length in characters just
    // before listing the system.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "    >>Unpacking data");
    EXPECT_EQ(lines[lines.size() - 2], "    DATA LENGTH:" + std::to_string(text.size()));
    EXPECT_EQ(lines.back(), "Pre-Loaded:Sol   Primary is:4");
    EXPECT_EQ(Only()->Name, "Sol");
}

// An empty item reports a length of 0 and lists nothing.
TEST_F(GalaxyMap, AnEmptyItemGivesNoSystems) {
    packtest::ScratchDataDir dir;
    packwriter::Pack pack;
    pack.items = {packtest::Data("GalaxyMap.txt", {})};
    dir.WritePack("Mapping.vrx", pack);
    testing::internal::CaptureStdout();
    Galaxy().p_InitGalaxyMap();
    const Lines lines = SplitLines(testing::internal::GetCapturedStdout());
    EXPECT_EQ(lines.back(), "    DATA LENGTH:0");
    EXPECT_TRUE(PreLoaded().empty());
}

// This test is skipped unless the game's packs are built. The reported length must match the
// source map file's size in bytes, and Aradis must come first with its known place and red dwarf
// star.
TEST_F(GalaxyMap, TheGamesMap) {
    const std::filesystem::path pack = std::filesystem::path(ZENTHAR_DATA_DIR) / "Mapping.vrx";
    if (!std::filesystem::exists(pack)) GTEST_SKIP() << "packs not built";
    testing::internal::CaptureStdout();
    Galaxy().p_InitGalaxyMap();
    const Lines lines = SplitLines(testing::internal::GetCapturedStdout());

    std::ifstream source(std::string(ZENTHAR_SOURCE_DIR) + "/assets/Mapping/GalaxyMap.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    DATA LENGTH:" + std::to_string(text.size())), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Pre-Loaded:Aradis   Primary is:4"), lines.end());

    auto systems = PreLoaded();
    ASSERT_GE(systems.size(), 5u);
    const auto& aradis = systems[0];
    EXPECT_EQ(aradis->Name, "Aradis");
    EXPECT_EQ(aradis->GalaxyX, 0);
    EXPECT_EQ(aradis->GalaxyY, 0);
    EXPECT_EQ(aradis->SectorX, 79);
    EXPECT_EQ(aradis->SectorY, 34);
    EXPECT_EQ(aradis->Primary, StarRedDwarf);
    EXPECT_GE(aradis->Suns, 1);
    EXPECT_FALSE(Links(aradis->JumpLinkList).empty());

    // Every link ends on another system of the map, in a sector next to its own.
    for (const auto& from : systems) {
        SCOPED_TRACE(from->Name.ToUtf8());
        EXPECT_NE(from->Name, "Unknown");
        // Offsets within a sector lie from 0 up to but not including kSectorSize.
        EXPECT_GE(from->SectorX, 0);
        EXPECT_LT(from->SectorX, kSectorSize);
        EXPECT_GE(from->SectorY, 0);
        EXPECT_LT(from->SectorY, kSectorSize);
        for (auto [dx, dy] : Links(from->JumpLinkList)) {
            // A link's target is its galaxy-wide cell: sector index times kSectorSize, plus the
            // offset, plus the link's delta. With SectorX 79 in sector 0 and dx 10 that is x 89.
            // Some other system must sit there, at most one sector away on each axis.
            const int x = from->GalaxyX * kSectorSize + from->SectorX + dx;
            const int y = from->GalaxyY * kSectorSize + from->SectorY + dy;
            bool found = false;
            for (const auto& to : systems)
                found |= to != from && to->GalaxyX * kSectorSize + to->SectorX == x &&
                         to->GalaxyY * kSectorSize + to->SectorY == y && std::abs(to->GalaxyX - from->GalaxyX) <= 1 &&
                         std::abs(to->GalaxyY - from->GalaxyY) <= 1;
            EXPECT_TRUE(found) << dx << "," << dy;
        }
    }
}

}  // namespace
