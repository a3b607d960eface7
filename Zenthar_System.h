// The current star system: its object list, its descriptive globals, the
// data file reader, the look-ups and the random system generator.
#pragma once

#include <memory>

#include "host/Array.h"
#include "host/List.h"
#include "host/String.h"

// Values of c_StarSystemData::SystemType.
enum SystemTypes { SystemSun = 0, SystemPlanet = 1, SystemGate = 2, SystemStation = 3, SystemZone = 4, SystemNull = 5 };

class c_StarSystemData {
public:
    static std::shared_ptr<c_StarSystemData> m_new() { return std::make_shared<c_StarSystemData>(); }

    String Name;
    int SystemType = 0;
    String Orbitting;
    int X = 0;
    int Y = 0;
    float Angle = 0.0f;
    float Au = 0.0f;
    int Population = 0;
    String PopulationType;
    float Size = 0.0f;
    String Atmosphere;
    String Description;
    String Link;
    int GalaxyX = 0;
    int GalaxyY = 0;
    int OffsetX = 0;
    int OffsetY = 0;
    String Owner;
    int Type = 0;
    int Width = 0;
    int Height = 0;
    String Special;
    int OrbitalBodies = 0;
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    int Alpha = 0;
    float Damage = 0.0f;
    String DamageType;
    bool Useable = false;
    String Colour;
    int Seed = 0;
};

using StarSystemDataPtr = std::shared_ptr<c_StarSystemData>;

extern String bb_Zenthar_System_SystemName;
extern int bb_Zenthar_System_GalaxyX;
extern int bb_Zenthar_System_GalaxyY;
extern int bb_Zenthar_System_OffsetX;
extern int bb_Zenthar_System_OffsetY;
extern String bb_Zenthar_System_SystemOwner;
extern String bb_Zenthar_System_SystemDescription;
extern int bb_Zenthar_System_SystemTechLevel;
extern String bb_Zenthar_System_SystemSpecial;
extern int bb_Zenthar_System_SystemSeed;
extern std::shared_ptr<List<c_StarSystemData>> bb_Zenthar_System_StarSystemList;
extern bool bb_Zenthar_System_SystemLoaded;
extern float bb_Zenthar_System_SystemRadius;

class c_Loader {
public:
    static int m_LoadSystemData(const String& filename, int key);
    // Builds the system from the character codes of a data file (one Int per
    // character); the part of m_LoadSystemData after the pack is read.
    static int m_ParseSystemData(const Array<int>& data);
    static int m_AddSystemItem(const String& LSDString, const String& name, const String& orbit, float Au, int Pop,
                               const String& PopType, int Size, int Red, int Green, int Blue, int Alpha, int Seed,
                               const String& Atmos, const String& Desc, int X, int Y, const String& Link,
                               const String& Owner, int Gx, int Gy, int Ox, int Oy, int Type, int Width, int Height,
                               const String& Spec, float Damage, const String& DamageType, float Angle,
                               bool Useable);
    static int m_SetSystemData(const String& name, int X, int Y, int OffX, int OffY, const String& Owner,
                               const String& Desc, int Tech, const String& Spec, int Seed);
    static int m_OrbitX(const String& name);
    static int m_OrbitY(const String& name);
    static void m_SetSystemExitRange();

    static int m_PlacePlayer(int type, const String& name);
    static void m_SetSystemColour(const String& Name, const String& NewCol);
    static StarSystemDataPtr m_GetSystemData(int type, int count);
    static StarSystemDataPtr m_RandomSystemData(int type);
    static int m_DemoSystem();
    static String m_RandomSystemItem(int Type);
    static int m_SystemX(const String& Name);
    static int m_SystemY(const String& Name);

    // Replaces the current system by one built from Seed and the counts
    // (each loop runs 0..count inclusive); Stations has no effect.
    static void m_GenerateRandomSystem(const String& name, int Seed, int Primary, int Suns, int Planets, int Moons,
                                       int Stations, int Asteroids);
};
