/*
 * Keeps the non-player ships in NPCList, which can be walked in order or searched by ID. m_AddNPC
 * builds a ship with a random heading and behaviour and appends it under the next ID; only
 * non-mission ships are refused once the count reaches the maximum. m_Update runs once per update:
 * each ship chases its victim or looks for one, moves, gets a jumpgate destination on its first
 * update, smokes while damaged, and is removed when destroyed or too far from the player (mission
 * ships are never removed for distance). m_Render draws the ships inside the window around the
 * player.
 */
#include "Zenthar_NPC.h"

#include "Zenthar.h"
#include "Zenthar_Decals.h"
#include "Zenthar_Graphics.h"
#include "Zenthar_System.h"
#include "Zenthar_Variables.h"
#include "Zenthar_Weapons.h"
#include "framework/framework.h"
#include "host/Runtime.h"

std::shared_ptr<c_NPCClass> bb_Zenthar_NPC_NPC;
// ID for the next ship. It grows with wrapping addition and is never reused within a run.
int bb_Zenthar_NPC_NextNPCID;
// Ships in the list. m_AddNPC and m_Update keep it equal to the list length.
int bb_Zenthar_NPC_NPCCount;
int bb_Zenthar_NPC_NPCCountMaximum;
std::shared_ptr<NPCList> bb_Zenthar_NPC_NPCList;

namespace {

// Ships farther than this from the player are dropped (mission ships stay).
constexpr float kKeepDistance = 25000.0f;
// Distance below which a ship on an attack run fires when its reload counter allows.
constexpr float kFiringRange = 1000.0f;
// Within this of its victim an attack pass is over.
constexpr float kPassEnd = 10.0f;

int Generate(int bound) { return bb_framework_Framework->Random->p_Generate(bound); }

bool CarriesCargo(const Array<int>& quantities) {
    int total = 0;
    // Sums with wrapping addition. Only a positive total counts as carrying cargo.
    for (int quantity : quantities) total = WrapAdd(total, quantity);
    return total > 0;
}

// Rnd(1) - Rnd(1), the first draw being the one subtracted from.
float Jitter() {
    // The draws are taken in separate statements because the order of the two operands of a
    // subtraction is unspecified in C++. This keeps the order in which random numbers are used
    // fixed.
    const float first = Rnd(1.0f);
    const float second = Rnd(1.0f);
    return first - second;
}

// Victim position, attack passes and firing of a hostile ship.
void UpdateHostile(c_NPCDataClass& ship) {
    // Attacking 0 means the player, so the target is copied from the player's position every
    // update. Any other value is looked up as a ship ID.
    if (ship.Attacking == 0) {
        ship.TargetX = bb_Zenthar_Variables_PlayerX;
        ship.TargetY = bb_Zenthar_Variables_PlayerY;
    } else {
        const NPCDataPtr& victim = c_NPCClass::m_GetNPCData(ship.Attacking, -1);
        if (!victim) {
            // The victim is gone: give up and look for another one from the
            // next update on, keeping the last known target position.
            ship.Hostile = false;
            ship.Attacking = -1;
            ship.AttackRun = false;
            return;
        }
        ship.TargetX = victim->X;
        ship.TargetY = victim->Y;
    }

    const float dist = bb_Zenthar_Distance(ship.X, ship.Y, ship.TargetX, ship.TargetY);
    if (ship.AttackRun) {
        // The angle is found from the target to the ship, in that argument order. The ship turns
        // toward it by at most TurnArc per update.
        const float heading =
            c_MathClass::m_FindAngle(static_cast<float>(ship.TargetX), static_cast<float>(ship.TargetY),
                                     static_cast<float>(ship.X), static_cast<float>(ship.Y));
        bb_Zenthar_TurnToward(ship.Angle, c_MathClass::m_AngleDistance(ship.Angle, heading), heading, ship.TurnArc);

        // The reload counter only counts down during attack runs, and not on the update the ship
        // fires. Bullets leave 25 faster than the ship.
        if (dist < kFiringRange && ship.CurrentReloadSpeed <= 0) {
            bb_Zenthar_Weapons_Weapons->p_FireBullet(ship.ID, ship.X, ship.Y, heading, 0, 1, ship.Speed + 25.0f);
            ship.CurrentReloadSpeed = ship.ReloadSpeed;
        } else if (ship.CurrentReloadSpeed > 0) {
            ship.CurrentReloadSpeed -= 1;
        }

        if (dist < kPassEnd) {
            // After passing within 10 units, the ship coasts on its last heading until it is 100
            // plus Generate(200) away. If the draw is 50, it turns back at 150 units.
            ship.SafeDistance = static_cast<float>(Generate(200)) + 100.0f;
            ship.AttackRun = false;
        }
    }
    // Coasting ends once the ship is far enough out for another pass.
    if (dist > ship.SafeDistance) ship.AttackRun = true;
}

// A peaceful ship looks at one random ID and may pick it, or the player, as
// its victim.
void ChooseVictim(c_NPCDataClass& ship) {
    // The candidate ID is drawn below the count maximum and looked up by ID, so ships whose IDs
    // have grown past that bound are never picked.
    const NPCDataPtr& candidate = c_NPCClass::m_GetNPCData(Generate(bb_Zenthar_NPC_NPCCountMaximum), -1);
    // A missing or self candidate ends the search for this update. The player is only considered
    // on updates where another existing ship was drawn.
    if (!candidate || candidate->ID == ship.ID) return;

    switch (ship.Brain) {
        case BrainHunter:
        case BrainPolice:
            if (candidate->Bounty > 0) {
                ship.Attacking = candidate->ID;
                ship.Hostile = true;
            }
            break;
        case BrainPirate:
            if (CarriesCargo(candidate->CargoQuantity)) {
                ship.Attacking = candidate->ID;
                ship.Hostile = true;
            }
            break;
        default:
            break;
    }
    // The player is checked only when the ship did not just pick another ship. Traders never
    // become hostile.
    if (ship.Hostile) return;

    switch (ship.Brain) {
        case BrainHunter:
        case BrainPolice:
            if (bb_Zenthar_Variables_PlayerBounty > 0) {
                ship.Attacking = 0;
                ship.Hostile = true;
            }
            break;
        case BrainPirate:
            if (CarriesCargo(bb_Zenthar_Variables_PlayerCargoQuantity)) {
                ship.Attacking = 0;
                ship.Hostile = true;
            }
            break;
        default:
            break;
    }
}

}  // namespace

bool c_NPCClass::m_AddNPC(int AType, int ARace, int X, int Y, int ASeed, const String& Name, const String& ShID,
                          int /*ABounty*/, bool MISSION) {
    // The ship object is created before the cap check, so a refused call still builds one and
    // discards it.
    auto ship = c_NPCDataClass::m_new();
    // Mission ships are added even at the cap. The count can then exceed the maximum, and only
    // non-mission additions are refused until it falls back.
    if (bb_Zenthar_NPC_NPCCount >= bb_Zenthar_NPC_NPCCountMaximum && !MISSION) return false;

    c_NPCDataClass& s = *ship;
    s.ID = bb_Zenthar_NPC_NextNPCID;
    s.ShipID = ShID;
    s.Race = ARace;
    s.Type = AType;
    s.Seed = ASeed;
    s.Bounty = 0;
    s.PilotName = Name;
    s.Hostile = false;
    s.Attacking = -1;
    // Damage works as remaining hull: below MaximumDamage the ship smokes and below 1 it is
    // removed.
    s.Damage = 5.0f;
    s.MaximumDamage = 5.0f;
    s.Speed = 10.0f;
    s.MaxSpeed = 10.0f;
    s.Target = -1;
    // TargetType -1 makes the first m_Update call pick a random jumpgate as the destination.
    s.TargetType = -1;
    s.SafeDistance = 0.0f;
    s.AttackRun = false;
    s.ReloadSpeed = 15;
    s.CurrentReloadSpeed = 0;
    s.XInc = 0.0f;
    s.YInc = 0.0f;
    s.X = X;
    s.Y = Y;
    s.Angle = static_cast<float>(Generate(360));
    s.Brain = Generate(4);
    // Pirates get a bounty of 100 plus a multiple of 10 drawn by Generate(90).
    if (s.Brain == BrainPirate) s.Bounty = Generate(90) * 10 + 100;
    s.TurnArc = 5.0f;
    for (int& kind : s.Cargo) kind = -1;
    for (int& quantity : s.CargoQuantity) quantity = 0;
    // Traders start with cargo: between 1 and the Generate(10) bound plus 1 units in one random
    // slot. That makes them targets for pirates through CarriesCargo.
    if (s.Brain == BrainTrader) {
        const int quantity = Generate(10) + 1;
        const int slot = Generate(19);
        s.CargoQuantity[slot] += quantity;
    }
    s.MissionItem = MISSION;
    s.TargetX = 0;
    s.TargetY = 0;

    bb_Zenthar_NPC_NPCList->AddLast(ship);
    bb_Zenthar_NPC_NPCCount += 1;
    bb_Zenthar_NPC_NextNPCID = WrapAdd(bb_Zenthar_NPC_NextNPCID, 1);
    return true;
}

const NPCDataPtr& c_NPCClass::m_GetNPCData(int ID, int Count) {
    const NPCList& ships = *bb_Zenthar_NPC_NPCList;
    // A negative Count means look up by ID. Otherwise the list is walked to position Count. Both
    // ways return a null pointer when nothing matches; for positions, that happens once Count
    // reaches the list length.
    if (Count < 0) return ships.Find(ID);
    int position = 0;
    for (const NPCDataPtr& ship : ships) {
        if (position == Count) return ship;
        ++position;
    }
    // A function-local static is returned so that the reference stays valid after the call.
    static const NPCDataPtr kNone;
    return kNone;
}

void c_NPCClass::m_Update() {
    NPCList& ships = *bb_Zenthar_NPC_NPCList;
    for (auto at = ships.begin(), end = ships.end(); at != end; ++at) {
        c_NPCDataClass& ship = **at;
        // Distance is judged before the ship moves this update. Destruction is judged after its
        // behaviour and smoke.
        bool removeMe = bb_Zenthar_Distance(bb_Zenthar_Variables_PlayerX, bb_Zenthar_Variables_PlayerY, ship.X,
                                            ship.Y) > kKeepDistance &&
                        !ship.MissionItem;

        if (ship.Hostile)
            UpdateHostile(ship);
        else
            ChooseVictim(ship);

        bb_Zenthar_Move(ship.X, ship.Y, ship.XInc, ship.YInc, ship.Angle, ship.Speed);

        // The destination is picked once, from a random jumpgate's coordinates. Setting TargetType
        // to 1 stops the pick from repeating.
        if (ship.TargetType == -1) {
            Generate(3);
            ship.TargetType = 1;
            const String gate = c_Loader::m_RandomSystemItem(SystemGate);
            ship.TargetX = c_Loader::m_SystemX(gate);
            ship.TargetY = c_Loader::m_SystemY(gate);
        }

        // The more damaged the ship, the more often it smokes.
        if (ship.Damage < ship.MaximumDamage) {
            // For a ship with Damage 2 of 5, smoke is emitted whenever the converted draw over 5
            // is 2 or more. The lower the Damage, the more draws pass.
            const int chance = FloatToInt(Rnd(ship.MaximumDamage));
            if (static_cast<float>(chance) >= ship.Damage) {
                // The smoke is offset by less than one unit on each axis around the ship.
                const int ys = FloatToInt(static_cast<float>(ship.Y) + Jitter());
                const int xs = FloatToInt(static_cast<float>(ship.X) + Jitter());
                bb_Zenthar_Decals_DecalSystem->p_AddDecal(DecalSmoke, xs, ys);
            }
        }

        if (ship.Damage < 1.0f) removeMe = true;
        if (removeMe) {
            ships.RemoveAt(at);
            bb_Zenthar_NPC_NPCCount -= 1;
        }
    }
}

void c_NPCClass::m_Render() {
    c_FrameworkClass& fw = *bb_framework_Framework;
    const int px = bb_Zenthar_Variables_PlayerX, py = bb_Zenthar_Variables_PlayerY;
    for (const NPCDataPtr& entry : *bb_Zenthar_NPC_NPCList) {
        const c_NPCDataClass& ship = *entry;
        if (!bb_Zenthar_Graphics_InWindow(px, py, ship.X, ship.Y)) continue;
        fw.p_ChangeRotation(ship.Angle);
        // Ships are placed at the player's position minus theirs, rotated by their own angle.
        c_Graphics::m_PlaceScaledObject(bb_Zenthar_Graphics_Ship, WrapSub(px, ship.X), WrapSub(py, ship.Y),
                                        bb_Zenthar_Variables_ZoomLevel, 1.0f, 1.0f, 0);
    }
    // Rotation is reset afterwards, so later drawing is not turned by the last ship's angle.
    fw.p_ChangeRotation(0.0f);
}
