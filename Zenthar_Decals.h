// Short-lived effects placed in the world: the smoke of damaged ships and the
// explosions of destroyed ones.
#pragma once

#include <memory>

#include "host/Graphics.h"
#include "host/List.h"

// Decal kinds, also the slot of their image in bb_Zenthar_Graphics_Decals.
enum DecalTypes { DecalSmoke = 0, DecalExplosion = 1 };

class c_DecalDataType {
public:
    static std::shared_ptr<c_DecalDataType> m_new() { return std::make_shared<c_DecalDataType>(); }

    int Type = 0;
    int X = 0;
    int Y = 0;
    int Frame = 0;
    float Rotation = 0.0f;  // drawn at creation, not used for drawing
    int MaximumTimer = 0;
    int MaximumFrame = 0;
    float Scale = 0.0f;
    int Timer = 0;
};

using DecalDataPtr = std::shared_ptr<c_DecalDataType>;

class c_DecalClass {
public:
    static std::shared_ptr<c_DecalClass> m_new() { return std::make_shared<c_DecalClass>(); }

    List<c_DecalDataType> DecalData;

    int p_AddDecal(int Decal, int X, int Y);
    // Draws every decal and ages it by one rendered frame.
    int p_Render2();
};

extern std::shared_ptr<c_DecalClass> bb_Zenthar_Decals_DecalSystem;
