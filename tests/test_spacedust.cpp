// Space dust: set-up, recycling around the player, zone kinds and drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "Zenthar.h"
#include "Zenthar_Graphics.h"
#include "Zenthar_SpaceDust.h"
#include "Zenthar_System.h"
#include "Zenthar_Variables.h"
#include "framework/conversion.h"
#include "framework/framework.h"
#include "framework/math.h"
#include "host/App.h"
#include "host/FileStream.h"
#include "host/Graphics.h"
#include "host/Input.h"
#include "host/Runtime.h"
#include "pack_fixtures.h"

namespace {

// A second copy of the host's float source, to replay the draws.
struct Twin {
    uint32_t state = host::RndState();
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float R(float range) { return Next() * range; }
    float Spread(float range) {
        const float first = R(range);
        return first - R(range);
    }
};

struct ZoneSpec {
    int systemType;
    int type;
    int x, y, width, height;
    int red, green, blue, alpha;
};

StarSystemDataPtr AddObject(const ZoneSpec& z) {
    auto object = c_StarSystemData::m_new();
    object->SystemType = z.systemType;
    object->Type = z.type;
    object->X = z.x;
    object->Y = z.y;
    object->Width = z.width;
    object->Height = z.height;
    object->Red = z.red;
    object->Green = z.green;
    object->Blue = z.blue;
    object->Alpha = z.alpha;
    bb_Zenthar_System_StarSystemList->AddLast(object);
    return object;
}

// A zone whose oval covers the whole region the tests use.
ZoneSpec Everywhere(int systemType, int type, int red, int green, int blue, int alpha) {
    return {systemType, type, 5000000, 5000000, 10000000, 10000000, red, green, blue, alpha};
}

c_SpaceDustClass& Dust() { return *bb_Zenthar_SpaceDust_SpaceDust; }

// The dust's drawing pass, inside a render pass as a frame runs it.
void RenderDust() {
    host::RenderPass pass;
    Dust().p_RenderDust();
}

std::vector<SpaceDustItemPtr> Particles() {
    std::vector<SpaceDustItemPtr> out;
    for (const SpaceDustItemPtr& p : *Dust().SpaceDustList) out.push_back(p);
    return out;
}

SpaceDustItemPtr AddParticle(float x, float y) {
    auto p = c_SpaceDustItem::m_new();
    p->X = x;
    p->Y = y;
    p->Scale = 1.0f;
    p->Type = -1.0f;
    Dust().SpaceDustList->AddLast(p);
    return p;
}

std::vector<host::DrawCall> Images() {
    std::vector<host::DrawCall> out;
    for (const host::DrawCall& c : host::Recorder().calls)
        if (c.kind == host::DrawCall::kImage) out.push_back(c);
    return out;
}

class SpaceDust : public testing::Test {
protected:
    void SetUp() override {
        bbInit();
        host::ResetInput();
        host::Headless() = host::HeadlessDevice();
        host::Headless().width = 640;
        host::Headless().height = 480;
        testing::internal::CaptureStdout();  // start-up information block
        bb_framework_Framework->p_Startup(640.0f, 480.0f);
        testing::internal::GetCapturedStdout();
        bb_Zenthar_Graphics_Nebulae = CreateImage(32, 32);
        bb_Zenthar_Graphics_Debris = CreateImage(8, 8, 16);
        bb_Zenthar_Graphics_Asteroid[0] = CreateImage(16, 16);
        bb_Zenthar_Graphics_Dust[0] = CreateImage(4, 4);
        bb_Zenthar_Variables_ZoomLevel = 1.0f;
        Dust().p_InitialiseDust();
        host::ResetDrawState();
        host::Recorder().calls.clear();
    }
    void TearDown() override {
        host::Headless() = host::HeadlessDevice();
        host::ResetDrawState();
        host::Recorder().calls.clear();
    }
};

TEST_F(SpaceDust, StartUpMakesTheObjectWithoutAList) {
    bbInit();
    ASSERT_NE(bb_Zenthar_SpaceDust_SpaceDust, nullptr);
    EXPECT_EQ(Dust().SpaceDustList, nullptr);
    EXPECT_EQ(bb_Zenthar_SpaceDust_CurrentDensity, 0.5f);
    // Nothing to move or draw yet, and nothing breaks.
    Dust().p_UpdateDust(0, 0);
    RenderDust();
    EXPECT_TRUE(Images().empty());
}

TEST_F(SpaceDust, SetUpMakesOneMoreParticleThanAsked) {
    for (const auto& [amount, count] : {std::pair{200, 201}, std::pair{0, 1}, std::pair{5, 6}}) {
        Dust().p_InitialiseDust();
        Dust().p_SetupDust(amount);
        EXPECT_EQ(Dust().SpaceDustList->Count(), count) << amount;
    }
    // Initialising again starts an empty list.
    Dust().p_InitialiseDust();
    EXPECT_EQ(Dust().SpaceDustList->Count(), 0);
}

TEST_F(SpaceDust, SetUpInOpenSpaceIsBlackPlainDustAroundTheOrigin) {
    bb_Zenthar_Variables_PlayerX = 900000;  // the player's position plays no part
    Dust().p_SetupDust(200);
    for (const SpaceDustItemPtr& p : Particles()) {
        EXPECT_LT(std::abs(p->X), 8000.0f);
        EXPECT_LT(std::abs(p->Y), 8000.0f);
        EXPECT_GE(p->Rotation, 0.0f);
        EXPECT_LT(p->Rotation, 360.0f);
        EXPECT_LE(std::abs(p->RotationSpeed), 3.0f);
        EXPECT_GE(p->Scale, 1.0f);
        EXPECT_LT(p->Scale, 3.0f);
        EXPECT_EQ(p->Type, -1.0f);
        EXPECT_EQ(p->Red + p->Green + p->Blue + p->Alpha, 0);
    }
}

// Replays every draw: the zones in list order, the last holder wins, and a
// debris zone draws its frame each time it is given.
TEST_F(SpaceDust, SetUpDrawOrderAndLastHoldingZoneWins) {
    AddObject(Everywhere(SystemZone, 3, 10, 20, 30, 40));
    AddObject(Everywhere(SystemZone, 4, 50, 60, 70, 80));
    // A null over part of the region only.
    const ZoneSpec part{SystemNull, 6, 4000, 4000, 6000, 5000, 1, 2, 3, 4};
    AddObject(part);
    // A planet the size of the region never holds anything.
    AddObject(Everywhere(SystemPlanet, 2, 9, 9, 9, 9));

    Twin twin;
    Dust().p_SetupDust(200);
    int inNull = 0;
    for (const SpaceDustItemPtr& p : Particles()) {
        const float x = twin.Spread(8000.0f);
        const float y = twin.Spread(8000.0f);
        const float rotation = twin.R(360.0f);
        const float speed = twin.Spread(3.0f);
        const float scale = twin.R(2.0f) + 1.0f;
        const int frame = FloatToInt(twin.R(3.0f));
        ASSERT_EQ(p->X, x);
        ASSERT_EQ(p->Y, y);
        ASSERT_EQ(p->Rotation, rotation);
        ASSERT_EQ(p->RotationSpeed, speed);
        ASSERT_EQ(p->Scale, scale);
        if (c_ConvertClass::m_InOval(x, y, 1000.0f, 1500.0f, 6000.0f, 5000.0f)) {
            ++inNull;
            EXPECT_EQ(p->Type, 6.0f);
            EXPECT_EQ(p->Red, 1);
            EXPECT_EQ(p->Blue, 3);
            EXPECT_EQ(p->Alpha, 4);
        } else {
            EXPECT_EQ(p->Type, 4.0f);
            EXPECT_EQ(p->Red, 50);
            EXPECT_EQ(p->Green, 60);
            EXPECT_EQ(p->Alpha, frame);
        }
    }
    EXPECT_EQ(twin.state, host::RndState());
    EXPECT_GT(inNull, 0);
    EXPECT_LT(inNull, 201);
}

// The zone's centre is X - Width / 2 with the half truncated: with an odd
// width the oval sits half a unit to the right of the exact middle.
TEST_F(SpaceDust, ZoneCentreUsesTruncatedHalves) {
    // Find a start whose first particle has an x fraction of at least a half.
    uint32_t seed = 1;
    float px = 0.0f, py = 0.0f;
    for (;; ++seed) {
        host::SeedRnd(seed);
        Twin twin;
        px = twin.Spread(8000.0f);
        py = twin.Spread(8000.0f);
        const float frac = px - static_cast<float>(static_cast<int>(px));
        if (px > 0.0f && frac >= 0.55f && frac <= 0.95f) break;
    }
    constexpr int kWidth = 101;
    const int cx = static_cast<int>(px) - kWidth + 1;  // px - cx lies in [W - 0.45, W - 0.05]
    const int cy = static_cast<int>(py);
    // Inside with the truncated centre, outside with the exact one.
    ASSERT_TRUE(c_ConvertClass::m_InOval(px, py, float(cx), float(cy), kWidth, 1000.0f));
    ASSERT_FALSE(c_ConvertClass::m_InOval(px, py, float(cx) - 0.5f, float(cy), kWidth, 1000.0f));
    AddObject({SystemZone, 7, cx + kWidth / 2, cy + 500, kWidth, 1000, 5, 5, 5, 5});

    host::SeedRnd(seed);
    Dust().p_SetupDust(0);
    EXPECT_EQ(Particles()[0]->Type, 7.0f);
}

TEST_F(SpaceDust, ZoneWithoutWidthOrHeightNeverHolds) {
    for (const auto& [width, height] : {std::pair{0, 1000000}, std::pair{1000000, 0}, std::pair{0, 0}}) {
        bb_Zenthar_System_StarSystemList->Clear();
        AddObject({SystemZone, 4, 0, 0, width, height, 1, 1, 1, 1});
        // At set-up.
        Dust().p_InitialiseDust();
        Dust().p_SetupDust(20);
        for (const SpaceDustItemPtr& p : Particles()) EXPECT_EQ(p->Type, -1.0f);
        // When put back: no chance is drawn for it either.
        Dust().p_InitialiseDust();
        AddParticle(20000.0f, 0.0f);
        Twin twin;
        for (int i = 0; i < 6; ++i) twin.Next();
        Dust().p_UpdateDust(0, 0);
        EXPECT_EQ(Particles()[0]->Type, -1.0f);
        EXPECT_EQ(host::RndState(), twin.state) << width << " x " << height;
    }
}

TEST_F(SpaceDust, RotationWrapsIntoAFullTurn) {
    struct Case {
        float rotation, speed, expected;
    };
    for (const Case& c : {Case{359.0f, 2.5f, 1.5f}, Case{1.0f, -2.5f, 358.5f}, Case{358.0f, 2.0f, 360.0f},
                          Case{2.0f, -2.0f, 0.0f}, Case{100.0f, 0.5f, 100.5f}}) {
        Dust().p_InitialiseDust();
        SpaceDustItemPtr p = AddParticle(0.0f, 0.0f);
        p->Rotation = c.rotation;
        p->RotationSpeed = c.speed;
        Dust().p_UpdateDust(0, 0);
        EXPECT_EQ(p->Rotation, c.expected) << c.rotation << " + " << c.speed;
    }
}

// Exactly 8384 units away stays; the next float farther out is put back.
TEST_F(SpaceDust, RecyclingStartsBeyond8384) {
    const int cx = 1000, cy = -2000;
    SpaceDustItemPtr stays = AddParticle(cx + 8384.0f, cy);
    SpaceDustItemPtr staysToo = AddParticle(cx, cy - 8384.0f);
    SpaceDustItemPtr leaves = AddParticle(cx + std::nextafter(8384.0f, 9000.0f), cy);
    ASSERT_GT(c_MathClass::m_Distance(cx, cy, 0, leaves->X, leaves->Y, 0), 8384.0f);
    Twin twin;
    for (int i = 0; i < 6; ++i) twin.Next();  // one put-back, in open space
    Dust().p_UpdateDust(cx, cy);
    EXPECT_EQ(host::RndState(), twin.state);
    EXPECT_EQ(stays->X, cx + 8384.0f);
    EXPECT_EQ(staysToo->Y, cy - 8384.0f);
    const float d = c_MathClass::m_Distance(cx, cy, 0, leaves->X, leaves->Y, 0);
    EXPECT_GE(d, 7499.0f);
    EXPECT_LE(d, 8001.0f);
}

// The put-back replayed draw by draw, for several headings: ahead of the
// player within 60 degrees, 7500 to 8000 units out, white plain dust.
TEST_F(SpaceDust, PutBackAheadOfTheHeading) {
    for (float heading : {0.0f, 90.0f, 225.0f, -30.0f}) {
        bb_Zenthar_Variables_PlayerAngle = heading;
        Dust().p_InitialiseDust();
        SpaceDustItemPtr p = AddParticle(-50000.0f, 12345.0f);
        p->RotationSpeed = 1.25f;
        p->Rotation = 10.0f;
        p->Red = 7;
        const int cx = 30000, cy = -40000;
        Twin twin;
        float a = heading - twin.R(60.0f);
        a += twin.R(60.0f);
        const float x = static_cast<float>(cx) + Sin(a) * (twin.R(500.0f) + 7500.0f);
        const float y = static_cast<float>(cy) + Cos(a) * (twin.R(500.0f) + 7500.0f);
        const float scale = twin.R(2.0f) + 1.0f;
        const float rotation = twin.R(360.0f);

        Dust().p_UpdateDust(cx, cy);
        EXPECT_EQ(p->X, x);
        EXPECT_EQ(p->Y, y);
        EXPECT_EQ(p->Scale, scale);
        EXPECT_EQ(p->Rotation, rotation);
        EXPECT_EQ(p->RotationSpeed, 1.25f);
        EXPECT_EQ(p->Type, -1.0f);
        EXPECT_EQ(p->Red, 255);
        EXPECT_EQ(p->Green, 255);
        EXPECT_EQ(p->Blue, 255);
        EXPECT_EQ(p->Alpha, 255);
        EXPECT_EQ(host::RndState(), twin.state);
        const float bearing = std::atan2(p->X - cx, p->Y - cy) * R2D;
        EXPECT_LE(std::abs(c_MathClass::m_AngleDistance(heading, bearing)), 60.01f) << heading;
    }
}

// Two overlapping zones: the first always takes the particle, the second
// takes over only when its draw is above 50. Replayed across starts until
// both outcomes have been seen.
TEST_F(SpaceDust, OverlapFirstZoneWinsUnlessTheDrawIsAbove50) {
    AddObject(Everywhere(SystemZone, 4, 11, 12, 13, 14));
    AddObject(Everywhere(SystemNull, 3, 21, 22, 23, 24));
    bool sawFirst = false, sawSecond = false;
    for (uint32_t seed = 1; seed < 100 && !(sawFirst && sawSecond); ++seed) {
        host::SeedRnd(seed);
        Dust().p_InitialiseDust();
        SpaceDustItemPtr p = AddParticle(0.0f, 90000.0f);
        Twin twin;
        for (int i = 0; i < 6; ++i) twin.Next();
        twin.Next();                                // chance of the first zone, never needed
        const int frame = FloatToInt(twin.R(3.0f));  // its debris frame
        const int chance = FloatToInt(twin.R(100.0f));

        Dust().p_UpdateDust(0, 0);
        ASSERT_EQ(host::RndState(), twin.state);
        if (chance > 50) {
            sawSecond = true;
            EXPECT_EQ(p->Type, 3.0f);
            EXPECT_EQ(p->Red, 21);
            EXPECT_EQ(p->Alpha, 24);
        } else {
            sawFirst = true;
            EXPECT_EQ(p->Type, 4.0f);
            EXPECT_EQ(p->Red, 11);
            EXPECT_EQ(p->Blue, 13);
            EXPECT_EQ(p->Alpha, frame);
        }
    }
    EXPECT_TRUE(sawFirst);
    EXPECT_TRUE(sawSecond);
}

// What each kind draws: image, frame, scale, rotation, alpha and tint, at
// Int(PlayerX - X), Int(PlayerY - Y) truncated toward zero.
TEST_F(SpaceDust, AppearanceByKind) {
    bb_Zenthar_Variables_PlayerX = 1000;
    bb_Zenthar_Variables_PlayerY = 0;
    bb_Zenthar_Variables_ZoomLevel = 0.5f;
    struct Case {
        float type;
        const Image* image;
        int frame;
        float scale, rotation, alpha;
    };
    const Case cases[] = {
        {0.0f, bb_Zenthar_Graphics_Nebulae.get(), 0, 5.0f, 0.0f, 0.5f},
        {2.0f, bb_Zenthar_Graphics_Debris.get(), 4, 1.0f, 33.0f, 1.0f},
        {3.0f, bb_Zenthar_Graphics_Asteroid[0].get(), 0, 1.0f, 33.0f, 1.0f},
        {4.0f, bb_Zenthar_Graphics_Debris.get(), 2, 1.0f, 33.0f, 1.0f},
        {5.0f, bb_Zenthar_Graphics_Dust[0].get(), 0, 0.5f, 0.0f, 1.0f},
        {9.0f, bb_Zenthar_Graphics_Dust[0].get(), 0, 0.5f, 0.0f, 1.0f},
        {-1.0f, bb_Zenthar_Graphics_Dust[0].get(), 0, 0.5f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Dust().p_InitialiseDust();
        SpaceDustItemPtr p = AddParticle(10.7f, 100.9f);
        p->Type = c.type;
        p->Scale = 2.0f;
        p->Rotation = 33.0f;
        p->Red = 40;
        p->Green = 150;
        p->Blue = 220;
        p->Alpha = 2;
        host::Recorder().calls.clear();
        RenderDust();
        const auto calls = Images();
        ASSERT_EQ(calls.size(), 1u) << c.type;
        const host::DrawCall& d = calls[0];
        EXPECT_EQ(d.image, c.image) << c.type;
        EXPECT_EQ(d.frame, c.frame) << c.type;
        EXPECT_FLOAT_EQ(d.x, 320.0f + 989 * 0.5f) << c.type;   // 989.3 -> 989
        EXPECT_FLOAT_EQ(d.y, 240.0f - 100 * 0.5f) << c.type;   // -100.9 -> -100
        EXPECT_FLOAT_EQ(d.scaleX, c.scale) << c.type;
        EXPECT_FLOAT_EQ(d.scaleY, c.scale) << c.type;
        EXPECT_FLOAT_EQ(d.rotation, c.rotation) << c.type;
        EXPECT_FLOAT_EQ(d.alpha, c.alpha) << c.type;
        EXPECT_EQ(d.red, 40.0f);
        EXPECT_EQ(d.green, 150.0f);
        EXPECT_EQ(d.blue, 220.0f);
    }
}

TEST_F(SpaceDust, KindOneIsInvisible) {
    AddParticle(0.0f, 0.0f)->Type = 1.0f;
    AddParticle(0.0f, 0.0f)->Type = -1.0f;
    RenderDust();
    ASSERT_EQ(Images().size(), 1u);
    EXPECT_EQ(Images()[0].image, bb_Zenthar_Graphics_Dust[0].get());
}

// Open space: a particle from set-up stays black until it is put back,
// then it is white.
TEST_F(SpaceDust, OpenSpaceDustIsBlackUntilPutBackThenWhite) {
    Dust().p_SetupDust(0);
    RenderDust();
    ASSERT_EQ(Images().size(), 1u);
    EXPECT_EQ(Images()[0].red + Images()[0].green + Images()[0].blue, 0.0f);

    bb_Zenthar_Variables_PlayerX = 100000;
    Dust().p_UpdateDust(bb_Zenthar_Variables_PlayerX, bb_Zenthar_Variables_PlayerY);
    host::Recorder().calls.clear();
    RenderDust();
    ASSERT_EQ(Images().size(), 1u);
    const host::DrawCall d = Images()[0];
    EXPECT_EQ(d.image, bb_Zenthar_Graphics_Dust[0].get());
    EXPECT_EQ(d.red, 255.0f);
    EXPECT_EQ(d.green, 255.0f);
    EXPECT_EQ(d.blue, 255.0f);
}

// Whatever the last particle left, drawing ends white, unrotated and opaque
// for the texts drawn after it.
TEST_F(SpaceDust, DrawingEndsWhiteUnrotatedAndOpaque) {
    SpaceDustItemPtr debris = AddParticle(0.0f, 0.0f);
    debris->Type = 2.0f;
    debris->Rotation = 45.0f;
    SpaceDustItemPtr nebula = AddParticle(0.0f, 0.0f);
    nebula->Type = 0.0f;
    nebula->Red = 10;
    SpaceDustItemPtr hidden = AddParticle(0.0f, 0.0f);
    hidden->Type = 1.0f;
    hidden->Rotation = 77.0f;
    RenderDust();
    ASSERT_EQ(Images().size(), 2u);
    const host::DrawState& state = host::CurrentDrawState();
    EXPECT_EQ(state.red, 255.0f);
    EXPECT_EQ(state.green, 255.0f);
    EXPECT_EQ(state.blue, 255.0f);
    EXPECT_EQ(state.alpha, 1.0f);
    EXPECT_EQ(bb_framework_Framework->DrawRotation, 0.0f);
    EXPECT_EQ(bb_framework_Framework->DrawAlpha, 1.0f);
}

// The whole start-up on the real packs: 201 particles round the origin, all
// inside the start system's green nebula.
TEST(SpaceDustStartUp, OnCreateFillsTheDust) {
    if (!packtest::GamePacksDir::Built()) GTEST_SKIP() << "packs not built";
    const packtest::GamePacksDir packs;
    bbInit();
    host::ResetInput();
    host::ResetApp();
    host::Headless() = host::HeadlessDevice();

    auto app = c_MainClass::m_new();
    testing::internal::CaptureStdout();
    app->p_OnCreate();
    testing::internal::GetCapturedStdout();

    const auto particles = Particles();
    EXPECT_EQ(particles.size(), 201u);
    for (const SpaceDustItemPtr& p : particles) {
        EXPECT_EQ(p->Type, 0.0f);
        EXPECT_EQ(p->Green, 153);
    }

    host::ResetApp();
    host::Headless() = host::HeadlessDevice();
}

}  // namespace
