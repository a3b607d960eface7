/*
 * Builds the galaxy map: it parses the packed map file into pre-loaded system records, generates
 * the systems of each sector from a seed, and draws the sectors around the view point. Generation
 * is repeatable. m_SectorSeed turns a sector and bb_Zenthar_Galaxy_GalaxySeed into a seed for the
 * framework's shared random generator, and p_CreateName reseeds that same generator in the middle
 * of a sector, so the draw order inside p_GenerateSector fixes every result. p_MoveGalaxy shifts
 * the view globals and rebuilds SystemList as a 3 x 3 block when the view crosses a sector edge.
 * p_Render places each system relative to those globals and records a clicked system in
 * bb_Zenthar_Galaxy_MouseSystem. The map must be parsed before a block is generated for its
 * systems to appear in that block.
 */
#include "Zenthar_Galaxy.h"

#include <cstdint>

#include "Zenthar_Graphics.h"
#include "Zenthar_Variables.h"
#include "framework/conversion.h"
#include "framework/framework.h"
#include "host/Runtime.h"

// Holds both the parsed map records and the systems currently shown in the galaxy view.
std::shared_ptr<c_GalaxyClass> bb_Zenthar_Galaxy_Galaxy;
// Added into the sector seeds by m_SectorSeed.
int bb_Zenthar_Galaxy_GalaxySeed;
// The index in SystemList of the last system p_Render found under a click; p_Render sets it but
// never clears it.
int bb_Zenthar_Galaxy_MouseSystem;

namespace {

// p_GenerateSector and p_CreateName both seed and draw from this one framework generator.
c_RNDGenerator& Generator() { return *bb_framework_Framework->Random; }

struct StarWord {
    const char* word;
    int type;
};
// In type order: the first match wins.
constexpr StarWord kStarWords[] = {
    {"WHITEDWARF", StarWhiteDwarf},   {"WHITE DWARF", StarWhiteDwarf},   {"YELLOWDWARF", StarYellowDwarf},
    {"YELLOW DWARF", StarYellowDwarf}, {"BLUEDWARF", StarBlueDwarf},     {"BLUE DWARF", StarBlueDwarf},
    {"GREENDWARF", StarGreenDwarf},   {"GREEN DWARF", StarGreenDwarf},   {"GREEN", StarGreenDwarf},
    {"RED", StarRedDwarf},            {"REDDWARF", StarRedDwarf},        {"RED DWARF", StarRedDwarf},
    {"WHITE", StarWhite},             {"BRIGHTWHITE", StarBrightWhite},  {"BRIGHT WHITE", StarBrightWhite},
    {"BLACK", StarBlackHole},         {"BLACKHOLE", StarBlackHole},      {"BLACK HOLE", StarBlackHole}};

// Takes the number before the first "," off the front of rest. With no comma
// left the number is read from all but the last character and rest stays
// whole, so a lone "12" gives 1 here and 12 to whoever takes the remainder.
int TakeNumber(String& rest) {
    const int comma = rest.Find(",");
    const int number = rest.Slice(0, comma).ToInt();
    rest = rest.Slice(comma + 1);
    return number;
}

// The state of one pass over the galaxy map file.
class GalaxyMapParser {
public:
    // current_ starts as a bare record with no JumpLinkList; it gets its defaults only at the
    // first <SYSTEM> tag.
    explicit GalaxyMapParser(List<c_PreLoadedSystemClass>& out)
        : out_(out), current_(c_PreLoadedSystemClass::m_new()) {}

    // Lines that SplitKeyLine splits go to HandleKey. Any other line is upper-cased and tried as a
    // tag, so "<system>" and "<SYSTEM>" both open a record.
    void HandleLine(const String& line) {
        String key, value;
        if (SplitKeyLine(line, key, value))
            HandleKey(key, value);
        else
            HandleTag(line.ToUpper());
    }

private:
    void HandleTag(const String& tag) {
        // A record is appended only at its closing tag. A block left open at the end of the data
        // is therefore dropped, and keys read outside any block land on a record that the next
        // opening tag replaces.
        if (tag == "<SYSTEM>") {
            current_ = c_PreLoadedSystemClass::m_new();
            current_->Name = "Unknown";
            current_->Owner = -2;
            current_->NumberOfPlanets = -1;
            current_->JumpLinkList = std::make_shared<List<c_JumpLinkClass>>();
        } else if (tag == "</SYSTEM>") {
            Print("Pre-Loaded:" + current_->Name + "   Primary is:" + current_->Primary);
            // The shared pointer itself is stored, so a second "</SYSTEM>" with no new "<SYSTEM>"
            // in between appends the same record again.
            out_.AddLast(current_);
        }
    }

    void HandleKey(const String& key, const String& value) {
        c_PreLoadedSystemClass& s = *current_;
        // Keys not matched below are ignored, and a repeated key overwrites the earlier value.
        if (key == "NAME") {
            s.Name = value;
        } else if (key == "SEED") {
            s.Seed = value.ToInt();
        } else if (key == "DESCRIPTION" || key == "DESC") {
            s.Description = value;
        } else if (key == "X") {
            s.GalaxyX = value.ToInt();
        } else if (key == "Y") {
            s.GalaxyY = value.ToInt();
        } else if (key == "OFFSETX") {
            s.SectorX = value.ToInt();
        } else if (key == "OFFSETY") {
            s.SectorY = value.ToInt();
        } else if (key == "OWNER") {
            s.Owner = value.ToInt();
        } else if (key == "FILENAME") {
            s.Filename = value;
        } else if (key == "REPLACES" || key == "REPLACE") {
            s.Replaces = value;
        } else if (key == "PLANETS") {
            s.NumberOfPlanets = value.ToInt();
        } else if (key == "PRIMARY" || key == "COLOR" || key == "COLOUR") {
            // Upper-casing makes the colour word case-insensitive. A word not found in kStarWords
            // leaves Primary unchanged, which is 0 (StarWhiteDwarf) for a fresh record.
            const String word = value.ToUpper();
            for (const StarWord& star : kStarWords) {
                if (word == star.word) {
                    s.Primary = star.type;
                    break;
                }
            }
        } else if (key == "JUMPLINK") {
            // Example: "12,-30" gives a link with X 12 and Y -30. A value without a comma adds
            // nothing.
            const int comma = value.Find(",");
            // Before the first block there is no list to take the link.
            if (comma < 0 || !s.JumpLinkList) return;
            auto link = c_JumpLinkClass::m_new();
            link->X = value.Slice(0, comma).ToInt();
            link->Y = value.Slice(comma + 1).ToInt();
            s.JumpLinkList->AddLast(link);
        } else if (key == "OBJECTS" || key == "OBJECT") {
            // Example: "1,3,5,0,2" gives 1 sun, 3 planets, 5 moons, 0 stations and 2 asteroids.
            // With fewer commas, the last counts are read as TakeNumber describes.
            String rest = value;
            s.Suns = TakeNumber(rest);
            s.Planets = TakeNumber(rest);
            s.Moons = TakeNumber(rest);
            s.Stations = TakeNumber(rest);
            s.Asteroids = rest.ToInt();
        }
    }

    List<c_PreLoadedSystemClass>& out_;
    std::shared_ptr<c_PreLoadedSystemClass> current_;
};

// Name patterns: n a consonant, c a vowel.
constexpr const char* kNamePatterns[] = {"nnccnnccn", "cncncncnc", "cnnccnncc", "nccnnccnn", "nccncncnc"};

// Y does not count as a vowel here, so it can only fill the consonant slots of a name.
bool IsVowel(int letter) {
    return letter == 'A' || letter == 'E' || letter == 'I' || letter == 'O' || letter == 'U';
}

// Design-space position of a galaxy system for the current view point.
// Pre-loaded offsets come from a file, so the sums wrap rather than overflow.
int ViewPosX(const c_StarSystemClass& s) {
    // This puts the view sector's left edge at 320 minus the view offset, where p_Render draws it.
    // Example: a system in the view sector with SectorX 100, under a view offset of 50, lands at
    // 100 - 50 + 320 = 370, and each sector further right adds kSectorSize.
    int x = WrapMul(WrapSub(s.GalaxyX, bb_Zenthar_Variables_GalaxyViewX), kSectorSize);
    x = WrapAdd(x, s.SectorX);
    return WrapAdd(WrapSub(x, bb_Zenthar_Variables_GalaxyViewOffsetX), 320);
}
// The same on Y, with the view sector's top edge at 240 minus the offset.
int ViewPosY(const c_StarSystemClass& s) {
    int y = WrapMul(WrapSub(s.GalaxyY, bb_Zenthar_Variables_GalaxyViewY), kSectorSize);
    y = WrapAdd(y, s.SectorY);
    return WrapAdd(WrapSub(y, bb_Zenthar_Variables_GalaxyViewOffsetY), 240);
}

// The values are widened to 64 bits so that centre plus or minus 10 cannot overflow. The test is
// strict, so it accepts centre - 9 through centre + 9.
bool StrictlyNear(int64_t centre, int64_t value) { return centre - 10 < value && value < centre + 10; }

String SectorLabel(int column, int row) { return String(column) + ":" + String(row); }

}  // namespace

void c_GalaxyClass::p_InitGalaxyMap() {
    Print("    >>Unpacking data");
    // The data comes back as one Int per character, the form p_ParseGalaxyMap reads.
    const Array<int> data = bb_framework_Framework->PackSystem->p_ExtractData("Mapping.vrx", "GalaxyMap.txt", kPackKey);
    Print("    DATA LENGTH:" + String(data.Length()));
    p_ParseGalaxyMap(data);
}

void c_GalaxyClass::p_ParseGalaxyMap(const Array<int>& data) {
    // The parser appends to PreLoadedSystem without clearing it, so parsing twice keeps both sets.
    GalaxyMapParser parser(*PreLoadedSystem);
    ForEachDataLine(data, [&](const String& line) { parser.HandleLine(line); });
}

int c_GalaxyClass::m_SectorSeed(int X, int Y) {
    // Taken together, inner = (X + Y) * X + (X - Y) + Y * Y * X + GalaxySeed + 1, with every step
    // wrapping.
    int inner = WrapMul(WrapAdd(X, Y), X);
    inner = WrapAdd(inner, WrapSub(X, Y));
    inner = WrapAdd(inner, WrapMul(WrapMul(Y, Y), X));
    inner = WrapAdd(inner, bb_Zenthar_Galaxy_GalaxySeed);
    inner = WrapAdd(inner, 1);
    // On row Y = 0, A is 0, so the seed there comes only from D and the sign of X, whatever
    // GalaxySeed is.
    const int A = WrapMul(Y, inner);
    const float D = c_MathClass::m_Distance(static_cast<float>(X), static_cast<float>(Y), 0.0f, 0.0f, 0.0f, 0.0f);
    int S = FloatToInt(static_cast<double>(D) * 4532.0 + static_cast<double>(static_cast<float>(A)));
    // Sector (0, 0) takes none of these steps, while a sector with X and Y both below zero takes
    // +50 and +500.
    if (X < 0) S = WrapAdd(S, 50);
    if (X > 0) S = WrapSub(S, 48);
    if (Y < 0) S = WrapAdd(S, 500);
    if (Y > 0) S = WrapAdd(S, 450);
    return S;
}

void c_GalaxyClass::p_GenerateSector(int X, int Y) {
    c_RNDGenerator& gen = Generator();
    // The same sector and GalaxySeed always give the same systems, since every draw below comes
    // from this seed in a fixed order.
    gen.p_Seed(m_SectorSeed(X, Y), 1);
    const int NumberOfSystems = gen.p_Generate(10);
    for (int i = 0; i < NumberOfSystems; ++i) {
        auto s = c_StarSystemClass::m_new();
        // The name reseeds the generator; the draws below continue from it.
        const int NameSeed = gen.p_Generate(0x0FFFFFFF);
        s->Name = p_CreateName(NameSeed);
        s->Seed = gen.p_Generate(0x0FFFFFFF);
        s->GalaxyX = X;
        s->GalaxyY = Y;
        // The position inside the sector, in the same units as kSectorSize.
        s->SectorX = gen.p_Generate(kSectorSize);
        s->SectorY = gen.p_Generate(kSectorSize);
        // p_Render uses this as the index into bb_Zenthar_Graphics_Sun, which has eight slots.
        s->Primary = gen.p_Generate(8);
        s->NumberOfSuns = gen.p_Generate(20);
        s->NumberOfPlanets = gen.p_Generate(20);
        s->NumberOfMoons = gen.p_Generate(20);
        s->NumberOfStations = gen.p_Generate(20);
        s->NumberOfAsteroids = gen.p_Generate(20);
        // Generated systems leave JumpLinkList null, so p_Render draws no links for them.
        s->Owner = 0;
        SystemList->AddLast(s);
    }
    // Pre-loaded systems of this sector come after the generated ones, so p_Render draws them
    // later, on top.
    for (const auto& p : *PreLoadedSystem) {
        if (p->GalaxyX != X || p->GalaxyY != Y) continue;
        auto s = c_StarSystemClass::m_new();
        s->Name = p->Name;
        s->Seed = p->Seed;
        s->GalaxyX = p->GalaxyX;
        s->GalaxyY = p->GalaxyY;
        s->SectorX = p->SectorX;
        s->SectorY = p->SectorY;
        s->Primary = p->Primary;
        s->NumberOfSuns = p->Suns;
        s->NumberOfPlanets = p->Planets;
        s->NumberOfMoons = p->Moons;
        s->NumberOfStations = p->Stations;
        s->NumberOfAsteroids = p->Asteroids;
        s->Owner = p->Owner;
        s->JumpLinkList = p->JumpLinkList;  // shared, not copied
        SystemList->AddLast(s);
    }
}

void c_GalaxyClass::p_GenerateBlock(int centreX, int centreY) {
    // Clearing first leaves the block holding only these nine sectors.
    SystemList->Clear();
    for (int row = -1; row <= 1; ++row) {
        // The Dummy globals are left holding the last sector built, (centreX + 1, centreY + 1).
        bb_Zenthar_Variables_DummyY = WrapAdd(centreY, row);
        // Sectors are built in this order: the row above from left to right, then the centre row,
        // then the row below.
        for (int column = -1; column <= 1; ++column) {
            bb_Zenthar_Variables_DummyX = WrapAdd(centreX, column);
            p_GenerateSector(bb_Zenthar_Variables_DummyX, bb_Zenthar_Variables_DummyY);
        }
    }
}

String c_GalaxyClass::p_CreateName(int seed) {
    c_RNDGenerator& gen = Generator();
    gen.p_Seed(seed, 1);
    // The pattern and the length are the first two draws after seeding, so the seed fixes both.
    const char* pattern = kNamePatterns[gen.p_Generate(5)];
    // The loop runs up to NameLength inclusive, so a name has NameLength + 1 letters taken from
    // the start of the pattern. For example, a draw of 2 gives NameLength 5 and six letters.
    const int NameLength = gen.p_Generate(5) + 3;
    std::u16string name;
    for (int NPos = 0; NPos <= NameLength; ++NPos) {
        const bool wantVowel = pattern[NPos] == 'c';
        // From the second letter on, this is the lower-case letter just added.
        const int OldChar = NPos > 0 ? name.back() : -1;
        int MadeChar = 0;
        // Draws repeat until the letter's vowel-ness matches the pattern slot, so the number of
        // draws per letter varies with the seed.
        do {
            MadeChar = 65 + gen.p_Generate(25);
            while (MadeChar == OldChar) MadeChar = 65 + gen.p_Generate(25);
        } while (IsVowel(MadeChar) != wantVowel);
        // Only the first letter stays upper case; the rest are shifted to lower case.
        name.push_back(static_cast<char16_t>(NPos == 0 ? MadeChar : MadeChar + ('a' - 'A')));
    }
    return String(std::move(name));
}

namespace {

// Moves the view point along one axis: the offset inside the sector changes
// by `step` and carries into the sector number at most once. True when the
// sector changed.
bool MoveAxis(int& sector, int& offset, int step) {
    // Example: an offset of 470 with a step of 20 becomes 490, which is above 479, so the sector
    // rises by one and the offset becomes 10. An offset of 5 with a step of -10 becomes -5, so the
    // sector drops by one and the offset becomes 475.
    offset = WrapAdd(offset, step);
    if (offset > kSectorSize - 1) {
        sector = WrapAdd(sector, 1);
        offset -= kSectorSize;
        return true;
    }
    if (offset < 0) {
        sector = WrapSub(sector, 1);
        offset += kSectorSize;
        return true;
    }
    return false;
}

}  // namespace

void c_GalaxyClass::p_MoveGalaxy(int X, int Y) {
    // Both axes move before any rebuild, so a diagonal move across a sector corner rebuilds the
    // block only once.
    const bool wrappedX = MoveAxis(bb_Zenthar_Variables_GalaxyViewX, bb_Zenthar_Variables_GalaxyViewOffsetX, X);
    const bool wrappedY = MoveAxis(bb_Zenthar_Variables_GalaxyViewY, bb_Zenthar_Variables_GalaxyViewOffsetY, Y);
    // The rebuilt block is centred on the new view sector, so the sectors on every side of the
    // view stay loaded.
    if (wrappedX || wrappedY) p_GenerateBlock(bb_Zenthar_Variables_GalaxyViewX, bb_Zenthar_Variables_GalaxyViewY);
}

void c_GalaxyClass::p_Render(int /*RenderMode*/) {
    c_FrameworkClass& fw = *bb_framework_Framework;
    c_DisplayClass& display = *fw.Display;
    c_KorvelFontClass& font = *bb_Zenthar_Graphics_GameFont;
    const int viewX = bb_Zenthar_Variables_GalaxyViewX;
    const int viewY = bb_Zenthar_Variables_GalaxyViewY;
    const float offX = static_cast<float>(bb_Zenthar_Variables_GalaxyViewOffsetX);
    const float offY = static_cast<float>(bb_Zenthar_Variables_GalaxyViewOffsetY);

    // Wormholes of the flight scene keep turning while the map is shown.
    bb_Zenthar_Graphics_WormholeAngle += 2.0f;

    // The backdrop sits at the centre of the design space, so it covers the
    // window whatever its size.
    fw.p_ChangeRotation(0.0f);
    fw.p_ChangeScale(1.0f, 1.0f);
    fw.p_PasteImage(bb_Zenthar_Graphics_Background, bb_Zenthar_Graphics_CentreX(), bb_Zenthar_Graphics_CentreY(),
                    "Background", 0);

    // The edges of the view sector and the names of the sectors around it.
    fw.p_ChangeColour(0.0f, 255.0f, 0.0f);
    fw.p_ChangeAlpha(0.25f);
    // The two vertical lines are the view sector's left and right edges, kSectorSize (480) apart.
    // The horizontal pair are its top and bottom edges.
    fw.p_Line(320.0f - offX, -100.0f, 320.0f - offX, 680.0f);
    fw.p_Line(800.0f - offX, -100.0f, 800.0f - offX, 680.0f);
    fw.p_Line(-100.0f, 240.0f - offY, 740.0f, 240.0f - offY);
    fw.p_Line(-100.0f, 720.0f - offY, 740.0f, 720.0f - offY);
    // The font draws in device pixels, so design positions are converted with p_ScaledX and
    // p_ScaledY first.
    const auto label = [&](int column, int row, float x, float y) {
        font.p_DrawText(FloatToInt(display.p_ScaledX(x)), FloatToInt(display.p_ScaledY(y)), SectorLabel(column, row),
                        false, false, 1.0f, 1.0f);
    };
    // Each label sits just above the bottom edge of the sector it names, near that sector's left
    // side; this one names the sector above the view sector.
    label(viewX, WrapSub(viewY, 1), 322.0f - offX, 224.0f - offY);
    label(WrapAdd(viewX, 1), WrapSub(viewY, 1), 802.0f - offX, 224.0f - offY);
    label(viewX, viewY, 322.0f - offX, 704.0f - offY);
    label(WrapAdd(viewX, 1), viewY, 802.0f - offX, 704.0f - offY);

    // Links first, so stars and names lie on top of them.
    fw.p_ChangeColour(128.0f, 128.0f, 128.0f);
    fw.p_ChangeAlpha(1.0f);
    // Systems without a list, which includes all generated ones, draw no links.
    for (const auto& s : *SystemList) {
        if (!s->JumpLinkList) continue;
        const int x = ViewPosX(*s);
        const int y = ViewPosY(*s);
        // A link ends at the system's view position plus the link's offset, in design units.
        for (const auto& link : *s->JumpLinkList)
            fw.p_Line(static_cast<float>(x), static_cast<float>(y), static_cast<float>(WrapAdd(x, link->X)),
                      static_cast<float>(WrapAdd(y, link->Y)));
    }

    fw.p_ChangeColour(255.0f, 255.0f, 255.0f);
    fw.p_ChangeAlpha(1.0f);
    // SystemID counts every system, so it equals the system's index in SystemList. When several
    // systems lie near a click, the last one in the list wins.
    int SystemID = -1;
    for (const auto& s : *SystemList) {
        ++SystemID;
        const int x = ViewPosX(*s);
        const int y = ViewPosY(*s);
        // Primary picks the star image, which is drawn at a fifth of its size.
        fw.p_PasteScaledImage(bb_Zenthar_Graphics_Sun[s->Primary], static_cast<float>(x), static_cast<float>(y), 0.2f,
                              0.2f, 0);
        font.p_DrawText(FloatToInt(display.p_ScaledX(static_cast<float>(WrapAdd(x, 10)))),
                        FloatToInt(display.p_ScaledY(static_cast<float>(y))), s->Name, false, true, 1.0f, 1.0f);
        // The click is in window pixels and is compared unscaled.
        if (bb_Zenthar_Variables_MouseClickX >= 0 && StrictlyNear(x, bb_Zenthar_Variables_MouseClickX) &&
            StrictlyNear(y, bb_Zenthar_Variables_MouseClickY))
            bb_Zenthar_Galaxy_MouseSystem = SystemID;
    }
}
