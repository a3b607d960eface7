// Bullets in flight, fired by the player or by NPC ships: their motion, hits,
// bounty and criminal-record rules, and their drawing.
#pragma once

#include <memory>

#include "host/List.h"

class c_BulletClass {
public:
    static std::shared_ptr<c_BulletClass> m_new() { return std::make_shared<c_BulletClass>(); }

    int ShooterID = 0;  // 0 the player, otherwise the NPC ship's ID
    int X = 0;
    int Y = 0;
    float Angle = 0.0f;
    int Type = 0;
    int Power = 0;
    float Speed = 0.0f;  // world units per rendered frame
    int Timer = 0;       // rendered frames left
    float XInc = 0.0f;
    float YInc = 0.0f;
};

using BulletPtr = std::shared_ptr<c_BulletClass>;

class c_WeaponClass {
public:
    static std::shared_ptr<c_WeaponClass> m_new() { return std::make_shared<c_WeaponClass>(); }

    List<c_BulletClass> BulletList;

    void p_FireBullet(int Shooter, int X, int Y, float Angle, int Type, int Power, float Speed);
    // Moves, collides, draws and retires every bullet near (x, y): one
    // rendered frame.
    void p_RenderBullets(int x, int y);
};

extern std::shared_ptr<c_WeaponClass> bb_Zenthar_Weapons_Weapons;
