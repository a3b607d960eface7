// Shared set-up for the ship, bullet and decal tests: a started framework in
// a 640 x 480 headless window, small stand-in images, and a watch on every
// image the three drawers place in the scene.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Zenthar.h"
#include "Zenthar_Decals.h"
#include "Zenthar_Graphics.h"
#include "Zenthar_NPC.h"
#include "Zenthar_Variables.h"
#include "Zenthar_Weapons.h"
#include "framework/framework.h"
#include "host/App.h"
#include "host/Graphics.h"
#include "host/Input.h"
#include "host/Runtime.h"

namespace combat {

// One image placed in the scene, with the draw rotation it was drawn at.
struct Placement {
    const Image* image = nullptr;
    int x = 0;
    int y = 0;
    float zoom = 0.0f;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    int frame = 0;
    float rotation = 0.0f;
};

// The images placed in the scene so far, read back from the recorded draws:
// each placement draws at the design centre plus the offset times the zoom.
inline std::vector<Placement> Placements() {
    const float zoom = bb_Zenthar_Variables_ZoomLevel;
    std::vector<Placement> placements;
    for (const host::DrawCall& call : host::Recorder().calls) {
        if (call.kind != host::DrawCall::kImage) continue;
        placements.push_back({call.image, static_cast<int>(std::lround((call.x - 320.0f) / zoom)),
                              static_cast<int>(std::lround((call.y - 240.0f) / zoom)), zoom, call.scaleX / zoom,
                              call.scaleY / zoom, call.frame, call.rotation});
    }
    return placements;
}

inline c_RNDGenerator& Gen() { return *bb_framework_Framework->Random; }

inline bool SameState(const c_RNDGenerator& a, const c_RNDGenerator& b) {
    return a.iSeed == b.iSeed && a.iScanUp == b.iScanUp && a.iValue == b.iValue;
}

// Draws of the framework generator from `before` to its present state
// without a reseed; -1 beyond `limit`.
inline int GeneratorDrawsSince(c_RNDGenerator before, int limit = 100) {
    for (int n = 0; n <= limit; ++n) {
        if (before.iSeed == Gen().iSeed && before.iScanUp == Gen().iScanUp) return n;
        before.p_Generate(2);
    }
    return -1;
}

// Draws of Rnd from `before` to its present state; -1 beyond `limit`.
inline int RndDrawsSince(uint32_t before, int limit = 100) {
    const uint32_t now = host::RndState();
    for (int n = 0; n <= limit; ++n) {
        if (before == now) return n;
        before = before * 1664525u + 1013904223u;
    }
    return -1;
}

// A seed for Rnd under which `wanted` (which draws from Rnd) holds. Rnd is
// left seeded with it.
template <typename F>
uint32_t SeedRndWhere(F&& wanted) {
    for (uint32_t seed = 1;; ++seed) {
        host::SeedRnd(seed);
        if (wanted()) {
            host::SeedRnd(seed);
            return seed;
        }
    }
}

// Seeds the framework generator so that its next draw of Generate(bound) is
// `value`.
inline void SeedGeneratorFor(int bound, int value) {
    for (int seed = 1;; ++seed) {
        c_RNDGenerator probe;
        probe.p_Seed(seed, 1);
        if (probe.p_Generate(bound) == value) {
            Gen().p_Seed(seed, 1);
            return;
        }
    }
}

class CombatTest : public testing::Test {
protected:
    void SetUp() override {
        host::HeadlessDevice& dev = host::Headless();
        dev.width = 640;
        dev.height = 480;
        host::SetDevice(nullptr);
        host::ResetInput();
        host::ResetDrawState();
        bbInit();
        testing::internal::CaptureStdout();
        bb_framework_Framework->p_Startup(640.0f, 480.0f);
        testing::internal::GetCapturedStdout();
        bb_Zenthar_Variables_ZoomLevel = 1.0f;

        bb_Zenthar_Graphics_Ship = CreateImage(8, 8);
        bb_Zenthar_Graphics_WeaponImage = CreateImage(32, 32, 64);
        bb_Zenthar_Graphics_Decals[DecalSmoke] = CreateImage(16, 16);
        bb_Zenthar_Graphics_Decals[DecalExplosion] = CreateImage(64, 64, 25);

        host::Recorder().calls.clear();
    }
    void TearDown() override {
        host::Recorder().calls.clear();
    }

    // An ordinary spawn at (x, y); its brain and cargo come from the
    // generator, so tests set the fields they rely on.
    static NPCDataPtr AddShip(int x, int y, bool mission = false) {
        EXPECT_TRUE(c_NPCClass::m_AddNPC(0, 0, x, y, 0, "Pilot", "ID", 0, mission));
        return bb_Zenthar_NPC_NPCList->Last();
    }

    // A ship of the given kind that stands still and has its destination.
    static NPCDataPtr Ship(int brain, int x, int y, int bounty = 0, bool mission = false) {
        NPCDataPtr ship = AddShip(x, y, mission);
        ship->Brain = brain;
        ship->Bounty = bounty;
        for (int& q : ship->CargoQuantity) q = 0;
        ship->Speed = 0.0f;
        ship->TargetType = 1;
        return ship;
    }

    static c_WeaponClass& Weapons() { return *bb_Zenthar_Weapons_Weapons; }
    static c_DecalClass& Decals() { return *bb_Zenthar_Decals_DecalSystem; }
    static c_CriminalClass& Record() { return *bb_Zenthar_Variables_CriminalRecord; }

    // The drawing passes of the ships' world, each run inside a render pass
    // as a frame runs it.
    static void RenderBullets(int x, int y) {
        host::RenderPass pass;
        Weapons().p_RenderBullets(x, y);
    }
    static void RenderDecals() {
        host::RenderPass pass;
        Decals().p_Render2();
    }
    static void RenderShips() {
        host::RenderPass pass;
        c_NPCClass::m_Render();
    }
};

}  // namespace combat
