// The player's criminal record: its fifty flags, setting and clearing them,
// and which flags and how much bounty the bullets' hit rules give the player.
#include <gtest/gtest.h>

#include <set>

#include "Zenthar_Criminal.h"
#include "combat_fixture.h"

namespace {

using namespace combat;

// The flags that are set, in index order.
std::set<int> SetItems(const c_CriminalClass& record) {
    std::set<int> items;
    for (int i = 0; i < record.Record.Length(); ++i)
        if (record.Record[i]) items.insert(i);
    return items;
}

class CriminalRecord : public CombatTest {};

TEST_F(CriminalRecord, FiftyFlagsAllClearAtStartAndAfterReset) {
    EXPECT_EQ(Record().Record.Length(), 50);
    EXPECT_EQ(SetItems(Record()), std::set<int>{});
    EXPECT_EQ(SetItems(*c_CriminalClass::m_new()), std::set<int>{});

    Record().p_AddRecordItem(3);
    Record().p_AddRecordItem(3);  // a second time changes nothing
    EXPECT_EQ(SetItems(Record()), std::set<int>{3});
    Record().p_AddRecordItem(0);
    Record().p_AddRecordItem(49);  // the last flag
    EXPECT_EQ(SetItems(Record()), (std::set<int>{0, 3, 49}));

    Record().p_Reset();
    EXPECT_EQ(SetItems(Record()), std::set<int>{});
}

TEST_F(CriminalRecord, ItemOutsideTheRecordIsFatal) {
    EXPECT_EXIT(Record().p_AddRecordItem(50), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Array index out of range");
    EXPECT_EXIT(Record().p_AddRecordItem(-1), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Array index out of range");
}

// One bullet in one frame against one ship standing on it (or just out of
// reach). Only items 0, 3 and 4 are ever set, and only by the player's
// bullets; the bounty is 250 a hit and 5750 more for a kill of a ship without
// a bounty, charged to whoever fired.
TEST_F(CriminalRecord, WhatTheBulletsSet) {
    struct Case {
        const char* what;
        int shooter;  // 0 the player, else an NPC ship
        int brain;
        int bounty;    // the target's own bounty
        float damage;  // the target's hull before the hit
        int distance;
        std::set<int> items;
        int playerBounty;
    } cases[] = {
        {"player hits a trader", 0, BrainTrader, 0, 5.0f, 0, {RecordBountyIncurred}, 250},
        {"player destroys a trader", 0, BrainTrader, 0, 1.0f, 10, {RecordShipDestroyed, RecordBountyIncurred}, 6000},
        {"player destroys a pirate", 0, BrainPirate, 500, 1.0f, 0, {RecordShipDestroyed}, 0},
        {"player hits the police", 0, BrainPolice, 100, 5.0f, 0, {RecordPoliceHit}, 0},
        {"player hits bounty-free police", 0, BrainPolice, 0, 5.0f, 24, {RecordBountyIncurred, RecordPoliceHit}, 250},
        {"player destroys bounty-free police", 0, BrainPolice, 0, 0.5f, 0,
         {RecordShipDestroyed, RecordBountyIncurred, RecordPoliceHit}, 6000},
        {"player misses by a hair", 0, BrainPolice, 0, 1.0f, 25, {}, 0},
        {"a ship destroys bounty-free police", 99, BrainPolice, 0, 1.0f, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        NPCDataPtr ship = Ship(c.brain, 1000 + c.distance, 0, c.bounty);
        ship->Damage = c.damage;
        Weapons().p_FireBullet(c.shooter, 1000, 0, 0.0f, 0, 1, 0.0f);
        RenderBullets(bb_Zenthar_Variables_PlayerX, bb_Zenthar_Variables_PlayerY);
        EXPECT_EQ(SetItems(Record()), c.items);
        EXPECT_EQ(bb_Zenthar_Variables_PlayerBounty, c.playerBounty);
    }
}

}  // namespace
