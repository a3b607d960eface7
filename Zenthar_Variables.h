// Shared game state: the player, the view, timers, bounty, health and cargo.
#pragma once

#include <memory>

#include "host/Array.h"
#include "host/String.h"

class c_CriminalClass;

// Values of bb_Zenthar_Variables_GameMode.
enum GameModes { ModeMenu = 0, ModeGalaxyView = 1, ModeFlight = 2, ModeInternalView = 3 };
// Values of bb_Zenthar_Variables_PointerMode.
enum PointerModes { PointerNormal = 0, PointerFiring = 1, PointerSteering = 2 };

extern int bb_Zenthar_Variables_GameMode;
extern float bb_Zenthar_Variables_ZoomLevel;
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
extern int bb_Zenthar_Variables_PlayerBounty;
extern float bb_Zenthar_Variables_PlayerHealth;
extern float bb_Zenthar_Variables_PlayerMaximumHealth;
extern Array<int> bb_Zenthar_Variables_PlayerCargoQuantity;

// The motion rule of every body (the player, ships, bullets): heading `angle`
// moves by sin on x and cos on y; fractions gather in the accumulators and
// carry into the whole-unit position, truncated, once past one unit.
void bb_Zenthar_Variables_Move(int& x, int& y, float& subX, float& subY, float angle, float speed);
// Turns `angle` by at most `step` degrees toward `target`, `turnLeft` being
// the signed short turn still to make; a smaller turn settles on the target.
void bb_Zenthar_Variables_TurnToward(float& angle, float turnLeft, float target, float step);
// Plane distance between two world points.
float bb_Zenthar_Variables_Distance(int x1, int y1, int x2, int y2);
// Whether (x, y) lies strictly inside the 25000-unit square around
// (centreX, centreY): the window in which the scene draws and bullets move.
bool bb_Zenthar_Variables_InWindow(int centreX, int centreY, int x, int y);

// The player's start of play: zoom 1, at the origin, heading 0, turn arc 1,
// at rest with a cruise maximum of 25, weapon ready.
void bb_Zenthar_Variables_SetPlayerDefaults();

// Assigns the player and view globals their start values (before the
// criminal record is made).
void bb_Zenthar_Variables_InitPlayerGlobals();
