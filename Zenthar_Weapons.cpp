#include "Zenthar_Weapons.h"

#include <vector>

#include "Zenthar.h"
#include "Zenthar_Criminal.h"
#include "Zenthar_Decals.h"
#include "Zenthar_Graphics.h"
#include "Zenthar_NPC.h"
#include "Zenthar_Variables.h"
#include "framework/framework.h"
#include "host/Runtime.h"

std::shared_ptr<c_WeaponClass> bb_Zenthar_Weapons_Weapons;

namespace {

constexpr float kHitRange = 25.0f;
constexpr int kBulletLifetime = 60;
constexpr int kHitBounty = 250;
constexpr int kKillBounty = 5750;

// A hit makes the ship turn on its shooter when Rnd(100) beats this.
float AngerThreshold(int brain) {
    switch (brain) {
        case BrainTrader:
            return 75.0f;
        case BrainHunter:
            return 25.0f;
        case BrainPolice:
            return 10.0f;
        default:
            return 1.0f;
    }
}

// Where a ship stands for the bullets of one frame.
struct Target {
    c_DistancePoint at;
    int id;
    c_NPCDataClass* ship;
};

// The ships neither move nor come or go while the bullets fly, so the
// bullets of a frame test one flat copy of where they stand, made once per
// frame into storage kept from frame to frame.
const std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    targets.clear();
    for (const NPCDataPtr& ship : *bb_Zenthar_NPC_NPCList)
        targets.push_back({c_DistancePoint(ship->X, ship->Y), ship->ID, ship.get()});
    return targets;
}

}  // namespace

void c_WeaponClass::p_FireBullet(int Shooter, int X, int Y, float Angle, int Type, int Power, float Speed) {
    auto bullet = c_BulletClass::m_new();
    bullet->ShooterID = Shooter;
    bullet->X = X;
    bullet->Y = Y;
    bullet->Angle = Angle;
    bullet->Type = Type;
    bullet->Power = Power;
    bullet->Speed = Speed;
    bullet->Timer = kBulletLifetime;
    bullet->XInc = 0.0f;
    bullet->YInc = 0.0f;
    BulletList.AddLast(bullet);
}

void c_WeaponClass::p_RenderBullets(int x, int y) {
    c_FrameworkClass& fw = *bb_framework_Framework;
    c_CriminalClass& record = *bb_Zenthar_Variables_CriminalRecord;
    fw.p_ChangeRotation(0.0f);
    fw.p_ChangeScale(1.0f, 1.0f);

    const std::vector<Target>& targets = Targets();
    for (auto at = BulletList.begin(), end = BulletList.end(); at != end; ++at) {
        c_BulletClass& bullet = **at;
        int addBounty = 0;
        bool removeIt = false;

        // Out of the window a bullet waits, unmoved and unaged.
        if (!bb_Zenthar_Graphics_InWindow(x, y, bullet.X, bullet.Y)) continue;

        bb_Zenthar_Move(bullet.X, bullet.Y, bullet.XInc, bullet.YInc, bullet.Angle, bullet.Speed);

        // One bullet hits every ship within range of it in this frame.
        const c_DistancePoint position(bullet.X, bullet.Y);
        const int shooter = bullet.ShooterID;
        for (const Target& target : targets) {
            if (target.id == shooter) continue;
            if (!bb_Zenthar_Within(position, target.at, kHitRange)) continue;
            c_NPCDataClass& ship = *target.ship;

            ship.Damage -= static_cast<float>(bullet.Power);
            if (ship.Bounty < 1) addBounty = WrapAdd(addBounty, kHitBounty);
            if (ship.Brain == BrainPolice && bullet.ShooterID == 0) record.p_AddRecordItem(RecordPoliceHit);
            if (Rnd(100.0f) > AngerThreshold(ship.Brain)) {
                ship.Hostile = true;
                ship.Attacking = bullet.ShooterID;
                ship.AttackRun = true;
            }
            // The wreck itself leaves the list in its next update.
            if (ship.Damage < 0.1f) {
                bb_Zenthar_Decals_DecalSystem->p_AddDecal(DecalExplosion, ship.X, ship.Y);
                if (ship.Bounty < 1) addBounty = WrapAdd(addBounty, kKillBounty);
                if (bullet.ShooterID == 0) record.p_AddRecordItem(RecordShipDestroyed);
            }
            removeIt = true;
        }

        if (addBounty > 0) {
            if (bullet.ShooterID != 0) {
                // A shooter that is gone takes no bounty.
                if (const NPCDataPtr& shooter = c_NPCClass::m_GetNPCData(bullet.ShooterID, -1))
                    shooter->Bounty = WrapAdd(shooter->Bounty, addBounty);
            } else {
                bb_Zenthar_Variables_PlayerBounty = WrapAdd(bb_Zenthar_Variables_PlayerBounty, addBounty);
                record.p_AddRecordItem(RecordBountyIncurred);
            }
        }

        if (!removeIt && bullet.ShooterID != 0 &&
            bb_Zenthar_Within({bb_Zenthar_Variables_PlayerX, bb_Zenthar_Variables_PlayerY}, position, kHitRange)) {
            bb_Zenthar_Variables_PlayerHealth -= static_cast<float>(bullet.Power);
            removeIt = true;
        }

        fw.p_ChangeRotation(bullet.Angle);
        c_Graphics::m_PlaceScaledObject(bb_Zenthar_Graphics_WeaponImage, WrapSub(x, bullet.X), WrapSub(y, bullet.Y),
                                        bb_Zenthar_Variables_ZoomLevel, 1.0f, 1.0f,
                                        WrapAdd(WrapMul(bullet.Type, 8), bullet.Power));

        bullet.Timer -= 1;
        if (bullet.Timer < 1 || removeIt) BulletList.RemoveAt(at);
    }
    fw.p_ChangeRotation(0.0f);
}
