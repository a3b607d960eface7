/*
 * Keeps the particles of SpaceDustList: p_SetupDust scatters them, p_UpdateDust spins them and
 * moves far ones back ahead of the player, and p_RenderDust draws each by its Type. A particle
 * inside a zone or null of bb_Zenthar_System_StarSystemList copies that object's Type and colour,
 * which pick its image; otherwise it is plain dust with Type -1. Update and render skip the
 * particles until p_InitialiseDust or p_SetupDust has made the list.
 */
#include "Zenthar_SpaceDust.h"

#include "Zenthar.h"
#include "Zenthar_Graphics.h"
#include "Zenthar_System.h"
#include "Zenthar_Variables.h"
#include "framework/conversion.h"
#include "framework/framework.h"
#include "framework/math.h"
#include "host/Runtime.h"

std::shared_ptr<c_SpaceDustClass> bb_Zenthar_SpaceDust_SpaceDust;
float bb_Zenthar_SpaceDust_CurrentDensity = 0.5f;

namespace {

// Particles farther than this from the centre are recycled.
constexpr float kRecycleDistance = 8384.0f;

// Whether a zone or null object covers the point: an oval with half-axes
// Width and Height about (X - Width / 2, Y - Height / 2).
bool Holds(const c_StarSystemData& object, float px, float py) {
    if (object.SystemType != SystemZone && object.SystemType != SystemNull) return false;
    const int cx = WrapSub(object.X, object.Width / 2);
    const int cy = WrapSub(object.Y, object.Height / 2);
    return c_ConvertClass::m_InOval(px, py, static_cast<float>(cx), static_cast<float>(cy),
                                    static_cast<float>(object.Width), static_cast<float>(object.Height));
}

void TakeZone(c_SpaceDustItem& dust, const c_StarSystemData& object) {
    dust.Type = static_cast<float>(object.Type);
    dust.Red = object.Red;
    dust.Green = object.Green;
    dust.Blue = object.Blue;
    dust.Alpha = object.Alpha;
    // Debris fields pick one of three debris frames.
    if (object.Type == 4) dust.Alpha = FloatToInt(Rnd(0.0f, 3.0f));
}

// The difference of two draws, the first one drawn first.
float RndSpread(float range) {
    // Both draws lie in 0 to range, so the result lies between -range and range, more often near
    // zero than near the ends.
    const float first = Rnd(range);
    return first - Rnd(range);
}

}  // namespace

int c_SpaceDustClass::p_InitialiseDust() {
    // Replaces any earlier list, so previous particles are dropped.
    SpaceDustList = std::make_shared<List<c_SpaceDustItem>>();
    return 0;
}

int c_SpaceDustClass::p_SetupDust(int Amount) {
    if (!SpaceDustList) p_InitialiseDust();
    // An Amount of -1 or less makes no particle; 0 already makes one.
    for (int Count = 0; Count <= Amount; ++Count) {
        auto dust = c_SpaceDustItem::m_new();
        // Start positions lie within 8000 units of the world origin on each axis, not around the
        // player.
        dust->X = RndSpread(8000.0f);
        dust->Y = RndSpread(8000.0f);
        dust->Rotation = Rnd(360.0f);
        dust->RotationSpeed = RndSpread(3.0f);
        dust->Scale = Rnd(2.0f) + 1.0f;
        dust->Type = -1.0f;
        if (bb_Zenthar_System_StarSystemList) {
            for (const StarSystemDataPtr& object : *bb_Zenthar_System_StarSystemList) {
                // Every holding object overwrites the last, so here the last one in list order
                // wins, unlike the mixing in p_UpdateDust.
                if (object && Holds(*object, dust->X, dust->Y)) TakeZone(*dust, *object);
            }
        }
        SpaceDustList->AddLast(dust);
    }
    return 0;
}

int c_SpaceDustClass::p_UpdateDust(int CenterX, int CenterY) {
    if (!SpaceDustList) return 0;
    const float cx = static_cast<float>(CenterX);
    const float cy = static_cast<float>(CenterY);
    for (const SpaceDustItemPtr& item : *SpaceDustList) {
        c_SpaceDustItem& dust = *item;
        dust.Rotation += dust.RotationSpeed;
        // One correction is enough while a step stays under 360 degrees; p_SetupDust keeps speeds
        // within -3 to 3.
        if (dust.Rotation > 360.0f) dust.Rotation -= 360.0f;
        if (dust.Rotation < 0.0f) dust.Rotation += 360.0f;

        // Particles within the recycle distance of the centre only spin.
        if (c_MathClass::m_Distance(cx, cy, 0.0f, dust.X, dust.Y, 0.0f) <= kRecycleDistance) continue;

        // Put it back ahead of the player, within 60 degrees of the heading.
        float angle = bb_Zenthar_Variables_PlayerAngle - Rnd(60.0f);
        // Two draws, one subtracted and one added, so the new heading leans toward the player's
        // own angle rather than spreading evenly.
        angle += Rnd(60.0f);
        float sine, cosine;
        bb_Zenthar_SinCos(angle, sine, cosine);
        // Each axis draws its own 7500 to 8000 radius, so the new distance is below 8000 and under
        // the 8384 recycle limit; it is not recycled on the next call unless the centre moves.
        dust.X = cx + sine * (Rnd(500.0f) + 7500.0f);
        dust.Y = cy + cosine * (Rnd(500.0f) + 7500.0f);
        dust.Scale = Rnd(2.0f) + 1.0f;
        dust.Rotation = Rnd(360.0f);
        dust.Type = -1.0f;
        // Back to white plain dust, clearing whatever zone look it had before.
        dust.Red = 255;
        dust.Green = 255;
        dust.Blue = 255;
        dust.Alpha = 255;
        if (!bb_Zenthar_System_StarSystemList) continue;
        // The first zone holding it always wins; each later one takes over
        // on an even-ish chance, so overlaps mix.
        for (const StarSystemDataPtr& object : *bb_Zenthar_System_StarSystemList) {
            if (!object || !Holds(*object, dust.X, dust.Y)) continue;
            // Only objects that hold the particle make this draw, so the Rnd sequence shifts with
            // how many zones overlap it.
            const int chance = FloatToInt(Rnd(100.0f));
            if (dust.Type == -1.0f || chance > 50) TakeZone(dust, *object);
        }
    }
    return 0;
}

int c_SpaceDustClass::p_RenderDust() {
    c_FrameworkClass& framework = *bb_framework_Framework;
    if (SpaceDustList) {
        const float zoom = bb_Zenthar_Variables_ZoomLevel;
        const float playerX = static_cast<float>(bb_Zenthar_Variables_PlayerX);
        const float playerY = static_cast<float>(bb_Zenthar_Variables_PlayerY);
        for (const SpaceDustItemPtr& item : *SpaceDustList) {
            const c_SpaceDustItem& dust = *item;
            framework.p_ChangeRotation(dust.Rotation);
            framework.p_ChangeColour(static_cast<float>(dust.Red), static_cast<float>(dust.Green),
                                     static_cast<float>(dust.Blue));
            const int x = FloatToInt(playerX - dust.X);
            const int y = FloatToInt(playerY - dust.Y);
            const ImagePtr* image = nullptr;
            int frame = 0;
            // Exact float compares hold because Type is only ever -1 or a whole number copied from
            // an int.
            if (dust.Type == 0.0f) {
                const float scale = dust.Scale * 5.0f * zoom;
                framework.p_ChangeScale(scale, scale);
                framework.p_ChangeAlpha(bb_Zenthar_SpaceDust_CurrentDensity);
                framework.p_ChangeRotation(0.0f);
                image = &bb_Zenthar_Graphics_Nebulae;
            } else if (dust.Type == 1.0f) {
                // Type 1 particles are kept and updated but never drawn.
                continue;
            } else if (dust.Type == 2.0f || dust.Type == 3.0f || dust.Type == 4.0f) {
                const float scale = dust.Scale * zoom;
                framework.p_ChangeScale(scale, scale);
                framework.p_ChangeAlpha(1.0f);
                framework.p_ChangeRotation(dust.Rotation);
                if (dust.Type == 2.0f) {
                    image = &bb_Zenthar_Graphics_Debris;
                    frame = 4;
                } else if (dust.Type == 3.0f) {
                    image = &bb_Zenthar_Graphics_Asteroid[0];
                } else {
                    image = &bb_Zenthar_Graphics_Debris;
                    // Frame comes from Alpha as TakeZone set it, so Type 4 debris varies between
                    // particles while Type 2 is always frame 4.
                    frame = dust.Alpha;
                }
            } else {
                // Plain dust, and any Type other than 0 to 4, draws Dust[0] at plain zoom.
                framework.p_ChangeScale(zoom, zoom);
                framework.p_ChangeAlpha(1.0f);
                framework.p_ChangeRotation(0.0f);
                image = &bb_Zenthar_Graphics_Dust[0];
            }
            c_Graphics::m_PlaceObject(*image, x, y, zoom, frame);
        }
    }
    // Reset even with no list, so later drawing starts white, unrotated and opaque; scale stays as
    // last set.
    framework.p_ChangeColour(255.0f, 255.0f, 255.0f);
    framework.p_ChangeRotation(0.0f);
    framework.p_ChangeAlpha(1.0f);
    return 0;
}
