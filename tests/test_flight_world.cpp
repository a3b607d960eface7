// What the flight update and the scene hand on to the rest of the world:
// ships spawning, the random system on G, the galaxy view on F4, the
// player's bullets, and the order in which the scene draws ships, decals,
// dust and bullets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Zenthar_Decals.h"
#include "Zenthar_Galaxy.h"
#include "Zenthar_NPC.h"
#include "Zenthar_SpaceDust.h"
#include "Zenthar_Weapons.h"
#include "flight_fixture.h"

namespace {

using namespace flighttest;

// Drives the flight update and scene render through the FlightTest fixture, and checks what they
// pass on to other systems: an NPC spawned on a roll of 99, a system rebuilt from generator draws
// when G is held, the galaxy view's system lists, the player's shots and the scene's draw order.
// The first draw each update makes from the shared framework generator is its spawn roll. Tests
// therefore seed or copy that generator before calling Update. Held keys, the mouse and KeyTimer
// carry over between updates, so each test presses and releases them in a fixed order.
constexpr int kKeyG = 71;

class FlightWorld : public FlightTest {
protected:
    // Update draws from this framework generator, so tests seed it or copy it to predict its
    // draws.
    c_RNDGenerator& Gen() { return *bb_framework_Framework->Random; }

    // Seeds the framework generator so that the update's spawn roll, its
    // first draw, comes out as `roll`.
    void SeedSpawnRoll(int roll) {
        // Tries seeds 1, 2, 3 and so on in a fresh generator until one gives `roll` as its first
        // draw of 100, then seeds the shared generator the same way; the loop ends only when such
        // a seed turns up.
        for (int seed = 1;; ++seed) {
            c_RNDGenerator probe;
            probe.p_Seed(seed, 1);
            if (probe.p_Generate(100) == roll) {
                Gen().p_Seed(seed, 1);
                return;
            }
        }
    }

    static std::vector<std::string> SystemNames() {
        std::vector<std::string> names;
        for (const auto& s : *bb_Zenthar_Galaxy_Galaxy->SystemList) names.push_back(s->Name.ToUtf8());
        return names;
    }

    static std::vector<std::string> ObjectsOfTheSystem() {
        std::vector<std::string> out;
        for (const auto& o : *bb_Zenthar_System_StarSystemList)
            out.push_back(o->Name.ToUtf8() + "@" + std::to_string(o->X) + "," + std::to_string(o->Y));
        return out;
    }
};

TEST_F(FlightWorld, ARollOf99SpawnsAShip2500UnitsAwayAndOf98Nothing) {
    bb_Zenthar_Variables_PlayerX = 5000;
    bb_Zenthar_Variables_PlayerY = -7000;
    // A roll of 98 spawns nothing, so NPCCount stays at zero after this update.
    SeedSpawnRoll(98);
    Update();
    EXPECT_EQ(bb_Zenthar_NPC_NPCCount, 0);

    SeedSpawnRoll(99);
    Update();
    ASSERT_EQ(bb_Zenthar_NPC_NPCCount, 1);
    const auto ship = bb_Zenthar_NPC_NPCList->First();
    // The ship has already made its first move of 10 units.
    const double distance = std::hypot(ship->X - 5000.0, ship->Y + 7000.0);
    // The tolerance of 11 admits that 10-unit move in any direction.
    EXPECT_NEAR(distance, 2500.0, 11.0);
    // An ID such as AB-123 has six characters with a dash at index 2, and the pilot name must hold
    // a space somewhere after its first character.
    EXPECT_EQ(ship->ShipID.Length(), 6);
    EXPECT_EQ(ship->ShipID[2], '-');
    EXPECT_GT(ship->PilotName.Find(" "), 0);
}

TEST_F(FlightWorld, GReplacesTheSystemWithOneDrawnFromTheGenerator) {
    Gen().p_Seed(4242, 1);
    // The copy replays the same sequence without advancing the shared generator, so its draws
    // predict what Update will draw.
    c_RNDGenerator twin = Gen();
    // The first draw is the spawn roll; at 98 or below no ship spawns, and the next draws are the
    // system arguments.
    ASSERT_LE(twin.p_Generate(100), 98);  // no ship this update
    // The arguments are drawn from the last to the first.
    const int asteroids = twin.p_Generate(10);
    const int stations = twin.p_Generate(3);
    const int moons = twin.p_Generate(20);
    const int planets = twin.p_Generate(20);
    const int suns = twin.p_Generate(7);
    const int primary = twin.p_Generate(7);
    // The seed is drawn last, from 268435455, yet it is the first of the numeric arguments passed
    // to the generator below.
    const int seed = twin.p_Generate(268435455);

    host::SetKey(kKeyG, true);
    testing::internal::CaptureStdout();
    Update();
    testing::internal::GetCapturedStdout();
    const auto generated = ObjectsOfTheSystem();
    // Acting on G sets KeyTimer to 15, which holds off other key actions while it counts down.
    EXPECT_EQ(bb_Zenthar_Variables_KeyTimer, 15.0f);
    ASSERT_FALSE(generated.empty());
    EXPECT_EQ(generated.front().rfind("Quorvane", 0), 0u);

    testing::internal::CaptureStdout();
    // Rebuilding with the same name and the predicted arguments must give the same names and
    // positions, which shows the update passed exactly those draws.
    c_Loader::m_GenerateRandomSystem("Quorvane", seed, primary, suns, planets, moons, stations, asteroids);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(ObjectsOfTheSystem(), generated);
}

TEST_F(FlightWorld, HeldGActsEvery15UpdatesAndBlocksTheOtherToggles) {
    host::SetKey(kKeyG, true);
    host::SetKey(KEY_SPACE, true);
    testing::internal::CaptureStdout();
    Update();
    // The KeyTimer set by G in this update keeps the held space from toggling MouseFlight.
    EXPECT_FALSE(bb_Zenthar_Variables_MouseFlight);  // G came first in the update
    Update(14);
    // Fourteen more updates lower KeyTimer from 15 to 1, one per update.
    EXPECT_EQ(bb_Zenthar_Variables_KeyTimer, 1.0f);
    host::SetKey(kKeyG, false);
    Update();
    testing::internal::GetCapturedStdout();
    // With G released, the next update lets the still-held space toggle MouseFlight on.
    EXPECT_TRUE(bb_Zenthar_Variables_MouseFlight);
}

TEST_F(FlightWorld, F4OpensTheGalaxyViewOnTheNineSectorsAroundThePlayer) {
    // Generating sector 0,0 directly records the list the galaxy view should rebuild; the list is
    // then emptied, so the F4 update has to refill it.
    bb_Zenthar_Galaxy_Galaxy->p_GenerateBlock(0, 0);
    const auto block = SystemNames();
    bb_Zenthar_Galaxy_Galaxy->SystemList->Clear();

    host::SetKey(KEY_F4, true);
    Update();
    host::SetKey(KEY_F4, false);
    EXPECT_EQ(bb_Zenthar_Variables_GameMode, ModeGalaxyView);
    EXPECT_EQ(SystemNames(), block);

    // Scroll the view into another sector, back to flight, and in again.
    host::SetKey(KEY_SHIFT, true);
    host::SetKey(KEY_LEFT, true);
    // Four updates with shift and left held move the view one sector left, to -1, and the system
    // list is rebuilt for that position.
    Update(4);
    host::SetKey(KEY_LEFT, false);
    host::SetKey(KEY_SHIFT, false);
    EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewX, -1);
    EXPECT_NE(SystemNames(), block);
    host::SetKey(KEY_F1, true);
    Update();
    host::SetKey(KEY_F1, false);
    ASSERT_EQ(bb_Zenthar_Variables_GameMode, ModeFlight);
    host::SetKey(KEY_F4, true);
    Update();
    // Reopening with F4 centres the view on sector 0 again and rebuilds the original list.
    EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewX, 0);
    EXPECT_EQ(SystemNames(), block);
}

TEST_F(FlightWorld, HeldRightButtonFiresAShotEvery15Updates) {
    bb_Zenthar_Variables_PlayerX = 100;
    bb_Zenthar_Variables_PlayerY = 200;
    bb_Zenthar_Variables_PlayerSpeed = 10.0f;
    host::SetMousePosition(420.0f, 240.0f);
    host::SetMouseButton(1, true);
    // Sixteen updates with the button held fire on the first and the sixteenth, giving two
    // bullets.
    Update(16);
    auto& bullets = bb_Zenthar_Weapons_Weapons->BulletList;
    ASSERT_EQ(bullets.Count(), 2);
    const auto shot = bullets.First();
    // ShooterID 0 marks the player as the shooter.
    EXPECT_EQ(shot->ShooterID, 0);
    // The ship has moved 10 units along heading 0 before it fires.
    EXPECT_EQ(shot->X, 100);
    EXPECT_EQ(shot->Y, 210);
    EXPECT_EQ(shot->Angle, -90.0f);
    EXPECT_EQ(shot->Type, 0);
    EXPECT_EQ(shot->Power, 1);
    EXPECT_EQ(shot->Speed, 35.0f);
    EXPECT_EQ(shot->Timer, 60);
}

TEST_F(FlightWorld, TheSceneDrawsShipsDecalsDustAndBulletsInThatOrder) {
    // Each tracked image gets its own object, so draw calls can be told apart by image pointer.
    bb_Zenthar_Graphics_Decals[0] = Centred(16, 16);
    bb_Zenthar_Graphics_Decals[1] = Centred(64, 64, 25);
    bb_Zenthar_Graphics_WeaponImage = Centred(32, 32, 64);
    for (int i = 0; i < 3; ++i) bb_Zenthar_Graphics_Dust[i] = Centred(4, 4);
    bb_Zenthar_Graphics_Nebulae = Centred();
    bb_Zenthar_Graphics_Asteroid[0] = Centred();
    bb_Zenthar_Graphics_Ship = Centred(32, 32);
    bb_Zenthar_SpaceDust_SpaceDust->p_InitialiseDust();
    bb_Zenthar_SpaceDust_SpaceDust->p_SetupDust(0);

    // One NPC, one decal and one bullet give each layer one entry besides the player's ship.
    ASSERT_TRUE(c_NPCClass::m_AddNPC(0, 0, 300, 0, 0, "Pilot", "AB-123", 0, false));
    bb_Zenthar_Decals_DecalSystem->p_AddDecal(0, 100, 0);
    bb_Zenthar_Weapons_Weapons->p_FireBullet(0, 0, 0, 90.0f, 0, 1, 25.0f);
    Render();

    std::vector<const Image*> order;
    // Only calls on the four tracked images are kept, so other layers such as nebulae and
    // asteroids leave the order alone.
    for (const auto& call : ImageCalls()) {
        const Image* image = call.image;
        if (image == bb_Zenthar_Graphics_Ship.get() || image == bb_Zenthar_Graphics_Decals[0].get() ||
            image == bb_Zenthar_Graphics_Dust[0].get() || image == bb_Zenthar_Graphics_WeaponImage.get())
            order.push_back(image);
    }
    const std::vector<const Image*> expected = {
        bb_Zenthar_Graphics_Ship.get(),  // the player
        bb_Zenthar_Graphics_Ship.get(),  // the NPC ship
        bb_Zenthar_Graphics_Decals[0].get(), bb_Zenthar_Graphics_Dust[0].get(),
        bb_Zenthar_Graphics_WeaponImage.get()};
    EXPECT_EQ(order, expected);
}

}  // namespace
