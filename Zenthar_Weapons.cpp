#include "Zenthar_Weapons.h"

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

    for (const BulletPtr& entry : BulletList) {
        c_BulletClass& bullet = *entry;
        int addBounty = 0;
        bool removeIt = false;

        // Out of the window a bullet waits, unmoved and unaged.
        if (!bb_Zenthar_Graphics_InWindow(x, y, bullet.X, bullet.Y)) continue;

        bb_Zenthar_Move(bullet.X, bullet.Y, bullet.XInc, bullet.YInc, bullet.Angle, bullet.Speed);

        // One bullet hits every ship within range of it in this frame.
        for (const NPCDataPtr& shipEntry : *bb_Zenthar_NPC_NPCList) {
            c_NPCDataClass& ship = *shipEntry;
            if (ship.ID == bullet.ShooterID) continue;
            if (!(bb_Zenthar_Distance(bullet.X, bullet.Y, ship.X, ship.Y) < kHitRange)) continue;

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
                for (const NPCDataPtr& shipEntry : *bb_Zenthar_NPC_NPCList)
                    if (shipEntry->ID == bullet.ShooterID) shipEntry->Bounty = WrapAdd(shipEntry->Bounty, addBounty);
            } else {
                bb_Zenthar_Variables_PlayerBounty = WrapAdd(bb_Zenthar_Variables_PlayerBounty, addBounty);
                record.p_AddRecordItem(RecordBountyIncurred);
            }
        }

        if (!removeIt && bullet.ShooterID != 0 &&
            bb_Zenthar_Distance(bb_Zenthar_Variables_PlayerX, bb_Zenthar_Variables_PlayerY, bullet.X, bullet.Y) < kHitRange) {
            bb_Zenthar_Variables_PlayerHealth -= static_cast<float>(bullet.Power);
            removeIt = true;
        }

        fw.p_ChangeRotation(bullet.Angle);
        c_Graphics::m_PlaceScaledObject(bb_Zenthar_Graphics_WeaponImage, WrapSub(x, bullet.X), WrapSub(y, bullet.Y),
                                            bb_Zenthar_Variables_ZoomLevel, 1.0f, 1.0f,
                                            WrapAdd(WrapMul(bullet.Type, 8), bullet.Power));

        bullet.Timer -= 1;
        if (bullet.Timer < 1 || removeIt) BulletList.Remove(entry);
    }
    fw.p_ChangeRotation(0.0f);
}
