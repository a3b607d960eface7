/*
 * Builds and queries the current star system: each object is a c_StarSystemData record in
 * bb_Zenthar_System_StarSystemList, and system-wide values sit in the bb_Zenthar_System_ globals.
 * Records arrive from a packed data file read line by line through SystemFileParser, from
 * m_DemoSystem, or from m_GenerateRandomSystem; the first two append to the list as it stands and
 * need it to exist already, while the generator makes and clears it. An orbiting record takes its
 * parent's position at the moment it is added and then moves by an orbit offset, so parents must
 * be added first, and each usable station adds its 14 module records through
 * c_Station::m_MakeStation. The framework's random generator is shared by parsing, orbit
 * placement, station modules and generation, so every draw shifts all later ones.
 * m_SetSystemExitRange finally sets bb_Zenthar_System_SystemRadius from the farthest record.
 */
#include "Zenthar_System.h"

#include <cstdint>
#include <string>

#include "Zenthar_Stations.h"
#include "Zenthar_Variables.h"
#include "framework/conversion.h"
#include "framework/framework.h"
#include "host/Runtime.h"

String bb_Zenthar_System_SystemName;
int bb_Zenthar_System_GalaxyX;
int bb_Zenthar_System_GalaxyY;
int bb_Zenthar_System_OffsetX;
int bb_Zenthar_System_OffsetY;
String bb_Zenthar_System_SystemOwner;
String bb_Zenthar_System_SystemDescription;
int bb_Zenthar_System_SystemTechLevel;
String bb_Zenthar_System_SystemSpecial;
int bb_Zenthar_System_SystemSeed;
std::shared_ptr<List<c_StarSystemData>> bb_Zenthar_System_StarSystemList;
bool bb_Zenthar_System_SystemLoaded;
float bb_Zenthar_System_SystemRadius;

namespace {

// Scales Au values to world units: an object 1.5 AU out is offset by up to 1,500,000 units per
// axis.
constexpr double kUnitsPerAu = 1000000.0;

// Where the parser stands in the file.
enum DataMode { OutsideBlock = -1, SystemBlock = 0, ObjectBlock = 1 };

struct TagCode {
    const char* tag;
    int systemType;
};
constexpr TagCode kOpeners[] = {{"<SUN>", SystemSun},     {"<PLANET>", SystemPlanet}, {"<GATE>", SystemGate},
                                {"<STATION>", SystemStation}, {"<ZONE>", SystemZone},   {"<NULL>", SystemNull}};
constexpr const char* kClosers[] = {"</SUN>", "</PLANET>", "</GATE>", "</STATION>", "</ZONE>", "</NULL>"};

c_RNDGenerator& Generator() { return *bb_framework_Framework->Random; }

// Puts an object on a random point of its orbit round its current X, Y.
// The two axes take independent angles, so the orbit is not a circle; both
// draws are made even at 0 AU, which keeps later draws in step.
void PlaceOnOrbit(c_StarSystemData& object) {
    // X and Y are offsets added to the current position, so the caller must first set them to the
    // parent's position or the object's own.
    const double radius = static_cast<double>(object.Au) * kUnitsPerAu;
    // Worked: an a of 0 gives Sin 0 and leaves X unchanged; a b of 0 gives Cos 1, so at 1.5 AU Y
    // moves by the full 1,500,000 units.
    const int a = Generator().p_Generate(360);
    object.X = FloatToInt(static_cast<double>(static_cast<float>(object.X)) +
                          static_cast<double>(Sin(static_cast<float>(a))) * radius);
    const int b = Generator().p_Generate(360);
    object.Y = FloatToInt(static_cast<double>(static_cast<float>(object.Y)) +
                          static_cast<double>(Cos(static_cast<float>(b))) * radius);
}

// "R/G/B/A". Parts that are missing (fewer than three "/") read as 0; all
// that follows the third "/" is the alpha text.
void SetColour(c_StarSystemData& object, const String& value) {
    // The raw text is kept as well as split into the four channels.
    object.Colour = value;
    String parts[4];
    int start = 0;
    int cuts = 0;
    // Worked: 255/0/0/128 makes three cuts and gives parts 255, 0, 0 and 128; 255/10 stops after
    // one cut with 10 as the green text.
    for (; cuts < 3; ++cuts) {
        const int slash = value.Find("/", start);
        if (slash < 0) break;
        parts[cuts] = value.Slice(start, slash);
        start = slash + 1;
    }
    parts[cuts] = value.Slice(start);
    object.Red = parts[0].ToInt();
    object.Green = parts[1].ToInt();
    object.Blue = parts[2].ToInt();
    object.Alpha = parts[3].ToInt();
}

// Upper-case tags only: <STATION> as passed by m_MakeStation gives SystemStation, while <station>
// or any unknown text falls back to SystemSun.
int SystemTypeOfTag(const String& tag) {
    for (const TagCode& code : kOpeners)
        if (tag == code.tag && code.systemType != SystemSun) return code.systemType;
    return SystemSun;
}

// Names compare upper-cased, so orbit text matches a parent whatever its case; the first record in
// list order wins.
StarSystemDataPtr FirstOrbitMatch(const String& name) {
    const String wanted = name.ToUpper();
    for (const StarSystemDataPtr& object : *bb_Zenthar_System_StarSystemList)
        if (object && object->Name.ToUpper() == wanted) return object;
    return nullptr;
}

// Case-sensitive, first record in list order; a station's modules share its name, so which one is
// found depends on the order they were added.
StarSystemDataPtr FirstExactMatch(const String& name) {
    for (const StarSystemDataPtr& object : *bb_Zenthar_System_StarSystemList)
        if (object && object->Name == name) return object;
    return nullptr;
}

// The state of one pass over a data file.
class SystemFileParser {
public:
    void HandleLine(const String& line) {
        Print(line);
        String key, value;
        if (SplitKeyLine(line, key, value))
            HandleKey(key, value);
        else
            HandleTag(line);
    }

private:
    void HandleTag(const String& line) {
        // Tags compare upper-cased and whole, so <planet> opens a planet but a line with anything
        // else beside the tag is reported as unknown.
        const String tag = line.ToUpper();
        if (tag == "<SYSTEMDATA>") {
            mode_ = SystemBlock;
            return;
        }
        if (tag == "</SYSTEMDATA>") {
            mode_ = OutsideBlock;
            return;
        }
        for (const TagCode& code : kOpeners) {
            if (tag == code.tag) {
                Open(code.systemType);
                return;
            }
        }
        for (const char* closer : kClosers) {
            if (tag == closer) {
                Close();
                return;
            }
        }
        Print("Line unknown:[" + line + "]");
    }

    // A new opener replaces current_; a block that never closed is dropped without reaching the
    // list.
    void Open(int systemType) {
        mode_ = ObjectBlock;
        current_ = c_StarSystemData::m_new();
        current_->Name = "Unknown";
        current_->SystemType = systemType;
        current_->PopulationType = "None";
        current_->Size = 1.0f;
        current_->Atmosphere = "None";
        current_->Useable = true;
    }

    // Any closer closes any block. The record stays current until the next
    // opener, so a second closer appends the same object again.
    void Close() {
        mode_ = OutsideBlock;
        c_StarSystemData& object = *current_;
        // The orbit offset is applied at close, after all keys are read, so an AU or ORBITTING key
        // may come anywhere in the block.
        PlaceOnOrbit(object);
        if (object.SystemType == SystemStation)
            c_Station::m_MakeStation(object.Name, object.Seed, object.X, object.Y, object.Angle, object.Type);
        bb_Zenthar_System_StarSystemList->AddLast(current_);
    }

    void HandleKey(const String& key, const String& value) {
        // Only inside <SYSTEMDATA> do shared keys go to the globals; outside any block they go to
        // current_, which after a close is the record already appended, so late keys still change
        // it.
        const bool system = mode_ == SystemBlock;
        c_StarSystemData& object = *current_;
        // An unknown key is ignored with no message, unlike an unknown tag.
        if (key == "NAME") {
            (system ? bb_Zenthar_System_SystemName : object.Name) = value;
        } else if (key == "ORBITTING") {
            object.Orbitting = value;
            // The parent is looked up when this key is read, so it must have closed earlier in the
            // file; a later X or Y key overrides this position.
            object.X = c_Loader::m_OrbitX(value);
            object.Y = c_Loader::m_OrbitY(value);
            Print("New X:" + String(object.X) + "  Y:" + String(object.Y));
        } else if (key == "AU") {
            object.Au = value.ToFloat();
        } else if (key == "POPULATION") {
            object.Population = value.ToInt();
        } else if (key == "POPULATIONTYPE") {
            object.PopulationType = value;
        } else if (key == "SIZE") {
            object.Size = value.ToFloat();
        } else if (key == "COLOUR") {
            SetColour(object, value);
        } else if (key == "SEED") {
            if (system) {
                bb_Zenthar_System_SystemSeed = value.ToInt();
                // Reseeds the shared generator at once, so every orbit placed after this line
                // follows from the system seed.
                Generator().p_Seed(bb_Zenthar_System_SystemSeed, 1);
            } else {
                // Kept on the record; m_MakeStation reseeds from it at close.
                object.Seed = value.ToInt();
            }
        } else if (key == "ATMOSPHERE") {
            object.Atmosphere = value;
        } else if (key == "DESCRIPTION") {
            (system ? bb_Zenthar_System_SystemDescription : object.Description) = value;
        } else if (key == "X") {
            object.X = value.ToInt();
        } else if (key == "Y") {
            object.Y = value.ToInt();
        } else if (key == "ANGLE") {
            object.Angle = value.ToFloat();
        } else if (key == "LINK") {
            object.Link = value;
        } else if (key == "GALAXYX") {
            (system ? bb_Zenthar_System_GalaxyX : object.GalaxyX) = value.ToInt();
        } else if (key == "GALAXYY") {
            (system ? bb_Zenthar_System_GalaxyY : object.GalaxyY) = value.ToInt();
        } else if (key == "OFFSETX") {
            (system ? bb_Zenthar_System_OffsetX : object.OffsetX) = value.ToInt();
        } else if (key == "OFFSETY") {
            (system ? bb_Zenthar_System_OffsetY : object.OffsetY) = value.ToInt();
        } else if (key == "OWNER") {
            (system ? bb_Zenthar_System_SystemOwner : object.Owner) = value;
        } else if (key == "TECHLEVEL") {
            // System-wide even inside an object block.
            bb_Zenthar_System_SystemTechLevel = value.ToInt();
        } else if (key == "TYPE") {
            object.Type = value.ToInt();
        } else if (key == "WIDTH") {
            object.Width = value.ToInt();
        } else if (key == "HEIGHT") {
            object.Height = value.ToInt();
        } else if (key == "DAMAGE" || key == "DAMAGEAMOUNT") {
            object.Damage = value.ToFloat();
        } else if (key == "DAMAGETYPE") {
            object.DamageType = value;
        } else if (key == "SPECIAL") {
            (system ? bb_Zenthar_System_SystemSpecial : object.Special) = value;
        }
    }

    // Starts outside any block, so keys before <SYSTEMDATA> or an opener land in the unlisted
    // record.
    int mode_ = OutsideBlock;
    // Before the first opener this record is in no list; a stray closer
    // appends it as it is.
    StarSystemDataPtr current_ = c_StarSystemData::m_new();
};

}  // namespace

int c_Loader::m_LoadSystemData(const String& filename, int key) {
    // False until m_ParseSystemData finishes; the parse appends to the existing list without
    // clearing it.
    bb_Zenthar_System_SystemLoaded = false;
    Print("    >>Unpacking data");
    const Array<int> data = bb_PackLoader_PackerLoader->p_ExtractData("Mapping.vrx", filename, key);
    Print("    DATA LENGTH:" + String(data.Length()));
    Print("    >>Complete *WORKING PERFECTLY*");
    Print("    >>PARSING DATA");
    return m_ParseSystemData(data);
}

int c_Loader::m_ParseSystemData(const Array<int>& data) {
    SystemFileParser parser;
    // Lines are fed in file order, and the parser's mode and current record carry over from one
    // line to the next.
    ForEachDataLine(data, [&](const String& line) { parser.HandleLine(line); });
    Print("Complete");
    bb_Zenthar_System_SystemLoaded = true;
    // The exit radius is computed from every record in the list, including any present before this
    // parse.
    m_SetSystemExitRange();
    return 0;
}

int c_Loader::m_AddSystemItem(const String& LSDString, const String& name, const String& orbit, float Au, int Pop,
                              const String& PopType, int Size, int Red, int Green, int Blue, int Alpha, int Seed,
                              const String& Atmos, const String& Desc, int X, int Y, const String& Link,
                              const String& Owner, int Gx, int Gy, int Ox, int Oy, int Type, int Width, int Height,
                              const String& Spec, float Damage, const String& DamageType, float Angle,
                              bool Useable) {
    Print("ASI:Adding: " + LSDString + " / " + name + " / " + orbit + " / " + String(Au));
    auto object = c_StarSystemData::m_new();
    object->Name = name;
    object->SystemType = SystemTypeOfTag(LSDString);
    object->Orbitting = orbit;
    object->Angle = Angle;
    object->Au = Au;
    object->Population = Pop;
    object->PopulationType = PopType;
    object->Size = static_cast<float>(Size);
    object->Atmosphere = Atmos;
    object->Description = Desc;
    object->Link = Link;
    object->GalaxyX = Gx;
    object->GalaxyY = Gy;
    object->OffsetX = Ox;
    object->OffsetY = Oy;
    object->Owner = Owner;
    object->Type = Type;
    object->Width = Width;
    object->Height = Height;
    object->Special = Spec;
    // OrbitalBodies starts at 0; the generator counts satellites on it and letters moons from it.
    object->OrbitalBodies = 0;
    // An unknown parent name resolves to 0, 0, so the object orbits the origin.
    if (!orbit.Empty()) {
        // An orbiting object circles its parent; the X and Y arguments are
        // then not used.
        object->X = m_OrbitX(orbit);
        object->Y = m_OrbitY(orbit);
        PlaceOnOrbit(*object);
    } else {
        object->X = X;
        object->Y = Y;
    }
    object->Red = Red;
    object->Green = Green;
    object->Blue = Blue;
    object->Alpha = Alpha;
    object->Damage = Damage;
    object->DamageType = DamageType;
    object->Useable = Useable;
    // Appended before its modules, the reverse of the parser's order.
    bb_Zenthar_System_StarSystemList->AddLast(object);
    // Modules are added unusable, so this never recurses further.
    if (object->SystemType == SystemStation && Useable) c_Station::m_MakeStation(name, Seed, X, Y, Angle, Type);
    return 0;
}

// Sets only the globals; it neither seeds the generator nor touches the list.
int c_Loader::m_SetSystemData(const String& name, int X, int Y, int OffX, int OffY, const String& Owner,
                              const String& Desc, int Tech, const String& Spec, int Seed) {
    bb_Zenthar_System_SystemName = name;
    bb_Zenthar_System_GalaxyX = X;
    bb_Zenthar_System_GalaxyY = Y;
    bb_Zenthar_System_OffsetX = OffX;
    bb_Zenthar_System_OffsetY = OffY;
    bb_Zenthar_System_SystemOwner = Owner;
    bb_Zenthar_System_SystemDescription = Desc;
    bb_Zenthar_System_SystemTechLevel = Tech;
    bb_Zenthar_System_SystemSpecial = Spec;
    bb_Zenthar_System_SystemSeed = Seed;
    return 0;
}

// Returns 0 when no record matches, the same as a parent at the origin.
int c_Loader::m_OrbitX(const String& name) {
    const StarSystemDataPtr parent = FirstOrbitMatch(name);
    return parent ? parent->X : 0;
}

int c_Loader::m_OrbitY(const String& name) {
    const StarSystemDataPtr parent = FirstOrbitMatch(name);
    return parent ? parent->Y : 0;
}

void c_Loader::m_SetSystemExitRange() {
    // Worked: records at (300000, 400000) and (-100000, 0) give 500000 and 100000, so the radius
    // is 500000; an empty list leaves 0.
    int radius = 0;
    for (const StarSystemDataPtr& object : *bb_Zenthar_System_StarSystemList) {
        if (!object) continue;
        const float distance = c_MathClass::m_Distance(0.0f, 0.0f, 0.0f, static_cast<float>(object->X),
                                                       static_cast<float>(object->Y), 0.0f);
        // Corner positions lie beyond the Int range; such a system keeps the
        // largest radius an Int can hold.
        if (distance > static_cast<float>(radius))
            radius = distance >= 2147483648.0f ? INT32_MAX : static_cast<int>(distance);
    }
    bb_Zenthar_System_SystemRadius = static_cast<float>(radius);
    Print("Exit radius of system is " + String(radius));
}

// With no usable match the player position is left unchanged.
int c_Loader::m_PlacePlayer(int, const String& name) {
    // The last usable match wins: a station's modules share its name but are
    // not usable.
    for (const StarSystemDataPtr& object : *bb_Zenthar_System_StarSystemList) {
        if (object && object->Name == name && object->Useable) {
            bb_Zenthar_Variables_PlayerX = object->X;
            bb_Zenthar_Variables_PlayerY = object->Y;
        }
    }
    return 0;
}

// Changes only the Colour text, never Red, Green, Blue or Alpha, and does so for every exact-name
// match, modules included.
void c_Loader::m_SetSystemColour(const String& Name, const String& NewCol) {
    for (const StarSystemDataPtr& object : *bb_Zenthar_System_StarSystemList)
        if (object && object->Name == Name) object->Colour = NewCol;
}

// Matches the Type field, not SystemType, and count is zero-based: count 2 returns the third
// record whose Type equals type, null past the end.
StarSystemDataPtr c_Loader::m_GetSystemData(int type, int count) {
    int seen = 0;
    for (const StarSystemDataPtr& object : *bb_Zenthar_System_StarSystemList) {
        if (!object || object->Type != type) continue;
        if (seen == count) return object;
        ++seen;
    }
    return nullptr;
}

// Both random picks draw Generate(matches - 1): the last match is never
// chosen once there are two, and a single match costs no draw. Generated
// systems are reproducible only with exactly this draw pattern.
StarSystemDataPtr c_Loader::m_RandomSystemData(int type) {
    // Counts by SystemType, unlike m_GetSystemData's Type.
    int matches = 0;
    for (const StarSystemDataPtr& object : *bb_Zenthar_System_StarSystemList)
        if (object && object->SystemType == type) ++matches;
    const int pick = Generator().p_Generate(matches - 1);
    // The second pass returns the pick-th match, zero-based, in list order.
    int index = -1;
    for (const StarSystemDataPtr& object : *bb_Zenthar_System_StarSystemList) {
        if (!object || object->SystemType != type) continue;
        ++index;
        if (index == pick) return object;
    }
    return nullptr;
}

// Returns an empty String when the pick finds nothing.
String c_Loader::m_RandomSystemItem(int Type) {
    const StarSystemDataPtr object = m_RandomSystemData(Type);
    return object ? object->Name : String();
}

// Exact name; 0 for a missing name, which cannot be told from an object at 0.
int c_Loader::m_SystemX(const String& Name) {
    const StarSystemDataPtr object = FirstExactMatch(Name);
    return object ? object->X : 0;
}

int c_Loader::m_SystemY(const String& Name) {
    const StarSystemDataPtr object = FirstExactMatch(Name);
    return object ? object->Y : 0;
}

// Needs an existing list and appends to it. Records are added parent first, so Aradis 1 can orbit
// Aradis and Aradis 1a can orbit Aradis 1; each orbit placement draws from the shared generator,
// which this method does not seed, while each station reseeds it and then calls p_Randomize.
int c_Loader::m_DemoSystem() {
    m_SetSystemData("Aradis", 0, 0, 79, 34, "Terran confederation",
                    "Aradis was discovered in 2342 by the Saturn observatory", 165, "", 43242);
    m_AddSystemItem("<SUN>", "Aradis", "", 0.0f, 0, "", 200, 255, 0, 0, 255, 0, "",
                    "Aradis is a bright red giant star", 0, 0, "", "", 0, 0, 0, 0, 0, 0, 0, "", 0.0f, "", 0.0f,
                    true);
    m_AddSystemItem("<PLANET>", "Aradis 1", "Aradis", 1.5f, 24, "(Scientist)", 10, 255, 255, 255, 255, 46812,
                    "Molten", "A scorched world of lava seas. A small science team studies its crust from orbit.",
                    0, 0, "", "", 0, 0, 0, 0, 0, 0, 0, "", 0.0f, "", 265.0f, true);
    m_AddSystemItem("<PLANET>", "Aradis 1a", "Aradis 1", 0.1f, 0, "", 1, 255, 255, 255, 255, 4752, "None",
                    "A bare, cratered moon locked face to face with Aradis 1.", 0, 0, "", "", 0, 0, 0, 0, 0, 0, 0,
                    "", 0.0f, "", 33.0f, true);
    m_AddSystemItem("<GATE>", "Akaron Jumpgate", "", 0.0f, 0, "", 0, 255, 255, 255, 255, 0, "",
                    "The confederation gate to Akaron. Traffic is logged by the local enforcement.", -344000, 6000,
                    "Akaron", "Terran confederation", 1, 0, 0, 0, 0, 0, 0, "", 0.0f, "", 0.0f, true);
    m_AddSystemItem("<GATE>", "Unknown wormhole", "", 0.0f, 0, "", 3, 255, 255, 255, 255, 0, "",
                    "An unstable wormhole. Nobody who flew into it has reported back.", 312000, 52000, "", "", 0,
                    0, 0, 0, 0, 0, 0, "", 0.0f, "", 0.0f, true);
    m_AddSystemItem("<STATION>", "Ithakan research station", "", 0.0f, 24, "(Scientist)", 0, 255, 255, 255, 255,
                    56932, "", "A quiet research outpost far from the shipping lanes.", 86000, -316000, "",
                    "Local enforcement", 0, 0, 0, 0, 0, 0, 0, "", 0.0f, "", 0.0f, true);
    m_AddSystemItem("<STATION>", "Freeport 1", "", 0.0f, 251, "(Civilian)", 0, 255, 255, 255, 255, 43582, "",
                    "The busiest dock of Aradis. Traders and pilots of every kind meet here.", -284000, -284000, "",
                    "Local enforcement", 0, 0, 0, 0, 0, 0, 0, "", 0.0f, "", 0.0f, true);
    m_AddSystemItem("<STATION>", "Aradis research institute", "Aradis 1", 0.3f, 34, "(Scientist)", 0, 255, 255,
                    255, 255, 43582, "", "The institute watches the red giant and the molten world below it.",
                    -284000, -284000, "", "Local enforcement", 0, 0, 0, 0, 0, 0, 0, "", 0.0f, "", 0.0f, true);
    m_AddSystemItem("<ZONE>", "Hayclon nebula", "", 0.0f, 0, "", 0, 0, 153, 0, 255, 0, "",
                    "A green veil of gas that scatters sensor readings.", 382000, -8000, "", "", 0, 0, 0, 0, 0,
                    300000, 1000000, "", 0.0f, "", 0.0f, true);
    m_AddSystemItem("<ZONE>", "Hayclons demise", "", 0.0f, 0, "", 0, 255, 255, 255, 255, 0, "",
                    "A knot of radiation near the wormhole that eats away at hulls.", 310000, 56000, "", "", 0, 0,
                    0, 0, 4, 10000, 10000, "", 5.0f, "", 0.0f, true);
    return 0;
}

namespace {

// Look of one body: colour channels and atmosphere text; colourName is set only for sun kinds.
struct Appearance {
    const char* colourName;  // sun kinds only
    int red, green, blue;
    const char* surface;
};

// Sun kinds 0..6; every other kind is a black hole.
constexpr Appearance kSunKinds[] = {
    {"WHITE DWARF", 255, 255, 255, "Hydrogen"}, {"YELLOW", 0, 255, 255, "Methane"},
    {"BLUE", 0, 0, 255, "Nitrogen"},            {"GREEN", 0, 255, 0, "Helium"},
    {"RED", 255, 0, 0, "Hydrogen"},             {"BRIGHT WHITE", 255, 255, 255, "Hydrogen"},
    {"BRIGHT YELLOW", 255, 255, 255, "Hydrogen"},
};
// Used for any kind outside 0 to 6, such as a 7 from Generate(8) or a Primary out of range.
constexpr Appearance kBlackHole = {"BLACK HOLE", 255, 255, 255, "None"};

// Planet and moon surfaces, picked by Generate(7).
constexpr Appearance kSurfaces[] = {
    {"", 50, 50, 50, "None"},   {"", 50, 50, 150, "Oxygen"}, {"", 0, 150, 0, "Cyanide"}, {"", 150, 0, 0, "Molten"},
    {"", 0, 0, 150, "Water"},   {"", 150, 0, 150, "Gas"},    {"", 150, 55, 10, "Rocky"},
};

// Worked: picked 4 gives RED with red 255; picked -1 or 7 gives the black hole.
const Appearance& SunKind(int picked) { return picked >= 0 && picked <= 6 ? kSunKinds[picked] : kBlackHole; }

// Generated objects differ only in these arguments; the rest are zero or empty.
void AddGenerated(const char* tag, const String& name, const String& orbit, float au, int size,
                  const Appearance& look, int red, int green, int blue, int seed, const String& desc, int x, int y,
                  int type, int width, int height, float angle) {
    // Alpha is fixed at 255 and every generated record is usable.
    c_Loader::m_AddSystemItem(tag, name, orbit, au, 0, "", size, red, green, blue, 255, seed, look.surface, desc, x,
                              y, "", "", 0, 0, 0, 0, type, width, height, "", 0.0f, "", angle, true);
}

void AddBody(const char* tag, const String& name, const String& orbit, float au, int size, const Appearance& look,
             int seed, const String& desc, int x, int y, float angle) {
    // Bodies take their colour from the appearance; only areas pass drawn colours.
    AddGenerated(tag, name, orbit, au, size, look, look.red, look.green, look.blue, seed, desc, x, y, 0, 0, 0, angle);
}

// One field or null: the seven draws in their fixed order, then the add.
void AddArea(const char* tag, float kind) {
    c_RNDGenerator& gen = Generator();
    // Drawn in this order, height before width and y before x, though the arguments name them the
    // other way.
    const int height = gen.p_Generate(1000000);
    const int width = gen.p_Generate(1000000);
    const int y1 = gen.p_Generate(1000000);
    // Worked: a y1 of 700000 and a second draw of 200000 give y = 500000; the difference can be
    // negative, spreading areas on both sides of the origin.
    const int y = y1 - gen.p_Generate(1000000);
    const int x1 = gen.p_Generate(1000000);
    const int x = x1 - gen.p_Generate(1000000);
    const int blue = gen.p_Generate(255);
    const int green = gen.p_Generate(255);
    const int red = gen.p_Generate(255);
    const Appearance blank = {"", 0, 0, 0, ""};
    // Areas are nameless, and kind becomes their Type, which p_RenderDust reads: 0 draws nebulae,
    // 3 asteroids.
    AddGenerated(tag, "", "", 0.0f, 0, blank, red, green, blue, 0, "", x, y, FloatToInt(kind), width, height, 0.0f);
}

}  // namespace

// Every draw below sits exactly where it is, including those whose values
// are thrown away and the bound-0 calls that draw nothing: a generated
// system is only reproducible with this precise sequence.
void c_Loader::m_GenerateRandomSystem(const String& name, int Seed, int Primary, int Suns, int Planets, int Moons,
                                      int, int Asteroids) {
    // Made if missing and cleared, so generation always starts from an empty list, unlike parsing
    // and the demo.
    if (!bb_Zenthar_System_StarSystemList)
        bb_Zenthar_System_StarSystemList = std::make_shared<List<c_StarSystemData>>();
    bb_Zenthar_System_StarSystemList->Clear();
    Print(">>RANDOM GENERATOR KICKED IN");
    c_RNDGenerator& gen = Generator();
    // From here every value follows from Seed until p_Randomize at the end.
    gen.p_Seed(Seed, 1);
    Print("  :GENERATING SUNS " + String(Suns));

    float dummyAu = 0.0f;
    // Suns counts suns only in this branch; the loop below makes Suns + 1, so Suns 2 gives suns A,
    // B and C.
    if (Suns == 1) {
        const int angle = gen.p_Generate(360);
        const int size = gen.p_Generate(200) + 100;
        const Appearance white = {"", 255, 255, 255, ""};
        AddBody("<SUN>", name, "", 0.0f, size, white, Seed, "Description", 0, 0, static_cast<float>(angle));
        dummyAu = static_cast<float>(gen.p_Generate(0)) + 0.1f;
    } else {
        int ringLeft = 0;
        int ringSize = 0;
        float ringStart = 0.0f;
        // Draws of 0 to 32 start a ring, 33 of the 100 possible values; the rest keep a lone
        // centre sun.
        if (gen.p_Generate(100) > 32) {
            Print("Single sun at center");
        } else {
            // A ringLeft of 0 makes no ring even though a ring is announced; otherwise the first
            // ringLeft suns, sun A included, form it, dummyAu 1 to 5 AU out.
            ringLeft = gen.p_Generate(Suns);
            dummyAu = static_cast<float>(gen.p_Generate(5)) + 1.0f;
            ringStart = static_cast<float>(gen.p_Generate(360));
            ringSize = ringLeft;
            Print("Binary system " + String(ringLeft) + " suns");
        }
        for (int count = 0; count <= Suns; ++count) {
            Print("Generating sun " + String(count));
            // Drawn for sun A too, though Primary replaces it, so the sequence stays the same
            // whatever Primary is.
            int picked = gen.p_Generate(8);
            if (count == 0) picked = Primary;
            const Appearance& kind = SunKind(picked);
            const String sunName = name + " " + String::FromChar(65 + count);
            if (ringLeft >= 1) {
                // The ring circles an empty origin, its suns evenly spaced.
                const float angle = 360.0f / static_cast<float>(ringSize) * static_cast<float>(count) + ringStart;
                const double radius = static_cast<double>(dummyAu) * kUnitsPerAu;
                const int x = FloatToInt(static_cast<double>(Sin(angle)) * radius);
                const int y = FloatToInt(static_cast<double>(Cos(angle)) * radius);
                const int size = gen.p_Generate(200) + 100;
                // Passing dummyAu without an orbit only stores it; the position is the x, y
                // computed above.
                AddBody("<SUN>", sunName, "", dummyAu, size, kind, Seed, "", x, y, angle);
                // Sets the Colour text to the kind's name, such as RED.
                m_SetSystemColour(sunName, kind.colourName);
                ringLeft -= 1;
                // After the last ring sun, dummyAu steps out past the ring for the suns that
                // follow.
                if (ringLeft == 0) dummyAu = dummyAu + static_cast<float>(gen.p_Generate(10)) + 0.2f;
            } else {
                String parentName;
                if (count >= 1) {
                    // Never the sun just before (k stops at count - 2), except for the second sun.
                    const StarSystemDataPtr parent = m_GetSystemData(0, gen.p_Generate(count - 1));
                    if (!parent) Error("Could not get sun data");
                    parentName = parent->Name;
                }
                const int angle = gen.p_Generate(360);
                const int size = gen.p_Generate(200) + 100;
                // When sun A is not in a ring it has no parent and stays at the origin; later suns
                // orbit their parent at dummyAu, placed by PlaceOnOrbit's own draws rather than by
                // angle.
                AddBody("<SUN>", sunName, parentName, dummyAu, size, kind, Seed, "", 0, 0, static_cast<float>(angle));
                m_SetSystemColour(sunName, kind.colourName);
                dummyAu = dummyAu + static_cast<float>(gen.p_Generate(10)) + 0.2f;
            }
        }
    }

    if (Planets >= 1) {
        Print("  :GENERATING PLANETS");
        dummyAu = static_cast<float>(gen.p_Generate(0)) + 0.1f;
        // Makes Planets + 1 planets: Planets 2 gives name 1, name 2 and name 3.
        for (int count = 0; count <= Planets; ++count) {
            const Appearance& surface = kSurfaces[gen.p_Generate(7)];
            // Parents are any SystemSun records, ring suns included, drawn anew for each planet.
            const StarSystemDataPtr parent = m_RandomSystemData(SystemSun);
            if (!parent) Error("Nothing generated to orbit");
            parent->OrbitalBodies += 1;
            const int angle = gen.p_Generate(360);
            const int seed = gen.p_Generate(268435455);
            const int size = gen.p_Generate(10);
            // Planets step 0.2 AU apart in draw order whatever sun they circle, since the spacing
            // is shared across all parents.
            AddBody("<PLANET>", name + " " + String(count + 1), parent->Name, dummyAu, size, surface, seed, "", 0, 0,
                    static_cast<float>(angle));
            // Generate(1) always yields 0 but still advances the sequence.
            dummyAu = dummyAu + static_cast<float>(gen.p_Generate(1)) + 0.2f;
        }
    }

    if (Moons > 0 && Planets > 0) {
        Print("  :GENERATING MOONS");
        dummyAu = static_cast<float>(gen.p_Generate(0)) + 0.1f;
        for (int count = 0; count <= Moons; ++count) {
            // Planets and earlier moons alike can be picked, so moons may orbit moons.
            const StarSystemDataPtr parent = m_RandomSystemData(SystemPlanet);
            if (!parent) break;  // at least two planets exist here
            const Appearance& surface = kSurfaces[gen.p_Generate(7)];
            // The count before this moon, so a planet's first moon takes letter a: name 1 gets
            // name 1a, then name 1b.
            const int bodies = parent->OrbitalBodies;
            const int angle = gen.p_Generate(360);
            const int seed = gen.p_Generate(268435455);
            const int size = gen.p_Generate(2);
            // Distance grows by 0.1 AU with each moon the parent already has, plus a drawn spread;
            // dummyAu plays no part.
            const int spread = gen.p_Generate(FloatToInt(static_cast<float>(bodies) * 0.2f + 0.1f));
            const float au = static_cast<float>(spread) + static_cast<float>(bodies) * 0.1f + 0.1f;
            AddBody("<PLANET>", parent->Name + String::FromChar(97 + bodies), parent->Name, au, size, surface, seed,
                    "", 0, 0, static_cast<float>(angle));
            // A moon picked as parent later letters its own moons from its own count, which starts
            // at 0.
            parent->OrbitalBodies += 1;
            dummyAu = dummyAu + static_cast<float>(gen.p_Generate(0)) + 0.1f;
        }
    }

    if (Asteroids > 0) {
        Print("  :GENERATING FIELDS");
        for (int count = 0; count <= Asteroids; ++count) {
            // Draws above 50 give kind 3, asteroids when drawn as dust; the others give 0, a
            // nebula.
            dummyAu = static_cast<float>(gen.p_Generate(100));
            dummyAu = dummyAu > 50.0f ? 3.0f : 0.0f;
            AddArea("<ZONE>", dummyAu);
        }
        // Nulls take the kind of the last field.
        Print("  :GENERATING NULLS");
        // The Asteroids + 1 fields are followed by as many nulls.
        for (int count = 0; count <= Asteroids; ++count) AddArea("<NULL>", dummyAu);
    }

    // The radius covers every generated record, fields and nulls included, by their X, Y alone.
    m_SetSystemExitRange();
    Print("  :COMPLETE");
    // Later draws no longer follow Seed.
    gen.p_Randomize();
    // Set only after the whole system, radius included, is ready.
    bb_Zenthar_System_SystemLoaded = true;
}
