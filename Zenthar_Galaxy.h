// The galaxy: the hand-made systems of the galaxy map file, the sectors
// generated around the view, star-system names and the galaxy view.
#pragma once

#include <memory>

#include "host/Array.h"
#include "host/List.h"
#include "host/String.h"

// Star types (the Primary of every galaxy system); each picks the star image
// of the same index.
enum StarTypes {
    StarWhiteDwarf = 0,
    StarYellowDwarf = 1,
    StarBlueDwarf = 2,
    StarGreenDwarf = 3,
    StarRedDwarf = 4,
    StarWhite = 5,
    StarBrightWhite = 6,
    StarBlackHole = 7
};

// One galaxy sector is this many galaxy units square.
constexpr int kSectorSize = 480;

// A line from a system to a point at this offset from it.
class c_JumpLinkClass {
public:
    static std::shared_ptr<c_JumpLinkClass> m_new() { return std::make_shared<c_JumpLinkClass>(); }

    int X = 0;
    int Y = 0;
};

using JumpLinkListPtr = std::shared_ptr<List<c_JumpLinkClass>>;

// One system of the galaxy map file.
class c_PreLoadedSystemClass {
public:
    static std::shared_ptr<c_PreLoadedSystemClass> m_new() { return std::make_shared<c_PreLoadedSystemClass>(); }

    String Name;
    int Seed = 0;
    String Description;
    int GalaxyX = 0;
    int GalaxyY = 0;
    int SectorX = 0;
    int SectorY = 0;
    int Owner = 0;
    String Filename;
    String Replaces;
    int NumberOfPlanets = 0;
    int Primary = 0;
    JumpLinkListPtr JumpLinkList;
    int Suns = 0;
    int Planets = 0;
    int Moons = 0;
    int Stations = 0;
    int Asteroids = 0;
};

// One system shown in the galaxy view, generated or copied from the map.
class c_StarSystemClass {
public:
    static std::shared_ptr<c_StarSystemClass> m_new() { return std::make_shared<c_StarSystemClass>(); }

    String Name;
    int Seed = 0;
    int GalaxyX = 0;
    int GalaxyY = 0;
    int SectorX = 0;
    int SectorY = 0;
    int Primary = 0;
    int NumberOfSuns = 0;
    int NumberOfPlanets = 0;
    int NumberOfMoons = 0;
    int NumberOfStations = 0;
    int NumberOfAsteroids = 0;
    int Owner = 0;
    JumpLinkListPtr JumpLinkList;
};

class c_GalaxyClass {
public:
    static std::shared_ptr<c_GalaxyClass> m_new() { return std::make_shared<c_GalaxyClass>(); }

    std::shared_ptr<List<c_PreLoadedSystemClass>> PreLoadedSystem = std::make_shared<List<c_PreLoadedSystemClass>>();
    std::shared_ptr<List<c_StarSystemClass>> SystemList = std::make_shared<List<c_StarSystemClass>>();

    // Reads "GalaxyMap.txt" of "Mapping.vrx" into PreLoadedSystem.
    void p_InitGalaxyMap();
    // The parse of the map's character codes (one Int per character).
    void p_ParseGalaxyMap(const Array<int>& data);

    // Appends the systems of sector (X, Y): the generated ones, then the
    // pre-loaded ones of that sector. Never clears the list.
    void p_GenerateSector(int X, int Y);
    // Empties SystemList and fills it with the 3 x 3 sectors around
    // (centreX, centreY), row by row.
    void p_GenerateBlock(int centreX, int centreY);
    // The star-system name of a seed; reseeds the shared generator.
    String p_CreateName(int seed);
    // The generator seed of sector (X, Y).
    static int m_SectorSeed(int X, int Y);

    // Scrolls the galaxy view; crossing a sector edge regenerates the block.
    void p_MoveGalaxy(int X, int Y);
    void p_Render(int RenderMode);
};

extern std::shared_ptr<c_GalaxyClass> bb_Zenthar_Galaxy_Galaxy;
extern int bb_Zenthar_Galaxy_GalaxySeed;
extern int bb_Zenthar_Galaxy_MouseSystem;
