/*
 * Keeps a list of short-lived effects. p_AddDecal appends one with its kind's timing, and each
 * p_Render2 call draws every decal relative to the player and ages it.
 */
#include "Zenthar_Decals.h"

#include "Zenthar_Graphics.h"
#include "Zenthar_Variables.h"
#include "framework/framework.h"
#include "host/Runtime.h"

std::shared_ptr<c_DecalClass> bb_Zenthar_Decals_DecalSystem;

int c_DecalClass::p_AddDecal(int Decal, int X, int Y) {
    auto decal = c_DecalDataType::m_new();
    decal->Type = Decal;
    decal->X = X;
    decal->Y = Y;
    decal->Frame = 0;
    decal->Rotation = Rnd(360.0f);
    decal->MaximumTimer = 1;
    decal->MaximumFrame = 0;
    // Lifetimes in rendered frames: smoke shows frame 0 for 25 frames; an explosion steps through
    // frames 0 to 24, three frames each, for 75 frames. Other kinds last 1 frame and keep scale 0.
    switch (Decal) {
        case DecalSmoke:
            decal->Scale = 0.4f;
            decal->MaximumTimer = 25;
            break;
        case DecalExplosion:
            decal->Scale = 3.0f;
            decal->MaximumFrame = 24;
            decal->MaximumTimer = 3;
            break;
        default:
            break;
    }
    // The first frame change comes after MaximumTimer renders.
    decal->Timer = decal->MaximumTimer;
    DecalData.AddLast(decal);
    return 0;
}

int c_DecalClass::p_Render2() {
    c_FrameworkClass& fw = *bb_framework_Framework;
    for (auto at = DecalData.begin(), end = DecalData.end(); at != end; ++at) {
        c_DecalDataType& decal = **at;
        fw.p_ChangeScale(decal.Scale, decal.Scale);
        fw.p_ChangeColour(255.0f, 255.0f, 255.0f);
        // No culling: a decal ages whether or not it is in view.
        c_Graphics::m_PlaceScaledObject(bb_Zenthar_Graphics_Decals[decal.Type],
                                        WrapSub(bb_Zenthar_Variables_PlayerX, decal.X),
                                        WrapSub(bb_Zenthar_Variables_PlayerY, decal.Y), bb_Zenthar_Variables_ZoomLevel,
                                        decal.Scale, decal.Scale, decal.Frame);
        decal.Timer -= 1;
        // When the timer runs out it is refilled and the frame advances; moving past MaximumFrame
        // removes the decal.
        if (decal.Timer < 1) {
            decal.Timer = decal.MaximumTimer;
            decal.Frame += 1;
            if (decal.Frame > decal.MaximumFrame) DecalData.RemoveAt(at);
        }
    }
    fw.p_ChangeScale(1.0f, 1.0f);
    return 0;
}
