// A minute of scripted flight from fixed seeds and a fixed clock: the player
// flies, turns, zooms, toggles its locks, fires at the nearest ship, burns
// and jumps, and makes a random system, while ships spawn, fight, smoke,
// explode and drift out of range, bullets hit and expire and decals and dust
// come and go. Every draw call and the whole flight state after every update
// and frame go into one digest, so any change to what the flight does or
// draws, down to the last bit of a float or a draw of either random source,
// shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Zenthar_Criminal.h"
#include "Zenthar_Decals.h"
#include "Zenthar_NPC.h"
#include "Zenthar_SpaceDust.h"
#include "Zenthar_Weapons.h"
#include "flight_fixture.h"

namespace {

using namespace flighttest;

// The digest of the replay as the flight code produced it before its costs
// were cut; the flight must keep producing it exactly.
constexpr uint64_t kExpectedDigest = 0x9d66d6b357b4d392ull;

// This sets both the length of the replay loop and the exact update count checked at the end.
constexpr int kUpdates = 3600;

// FNV-1a over the exact bits of every value.
class Digest {
public:
    // Each byte is XORed in and then multiplied, so the same values fed in another order give
    // another digest. Values go in in host byte order.
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= p[i];
            hash_ *= 0x100000001b3ull;
        }
    }
    void Int(int32_t v) { Bytes(&v, sizeof v); }
    void Unsigned(uint32_t v) { Bytes(&v, sizeof v); }
    // Hashing the raw bits tells 0.0 from −0.0 and one NaN from another. memcpy reads the bits
    // without breaking aliasing rules.
    void Float(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Unsigned(bits);
    }
    void Bool(bool v) { Int(v ? 1 : 0); }
    // The length goes in before the UTF-16 units, so consecutive texts "ab", "c" and "a", "bc"
    // hash differently.
    void Text(const String& s) {
        Int(s.Length());
        Bytes(s.Units().data(), s.Units().size() * sizeof(char16_t));
    }
    void Ints(const Array<int>& a) {
        Int(a.Length());
        for (int v : a) Int(v);
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

// What happened over the replay, counted from the state around each step.
struct Events {
    int updates = 0;
    int frames = 0;
    int draws = 0;
    int spawns = 0;
    int kills = 0;           // ships removed with their hull gone
    int shipsLeft = 0;       // ships removed for being too far away
    int explosions = 0;
    int playerShots = 0;
    int npcShots = 0;
    int bulletsExpired = 0;  // removed when their time ran out
    int bulletHits = 0;      // removed early, by a hit
    int smokes = 0;
    int decalsExpired = 0;
    int dustRecycled = 0;
    int maxShips = 0;
    // It starts at 100 and is only lowered through std::min. The test expects it to end below 100.
    float lowestHealth = 100.0f;
};

class FlightReplay : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        // The fixed clock makes anything the flight reads from the time the same on every run.
        host::SetFakeMillisecs(987654);
        // Every image the flight draws gets its own stand-in and a number.
        support::MakeStandInCombatImages();
        // Images are numbered in registration order, so reordering this list changes the digest.
        const ImagePtr* named[] = {
            &bb_Zenthar_Graphics_Background,     &bb_Zenthar_Graphics_Planet,       &bb_Zenthar_Graphics_Wormhole,
            &bb_Zenthar_Graphics_Lightning,      &bb_Zenthar_Graphics_Jumpgate,     &bb_Zenthar_Graphics_SpaceStation,
            &bb_Zenthar_Graphics_Ship,           &bb_Zenthar_Graphics_Nebulae,      &bb_Zenthar_Graphics_Debris,
            &bb_Zenthar_Graphics_WeaponImage,    &bb_Zenthar_Graphics_FKeyHolder,   &bb_Zenthar_Graphics_FKeyHolderKeys,
            &bb_Zenthar_Graphics_Pointer,        &bb_Zenthar_Graphics_WeaponCursor, &bb_Zenthar_Graphics_TurnPointer,
            &bb_Zenthar_GUI_SunLocator,          &bb_Zenthar_GUI_StationLocator,    &bb_Zenthar_GUI_GateLocator,
            &bb_Zenthar_GUI_PlanetLocator,       &bb_Zenthar_GUI_UnknownLocator,    &bb_Zenthar_GUI_Bars,
            &bb_Zenthar_Graphics_GameFont->FontImage,
        };
        for (const ImagePtr* image : named) Number(*image);
        for (int slot = 0; slot < 8; ++slot) Number(bb_Zenthar_Graphics_Sun[slot]);
        Number(bb_Zenthar_Graphics_Decals[DecalSmoke]);
        Number(bb_Zenthar_Graphics_Decals[DecalExplosion]);
        Number(bb_Zenthar_Graphics_Asteroid[0]);
        Number(bb_Zenthar_Graphics_Dust[0]);

        // The loader's console messages are captured and dropped, so they stay out of the digest,
        // which takes only the replay's output.
        testing::internal::CaptureStdout();
        c_Loader::m_ParseSystemData(support::FileCodes(ZENTHAR_SOURCE_DIR "/assets/Mapping/Aradis.txt"));
        c_Loader::m_PlacePlayer(0, "Freeport 1");
        testing::internal::GetCapturedStdout();
        // Both random sources are seeded before the dust is made, so the 200 dust items start the
        // same every run. Both states go into every state digest.
        bb_framework_Framework->Random->p_Seed(20240613, 1);
        host::SeedRnd(1234);
        bb_Zenthar_SpaceDust_SpaceDust->p_InitialiseDust();
        bb_Zenthar_SpaceDust_SpaceDust->p_SetupDust(200);
        bb_Zenthar_Variables_TextDisplayTimer = 1000;
    }
    void TearDown() override {
        host::SetFakeMillisecs(-1);
        FlightTest::TearDown();
    }

    // Numbers start at 1, leaving 0 for draws without an image. Registering an image twice keeps
    // its first number, and since the next number is size + 1 the numbering stays gapless.
    void Number(const ImagePtr& image) {
        ASSERT_TRUE(image);
        imageNumbers_.emplace(image.get(), static_cast<int>(imageNumbers_.size()) + 1);
    }

    // Draws are hashed by image number rather than pointer, so addresses that change between runs
    // do not move the digest. Clearing the recorder afterwards keeps each call from being hashed
    // twice.
    void DigestDraws() {
        for (const host::DrawCall& c : host::Recorder().calls) {
            const auto found = imageNumbers_.find(c.image);
            ASSERT_TRUE(c.image == nullptr || found != imageNumbers_.end()) << "an image without a number was drawn";
            digest_.Int(static_cast<int>(c.kind));
            digest_.Int(c.image ? found->second : 0);
            digest_.Int(c.frame);
            for (float v : {c.x, c.y, c.rotation, c.scaleX, c.scaleY, c.x2, c.y2, c.red, c.green, c.blue, c.alpha})
                digest_.Float(v);
        }
        events_.draws += static_cast<int>(host::Recorder().calls.size());
        host::Recorder().calls.clear();
    }

    // Fields go in in a fixed order, and a −1 closes each list. An entry therefore cannot pass for
    // one of the next list, and any field added or reordered changes the expected digest.
    void DigestState() {
        Digest& d = digest_;
        for (int v : {bb_Zenthar_Variables_GameMode, bb_Zenthar_Variables_PlayerX, bb_Zenthar_Variables_PlayerY,
                      bb_Zenthar_Variables_PlayerWeaponTimer, bb_Zenthar_Variables_PointerMode,
                      bb_Zenthar_Variables_WarningTimer, bb_Zenthar_Variables_TextDisplayTimer,
                      bb_Zenthar_Variables_SpawnChance, bb_Zenthar_Variables_Dummy, bb_Zenthar_Variables_PlayerBounty,
                      bb_Zenthar_Variables_MouseClickX, bb_Zenthar_Variables_MouseClickY})
            d.Int(v);
        for (float v : {bb_Zenthar_Variables_PlayerSubX, bb_Zenthar_Variables_PlayerSubY,
                        bb_Zenthar_Variables_PlayerAngle, bb_Zenthar_Variables_VelocityAngle,
                        bb_Zenthar_Variables_SelectedAngle, bb_Zenthar_Variables_TurnLeft,
                        bb_Zenthar_Variables_FireAngle, bb_Zenthar_Variables_PlayerSpeed,
                        bb_Zenthar_Variables_JumpMultiplier, bb_Zenthar_Variables_ZoomLevel,
                        bb_Zenthar_Variables_KeyTimer, bb_Zenthar_Variables_PlayerHealth,
                        bb_Zenthar_Graphics_WormholeAngle, bb_Zenthar_Graphics_WormholeScale})
            d.Float(v);
        for (bool v : {bb_Zenthar_Variables_UsingAfterburners, bb_Zenthar_Variables_VelocityLock,
                       bb_Zenthar_Variables_MouseFlight})
            d.Bool(v);
        d.Text(bb_Zenthar_Variables_WarningText);
        for (bool item : bb_Zenthar_Variables_CriminalRecord->Record) d.Bool(item);

        d.Int(bb_Zenthar_NPC_NextNPCID);
        d.Int(bb_Zenthar_NPC_NPCCount);
        for (const NPCDataPtr& entry : *bb_Zenthar_NPC_NPCList) {
            const c_NPCDataClass& s = *entry;
            for (int v : {s.ID, s.Race, s.Type, s.Seed, s.Bounty, s.Attacking, s.Target, s.TargetType, s.ReloadSpeed,
                          s.CurrentReloadSpeed, s.X, s.Y, s.Brain, s.TargetX, s.TargetY})
                d.Int(v);
            for (float v : {s.Damage, s.MaximumDamage, s.Speed, s.MaxSpeed, s.SafeDistance, s.XInc, s.YInc, s.Angle,
                            s.TurnArc})
                d.Float(v);
            for (bool v : {s.Hostile, s.AttackRun, s.MissionItem}) d.Bool(v);
            d.Text(s.ShipID);
            d.Text(s.PilotName);
            d.Ints(s.Cargo);
            d.Ints(s.CargoQuantity);
        }
        d.Int(-1);
        for (const BulletPtr& entry : bb_Zenthar_Weapons_Weapons->BulletList) {
            const c_BulletClass& b = *entry;
            for (int v : {b.ShooterID, b.X, b.Y, b.Type, b.Power, b.Timer}) d.Int(v);
            for (float v : {b.Angle, b.Speed, b.XInc, b.YInc}) d.Float(v);
        }
        d.Int(-1);
        for (const DecalDataPtr& entry : bb_Zenthar_Decals_DecalSystem->DecalData) {
            const c_DecalDataType& g = *entry;
            for (int v : {g.Type, g.X, g.Y, g.Frame, g.MaximumTimer, g.MaximumFrame, g.Timer}) d.Int(v);
            for (float v : {g.Rotation, g.Scale}) d.Float(v);
        }
        d.Int(-1);
        for (const SpaceDustItemPtr& entry : *bb_Zenthar_SpaceDust_SpaceDust->SpaceDustList) {
            const c_SpaceDustItem& p = *entry;
            for (float v : {p.X, p.Y, p.Rotation, p.RotationSpeed, p.Scale, p.Type}) d.Float(v);
            for (int v : {p.Red, p.Green, p.Blue, p.Alpha}) d.Int(v);
        }
        d.Int(-1);
        d.Text(bb_Zenthar_System_SystemName);
        int objects = 0;
        // Only non-null entries are counted. The objects' contents are not hashed.
        for (const StarSystemDataPtr& object : *bb_Zenthar_System_StarSystemList) objects += object ? 1 : 0;
        d.Int(objects);
        d.Unsigned(host::RndState());
        const c_RNDGenerator& gen = *bb_framework_Framework->Random;
        for (int v : {gen.iSeed, gen.iScanUp, gen.iValue}) d.Int(v);
    }

    // The ship nearest to the player, or null.
    static const c_NPCDataClass* NearestShip(double* distance) {
        const c_NPCDataClass* nearest = nullptr;
        *distance = std::numeric_limits<double>::max();
        for (const NPCDataPtr& entry : *bb_Zenthar_NPC_NPCList) {
            const double d = std::hypot(static_cast<double>(entry->X) - bb_Zenthar_Variables_PlayerX,
                                        static_cast<double>(entry->Y) - bb_Zenthar_Variables_PlayerY);
            if (d < *distance) {
                *distance = d;
                nearest = entry.get();
            }
        }
        return nearest;
    }

    // The inputs of update t, as a player would hold them: read from the
    // scene as it stands, so the script follows the ships around. Letter
    // keys go by their capitals' codes.
    static void SetInput(int t) {
        auto held = [t](int from, int to) { return t >= from && t < to; };
        host::SetKey(KEY_UP, held(20, 50) || held(1150, 1200) || held(2300, 2360));
        host::SetKey(KEY_DOWN, held(900, 915) || held(2480, 2530));
        host::SetKey(KEY_TAB, held(700, 760));
        host::SetKey('V', held(1000, 1005) || held(1100, 1105));
        host::SetKey(KEY_SPACE, held(1300, 1305) || held(1420, 1425));
        host::SetKey('Z', held(400, 410) || held(2600, 2604));
        host::SetKey('X', held(1700, 1710) || held(3300, 3310));
        host::SetKey('J', held(2400, 2520) || held(2540, 2545));
        host::SetKey('G', held(2000, 2001));

        // Aim at the nearest ship where it is drawn, or sweep round.
        double distance = 0.0;
        const c_NPCDataClass* target = NearestShip(&distance);
        double dx, dy;
        if (target && distance < 6000.0) {
            dx = static_cast<double>(bb_Zenthar_Variables_PlayerX) - target->X;
            dy = static_cast<double>(bb_Zenthar_Variables_PlayerY) - target->Y;
        } else {
            dx = std::sin(t * 0.05);
            dy = std::cos(t * 0.05);
        }
        const double length = std::hypot(dx, dy);
        // If the length is zero the scale is 0, so the pointer rests at the centre instead of
        // dividing by zero.
        const double scale = length > 0.0 ? 150.0 / length : 0.0;
        host::SetMousePosition(static_cast<float>(320.0 + std::round(dx * scale)),
                               static_cast<float>(240.0 + std::round(dy * scale)));
        // Button 1 stays down except for updates 1500 to 1599. Button 0 chases only in odd
        // 200-update blocks (200 to 399, 600 to 799 and so on) and only with a target within 6000.
        host::SetMouseButton(1, !held(1500, 1600));
        // Chase the target now and then.
        host::SetMouseButton(0, target && distance < 6000.0 && (t / 200) % 2 == 1);
    }

    Digest digest_;
    Events events_;
    // This maps image pointers to the numbers given by Number. DigestDraws hashes these numbers in
    // place of the pointers.
    std::unordered_map<const Image*, int> imageNumbers_;
};

TEST_F(FlightReplay, AMinuteOfCombatDrawsAndEndsExactlyAsItAlwaysHas) {
    Events& e = events_;
    testing::internal::CaptureStdout();
    for (int t = 0; t < kUpdates; ++t) {
        SetInput(t);

        // Hull values are taken by ID before the update. Survivors are erased afterwards. Each one
        // left was removed: under 1 hull counts as a kill, otherwise as a ship that left.
        std::map<int, float> hullBefore;
        for (const NPCDataPtr& s : *bb_Zenthar_NPC_NPCList) hullBefore[s->ID] = s->Damage;
        const int nextID = bb_Zenthar_NPC_NextNPCID;
        const int bulletsBefore = bb_Zenthar_Weapons_Weapons->BulletList.Count();
        const int decalsBefore = bb_Zenthar_Decals_DecalSystem->DecalData.Count();
        std::vector<std::pair<float, float>> dustBefore;
        for (const SpaceDustItemPtr& p : *bb_Zenthar_SpaceDust_SpaceDust->SpaceDustList)
            dustBefore.emplace_back(p->X, p->Y);
        const int weaponTimer = bb_Zenthar_Variables_PlayerWeaponTimer;

        app.p_OnUpdate();
        ++e.updates;
        DigestState();

        // Spawns are counted from how far the next ID advanced during the update.
        e.spawns += bb_Zenthar_NPC_NextNPCID - nextID;
        for (const NPCDataPtr& s : *bb_Zenthar_NPC_NPCList) hullBefore.erase(s->ID);
        for (const auto& [id, hull] : hullBefore) (hull < 1.0f ? e.kills : e.shipsLeft) += 1;
        const int fired = bb_Zenthar_Weapons_Weapons->BulletList.Count() - bulletsBefore;
        // A rise in the weapon timer marks one player shot. The rest of the net change in bullets
        // is put down to ships.
        const bool playerFired = bb_Zenthar_Variables_PlayerWeaponTimer > weaponTimer;
        e.playerShots += playerFired ? 1 : 0;
        e.npcShots += fired - (playerFired ? 1 : 0);
        e.smokes += bb_Zenthar_Decals_DecalSystem->DecalData.Count() - decalsBefore;
        // Dust items are matched by index, and each one whose position changed counts as recycled.
        size_t i = 0;
        for (const SpaceDustItemPtr& p : *bb_Zenthar_SpaceDust_SpaceDust->SpaceDustList)
            e.dustRecycled += dustBefore[i++] != std::make_pair(p->X, p->Y) ? 1 : 0;

        // The host loop renders about once per update: now and then it
        // skips a frame or draws two.
        const int frames = t % 13 == 5 ? 0 : t % 17 == 3 ? 2 : 1;
        for (int f = 0; f < frames; ++f) {
            // Only bullets on their last tick inside the window count as expiring, so every other
            // bullet removed during the frame counts as a hit.
            int expiring = 0, bullets = 0;
            for (const BulletPtr& b : bb_Zenthar_Weapons_Weapons->BulletList) {
                ++bullets;
                if (b->Timer == 1 && bb_Zenthar_Graphics_InWindow(bb_Zenthar_Variables_PlayerX,
                                                                  bb_Zenthar_Variables_PlayerY, b->X, b->Y))
                    ++expiring;
            }
            // A decal ends when it is on its last frame with one tick of timer left.
            int decalsEnding = 0;
            for (const DecalDataPtr& g : bb_Zenthar_Decals_DecalSystem->DecalData)
                if (g->Timer == 1 && g->Frame == g->MaximumFrame) ++decalsEnding;

            host::BeginFrame();
            app.p_OnRender();
            ++e.frames;
            DigestDraws();
            DigestState();

            const int removed = bullets - bb_Zenthar_Weapons_Weapons->BulletList.Count();
            e.bulletsExpired += expiring;
            e.bulletHits += removed - expiring;
            e.decalsExpired += decalsEnding;
            // A new explosion shows as a decal on frame 0 with its full timer.
            for (const DecalDataPtr& g : bb_Zenthar_Decals_DecalSystem->DecalData)
                if (g->Type == DecalExplosion && g->Frame == 0 && g->Timer == g->MaximumTimer) ++e.explosions;
        }
        e.maxShips = std::max(e.maxShips, bb_Zenthar_NPC_NPCCount);
        e.lowestHealth = std::min(e.lowestHealth, bb_Zenthar_Variables_PlayerHealth);
    }
    // The captured console text goes into the digest last, so changed messages also change it.
    const std::string console = testing::internal::GetCapturedStdout();
    digest_.Bytes(console.data(), console.size());

    // The script really plays: ships come and go both ways, bullets hit and
    // run out, decals and dust turn over.
    EXPECT_EQ(e.updates, kUpdates);
    EXPECT_GT(e.frames, 3000);
    EXPECT_GT(e.draws, 1000000);
    EXPECT_GE(e.spawns, 30);
    EXPECT_EQ(e.maxShips, 20);
    EXPECT_GE(e.kills, 10);
    // Each kill must leave exactly one explosion decal.
    EXPECT_EQ(e.explosions, e.kills);
    EXPECT_GE(e.shipsLeft, 3);
    EXPECT_GE(e.playerShots, 100);
    EXPECT_GE(e.npcShots, 50);
    EXPECT_GE(e.bulletsExpired, 100);
    EXPECT_GE(e.bulletHits, 50);
    EXPECT_GE(e.smokes, 1000);
    EXPECT_GE(e.decalsExpired, 1000);
    EXPECT_GE(e.dustRecycled, 500);
    EXPECT_LT(e.lowestHealth, 100.0f);
    EXPECT_NE(console.find(">>RANDOM GENERATOR KICKED IN"), std::string::npos);

    // The buffer holds "0x", 16 hex digits and the terminator, with room to spare.
    char digest[32];
    std::snprintf(digest, sizeof digest, "0x%016llx", static_cast<unsigned long long>(digest_.Value()));
    EXPECT_EQ(digest_.Value(), kExpectedDigest)
        << "the replay now ends with digest " << digest << " after " << e.frames << " frames, " << e.draws
        << " draws, " << e.kills << " kills and " << e.bulletsExpired << " expired bullets";
}

}  // namespace
