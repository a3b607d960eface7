// The HUD: edge locators toward system objects, the four bars and the
// function-key bar.
#include <gtest/gtest.h>

#include <vector>

#include "flight_fixture.h"

namespace {

using namespace flighttest;

class Hud : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        bb_Zenthar_Variables_PlayerX = 5000;
        bb_Zenthar_Variables_PlayerY = -3000;
    }

    static std::vector<host::DrawCall> Markers(int dx, int dy) {
        host::Recorder().calls.clear();
        c_ZentharGUIClass::m_ShowLocator(bb_Zenthar_GUI_SunLocator, bb_Zenthar_Variables_PlayerX + dx,
                                         bb_Zenthar_Variables_PlayerY + dy);
        return CallsOf(bb_Zenthar_GUI_SunLocator);
    }

    host::RenderPass pass;  // every test here draws the HUD
};

TEST_F(Hud, LocatorsSitOnTheInsetBorderTowardTheTarget) {
    struct Case {
        int dx, dy;
        float x, y;
    };
    // The scene mirrors the world: larger world x is drawn to the left,
    // larger world y above.
    const Case cases[] = {
        {1000, 0, 10.0f, 240.0f},        // east: left edge
        {0, 1000, 320.0f, 10.0f},        // north: top edge
        {-1000, 0, 630.0f, 240.0f},      // west: right edge
        {0, -1000, 320.0f, 470.0f},      // south: bottom edge
        {500, 500, 90.0f, 10.0f},        // 45 degrees: top edge, left of centre
        {0, 0, 320.0f, 10.0f},           // at the player: top edge
        {40000000, 0, 10.0f, 240.0f},    // no distance limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
        const std::vector<host::DrawCall> markers = Markers(c.dx, c.dy);
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_NEAR(markers[0].x, c.x, 1e-3f);
        EXPECT_NEAR(markers[0].y, c.y, 1e-3f);
        EXPECT_EQ(markers[0].rotation, 0.0f);
        EXPECT_EQ(markers[0].scaleX, 1.0f);
    }
}

TEST_F(Hud, RayThroughACornerOfTheBorderDrawsNoMarker) {
    // In a 64 x 64 layout the bearing up and to the right meets the top
    // right corner (54, 10), an end point of both edges.
    bb_Zenthar_GUI_DW = 64.0f;
    bb_Zenthar_GUI_DH = 64.0f;
    EXPECT_TRUE(Markers(-500, 500).empty());
    // The same bearing in the full layout crosses the top edge inside it.
    c_ZentharGUIClass::m_Initialise();
    EXPECT_EQ(Markers(-500, 500).size(), 1u);
}

TEST_F(Hud, LocatorImageByObjectKind) {
    struct Entry {
        int systemType;
        float size;
        bool useable;
        const ImagePtr* locator;  // null: none
    };
    const Entry entries[] = {
        {SystemSun, 1.0f, true, &bb_Zenthar_GUI_SunLocator},
        {SystemPlanet, 1.0f, true, &bb_Zenthar_GUI_PlanetLocator},
        {SystemGate, 1.5f, true, &bb_Zenthar_GUI_GateLocator},
        {SystemGate, 2.0f, true, &bb_Zenthar_GUI_UnknownLocator},
        {SystemGate, 3.0f, true, &bb_Zenthar_GUI_UnknownLocator},
        {SystemGate, 1.0f, true, &bb_Zenthar_GUI_GateLocator},
        {SystemStation, 1.0f, false, nullptr},  // a station module
        {SystemStation, 1.0f, true, &bb_Zenthar_GUI_StationLocator},
        {SystemZone, 1.0f, true, nullptr},
        {SystemNull, 1.0f, true, nullptr},
        {9, 1.0f, true, nullptr},
    };
    std::vector<const Image*> expected;
    for (const Entry& e : entries) {
        // All due north of the player, far outside the scene.
        AddObject(e.systemType, bb_Zenthar_Variables_PlayerX, bb_Zenthar_Variables_PlayerY + 900000, e.size)->Useable =
            e.useable;
        if (e.locator) expected.push_back(e.locator->get());
    }
    bb_Zenthar_System_StarSystemList->AddLast(nullptr);

    c_ZentharGUIClass::m_Display();
    std::vector<const Image*> drawn;
    for (const host::DrawCall& c : ImageCalls()) {
        if (c.image == bb_Zenthar_GUI_Bars.get()) continue;
        drawn.push_back(c.image);
        EXPECT_NEAR(c.x, 320.0f, 1e-3f);
        EXPECT_NEAR(c.y, 10.0f, 1e-3f);
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(Hud, BarsShowHealthAndSpeedAsPercentages) {
    struct Case {
        float health, speed;
        float healthLength, speedLength;
    };
    const Case cases[] = {
        {50.7f, 12.5f, 50.0f, 48.0f},   // whole units only: 50 of 100, 12 of 25
        {100.0f, 25.0f, 100.0f, 100.0f},
        {0.0f, 0.0f, 0.0f, 0.0f},
        {100.0f, 27.5f, 100.0f, 100.0f},  // the jump drive above cruise speed
        {150.0f, 24.9f, 150.0f, 96.0f},   // not clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "health " << c.health << " speed " << c.speed);
        bb_Zenthar_Variables_PlayerHealth = c.health;
        bb_Zenthar_Variables_PlayerSpeed = c.speed;
        host::Recorder().calls.clear();
        c_ZentharGUIClass::m_Display();
        const std::vector<host::DrawCall> bars = CallsOf(bb_Zenthar_GUI_Bars);
        ASSERT_EQ(bars.size(), 4u);
        const float lengths[] = {c.healthLength, 100.0f, 100.0f, c.speedLength};
        const int frames[] = {2, 6, 4, 0};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(bars[i].x, 20.0f);
            EXPECT_EQ(bars[i].y, 20.0f + 8.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(bars[i].scaleX, lengths[i]);
            EXPECT_EQ(bars[i].scaleY, 0.25f);
            EXPECT_EQ(bars[i].frame, frames[i]);
        }
    }
}

TEST_F(Hud, ButtonBarKeepsItsPixelSizeInABiggerWindow) {
    SwitchWindow(1280, 960);
    host::Recorder().calls.clear();
    c_ZentharGUIClass::m_RenderButtonBar(320, 24);
    const std::vector<host::DrawCall> calls = ImageCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].image, bb_Zenthar_Graphics_FKeyHolder.get());
    EXPECT_EQ(calls[1].image, bb_Zenthar_Graphics_FKeyHolderKeys.get());
    for (const host::DrawCall& c : calls) {
        EXPECT_EQ(c.x, 640.0f);
        EXPECT_EQ(c.y, 48.0f);
        EXPECT_EQ(c.scaleX, 1.0f);
        EXPECT_EQ(c.scaleY, 1.0f);
        EXPECT_EQ(c.rotation, 0.0f);
    }

    // The bars and locators stretch with the window instead.
    AddObject(SystemSun, bb_Zenthar_Variables_PlayerX + 1000, bb_Zenthar_Variables_PlayerY);
    host::Recorder().calls.clear();
    c_ZentharGUIClass::m_Display();
    const std::vector<host::DrawCall> marker = CallsOf(bb_Zenthar_GUI_SunLocator);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_NEAR(marker[0].x, 20.0f, 1e-3f);
    EXPECT_NEAR(marker[0].y, 480.0f, 1e-3f);
    EXPECT_EQ(marker[0].scaleX, 2.0f);
    const std::vector<host::DrawCall> bars = CallsOf(bb_Zenthar_GUI_Bars);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[1].x, 40.0f);
    EXPECT_EQ(bars[1].y, 56.0f);
    EXPECT_EQ(bars[1].scaleX, 200.0f);
    EXPECT_EQ(bars[1].scaleY, 0.5f);
}

}  // namespace
