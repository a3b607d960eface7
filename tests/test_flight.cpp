// The flight update: motion with sub-unit accumulators, debounced toggles,
// speed, jump drive, afterburners, zoom, firing and steering, driven through
// injected input and the application's update.
#include <gtest/gtest.h>

#include <vector>

#include "flight_fixture.h"

namespace {

using namespace flighttest;

// Key codes equal to the ASCII codes of the capitals J, V, X and Z.
constexpr int kKeyJ = 74;
constexpr int kKeyV = 86;
constexpr int kKeyX = 88;
constexpr int kKeyZ = 90;

class Flight : public FlightTest {
protected:
    // Heading, direction of travel and selected angle all at `angle`, so
    // nothing turns.
    static void Face(float angle) {
        bb_Zenthar_Variables_PlayerAngle = angle;
        bb_Zenthar_Variables_VelocityAngle = angle;
        bb_Zenthar_Variables_SelectedAngle = angle;
    }
};

TEST_F(Flight, AccumulatorsCarryWholeUnitsOncePastOne) {
    struct Case {
        float heading, speed, sub;
        int moved;
        float left;
    };
    // Heading 90 moves along x only; the sub-unit part carries over once it
    // passes 1 either way, truncated toward zero.
    const Case cases[] = {
        {90.0f, 0.2f, 0.9f, 1, 0.1f},  {90.0f, 0.0f, -1.5f, -1, -0.5f}, {90.0f, 0.0f, 1.0f, 0, 1.0f},
        {90.0f, 0.0f, -1.0f, 0, -1.0f}, {90.0f, 3.7f, 0.0f, 3, 0.7f},    {270.0f, 3.7f, 0.0f, -3, -0.7f},
    };
    // Case by case: 0.9 + 0.2 makes 1.1, so one unit moves and 0.1 stays; 3.7 moves 3 and keeps
    // 0.7; a sub of exactly 1.0 or -1.0 with no speed stays, so a carry needs more than one whole
    // unit.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.heading << " speed " << c.speed << " sub " << c.sub);
        bb_Zenthar_Variables_PlayerX = 100;
        bb_Zenthar_Variables_PlayerSubX = c.sub;
        bb_Zenthar_Variables_PlayerSpeed = c.speed;
        Face(c.heading);
        Update();
        EXPECT_EQ(bb_Zenthar_Variables_PlayerX, 100 + c.moved);
        // Near, not equal: 1.1 - 1 is not exact in float.
        EXPECT_NEAR(bb_Zenthar_Variables_PlayerSubX, c.left, 1e-5f);
    }

    // The y axis follows the cosine: heading 0 moves along +y.
    bb_Zenthar_Variables_PlayerY = 0;
    bb_Zenthar_Variables_PlayerSubY = 0.9f;
    bb_Zenthar_Variables_PlayerSpeed = 0.2f;
    Face(0.0f);
    Update();
    // 0.9 + 0.2 along +y carries one unit and leaves 0.1, as on x.
    EXPECT_EQ(bb_Zenthar_Variables_PlayerY, 1);
    EXPECT_NEAR(bb_Zenthar_Variables_PlayerSubY, 0.1f, 1e-5f);
}

TEST_F(Flight, HeldSpaceTogglesTheFlightLockEvery15Updates) {
    host::SetKey(KEY_SPACE, true);
    std::vector<int> toggles;
    bool last = bb_Zenthar_Variables_MouseFlight;
    // The first press toggles at once, then a held key toggles every 15 updates: at updates 1, 16
    // and 31, three toggles that leave the lock on.
    for (int update = 1; update <= 31; ++update) {
        Update();
        if (bb_Zenthar_Variables_MouseFlight != last) toggles.push_back(update);
        last = bb_Zenthar_Variables_MouseFlight;
    }
    EXPECT_EQ(toggles, (std::vector<int>{1, 16, 31}));
    EXPECT_TRUE(bb_Zenthar_Variables_MouseFlight);
}

TEST_F(Flight, VelocityLockKeyWaitsOutTheSharedDebounce) {
    struct Case {
        int updatesAfterSpace;
        bool toggles;
    };
    for (const Case c : {Case{10, false}, Case{14, false}, Case{15, true}, Case{20, true}}) {
        SCOPED_TRACE(c.updatesAfterSpace);
        bb_Zenthar_Variables_MouseFlight = false;
        bb_Zenthar_Variables_VelocityLock = false;
        // Each case starts with the debounce timer at 0, so the previous case's presses do not
        // carry over.
        bb_Zenthar_Variables_KeyTimer = 0.0f;
        host::SetKey(KEY_SPACE, true);
        Update();
        host::SetKey(KEY_SPACE, false);
        ASSERT_TRUE(bb_Zenthar_Variables_MouseFlight);
        // The V press lands this many updates after the space press: 14 is still inside the
        // 15-update debounce that space started, 15 is past it.
        Update(c.updatesAfterSpace - 1);
        host::SetKey(kKeyV, true);
        Update();
        host::SetKey(kKeyV, false);
        EXPECT_EQ(bb_Zenthar_Variables_VelocityLock, c.toggles);
        // V changes only the velocity lock; the flight lock stays as space set it.
        EXPECT_TRUE(bb_Zenthar_Variables_MouseFlight);
    }
}

TEST_F(Flight, SpeedKeysStepByHalfAUnitWithinTheLimits) {
    host::SetKey(KEY_UP, true);
    Update(49);
    // Half a unit an update: 49 updates make 24.5, the 50th reaches the cap of 25, and holding
    // longer stays there.
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 24.5f);
    Update();
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 25.0f);
    Update(10);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 25.0f);
    host::SetKey(KEY_UP, false);

    bb_Zenthar_Variables_PlayerSpeed = 1.0f;
    host::SetKey(KEY_DOWN, true);
    Update();
    // Down also steps by 0.5 and stops at 0: from 1.0 it reaches 0 at the second update and stays
    // there.
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 0.5f);
    Update(2);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 0.0f);
}

TEST_F(Flight, VelocityLockBlocksTheSpeedKeys) {
    bb_Zenthar_Variables_VelocityLock = true;
    bb_Zenthar_Variables_PlayerSpeed = 10.0f;
    host::SetKey(KEY_UP, true);
    // With the lock on, neither key changes the speed in five updates.
    Update(5);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 10.0f);
    host::SetKey(KEY_UP, false);
    host::SetKey(KEY_DOWN, true);
    Update(5);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 10.0f);
}

TEST_F(Flight, JumpDriveMultipliesFullSpeedForOneMoveAtATime) {
    bb_Zenthar_Variables_PlayerSpeed = 25.0f;
    Update();  // J up: the multiplier starts at 1.0
    EXPECT_EQ(bb_Zenthar_Variables_JumpMultiplier, 1.0f);
    const int startY = bb_Zenthar_Variables_PlayerY;

    host::SetKey(kKeyJ, true);
    // Each held update raises the multiplier by 0.1 after the move, so the speeds read 25, then 25
    // × 1.1 = 27.5, then 25 × 1.2 = 30.
    Update();
    EXPECT_FLOAT_EQ(bb_Zenthar_Variables_PlayerSpeed, 25.0f);
    Update();
    EXPECT_FLOAT_EQ(bb_Zenthar_Variables_PlayerSpeed, 27.5f);
    Update();
    EXPECT_FLOAT_EQ(bb_Zenthar_Variables_PlayerSpeed, 30.0f);
    host::SetKey(kKeyJ, false);
    Update();
    // Each jump speed moved the ship once before falling back to the limit:
    // 25 + 25 + 27.5 + 30 along +y.
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 25.0f);
    EXPECT_EQ(bb_Zenthar_Variables_JumpMultiplier, 1.0f);
    // 107.5 units in all: 107 whole units moved and 0.5 left in the accumulator.
    EXPECT_EQ(bb_Zenthar_Variables_PlayerY - startY, 107);
    EXPECT_NEAR(bb_Zenthar_Variables_PlayerSubY, 0.5f, 1e-4f);
    // At full speed the jump drive gives no warning.
    EXPECT_EQ(bb_Zenthar_Variables_WarningTimer, 0);

    // The multiplier stops at 100.
    bb_Zenthar_Variables_JumpMultiplier = 99.95f;
    host::SetKey(kKeyJ, true);
    Update();
    EXPECT_EQ(bb_Zenthar_Variables_JumpMultiplier, 100.0f);
}

TEST_F(Flight, JumpDriveBelowFullSpeedOnlyWarns) {
    bb_Zenthar_Variables_PlayerSpeed = 10.0f;
    host::SetKey(kKeyJ, true);
    Update();
    // Below 25 the speed is not multiplied, and the warning shows for 50 updates.
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 10.0f);
    EXPECT_EQ(bb_Zenthar_Variables_WarningText, "Jumpdrive is velocity locked");
    EXPECT_EQ(bb_Zenthar_Variables_WarningTimer, 50);
}

TEST_F(Flight, JumpDriveSwingsTheDirectionOfTravelFourTimesAsFast) {
    bb_Zenthar_Variables_PlayerSpeed = 25.0f;
    bb_Zenthar_Variables_JumpMultiplier = 1.0f;
    bb_Zenthar_Variables_VelocityLock = true;
    bb_Zenthar_Variables_SelectedAngle = 90.0f;
    host::SetKey(kKeyJ, true);
    Update();
    // One update toward the selected 90 turns the heading by 1 and the direction of travel by 4,
    // even with the velocity lock on.
    EXPECT_EQ(bb_Zenthar_Variables_VelocityAngle, 4.0f);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerAngle, 1.0f);
}

TEST_F(Flight, WeaponTimerAndFiringPointer) {
    host::SetMousePosition(320.0f, 100.0f);  // straight above the centre
    host::SetMouseButton(1, true);
    // The pointer straight above the centre gives fire angle 0, and a shot resets the weapon timer
    // to 15.
    Update();
    EXPECT_EQ(bb_Zenthar_Variables_PlayerWeaponTimer, 15);
    EXPECT_EQ(bb_Zenthar_Variables_FireAngle, 0.0f);
    EXPECT_EQ(bb_Zenthar_Variables_PointerMode, PointerFiring);

    // The aim follows the pointer while held; the next shot waits 15 updates.
    host::SetMousePosition(420.0f, 240.0f);
    // The pointer right of the centre aims at -90; 14 updates count the timer from 15 down to 1,
    // and the 15th fires again, back to 15.
    Update(14);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerWeaponTimer, 1);
    EXPECT_EQ(bb_Zenthar_Variables_FireAngle, -90.0f);
    Update();
    EXPECT_EQ(bb_Zenthar_Variables_PlayerWeaponTimer, 15);
    EXPECT_EQ(bb_Zenthar_Variables_WarningTimer, 0);

    // Released: the timer keeps running down, the pointer is the normal one.
    host::SetMouseButton(1, false);
    // 15 - 3 = 12: the timer keeps falling with the button up.
    Update(3);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerWeaponTimer, 12);
    EXPECT_EQ(bb_Zenthar_Variables_PointerMode, PointerNormal);
}

TEST_F(Flight, WeaponsAreLockedAboveCruiseSpeed) {
    bb_Zenthar_Variables_PlayerSpeed = 25.0f;
    Update();
    bb_Zenthar_Variables_PlayerWeaponTimer = 0;
    bb_Zenthar_Variables_JumpMultiplier = 1.1f;  // the jump drive's second update
    bb_Zenthar_Variables_FireAngle = 33.0f;
    host::SetKey(kKeyJ, true);
    host::SetMouseButton(1, true);
    host::SetMousePosition(420.0f, 240.0f);
    // The multiplier of 1.1 gives 27.5, above the cruise speed of 25, so firing only warns: the
    // timer and the fire angle are untouched, yet the pointer still shows firing.
    Update();
    EXPECT_FLOAT_EQ(bb_Zenthar_Variables_PlayerSpeed, 27.5f);
    EXPECT_EQ(bb_Zenthar_Variables_WarningText, "Weapons are velocity locked");
    EXPECT_EQ(bb_Zenthar_Variables_WarningTimer, 50);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerWeaponTimer, 0);  // nothing fired
    EXPECT_EQ(bb_Zenthar_Variables_FireAngle, 33.0f);
    EXPECT_EQ(bb_Zenthar_Variables_PointerMode, PointerFiring);
}

TEST_F(Flight, HeadingTurnsAtMostOneArcAndSnapsOntoTheSelectedAngle) {
    struct Case {
        float heading, selected, after;
    };
    // Within one degree the heading snaps onto the selected angle (10 to 10.4 or 9.6); further off
    // it turns 1 toward it (20 gives 11, 0 gives 9); 359.8 to 0.2 snaps across zero, and 0 toward
    // 350 turns to -1 without wrapping to 359.
    const Case cases[] = {
        {10.0f, 10.4f, 10.4f}, {10.0f, 9.6f, 9.6f},    {10.0f, 20.0f, 11.0f},
        {10.0f, 0.0f, 9.0f},   {359.8f, 0.2f, 0.2f},   {0.0f, 350.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heading << " -> " << c.selected);
        bb_Zenthar_Variables_PlayerAngle = c.heading;
        bb_Zenthar_Variables_SelectedAngle = c.selected;
        Update();
        EXPECT_EQ(bb_Zenthar_Variables_PlayerAngle, c.after);
        EXPECT_EQ(bb_Zenthar_Variables_VelocityAngle, c.after);  // follows without the velocity lock
    }

    bb_Zenthar_Variables_VelocityLock = true;
    bb_Zenthar_Variables_VelocityAngle = 45.0f;
    bb_Zenthar_Variables_SelectedAngle = 30.0f;
    Update();
    // The velocity lock holds the direction of travel at 45 while the selected angle is 30.
    EXPECT_EQ(bb_Zenthar_Variables_VelocityAngle, 45.0f);
}

TEST_F(Flight, ZoomStepsBetweenAQuarterAndOne) {
    host::SetKey(kKeyZ, true);
    // Z lowers the zoom: seven held updates leave it above 0.25, the eighth lands exactly on 0.25,
    // and further updates hold it there.
    Update(7);
    EXPECT_GT(bb_Zenthar_Variables_ZoomLevel, 0.25f);
    Update();
    EXPECT_EQ(bb_Zenthar_Variables_ZoomLevel, 0.25f);
    Update(5);
    EXPECT_EQ(bb_Zenthar_Variables_ZoomLevel, 0.25f);
    host::SetKey(kKeyZ, false);

    host::SetKey(kKeyX, true);
    // X raises it back the same way and reaches exactly 1 at the eighth update.
    Update(7);
    EXPECT_LT(bb_Zenthar_Variables_ZoomLevel, 1.0f);
    Update();
    EXPECT_EQ(bb_Zenthar_Variables_ZoomLevel, 1.0f);
    Update(3);
    EXPECT_EQ(bb_Zenthar_Variables_ZoomLevel, 1.0f);
}

TEST_F(Flight, AfterburnersPushAlongTheHeading) {
    bb_Zenthar_Variables_VelocityLock = true;  // travel stays along +y
    Face(90.0f);
    bb_Zenthar_Variables_VelocityAngle = 0.0f;
    host::SetKey(KEY_TAB, true);
    Update();  // this update still moves the old way; speed 1 from now
    EXPECT_TRUE(bb_Zenthar_Variables_UsingAfterburners);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 1.0f);
    Update(3);
    // Tab adds 1 to the speed each update, giving 2, 3 and 4 over the next three.
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 4.0f);
    // Moved 1 + 2 + 3 along x (heading 90), nothing along y.
    EXPECT_EQ(bb_Zenthar_Variables_PlayerX, 6);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerY, 0);
    // The lock keeps the direction of travel at 0 while the push goes along the heading, so only x
    // changes.
    EXPECT_EQ(bb_Zenthar_Variables_VelocityAngle, 0.0f);

    host::SetKey(KEY_TAB, false);
    Update();
    // Releasing Tab turns the afterburners off on the next update.
    EXPECT_FALSE(bb_Zenthar_Variables_UsingAfterburners);
}

TEST_F(Flight, AfterburnersSwingTheDirectionOfTravelEightTimesAsFast) {
    bb_Zenthar_Variables_VelocityLock = true;
    bb_Zenthar_Variables_SelectedAngle = 90.0f;
    host::SetKey(KEY_TAB, true);
    Update();
    // Travel swings 8 while the heading turns its usual 1.
    EXPECT_EQ(bb_Zenthar_Variables_VelocityAngle, 8.0f);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerAngle, 1.0f);
    bb_Zenthar_Variables_PlayerAngle = 85.0f;  // 5 short: snaps
    Update();
    EXPECT_EQ(bb_Zenthar_Variables_VelocityAngle, 90.0f);
}

TEST_F(Flight, SteeringFollowsThePointerInDevicePixels) {
    host::SetMousePosition(420.0f, 240.0f);  // right of the centre
    host::SetMouseButton(0, true);
    host::SetMouseButton(1, true);
    Update();
    // (420, 240) is 100 to the right of the centre (320, 240), which gives -90; steering with
    // button 0 takes the pointer mode over firing with button 1.
    EXPECT_EQ(bb_Zenthar_Variables_SelectedAngle, -90.0f);
    EXPECT_EQ(bb_Zenthar_Variables_PointerMode, PointerSteering);  // wins over firing
    host::SetMouseButton(0, false);
    host::SetMouseButton(1, false);

    // The flight lock steers without a button; the centre is the window's.
    SwitchWindow(1280, 960);
    bb_Zenthar_Variables_MouseFlight = true;
    host::SetMousePosition(640.0f, 860.0f);  // below the centre of the big window
    Update();
    // SwitchWindow moves the centre to (640, 480), and a pointer 380 below it gives -180.
    EXPECT_EQ(bb_Zenthar_Variables_SelectedAngle, -180.0f);
    EXPECT_EQ(bb_Zenthar_Variables_PointerMode, PointerSteering);
}

TEST_F(Flight, TouchButtonsStandBesideTheKeysOnATouchPlatform) {
    c_TouchClass& touch = *bb_framework_Framework->Touch;
    auto event = [&](const char* id, int x = 0, int y = 0) {
        auto e = c_TouchEventClass::m_new();
        e->ID = id;
        e->X = x;
        e->Y = y;
        touch.TouchEventList.AddLast(e);
    };

    // On the desktop touch events are ignored.
    event("SPEEDUP");
    Update();
    // Without touch emulation the SPEEDUP event changes nothing.
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 0.0f);
    touch.TouchEventList.Clear();

    bb_framework_Framework->Platform->EmulateTouch = true;
    event("SPEEDUP");
    // The update does not clear the list, so both updates apply SPEEDUP: 0.5 + 0.5 = 1.
    Update(2);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 1.0f);
    touch.TouchEventList.Clear();

    event("SLOWDOWN");
    Update();
    EXPECT_EQ(bb_Zenthar_Variables_PlayerSpeed, 0.5f);
    touch.TouchEventList.Clear();

    bb_Zenthar_Variables_PlayerSpeed = 25.0f;
    bb_Zenthar_Variables_JumpMultiplier = 1.0f;
    event("JUMPDRIVE");
    Update();
    // At full speed JUMPDRIVE raises the multiplier from 1 to 1.1, as the J key does.
    EXPECT_FLOAT_EQ(bb_Zenthar_Variables_JumpMultiplier, 1.1f);
    touch.TouchEventList.Clear();

    // A touch on no button aims at the touch and is used up.
    bb_Zenthar_Variables_PlayerWeaponTimer = 0;
    host::SetMousePosition(320.0f, 100.0f);
    event("UNKNOWN", 220, 240);
    Update();
    // The touch at (220, 240), left of the centre, sets the aim in place of the pointer above the
    // centre, which would give 0; it reads -270, not wrapped to 90, and it fires.
    EXPECT_EQ(bb_Zenthar_Variables_FireAngle, -270.0f);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerWeaponTimer, 15);
    EXPECT_EQ(bb_Zenthar_Variables_PointerMode, PointerFiring);
    // The unmatched touch is removed from the list once it has been used.
    EXPECT_FALSE(touch.p_IsTouched("UNKNOWN"));
}

}  // namespace
