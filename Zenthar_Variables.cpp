/*
 * Defines the shared game globals and the helpers that act on them: two resets, a movement step, a
 * turn step, a distance and a window test. InitPlayerGlobals zeroes the flight state, and
 * SetPlayerDefaults then gives zoom, turn arc and top speed usable values. Calling Init after
 * Defaults would set those three back to zero. Positions are Ints with a float remainder kept
 * apart: Move adds the heading's Sin and Cos times speed to the remainders and carries whole units
 * into the Ints with wrapping arithmetic.
 */
#include "Zenthar_Variables.h"

#include "Zenthar_Criminal.h"
#include "framework/math.h"
#include "host/Runtime.h"

int bb_Zenthar_Variables_GameMode;
float bb_Zenthar_Variables_ZoomLevel;
int bb_Zenthar_Variables_PlayerX;
int bb_Zenthar_Variables_PlayerY;
float bb_Zenthar_Variables_PlayerSubX;
float bb_Zenthar_Variables_PlayerSubY;
float bb_Zenthar_Variables_PlayerAngle;
float bb_Zenthar_Variables_VelocityAngle;
float bb_Zenthar_Variables_SelectedAngle;
float bb_Zenthar_Variables_TurnLeft;
float bb_Zenthar_Variables_PlayerMaximumTurnArc;
float bb_Zenthar_Variables_PlayerSpeed;
float bb_Zenthar_Variables_PlayerMaximumSpeed;
float bb_Zenthar_Variables_JumpMultiplier;
bool bb_Zenthar_Variables_UsingAfterburners;
bool bb_Zenthar_Variables_VelocityLock;
bool bb_Zenthar_Variables_MouseFlight;
float bb_Zenthar_Variables_KeyTimer;
int bb_Zenthar_Variables_PlayerWeaponTimer;
int bb_Zenthar_Variables_PlayerMaximumWeaponTimer;
float bb_Zenthar_Variables_FireAngle;
int bb_Zenthar_Variables_PointerMode;
String bb_Zenthar_Variables_WarningText;
int bb_Zenthar_Variables_WarningTimer;
int bb_Zenthar_Variables_TextDisplayTimer;
int bb_Zenthar_Variables_SpawnChance;
int bb_Zenthar_Variables_Dummy;
int bb_Zenthar_Variables_PlayerGalaxyX;
int bb_Zenthar_Variables_PlayerGalaxyY;
int bb_Zenthar_Variables_GalaxyViewX;
int bb_Zenthar_Variables_GalaxyViewY;
int bb_Zenthar_Variables_GalaxyViewOffsetX;
int bb_Zenthar_Variables_GalaxyViewOffsetY;
int bb_Zenthar_Variables_DummyX;
int bb_Zenthar_Variables_DummyY;
int bb_Zenthar_Variables_MouseClickX;
int bb_Zenthar_Variables_MouseClickY;
std::shared_ptr<c_CriminalClass> bb_Zenthar_Variables_CriminalRecord;
int bb_Zenthar_Variables_PlayerBounty;
float bb_Zenthar_Variables_PlayerHealth;
float bb_Zenthar_Variables_PlayerMaximumHealth;
Array<int> bb_Zenthar_Variables_PlayerCargoQuantity;

// Every field set here becomes zero or false except the weapon reload limit, which becomes 15.
// PointerMode, the text and warning timers, the galaxy view, bounty, health and cargo are left as
// they were.
void bb_Zenthar_Variables_InitPlayerGlobals() {
    bb_Zenthar_Variables_ZoomLevel = 0.0f;
    bb_Zenthar_Variables_PlayerX = 0;
    bb_Zenthar_Variables_PlayerY = 0;
    bb_Zenthar_Variables_PlayerSubX = 0.0f;
    bb_Zenthar_Variables_PlayerSubY = 0.0f;
    bb_Zenthar_Variables_PlayerAngle = 0.0f;
    bb_Zenthar_Variables_VelocityAngle = 0.0f;
    bb_Zenthar_Variables_SelectedAngle = 0.0f;
    bb_Zenthar_Variables_TurnLeft = 0.0f;
    bb_Zenthar_Variables_PlayerMaximumTurnArc = 0.0f;
    bb_Zenthar_Variables_PlayerSpeed = 0.0f;
    bb_Zenthar_Variables_PlayerMaximumSpeed = 0.0f;
    bb_Zenthar_Variables_JumpMultiplier = 0.0f;
    bb_Zenthar_Variables_UsingAfterburners = false;
    bb_Zenthar_Variables_VelocityLock = false;
    bb_Zenthar_Variables_MouseFlight = false;
    bb_Zenthar_Variables_KeyTimer = 0.0f;
    bb_Zenthar_Variables_PlayerWeaponTimer = 0;
    bb_Zenthar_Variables_PlayerMaximumWeaponTimer = 15;
    bb_Zenthar_Variables_FireAngle = 0.0f;
}

// Leaves the sub-unit remainders, the velocity and selected angles, and the turn and afterburner
// state as they were, so any stale remainder still carries into the position on the next Move.
void bb_Zenthar_Variables_SetPlayerDefaults() {
    bb_Zenthar_Variables_ZoomLevel = 1.0f;
    bb_Zenthar_Variables_PlayerX = 0;
    bb_Zenthar_Variables_PlayerY = 0;
    bb_Zenthar_Variables_PlayerAngle = 0.0f;
    bb_Zenthar_Variables_PlayerMaximumTurnArc = 1.0f;
    bb_Zenthar_Variables_PlayerSpeed = 0.0f;
    bb_Zenthar_Variables_PlayerMaximumSpeed = 25.0f;
    bb_Zenthar_Variables_PlayerWeaponTimer = 0;
}

namespace {

// Carries only once the remainder is larger than 1 in size, so exactly 1.0 or -1.0 stays in the
// accumulator. The whole part that FloatToInt gives moves into position and the rest stays behind,
// so no distance is lost between steps.
void CarryWholeUnits(int& position, float& accumulator) {
    if (accumulator < -1.0f || accumulator > 1.0f) {
        const int whole = FloatToInt(accumulator);
        position = WrapAdd(position, whole);
        accumulator -= static_cast<float>(whole);
    }
}

// Half the side of the square that InWindow accepts, which gives 49999 accepted values on each
// axis around the centre.
constexpr int kWindowHalfSize = 25000;

}  // namespace

// Angle 0 moves along +Y only, since X takes Sin and Y takes Cos. x and y change only when a
// remainder passes a whole unit, so slow speeds build up over several calls before the position
// moves.
void bb_Zenthar_Variables_Move(int& x, int& y, float& subX, float& subY, float angle, float speed) {
    subX += Sin(angle) * speed;
    subY += Cos(angle) * speed;
    CarryWholeUnits(x, subX);
    CarryWholeUnits(y, subY);
}

// turnLeft is the signed turn still to make. While it is larger than step in size, the angle moves
// one step its way; otherwise it lands on target. Example: with step 1, turnLeft -3 subtracts 1
// from angle, while turnLeft -0.5 sets angle to target. A turnLeft of zero leaves angle unchanged.
void bb_Zenthar_Variables_TurnToward(float& angle, float turnLeft, float target, float step) {
    if (turnLeft < 0.0f) {
        if (-step > turnLeft)
            angle -= step;
        else
            angle = target;
    }
    if (turnLeft > 0.0f) {
        if (turnLeft > step)
            angle += step;
        else
            angle = target;
    }
}

// Uses the three-dimensional distance with both z values at 0.
float bb_Zenthar_Variables_Distance(int x1, int y1, int x2, int y2) {
    return c_MathClass::m_Distance(static_cast<float>(x1), static_cast<float>(y1), 0.0f, static_cast<float>(x2),
                                   static_cast<float>(y2), 0.0f);
}

// The interval is open on both sides: with centre 0, x from -24999 to 24999 passes and 25000
// fails.
bool bb_Zenthar_Variables_InWindow(int centreX, int centreY, int x, int y) {
    // The bounds wrap like every Int.
    return WrapSub(centreX, kWindowHalfSize) < x && x < WrapAdd(centreX, kWindowHalfSize) &&
           WrapSub(centreY, kWindowHalfSize) < y && y < WrapAdd(centreY, kWindowHalfSize);
}
