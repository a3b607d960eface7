// NPC ships: spawning and its limit, look-ups, the update (removal, attack
// runs, firing, victim choice, destination, smoke) and drawing.
#include <gtest/gtest.h>

#include "Zenthar_System.h"
#include "combat_fixture.h"

namespace {

using namespace combat;

class NPC : public CombatTest {
protected:
    static void Update() { c_NPCClass::m_Update(); }
    // Puts a ship on an attack run at a victim, where 0 stands for the player and any other value
    // for an NPC ID.
    static void Hostile(const NPCDataPtr& ship, int victim) {
        ship->Hostile = true;
        ship->Attacking = victim;
        ship->AttackRun = true;
    }
    // Appends a star-system object, which the update scans when it picks a destination.
    static StarSystemDataPtr AddObject(const char* name, int systemType, int x, int y) {
        auto object = c_StarSystemData::m_new();
        object->Name = name;
        object->SystemType = systemType;
        object->X = x;
        object->Y = y;
        bb_Zenthar_System_StarSystemList->AddLast(object);
        return object;
    }
    static int Smokes() {
        int n = 0;
        // Only smoke decals are counted; other types are ignored.
        for (const DecalDataPtr& d : Decals().DecalData) n += d->Type == DecalSmoke;
        return n;
    }
};

TEST_F(NPC, StartValues) {
    EXPECT_NE(bb_Zenthar_NPC_NPC, nullptr);
    EXPECT_EQ(bb_Zenthar_NPC_NextNPCID, 1);
    EXPECT_EQ(bb_Zenthar_NPC_NPCCount, 0);
    EXPECT_EQ(bb_Zenthar_NPC_NPCCountMaximum, 20);
    EXPECT_TRUE(bb_Zenthar_NPC_NPCList->IsEmpty());
    EXPECT_TRUE(Weapons().BulletList.IsEmpty());
    EXPECT_TRUE(Decals().DecalData.IsEmpty());
}

TEST_F(NPC, TwentyOrdinaryShipsAtMostButMissionShipsAlwaysJoin) {
    // Twenty ships reach NPCCountMaximum.
    for (int i = 0; i < 20; ++i) AddShip(i, 0);
    const c_RNDGenerator before = Gen();
    // A refused spawn draws nothing from the generator and leaves NextNPCID at 21.
    EXPECT_FALSE(c_NPCClass::m_AddNPC(0, 0, 0, 0, 0, "", "", 0, false));
    EXPECT_TRUE(SameState(before, Gen()));
    EXPECT_EQ(bb_Zenthar_NPC_NextNPCID, 21);
    EXPECT_EQ(bb_Zenthar_NPC_NPCCount, 20);
    EXPECT_EQ(bb_Zenthar_NPC_NPCList->Count(), 20);

    // The last argument marks a mission ship, which joins past the limit and takes the unused ID
    // 21.
    EXPECT_TRUE(c_NPCClass::m_AddNPC(0, 0, 0, 0, 0, "", "", 0, true));
    EXPECT_EQ(bb_Zenthar_NPC_NPCCount, 21);
    EXPECT_EQ(bb_Zenthar_NPC_NextNPCID, 22);
    EXPECT_EQ(bb_Zenthar_NPC_NPCList->Last()->ID, 21);
    EXPECT_TRUE(bb_Zenthar_NPC_NPCList->Last()->MissionItem);
}

TEST_F(NPC, SpawnSetsItsFieldsWithTheDrawsInOrder) {
    // Arguments as the checks below show: type 4, race 6, position (10, -20), seed 77, pilot name
    // and ship ID.
    ASSERT_TRUE(c_NPCClass::m_AddNPC(4, 6, 10, -20, 77, "Ann Marrish", "XR-1", 555, false));
    const c_NPCDataClass& s = *bb_Zenthar_NPC_NPCList->First();
    EXPECT_EQ(s.ID, 1);
    EXPECT_EQ(s.ShipID, "XR-1");
    EXPECT_EQ(s.Race, 6);
    EXPECT_EQ(s.Type, 4);
    EXPECT_EQ(s.Seed, 77);
    EXPECT_EQ(s.PilotName, "Ann Marrish");
    EXPECT_FALSE(s.Hostile);
    EXPECT_EQ(s.Attacking, -1);
    // Every ship starts whole at 5 hull, with speed 10, reload 15 and turn arc 5, and with no
    // target, victim or cargo.
    EXPECT_EQ(s.Damage, 5.0f);
    EXPECT_EQ(s.MaximumDamage, 5.0f);
    EXPECT_EQ(s.Speed, 10.0f);
    EXPECT_EQ(s.MaxSpeed, 10.0f);
    EXPECT_EQ(s.Target, -1);
    EXPECT_EQ(s.TargetType, -1);
    EXPECT_EQ(s.SafeDistance, 0.0f);
    EXPECT_FALSE(s.AttackRun);
    EXPECT_EQ(s.ReloadSpeed, 15);
    EXPECT_EQ(s.CurrentReloadSpeed, 0);
    EXPECT_EQ(s.X, 10);
    EXPECT_EQ(s.Y, -20);
    EXPECT_EQ(s.TurnArc, 5.0f);
    EXPECT_FALSE(s.MissionItem);
    EXPECT_EQ(s.TargetX, 0);
    EXPECT_EQ(s.TargetY, 0);
    for (int kind : s.Cargo) EXPECT_EQ(kind, -1);

    // Over many seeds: every kind appears, each with its draws in order.
    int seen[4] = {};
    for (int seed = 1; seed <= 400; ++seed) {
        // Clearing the list and the count keeps each seed's ship first in the list and under the
        // limit.
        bb_Zenthar_NPC_NPCList->Clear();
        bb_Zenthar_NPC_NPCCount = 0;
        Gen().p_Seed(seed, 1);
        // A copy of the generator replays the expected draws: heading, brain, then a pirate's
        // bounty or a trader's quantity and slot.
        c_RNDGenerator expected = Gen();
        ASSERT_TRUE(c_NPCClass::m_AddNPC(0, 0, 0, 0, 0, "", "", 555, false));
        const c_NPCDataClass& ship = *bb_Zenthar_NPC_NPCList->First();

        EXPECT_EQ(ship.Angle, static_cast<float>(expected.p_Generate(360)));
        ASSERT_EQ(ship.Brain, expected.p_Generate(4));
        ++seen[ship.Brain];
        int bounty = 0;
        int slot = -1, quantity = 0;
        // Generate(90) gives 0 to 89, so a bounty runs from 100 to 990 in steps of 10.
        if (ship.Brain == BrainPirate) bounty = expected.p_Generate(90) * 10 + 100;
        if (ship.Brain == BrainTrader) {
            // Generate(10) + 1 gives 1 to 10 units, and Generate(19) a slot from 0 to 18, never
            // the last of the 20 slots.
            quantity = expected.p_Generate(10) + 1;
            slot = expected.p_Generate(19);
        }
        EXPECT_TRUE(SameState(expected, Gen())) << "seed " << seed;
        EXPECT_EQ(ship.Bounty, bounty);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(ship.CargoQuantity[i], i == slot ? quantity : 0);

        if (ship.Brain == BrainPirate) {
            EXPECT_GE(ship.Bounty, 100);
            EXPECT_LE(ship.Bounty, 990);
            EXPECT_EQ(ship.Bounty % 10, 0);
        }
        if (ship.Brain == BrainTrader) {
            EXPECT_GE(slot, 0);
            EXPECT_LE(slot, 18);
            EXPECT_GE(quantity, 1);
            EXPECT_LE(quantity, 10);
        }
    }
    // Over 400 seeds each of the four brains must come up.
    for (int brain = 0; brain < 4; ++brain) EXPECT_GT(seen[brain], 0) << brain;
}

TEST_F(NPC, LookUpByIDOrByPosition) {
    NPCDataPtr first = AddShip(0, 0);
    // IDs carry on from NextNPCID, so the next two ships get 7 and 8 and ID 2 is never used.
    bb_Zenthar_NPC_NextNPCID = 7;
    NPCDataPtr seventh = AddShip(0, 0);
    NPCDataPtr third = AddShip(0, 0);
    // With -1 as the second argument the look-up is by ID; otherwise it is by list position with
    // the ID ignored, and position 3 is past the end.
    EXPECT_EQ(c_NPCClass::m_GetNPCData(7, -1), seventh);
    EXPECT_EQ(c_NPCClass::m_GetNPCData(8, -1), third);
    EXPECT_EQ(c_NPCClass::m_GetNPCData(2, -1), nullptr);
    EXPECT_EQ(c_NPCClass::m_GetNPCData(0, 2), third);
    EXPECT_EQ(c_NPCClass::m_GetNPCData(99, 0), first);
    EXPECT_EQ(c_NPCClass::m_GetNPCData(1, 3), nullptr);
}

TEST_F(NPC, ShipsBeyond25000AreDroppedUnlessOnAMission) {
    bb_Zenthar_Variables_PlayerX = 1000;
    bb_Zenthar_Variables_PlayerY = -1000;
    // atEdge is exactly 25000 away along x and stays; beyond is 25001 away along y and is dropped.
    NPCDataPtr atEdge = Ship(BrainTrader, 26000, -1000);
    NPCDataPtr beyond = Ship(BrainTrader, 1000, -26001);
    // Mission ships are kept at any distance.
    NPCDataPtr mission = Ship(BrainTrader, 90000, 0, 0, true);
    // 20000 away on each axis, about 28284 in all, so it is dropped, though it lies inside the
    // square that drawing uses.
    NPCDataPtr corner = Ship(BrainTrader, 21000, 19000);  // inside the drawn square
    // Measured before it moves: it ends this update 25005 away and stays.
    NPCDataPtr leaving = Ship(BrainTrader, 25995, -1000);
    // Heading 90 moves it +10 in x per update.
    leaving->Angle = 90.0f;
    leaving->Speed = 10.0f;

    c_NPCClass::m_Render();
    // Drawing tests each axis against 25000 on its own: the ship exactly 25000 away is not drawn,
    // but the corner ship is.
    EXPECT_EQ(Placements().size(), 2u);  // the corner ship and the leaving one
    Update();
    EXPECT_EQ(bb_Zenthar_NPC_NPCCount, 3);
    ASSERT_EQ(bb_Zenthar_NPC_NPCList->Count(), 3);
    // The surviving ships keep their list order.
    EXPECT_EQ(c_NPCClass::m_GetNPCData(0, 0), atEdge);
    EXPECT_EQ(c_NPCClass::m_GetNPCData(0, 1), mission);
    EXPECT_EQ(c_NPCClass::m_GetNPCData(0, 2), leaving);
    EXPECT_EQ(leaving->X, 26005);
    // Now measured at 25005 away, the leaving ship is dropped.
    Update();
    EXPECT_EQ(bb_Zenthar_NPC_NPCCount, 2);
    EXPECT_EQ(c_NPCClass::m_GetNPCData(leaving->ID, -1), nullptr);
}

TEST_F(NPC, ShipsBelowOneHullAreDroppedWithoutAnExplosion) {
    NPCDataPtr holding = Ship(BrainTrader, 0, 0);
    // A ship at exactly 1.0 hull stays; below 1 it is removed.
    holding->Damage = 1.0f;
    NPCDataPtr wrecked = Ship(BrainTrader, 0, 0);
    wrecked->Damage = 0.5f;
    Update();
    ASSERT_EQ(bb_Zenthar_NPC_NPCList->Count(), 1);
    EXPECT_EQ(bb_Zenthar_NPC_NPCList->First(), holding);
    EXPECT_EQ(bb_Zenthar_NPC_NPCCount, 1);
    // Any decal here is smoke from the surviving damaged ship; the removal makes no explosion
    // decal.
    for (const DecalDataPtr& d : Decals().DecalData) EXPECT_EQ(d->Type, DecalSmoke);
}

TEST_F(NPC, AttackRunsTurnByTheArcAndSettleOnTheHeading) {
    struct Case {
        float start;
        float after;
    };
    // The player is straight along +y: heading 0. 1000 away, so no shot.
    for (const Case& c : {Case{3.0f, 0.0f}, Case{-3.0f, 0.0f}, Case{357.0f, 0.0f}, Case{5.0f, 0.0f}, Case{10.0f, 5.0f},
                          Case{350.0f, 355.0f}, Case{-10.0f, -5.0f}, Case{180.0f, 175.0f}}) {
        // Within 5 degrees of the heading the angle snaps to 0 (3, -3, 357, 5); farther off it
        // turns 5 towards it and keeps its range (350 to 355, -10 to -5), and 180 turns down to
        // 175.
        SCOPED_TRACE(c.start);
        // A fresh fixture for each case, so the ships and bullets of the last case are gone.
        TearDown();
        SetUp();
        bb_Zenthar_Variables_PlayerY = 1000;
        NPCDataPtr ship = Ship(BrainHunter, 0, 0);
        Hostile(ship, 0);
        ship->Angle = c.start;
        Update();
        EXPECT_EQ(ship->Angle, c.after);
        EXPECT_EQ(ship->TargetX, 0);
        EXPECT_EQ(ship->TargetY, 1000);
        // At exactly 1000 nothing is fired, so the range must be under 1000.
        EXPECT_TRUE(Weapons().BulletList.IsEmpty());
    }
}

TEST_F(NPC, ShipsOnARunFireWithin1000OnceReloaded) {
    bb_Zenthar_Variables_PlayerY = 500;
    NPCDataPtr ship = Ship(BrainPolice, 0, 0);
    ship->Speed = 10.0f;
    ship->Angle = 0.0f;  // already facing the player
    Hostile(ship, 0);
    std::vector<int> shots;
    // The shot at update 1 sets CurrentReloadSpeed to 15, updates 2 to 16 count it down, and
    // update 17 fires again.
    for (int update = 1; update <= 17; ++update) {
        const int before = Weapons().BulletList.Count();
        Update();
        if (Weapons().BulletList.Count() > before) shots.push_back(update);
    }
    EXPECT_EQ(shots, (std::vector<int>{1, 17}));
    ASSERT_EQ(Weapons().BulletList.Count(), 2);
    const c_BulletClass& second = *Weapons().BulletList.Last();
    EXPECT_EQ(second.ShooterID, ship->ID);
    EXPECT_EQ(second.X, 0);
    // The ship moves 10 per update, so before moving on update 17 it stood at 16 x 10 = 160.
    EXPECT_EQ(second.Y, 160);  // from where the ship stood before moving
    EXPECT_EQ(second.Angle, 0.0f);
    EXPECT_EQ(second.Type, 0);
    EXPECT_EQ(second.Power, 1);
    EXPECT_EQ(second.Speed, 35.0f);
    EXPECT_EQ(ship->CurrentReloadSpeed, 15);
}

TEST_F(NPC, APassEndsWithin10AndTheNextStartsBeyondTheSafeDistance) {
    NPCDataPtr hunter = Ship(BrainHunter, 0, 0);
    // The victim is 9 away, inside the 10 at which a pass ends, and carries a bounty of 500.
    NPCDataPtr victim = Ship(BrainTrader, 0, 9, 500);
    Hostile(hunter, victim->ID);
    c_RNDGenerator expected = Gen();
    // The end of a pass draws a safe distance of 100 to 299.
    const float safe = static_cast<float>(expected.p_Generate(200)) + 100.0f;
    Update();
    EXPECT_FALSE(hunter->AttackRun);
    EXPECT_EQ(hunter->SafeDistance, safe);
    EXPECT_EQ(hunter->TargetY, 9);

    // At exactly the safe distance the run stays off; one unit farther it restarts and retargets
    // the victim.
    victim->Y = static_cast<int>(safe);
    Update();
    EXPECT_FALSE(hunter->AttackRun);
    victim->Y += 1;
    Update();
    EXPECT_TRUE(hunter->AttackRun);
    EXPECT_EQ(hunter->TargetY, victim->Y);
}

TEST_F(NPC, AHostileShipWhoseVictimIsGoneGivesUp) {
    NPCDataPtr hunter = Ship(BrainHunter, 0, 0);
    // 42 names no ship in the list.
    Hostile(hunter, 42);
    hunter->TargetX = 123;
    hunter->TargetY = 456;
    c_RNDGenerator before = Gen();
    Update();
    EXPECT_FALSE(hunter->Hostile);
    EXPECT_EQ(hunter->Attacking, -1);
    EXPECT_FALSE(hunter->AttackRun);
    EXPECT_EQ(hunter->TargetX, 123);
    EXPECT_EQ(hunter->TargetY, 456);
    // Giving up draws nothing from the generator and keeps the old target.
    EXPECT_EQ(GeneratorDrawsSince(before), 0);

    // Peaceful again: from the next update on it looks for a victim.
    bb_Zenthar_Variables_PlayerBounty = 100;
    NPCDataPtr other = Ship(BrainTrader, 50, 0);
    // The victim look-up is made to draw the other ship's ID; that ship has no bounty, so the
    // hunter turns to the player's bounty and attacks 0.
    SeedGeneratorFor(20, other->ID);
    Update();
    EXPECT_TRUE(hunter->Hostile);
    EXPECT_EQ(hunter->Attacking, 0);
}

TEST_F(NPC, PeacefulShipsChooseVictimsByKind) {
    struct Case {
        int brain;
        int lookUp;  // the ID drawn: 1 the ship itself, 2 the candidate, 7 nobody
        int candidateBounty;
        int candidateCargo;
        int playerBounty;
        int playerCargo;
        int attacking;  // -1: stays peaceful
    };
    // Hunters and police want a bounty, pirates want cargo, and traders never attack. The drawn
    // ship is chosen if it qualifies, else the player if the player does; drawing the ship's own
    // ID or an unused ID leaves it peaceful even when the player qualifies.
    const Case cases[] = {
        {BrainHunter, 2, 500, 0, 0, 0, 2},    {BrainPolice, 2, 500, 0, 100, 0, 2},
        {BrainHunter, 2, 0, 5, 100, 0, 0},    {BrainPolice, 2, 0, 0, 0, 5, -1},
        {BrainPirate, 2, 0, 5, 0, 0, 2},      {BrainPirate, 2, 500, 0, 0, 3, 0},
        {BrainPirate, 2, 500, 0, 100, 0, -1}, {BrainTrader, 2, 500, 5, 100, 5, -1},
        {BrainHunter, 7, 500, 5, 100, 5, -1}, {BrainHunter, 1, 500, 5, 100, 5, -1},
        {BrainPirate, 1, 500, 5, 100, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "brain " << c.brain << " look-up " << c.lookUp << " candidate bounty "
                                        << c.candidateBounty << " cargo " << c.candidateCargo);
        TearDown();
        SetUp();
        NPCDataPtr ship = Ship(c.brain, 0, 0);
        NPCDataPtr candidate = Ship(BrainTrader, 100, 0, c.candidateBounty);
        candidate->CargoQuantity[19] = c.candidateCargo;
        ship->Bounty = 300;
        ship->CargoQuantity[0] = 9;  // its own state plays no part
        bb_Zenthar_Variables_PlayerBounty = c.playerBounty;
        bb_Zenthar_Variables_PlayerCargoQuantity[19] = c.playerCargo;
        SeedGeneratorFor(20, c.lookUp);
        Update();
        EXPECT_EQ(ship->Hostile, c.attacking >= 0);
        EXPECT_EQ(ship->Attacking, c.attacking);
        // Choosing a victim sets Hostile but does not start an attack run.
        EXPECT_FALSE(ship->AttackRun);
    }
}

TEST_F(NPC, TheFirstUpdateHeadsForAGate) {
    // The station is no gate, so the first gate in list order, at (100, 200), is chosen.
    AddObject("Freeport 1", SystemStation, 5, 5);
    AddObject("Akaron Jumpgate", SystemGate, 100, 200);
    AddObject("Unknown wormhole", SystemGate, 300, 400);
    NPCDataPtr peaceful = AddShip(0, 0);
    peaceful->Brain = BrainTrader;
    peaceful->Speed = 0.0f;

    c_RNDGenerator before = Gen();
    Update();
    // Victim look-up, the discarded Generate(3), the gate choice.
    EXPECT_EQ(GeneratorDrawsSince(before), 3);
    EXPECT_EQ(peaceful->TargetType, 1);
    EXPECT_EQ(peaceful->TargetX, 100);
    EXPECT_EQ(peaceful->TargetY, 200);
    before = Gen();
    Update();
    // Later updates keep the destination and draw only for the victim look-up.
    EXPECT_EQ(GeneratorDrawsSince(before), 1);

    // A hostile ship's first update too ends on the gate's position.
    NPCDataPtr hostile = AddShip(0, 0);
    hostile->Speed = 0.0f;
    Hostile(hostile, 0);
    // The player is placed far off, yet the first update still ends with the gate as the target.
    bb_Zenthar_Variables_PlayerX = 7000;
    Update();
    EXPECT_EQ(hostile->TargetType, 1);
    EXPECT_EQ(hostile->TargetX, 100);
}

TEST_F(NPC, WithoutGatesTheDestinationIsTheFirstNamelessObjectOrTheOrigin) {
    // With no objects at all the destination falls back to (0, 0).
    NPCDataPtr ship = AddShip(0, 0);
    ship->Brain = BrainTrader;
    Update();
    EXPECT_EQ(ship->TargetType, 1);
    EXPECT_EQ(ship->TargetX, 0);
    EXPECT_EQ(ship->TargetY, 0);

    // A nameless object qualifies even though it is not a gate.
    AddObject("", SystemZone, 7, 8);
    NPCDataPtr second = AddShip(0, 0);
    second->Brain = BrainTrader;
    Update();
    EXPECT_EQ(second->TargetX, 7);
    EXPECT_EQ(second->TargetY, 8);
}

TEST_F(NPC, UndamagedShipsDrawNothingFromRnd) {
    Ship(BrainTrader, 0, 0);
    Hostile(Ship(BrainHunter, 100, 0), 0);
    AddShip(-100, 0);
    // Full-hull ships, peaceful or hostile, skip the smoke roll, so Rnd is left untouched.
    const uint32_t before = host::RndState();
    for (int i = 0; i < 5; ++i) Update();
    EXPECT_EQ(host::RndState(), before);
    EXPECT_TRUE(Decals().DecalData.IsEmpty());
}

TEST_F(NPC, DamagedShipsSmokeNearTheirPosition) {
    for (int sign : {1, -1}) {
        SCOPED_TRACE(sign);
        TearDown();
        SetUp();
        NPCDataPtr ship = Ship(BrainTrader, 100 * sign, 200 * sign);
        ship->Damage = 1.0f;
        float first[2], second[2], rotation = 0.0f;
        // The two jitters fall on opposite sides, so swapping them shows.
        const uint32_t seed = SeedRndWhere([&] {
            if (FloatToInt(Rnd(5.0f)) < 1) return false;
            for (int pair = 0; pair < 2; ++pair) {
                first[pair] = Rnd(1.0f);
                second[pair] = Rnd(1.0f);
            }
            rotation = Rnd(360.0f);
            return (first[0] - second[0] < 0.0f) != (first[1] - second[1] < 0.0f);
        });
        Update();
        EXPECT_EQ(RndDrawsSince(seed), 6);
        ASSERT_EQ(Smokes(), 1);
        const c_DecalDataType& smoke = *Decals().DecalData.First();
        // The first pair jitters Y and the second X, each by the difference of its two draws.
        EXPECT_EQ(smoke.Y, FloatToInt(static_cast<float>(200 * sign) + (first[0] - second[0])));
        EXPECT_EQ(smoke.X, FloatToInt(static_cast<float>(100 * sign) + (first[1] - second[1])));
        EXPECT_EQ(smoke.Rotation, rotation);
    }
}

TEST_F(NPC, SmokeComesWhenTheDrawReachesTheHull) {
    for (int drawn = 0; drawn <= 4; ++drawn) {
        SCOPED_TRACE(drawn);
        TearDown();
        SetUp();
        NPCDataPtr ship = Ship(BrainTrader, 0, 0);
        ship->Damage = 4.0f;
        // Seeds Rnd so the smoke roll truncates to the given value.
        const uint32_t seed = SeedRndWhere([&] { return FloatToInt(Rnd(5.0f)) == drawn; });
        Update();
        // Smoke comes only when the roll reaches the hull of 4; without smoke the roll is the only
        // draw, with smoke there are six in all.
        EXPECT_EQ(Smokes(), drawn == 4 ? 1 : 0);
        EXPECT_EQ(RndDrawsSince(seed), drawn == 4 ? 6 : 1);
    }
}

TEST_F(NPC, ShipsInsideTheSquareAreDrawnTurnedByTheirHeading) {
    bb_Zenthar_Variables_PlayerX = 1000;
    bb_Zenthar_Variables_PlayerY = 2000;
    bb_Zenthar_Variables_ZoomLevel = 0.25f;
    // 24999 away in x lies inside the square and is drawn; 25000 away in x or in y lies outside.
    Ship(BrainTrader, 1000 + 24999, 2000)->Angle = 30.0f;
    Ship(BrainTrader, 1000 - 25000, 2000);
    Ship(BrainTrader, 1000, 2000 + 25000);
    Ship(BrainTrader, 1000 - 300, 2000 - 24999)->Angle = 275.5f;
    c_NPCClass::m_Render();

    ASSERT_EQ(Placements().size(), 2u);
    const Placement a = Placements()[0];
    EXPECT_EQ(a.image, bb_Zenthar_Graphics_Ship.get());
    // Placements carry the player's position minus the ship's, so a ship at +24999 in x gives
    // -24999.
    EXPECT_EQ(a.x, -24999);
    EXPECT_EQ(a.y, 0);
    EXPECT_EQ(a.zoom, 0.25f);
    EXPECT_EQ(a.scaleX, 1.0f);
    EXPECT_EQ(a.scaleY, 1.0f);
    EXPECT_EQ(a.frame, 0);
    // The rotation is the ship's heading.
    EXPECT_EQ(a.rotation, 30.0f);
    EXPECT_EQ(Placements()[1].x, 300);
    EXPECT_EQ(Placements()[1].y, 24999);
    EXPECT_EQ(Placements()[1].rotation, 275.5f);
    // The framework's draw rotation is back at 0 after the render.
    EXPECT_EQ(bb_framework_Framework->DrawRotation, 0.0f);
}

}  // namespace
