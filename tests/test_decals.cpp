// Smoke and explosion decals: their making, drawing, ageing and removal.
#include <gtest/gtest.h>

#include "combat_fixture.h"

namespace {

using namespace combat;

class Decal : public CombatTest {};

// Smoke has one picture frame held for 25 renders, an explosion 25 frames held 3 each, so the
// decal lives 25 and 75 renders; the extra render after it has gone must place nothing, which the
// placement count checks.
TEST_F(Decal, EachKindLivesItsFramesThenGoes) {
    struct Case {
        int type;
        float scale;
        int frames;
        int framesEach;
    };
    for (const Case& c : {Case{DecalSmoke, 0.4f, 1, 25}, Case{DecalExplosion, 3.0f, 25, 3}}) {
        SCOPED_TRACE(c.type);
        host::Recorder().calls.clear();
        Decals().p_AddDecal(c.type, 0, 0);
        const ImagePtr& image = bb_Zenthar_Graphics_Decals[c.type];

        const int lifetime = c.frames * c.framesEach;
        for (int f = 0; f < lifetime; ++f) {
            ASSERT_EQ(Decals().DecalData.Count(), 1) << "frame " << f;
            RenderDecals();
        }
        EXPECT_TRUE(Decals().DecalData.IsEmpty());
        RenderDecals();

        ASSERT_EQ(static_cast<int>(Placements().size()), lifetime);
        for (int f = 0; f < lifetime; ++f) {
            const Placement p = Placements()[static_cast<size_t>(f)];
            // The picture frame is the render count divided by frames each: for the explosion,
            // render 7 shows frame 2.
            EXPECT_EQ(p.frame, f / c.framesEach) << "frame " << f;
            EXPECT_EQ(p.image, image.get());
            EXPECT_EQ(p.scaleX, c.scale);
            EXPECT_EQ(p.scaleY, c.scale);
        }
    }
}

TEST_F(Decal, EveryAddDrawsOneRndForItsRotation) {
    for (int type : {0, 1, 7}) {
        // Seeding twice with 99 gives the expected angle from the first draw, then checks that the
        // add makes exactly that one draw; type 7, beyond both kinds, draws it too.
        host::SeedRnd(99);
        const float expected = Rnd(360.0f);
        host::SeedRnd(99);
        Decals().p_AddDecal(type, 5, 6);
        EXPECT_EQ(RndDrawsSince(99), 1) << type;
        EXPECT_EQ(Decals().DecalData.Last()->Rotation, expected);
    }
}

TEST_F(Decal, FarDecalsArePlacedAtThePlayerCentredMappingAndStillAge) {
    bb_Zenthar_Variables_PlayerX = 1000;
    bb_Zenthar_Variables_PlayerY = -2000;
    bb_Zenthar_Variables_ZoomLevel = 0.5f;
    Decals().p_AddDecal(DecalSmoke, 900000, 4000000);
    RenderDecals();

    ASSERT_EQ(Placements().size(), 1u);
    // Placement is the player's position minus the decal's, 1000 - 900000 and -2000 - 4000000,
    // with the current zoom.
    EXPECT_EQ(Placements()[0].x, 1000 - 900000);
    EXPECT_EQ(Placements()[0].y, -2000 - 4000000);
    EXPECT_EQ(Placements()[0].zoom, 0.5f);
    // Even this far away the render counts the timer down, to 24.
    EXPECT_EQ(Decals().DecalData.First()->Timer, 24);
}

TEST_F(Decal, OlderDecalsAreDrawnFirstAndTheScaleEndsAtOne) {
    Decals().p_AddDecal(DecalExplosion, 10, 10);
    Decals().p_AddDecal(DecalSmoke, 10, 10);
    bb_framework_Framework->p_ChangeRotation(30.0f);
    RenderDecals();

    ASSERT_EQ(Placements().size(), 2u);
    // The explosion was added first, so it is drawn first.
    EXPECT_EQ(Placements()[0].image, bb_Zenthar_Graphics_Decals[DecalExplosion].get());
    EXPECT_EQ(Placements()[1].image, bb_Zenthar_Graphics_Decals[DecalSmoke].get());
    // The drawing keeps whatever rotation is current.
    EXPECT_EQ(Placements()[1].rotation, 30.0f);
    // After drawing, the scale is back at 1 for whatever is drawn next.
    EXPECT_EQ(bb_framework_Framework->DrawScaleX, 1.0f);
    EXPECT_EQ(bb_framework_Framework->DrawScaleY, 1.0f);
}

}  // namespace
