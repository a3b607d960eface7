// The non-player ships of the flight scene: spawning, behaviour, motion,
// damage smoke, removal and drawing.
#pragma once

#include <memory>

#include "host/Array.h"
#include "host/List.h"
#include "host/String.h"

// Behaviour kinds (c_NPCDataClass::Brain).
enum NPCBrains { BrainTrader = 0, BrainHunter = 1, BrainPolice = 2, BrainPirate = 3 };

class c_NPCDataClass {
public:
    static std::shared_ptr<c_NPCDataClass> m_new() { return std::make_shared<c_NPCDataClass>(); }

    int ID = 0;
    String ShipID;
    int Race = 0;
    int Type = 0;
    int Seed = 0;
    int Bounty = 0;
    String PilotName;
    bool Hostile = false;
    int Attacking = 0;  // 0 the player, otherwise a ship's ID; -1 nobody
    float Damage = 0.0f;
    float MaximumDamage = 0.0f;
    float Speed = 0.0f;
    float MaxSpeed = 0.0f;
    int Target = 0;
    int TargetType = 0;  // -1 until the first update picks a destination
    float SafeDistance = 0.0f;
    bool AttackRun = false;
    int ReloadSpeed = 0;
    int CurrentReloadSpeed = 0;
    float XInc = 0.0f;
    float YInc = 0.0f;
    int X = 0;
    int Y = 0;
    float Angle = 0.0f;
    int Brain = 0;
    float TurnArc = 0.0f;
    Array<int> Cargo = Array<int>(20);
    Array<int> CargoQuantity = Array<int>(20);
    bool MissionItem = false;
    int TargetX = 0;
    int TargetY = 0;
};

using NPCDataPtr = std::shared_ptr<c_NPCDataClass>;
// The ships in creation order, with their look-up by ID.
using NPCList = List<c_NPCDataClass, &c_NPCDataClass::ID>;

class c_NPCClass {
public:
    static std::shared_ptr<c_NPCClass> m_new() { return std::make_shared<c_NPCClass>(); }

    static bool m_AddNPC(int AType, int ARace, int X, int Y, int ASeed, const String& Name, const String& ShID,
                         int ABounty, bool MISSION);
    // Count < 0: the ship with this ID; otherwise the ship at list position
    // Count. Null when there is none. The reference holds while the ship
    // stays in the list.
    static const NPCDataPtr& m_GetNPCData(int ID, int Count);
    static void m_Update();
    static void m_Render();
};

extern std::shared_ptr<c_NPCClass> bb_Zenthar_NPC_NPC;
extern int bb_Zenthar_NPC_NextNPCID;
extern int bb_Zenthar_NPC_NPCCount;
extern int bb_Zenthar_NPC_NPCCountMaximum;
extern std::shared_ptr<NPCList> bb_Zenthar_NPC_NPCList;
