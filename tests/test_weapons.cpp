// Bullets: firing, motion, the window, hits on ships and on the player,
// anger, bounty, criminal record, explosions, drawing and lifetime.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "Zenthar_Criminal.h"
#include "combat_fixture.h"

namespace {

using namespace combat;

// Every test starts from a fresh CombatTest world. The helpers fire a bullet, run one frame of
// bullet update and drawing, and count explosion decals.
class Bullets : public CombatTest {
protected:
    // A still bullet of type 0 and power 1.
    static BulletPtr Fire(int shooter, int x, int y) {
        // The bullet is still and has zero speed, so a hit depends only on where it was fired.
        Weapons().p_FireBullet(shooter, x, y, 0.0f, 0, 1, 0.0f);
        // Firing appends, so the last list entry is the bullet just fired; callers may change its
        // fields before the next frame.
        return Weapons().BulletList.Last();
    }
    // The window centre is the player's position, so bullets near the player move, hit and draw.
    static void Frame() { Weapons().p_RenderBullets(bb_Zenthar_Variables_PlayerX, bb_Zenthar_Variables_PlayerY); }
    static int Explosions() {
        int n = 0;
        // Only explosion decals are counted, so decals of other types leave the count unchanged.
        for (const DecalDataPtr& d : Decals().DecalData) n += d->Type == DecalExplosion;
        return n;
    }
};

TEST_F(Bullets, FiringAppendsABulletWithSixtyFramesToLive) {
    Weapons().p_FireBullet(3, -40, 70, 123.5f, 2, 5, 35.0f);
    Weapons().p_FireBullet(0, 1, 2, 0.0f, 0, 1, 25.0f);
    ASSERT_EQ(Weapons().BulletList.Count(), 2);
    const c_BulletClass& b = *Weapons().BulletList.First();
    EXPECT_EQ(b.ShooterID, 3);
    EXPECT_EQ(b.X, -40);
    EXPECT_EQ(b.Y, 70);
    EXPECT_EQ(b.Angle, 123.5f);
    EXPECT_EQ(b.Type, 2);
    EXPECT_EQ(b.Power, 5);
    EXPECT_EQ(b.Speed, 35.0f);
    // Timer starts at 60 and the sub-unit carries start at zero whatever the speed.
    EXPECT_EQ(b.Timer, 60);
    EXPECT_EQ(b.XInc, 0.0f);
    EXPECT_EQ(b.YInc, 0.0f);
}

TEST_F(Bullets, PlayerHitOnABountyFreeTraderCosts250AndAngersItAbove75) {
    // Both outcomes of the one anger roll are checked; TearDown and SetUp between passes give each
    // pass a fresh world and fresh globals.
    for (bool angered : {true, false}) {
        SCOPED_TRACE(angered);
        TearDown();
        SetUp();
        NPCDataPtr ship = Ship(BrainTrader, 1000, 0);
        Fire(0, 1000, 0);
        // The seed is chosen so that the next Rnd(100) draw falls on the wanted side of 75; it is
        // kept to count the draws the frame makes.
        const uint32_t seed = SeedRndWhere([&] { return (Rnd(100.0f) > 75.0f) == angered; });
        Frame();

        // A power-1 bullet takes one point off the ship's starting 5.
        EXPECT_EQ(ship->Damage, 4.0f);
        EXPECT_EQ(bb_Zenthar_Variables_PlayerBounty, 250);
        EXPECT_TRUE(Record().Record[RecordBountyIncurred]);
        EXPECT_FALSE(Record().Record[RecordShipDestroyed]);
        EXPECT_FALSE(Record().Record[RecordPoliceHit]);
        EXPECT_EQ(ship->Hostile, angered);
        EXPECT_EQ(ship->AttackRun, angered);
        // When angered, Attacking holds the shooter ID, which is 0 for the player; otherwise it
        // stays -1.
        EXPECT_EQ(ship->Attacking, angered ? 0 : -1);
        // Exactly one draw is made per hit ship: the anger roll.
        EXPECT_EQ(RndDrawsSince(seed), 1);
        EXPECT_TRUE(Weapons().BulletList.IsEmpty());
        EXPECT_EQ(Placements().size(), 1u);  // drawn in the frame of its hit
        EXPECT_EQ(Explosions(), 0);
    }
}

TEST_F(Bullets, AngerThresholdsByBrain) {
    struct Case {
        int brain;
        float threshold;
    };
    for (const Case& c : {Case{BrainTrader, 75.0f}, Case{BrainHunter, 25.0f}, Case{BrainPolice, 10.0f},
                          Case{BrainPirate, 1.0f}, Case{9, 1.0f}}) {
        for (bool above : {true, false}) {
            SCOPED_TRACE(testing::Message() << "brain " << c.brain << (above ? " above" : " at or below"));
            TearDown();
            SetUp();
            NPCDataPtr ship = Ship(c.brain, 1000, 0);
            Fire(7, 1000, 0);
            // A draw just above, or just at or below, the threshold.
            SeedRndWhere([&] {
                const float v = Rnd(100.0f);
                return above ? (v > c.threshold && v < c.threshold + 1.0f)
                             : (v <= c.threshold && v > c.threshold - 1.0f);
            });
            Frame();
            EXPECT_EQ(ship->Hostile, above);
            EXPECT_EQ(ship->Attacking, above ? 7 : -1);
        }
    }
}

// Four hits at 250 each come to 1000 and leave Damage at 1. The fifth brings it to 0, adds 6000
// for the kill and places one explosion at the ship.
TEST_F(Bullets, FifthHitExplodesTheShipAndCosts6000) {
    NPCDataPtr ship = Ship(BrainTrader, 1000, -500);
    for (int hit = 1; hit <= 4; ++hit) {
        Fire(0, 1000, -500);
        Frame();
    }
    EXPECT_EQ(ship->Damage, 1.0f);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerBounty, 1000);
    EXPECT_EQ(Explosions(), 0);
    EXPECT_FALSE(Record().Record[RecordShipDestroyed]);

    Fire(0, 1000, -500);
    Frame();
    EXPECT_EQ(ship->Damage, 0.0f);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerBounty, 1000 + 6000);
    ASSERT_EQ(Explosions(), 1);
    const c_DecalDataType& boom = *Decals().DecalData.Last();
    EXPECT_EQ(boom.X, 1000);
    EXPECT_EQ(boom.Y, -500);
    EXPECT_TRUE(Record().Record[RecordShipDestroyed]);
    EXPECT_TRUE(Record().Record[RecordBountyIncurred]);
    EXPECT_EQ(bb_Zenthar_NPC_NPCCount, 1);  // the wreck goes in its next update
}

TEST_F(Bullets, ShipsWithABountyCostNothingAndPoliceHitsAreRecorded) {
    NPCDataPtr pirate = Ship(BrainPirate, 1000, 0, 500);
    // With Damage at 1, a single hit destroys it.
    pirate->Damage = 1.0f;
    Fire(0, 1000, 0);
    Frame();
    EXPECT_EQ(Explosions(), 1);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerBounty, 0);
    EXPECT_TRUE(Record().Record[RecordShipDestroyed]);
    EXPECT_FALSE(Record().Record[RecordBountyIncurred]);
    EXPECT_FALSE(Record().Record[RecordPoliceHit]);

    NPCDataPtr police = Ship(BrainPolice, 3000, 0, 100);
    Fire(0, 3000, 0);
    Frame();
    // The police ship is hit like any other, but the player's bounty stays 0 and only the
    // police-hit flag is set.
    EXPECT_EQ(police->Damage, 4.0f);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerBounty, 0);
    EXPECT_TRUE(Record().Record[RecordPoliceHit]);
    EXPECT_FALSE(Record().Record[RecordBountyIncurred]);
}

// Shooter and victim sit on the same spot, so only the shooter-ID check keeps the bullet off its
// own ship.
TEST_F(Bullets, NPCBulletsSpareTheirShooterAndHitOthersAndThePlayer) {
    NPCDataPtr shooter = Ship(BrainHunter, 1000, 0);
    NPCDataPtr victim = Ship(BrainPolice, 1000, 0);
    victim->Damage = 1.0f;
    Fire(shooter->ID, 1000, 0);
    Frame();
    EXPECT_EQ(shooter->Damage, 5.0f);
    EXPECT_EQ(victim->Damage, 0.0f);
    // The kill is charged to the shooting ship, not to the player.
    EXPECT_EQ(shooter->Bounty, 6000);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerBounty, 0);
    EXPECT_FALSE(Record().Record[RecordPoliceHit]);
    EXPECT_FALSE(Record().Record[RecordShipDestroyed]);
    EXPECT_FALSE(Record().Record[RecordBountyIncurred]);
    EXPECT_EQ(Explosions(), 1);

    // The player is hit by ships' bullets only.
    bb_Zenthar_Variables_PlayerX = -3000;
    // The ship's bullet lands on the player and costs one point of health, ending at 99.
    Fire(shooter->ID, -3000, 0);
    BulletPtr own = Fire(0, -3000, 0);
    Frame();
    EXPECT_EQ(bb_Zenthar_Variables_PlayerHealth, 99.0f);
    ASSERT_EQ(Weapons().BulletList.Count(), 1);
    EXPECT_EQ(Weapons().BulletList.First(), own);
    // The player's own bullet at the same spot is not spent on the player: it survives with one
    // frame gone.
    EXPECT_EQ(own->Timer, 59);

    // A bullet spent on a ship next to the player spares the player.
    Weapons().BulletList.Clear();
    // A ship ten units from the player is within range, so it takes the bullet and the player's
    // health stays 99; its hit adds 250 to the shooter's 6000.
    Ship(BrainTrader, -3000, 10);
    Fire(shooter->ID, -3000, 0);
    Frame();
    EXPECT_EQ(bb_Zenthar_Variables_PlayerHealth, 99.0f);
    EXPECT_EQ(shooter->Bounty, 6250);

    // A shooter that is gone still hits; its bounty goes nowhere.
    NPCDataPtr other = Ship(BrainTrader, 8000, 0);
    // No ship has ID 999, yet the bullet still damages the target.
    Fire(999, 8000, 0);
    Frame();
    EXPECT_EQ(other->Damage, 4.0f);
    EXPECT_EQ(shooter->Bounty, 6250);
}

// The ships lie 5, 15 and 25 units from the bullet, so only the first two are hit. That makes two
// anger draws and 250 bounty each, giving 500.
TEST_F(Bullets, OneBulletHitsEveryShipWithin25Units) {
    NPCDataPtr a = Ship(BrainTrader, 995, 0);
    NPCDataPtr b = Ship(BrainHunter, 1015, 0);
    NPCDataPtr edge = Ship(BrainHunter, 1025, 0);
    Fire(0, 1000, 0);
    const uint32_t seed = host::RndState();
    Frame();
    EXPECT_EQ(a->Damage, 4.0f);
    EXPECT_EQ(b->Damage, 4.0f);
    EXPECT_EQ(edge->Damage, 5.0f);
    EXPECT_EQ(RndDrawsSince(seed), 2);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerBounty, 500);
}

// 7,24 and -24,7 lie exactly 25 away (49 + 576 = 625), so they miss. 17,18 gives 289 + 324 = 613,
// under 625, so it hits.
TEST_F(Bullets, HitRangeIsStrictlyBelow25) {
    struct Case {
        int dx;
        int dy;
        bool hit;
    };
    for (const Case& c : {Case{25, 0, false}, Case{0, -25, false}, Case{7, 24, false}, Case{-24, 7, false},
                          Case{24, 0, true}, Case{17, 18, true}, Case{0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        TearDown();
        SetUp();
        NPCDataPtr ship = Ship(BrainTrader, 2000 + c.dx, 300 + c.dy);
        Fire(0, 2000, 300);
        Frame();
        EXPECT_EQ(ship->Damage, c.hit ? 4.0f : 5.0f);
        EXPECT_EQ(Weapons().BulletList.IsEmpty(), c.hit);
    }
}

TEST_F(Bullets, BulletsOutsideTheWindowWaitUnchanged) {
    Weapons().p_FireBullet(0, 25000, 0, 90.0f, 0, 1, 10.0f);
    Weapons().p_FireBullet(0, 0, -25000, 90.0f, 0, 1, 10.0f);
    // Both bullets lie 25000 units from the centre on one axis, so they are neither moved, aged
    // nor drawn.
    Weapons().p_RenderBullets(0, 0);
    for (const BulletPtr& b : Weapons().BulletList) {
        EXPECT_EQ(b->Timer, 60);
        EXPECT_EQ(b->XInc, 0.0f);
    }
    EXPECT_EQ(Weapons().BulletList.First()->X, 25000);
    EXPECT_TRUE(Placements().empty());

    // The window is the centre passed in, not the player's position.
    bb_Zenthar_Variables_PlayerX = 100000;
    Weapons().p_RenderBullets(1, -1);
    ASSERT_EQ(Weapons().BulletList.Count(), 2);
    const c_BulletClass& b = *Weapons().BulletList.First();
    // At heading 90 and speed 10, the bullet moves along +x from 25000 to 25010.
    EXPECT_EQ(b.X, 25010);
    EXPECT_EQ(b.Timer, 59);
    ASSERT_EQ(Placements().size(), 2u);
    // The drawn x is the centre x minus the bullet's x after the move: 1 - 25010.
    EXPECT_EQ(Placements()[0].x, 1 - 25010);
    EXPECT_EQ(Placements()[0].y, -1);
}

TEST_F(Bullets, MotionCarriesWholeUnitsOncePastOne) {
    // Heading 0 moves along +y: 0.5, 1.0 (kept), then 1.5 carries one unit.
    BulletPtr slow = Fire(0, 0, 0);
    slow->Speed = 0.5f;
    BulletPtr back = Fire(0, 0, 0);
    back->Angle = 180.0f;
    back->Speed = 0.75f;
    for (int f = 0; f < 2; ++f) Frame();
    EXPECT_EQ(slow->Y, 0);
    EXPECT_EQ(slow->YInc, 1.0f);
    // The bullet at heading 180 moves -0.75 a frame. After two frames the carry is -1.5, so one
    // whole unit goes to Y and -0.5 stays behind.
    EXPECT_EQ(back->Y, -1);
    EXPECT_EQ(back->YInc, -0.5f);
    Frame();
    // At 1.5 the slow bullet's carry passes 1, so one unit moves to Y and 0.5 is left.
    EXPECT_EQ(slow->Y, 1);
    EXPECT_EQ(slow->YInc, 0.5f);
}

TEST_F(Bullets, DrawnSixtyTimesWithItsFrameAndHeadingThenGone) {
    bb_Zenthar_Variables_ZoomLevel = 0.5f;
    Weapons().p_FireBullet(0, 100, 200, 45.0f, 0, 1, 0.0f);
    Weapons().p_FireBullet(0, 100, 200, 10.0f, 2, 3, 0.0f);
    for (int f = 0; f < 60; ++f) Frame();
    EXPECT_TRUE(Weapons().BulletList.IsEmpty());
    // The two bullets alternate in the placements, one pair per frame for 60 frames.
    ASSERT_EQ(Placements().size(), 120u);
    for (size_t i = 0; i < Placements().size(); i += 2) {
        const Placement p = Placements()[i];
        EXPECT_EQ(p.image, bb_Zenthar_Graphics_WeaponImage.get());
        EXPECT_EQ(p.frame, 1);
        EXPECT_EQ(p.rotation, 45.0f);
        EXPECT_EQ(p.x, -100);
        EXPECT_EQ(p.y, -200);
        EXPECT_EQ(p.zoom, 0.5f);
        EXPECT_EQ(p.scaleX, 1.0f);
        EXPECT_EQ(p.scaleY, 1.0f);
        // The frame is type * 8 + power: type 0 with power 1 gives 1, and type 2 with power 3
        // gives 19.
        EXPECT_EQ(Placements()[i + 1].frame, 2 * 8 + 3);
    }
    // Once the list is empty, a further frame draws nothing, and rotation and scale are left
    // reset.
    Frame();
    EXPECT_EQ(Placements().size(), 120u);
    EXPECT_EQ(bb_framework_Framework->DrawRotation, 0.0f);
    EXPECT_EQ(bb_framework_Framework->DrawScaleX, 1.0f);
}

// The shortcuts of the hit test and of the motion rule give exactly what the
// plain formulas give: the same hits at every scale, the same floats after
// any history of headings.
TEST(BulletGeometry, TheHitTestAgreesWithTheDistanceEverywhere) {
    std::mt19937 random(7);
    // The bases sit near where floats stop holding every integer and near the int limits, so the
    // rounding of a float-based test would show up.
    const int bases[] = {0, -3000, 16777215, -16777217, 33554433, 1073741825, 2147483600, -2147483647};
    int hits = 0, checks = 0;
    for (int base : bases) {
        for (int i = 0; i < 4000; ++i) {
            std::uniform_int_distribution<int> offset(-40, 40);
            const int x1 = WrapAdd(base, offset(random)), y1 = WrapSub(offset(random), base);
            const int x2 = WrapAdd(x1, offset(random)), y2 = WrapAdd(y1, offset(random));
            // The ranges include a fractional one and one far past every offset.
            for (float range : {25.0f, 24.9f, 10.0f, 1000.0f}) {
                const bool within = bb_Zenthar_Within({x1, y1}, {x2, y2}, range);
                ASSERT_EQ(within, bb_Zenthar_Distance(x1, y1, x2, y2) < range)
                    << x1 << "," << y1 << " " << x2 << "," << y2 << " " << range;
                hits += within;
                ++checks;
            }
        }
    }
    // Hits must make up between a quarter and three quarters of the checks, so both outcomes are
    // well exercised.
    EXPECT_GT(hits, checks / 4);
    EXPECT_LT(hits, checks * 3 / 4);
}

TEST(BulletGeometry, MotionTakesSinAndCosOfTheHeadingExactlyWhateverCameBefore) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> turn(-720.0f, 720.0f);
    std::vector<float> headings = {0.0f, -0.0f, 90.0f, 180.0f, -180.0f, 359.99f, 1e7f, -3.5e6f};
    for (int i = 0; i < 6000; ++i) {
        // Fresh headings, whole degrees, and headings seen before.
        const int kind = i % 3;
        // Headings cycle through random fractions, whole degrees and repeats of earlier headings,
        // so any result kept from an earlier heading would be caught.
        headings.push_back(kind == 0   ? turn(random)
                           : kind == 1 ? static_cast<float>(static_cast<int>(turn(random)))
                                       : headings[random() % headings.size()]);
    }
    for (float heading : headings) {
        int x = 0, y = 0;
        float subX = 0.0f, subY = 0.0f;
        bb_Zenthar_Move(x, y, subX, subY, heading, 0.75f);
        // Bit patterns are compared, so even the sign of zero must match.
        ASSERT_EQ(std::bit_cast<uint32_t>(subX), std::bit_cast<uint32_t>(0.0f + Sin(heading) * 0.75f)) << heading;
        ASSERT_EQ(std::bit_cast<uint32_t>(subY), std::bit_cast<uint32_t>(0.0f + Cos(heading) * 0.75f)) << heading;
    }
}

}  // namespace
