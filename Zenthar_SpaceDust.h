// Drifting particles around the player: plain dust in open space, and
// nebula clouds, debris or asteroids inside the system's zones and nulls.
#pragma once

#include <memory>

#include "host/List.h"

class c_SpaceDustItem {
public:
    float X = 0.0f;
    float Y = 0.0f;
    float Rotation = 0.0f;
    float RotationSpeed = 0.0f;
    float Scale = 0.0f;
    // -1 plain dust, otherwise the Type of the zone or null that holds it.
    float Type = 0.0f;
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    // Debris frame 0 to 2 for Type 4; otherwise the zone's alpha, unused.
    int Alpha = 0;

    static std::shared_ptr<c_SpaceDustItem> m_new() { return std::make_shared<c_SpaceDustItem>(); }
};

using SpaceDustItemPtr = std::shared_ptr<c_SpaceDustItem>;

class c_SpaceDustClass {
public:
    // Null until p_InitialiseDust.
    std::shared_ptr<List<c_SpaceDustItem>> SpaceDustList;

    static std::shared_ptr<c_SpaceDustClass> m_new() { return std::make_shared<c_SpaceDustClass>(); }

    int p_InitialiseDust();
    // Makes Amount + 1 particles around the world origin.
    int p_SetupDust(int Amount);
    // Spins every particle and puts those too far from the centre back ahead
    // of the player.
    int p_UpdateDust(int CenterX, int CenterY);
    int p_RenderDust();
};

extern std::shared_ptr<c_SpaceDustClass> bb_Zenthar_SpaceDust_SpaceDust;
// Alpha of the nebula particles.
extern float bb_Zenthar_SpaceDust_CurrentDensity;
