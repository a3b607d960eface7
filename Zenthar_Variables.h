// Shared game state: the player, the view, timers, bounty, health and cargo.
#pragma once

#include <memory>

#include "host/Array.h"
#include "host/String.h"

// Only declared here, since this header holds the record through a shared_ptr alone.
class c_CriminalClass;

// Values of bb_Zenthar_Variables_GameMode.
enum GameModes { ModeMenu = 0, ModeGalaxyView = 1, ModeFlight = 2, ModeInternalView = 3 };
// Values of bb_Zenthar_Variables_PointerMode.
enum PointerModes { PointerNormal = 0, PointerFiring = 1, PointerSteering = 2 };

extern int bb_Zenthar_Variables_GameMode;
// 0 after InitPlayerGlobals and 1 after SetPlayerDefaults; bullets are drawn scaled by it.
extern float bb_Zenthar_Variables_ZoomLevel;
// Whole world units. The fraction below one unit lives in PlayerSubX and PlayerSubY, which Move
// carries over into these.
extern int bb_Zenthar_Variables_PlayerX;
extern int bb_Zenthar_Variables_PlayerY;
extern float bb_Zenthar_Variables_PlayerSubX;
extern float bb_Zenthar_Variables_PlayerSubY;
extern float bb_Zenthar_Variables_PlayerAngle;
extern float bb_Zenthar_Variables_VelocityAngle;
extern float bb_Zenthar_Variables_SelectedAngle;
extern float bb_Zenthar_Variables_TurnLeft;
extern float bb_Zenthar_Variables_PlayerMaximumTurnArc;
extern float bb_Zenthar_Variables_PlayerSpeed;
extern float bb_Zenthar_Variables_PlayerMaximumSpeed;
extern float bb_Zenthar_Variables_JumpMultiplier;
extern bool bb_Zenthar_Variables_UsingAfterburners;
extern bool bb_Zenthar_Variables_VelocityLock;
extern bool bb_Zenthar_Variables_MouseFlight;
extern float bb_Zenthar_Variables_KeyTimer;
extern int bb_Zenthar_Variables_PlayerWeaponTimer;
// Set to 15 by InitPlayerGlobals; SetPlayerDefaults resets only the running PlayerWeaponTimer.
extern int bb_Zenthar_Variables_PlayerMaximumWeaponTimer;
extern float bb_Zenthar_Variables_FireAngle;
extern int bb_Zenthar_Variables_PointerMode;
extern String bb_Zenthar_Variables_WarningText;
extern int bb_Zenthar_Variables_WarningTimer;
extern int bb_Zenthar_Variables_TextDisplayTimer;
extern int bb_Zenthar_Variables_SpawnChance;
extern int bb_Zenthar_Variables_Dummy;
extern int bb_Zenthar_Variables_PlayerGalaxyX;
extern int bb_Zenthar_Variables_PlayerGalaxyY;
extern int bb_Zenthar_Variables_GalaxyViewX;
extern int bb_Zenthar_Variables_GalaxyViewY;
extern int bb_Zenthar_Variables_GalaxyViewOffsetX;
extern int bb_Zenthar_Variables_GalaxyViewOffsetY;
extern int bb_Zenthar_Variables_DummyX;
extern int bb_Zenthar_Variables_DummyY;
extern int bb_Zenthar_Variables_MouseClickX;
extern int bb_Zenthar_Variables_MouseClickY;
extern std::shared_ptr<c_CriminalClass> bb_Zenthar_Variables_CriminalRecord;
// Only player bullets raise it. Each one adds 250 for every hit ship without a bounty, plus 5750
// more if that ship is destroyed, using wrapping addition.
extern int bb_Zenthar_Variables_PlayerBounty;
// Lowered by the Power of each NPC bullet within 25 units of the player, but only if that bullet
// hit no ship first in the same frame.
extern float bb_Zenthar_Variables_PlayerHealth;
extern float bb_Zenthar_Variables_PlayerMaximumHealth;
extern Array<int> bb_Zenthar_Variables_PlayerCargoQuantity;
