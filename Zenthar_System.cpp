#include "Zenthar_System.h"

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

// TODO(stub): system data file, look-ups.
int c_Loader::m_LoadSystemData(const String&, int) { return 0; }
int c_Loader::m_AddSystemItem(const String&, const String&, const String&, float, int, const String&, int, int, int,
                              int, int, int, const String&, const String&, int, int, const String&, const String&,
                              int, int, int, int, int, int, int, const String&, float, const String&, float, bool) {
    return 0;
}
int c_Loader::m_SetSystemData(const String&, int, int, int, int, const String&, const String&, int, const String&,
                              int) {
    return 0;
}
int c_Loader::m_OrbitX(const String&) { return 0; }
int c_Loader::m_OrbitY(const String&) { return 0; }
void c_Loader::m_SetSystemExitRange() {}
int c_Loader::m_PlacePlayer(int, const String&) { return 0; }
void c_Loader::m_SetSystemColour(const String&, const String&) {}
StarSystemDataPtr c_Loader::m_GetSystemData(int, int) { return nullptr; }
StarSystemDataPtr c_Loader::m_RandomSystemData(int) { return nullptr; }
int c_Loader::m_DemoSystem() { return 0; }
String c_Loader::m_RandomSystemItem(int) { return String(); }
int c_Loader::m_SystemX(const String&) { return 0; }
int c_Loader::m_SystemY(const String&) { return 0; }
