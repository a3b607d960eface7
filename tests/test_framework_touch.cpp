// On-screen touch buttons: hit tests, touch events and drawing.
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "host/Input.h"
#include "host/Runtime.h"

namespace {

// T() reaches the touch object through the global framework pointer. Press moves the pointer and
// holds button 0, which p_CheckTouches reads as a touch.
class Touch : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        icon = CreateImage(8, 8, 2);
    }
    c_TouchClass& T() { return *bb_framework_Framework->Touch; }
    static void Press(float x, float y) {
        host::SetMousePosition(x, y);
        host::SetMouseButton(0, true);
    }
    ImagePtr icon;
};

// The two buttons overlap from 50,50 to 100,100, and 60,60 there returns ONE, the first added. IDs
// come back upper-cased, and an empty string means no hit.
TEST_F(Touch, FirstAddedButtonWins) {
    EXPECT_TRUE(T().p_Check(0, 0).Empty());
    T().p_AddButton("one", icon, 0, 0, 100, 100, 0, 1, 1, false);
    T().p_AddButton("two", icon, 50, 50, 100, 100, 0, 1, 1, false);
    EXPECT_EQ(T().p_Check(60, 60), String("ONE"));
    EXPECT_EQ(T().p_Check(120, 120), String("TWO"));
    EXPECT_TRUE(T().p_Check(200, 10).Empty());
}

// For the rectangle at 10,20 with size 100 by 50, x runs from 10 up to but not including 110,
// while y runs from 20 to 70 with both ends inside.
TEST_F(Touch, EdgesScaledAndUnscaled) {
    struct Case {
        float x, y;
        bool hit;
    } cases[] = {
        {10, 20, true},    // top-left corner
        {110, 20, false},  // right edge is outside
        {109.9f, 20, true},
        {10, 70, true},    // bottom edge is inside
        {10, 70.1f, false},
        {9.9f, 20, false},
        {10, 19.9f, false},
        {60, 45, true},
    };
    StartQuietly();
    // Scaled buttons are tested in device terms on both sides, so a
    // stretched window hits the same points.
    SetDeviceWindow(1280, 720, 0);
    CaptureOut([&] { Fw().p_ChangeResolution(1280, 720); });
    // Scaled and unscaled buttons must answer every case alike, so the table runs once for each,
    // with p_Reset clearing the button of the last pass.
    for (bool scaled : {false, true}) {
        T().p_Reset();
        T().p_AddButton("b", icon, 10, 20, 100, 50, 0, 1, 1, scaled);
        for (const Case& c : cases)
            EXPECT_EQ(T().p_Check(c.x, c.y) == "B", c.hit) << "scaled " << scaled << " at " << c.x << "," << c.y;
    }
}

// Without p_Startup there is no design scale, so checking a scaled button exits, while unscaled
// buttons work before startup.
TEST_F(Touch, ScaledButtonNeedsTheDesignScale) {
    T().p_AddButton("b", icon, 10, 20, 100, 50, 0, 1, 1, true);
    EXPECT_EXIT(T().p_Check(15, 25), testing::ExitedWithCode(255),
                "Brasco Runtime Error : No scaling set, use SetDesignScale\\( float, float \\) in OnCreate");
}

// IDs are stored upper-cased and lookups upper-case their argument, so back and Back both find the
// event recorded for BACK.
TEST_F(Touch, IdentifiersAreUpperCased) {
    T().p_AddButton("back", icon, 0, 0, 48, 48, 0, 1, 1, false);
    EXPECT_EQ(T().TouchList.First()->ID, String("BACK"));
    Press(10, 10);
    T().p_CheckTouches();
    EXPECT_TRUE(T().p_IsTouched("back"));
    EXPECT_TRUE(T().p_IsTouched("Back"));
    EXPECT_FALSE(T().p_IsTouched("front"));
    EXPECT_EQ(T().TouchEventList.First()->ID, String("BACK"));
}

// Each poll while the touch is held adds one event, and 30.7,40.9 is reported as 30 and 40. Each
// removal drops one event, and removing with none left changes nothing.
TEST_F(Touch, HeldTouchAddsOneEventPerPoll) {
    T().p_AddButton("JUMPDRIVE", icon, 0, 0, 100, 100, 0, 1, 1, false);
    Press(30.7f, 40.9f);
    for (int i = 0; i < 3; ++i) T().p_CheckTouches();
    EXPECT_EQ(T().TouchEventList.Count(), 3);
    EXPECT_EQ(T().p_IsTouchedX("jumpdrive"), 30);
    EXPECT_EQ(T().p_IsTouchedY("jumpdrive"), 40);
    for (int left = 2; left >= 0; --left) {
        EXPECT_TRUE(T().p_IsTouched("JUMPDRIVE"));
        T().p_RemoveTouch("jumpdrive");
        EXPECT_EQ(T().TouchEventList.Count(), left);
    }
    EXPECT_FALSE(T().p_IsTouched("JUMPDRIVE"));
    T().p_RemoveTouch("JUMPDRIVE");  // nothing left: no change
    EXPECT_EQ(T().TouchEventList.Count(), 0);
}

// Lookups read the oldest event and removal takes it first, so after one removal the second touch
// at 3,4 shows.
TEST_F(Touch, RemoveTakesTheOldestEvent) {
    T().p_AddButton("A", icon, 0, 0, 100, 100, 0, 1, 1, false);
    Press(1, 2);
    T().p_CheckTouches();
    Press(3, 4);
    T().p_CheckTouches();
    EXPECT_EQ(T().p_IsTouchedX("A"), 1);
    T().p_RemoveTouch("a");
    EXPECT_EQ(T().p_IsTouchedX("A"), 3);
    EXPECT_EQ(T().p_IsTouchedY("A"), 4);
}

TEST_F(Touch, LookupsWithoutEventsGiveZero) {
    EXPECT_FALSE(T().p_IsTouched("SPEEDUP"));
    EXPECT_EQ(T().p_IsTouchedX("SPEEDUP"), 0);
    EXPECT_EQ(T().p_IsTouchedY("SPEEDUP"), 0);
}

// A touch at 50,50 misses the 10 by 10 button and adds nothing until AddUnknownTouches is set,
// which records it under UNKNOWN. A released button adds nothing either way.
TEST_F(Touch, TouchesOffEveryButton) {
    T().p_AddButton("A", icon, 0, 0, 10, 10, 0, 1, 1, false);
    Press(50, 50);
    T().p_CheckTouches();
    EXPECT_TRUE(T().TouchEventList.IsEmpty());

    T().AddUnknownTouches = true;
    T().p_CheckTouches();
    ASSERT_EQ(T().TouchEventList.Count(), 1);
    EXPECT_TRUE(T().p_IsTouched("unknown"));
    EXPECT_EQ(T().p_IsTouchedX("UNKNOWN"), 50);

    // No touch down: nothing at all.
    host::SetMouseButton(0, false);
    T().p_CheckTouches();
    EXPECT_EQ(T().TouchEventList.Count(), 1);
}

TEST_F(Touch, ResetEmptiesButtonsAndEvents) {
    T().p_AddButton("A", icon, 0, 0, 10, 10, 0, 1, 1, false);
    Press(5, 5);
    T().p_CheckTouches();
    T().p_Reset();
    EXPECT_TRUE(T().TouchList.IsEmpty());
    EXPECT_TRUE(T().TouchEventList.IsEmpty());
    EXPECT_TRUE(T().p_Check(5, 5).Empty());
}

// The scaled button goes through the root object's scaled paste: 100,100 times the pixel scales 2
// and 1.5 gives 200,150, its scale 1,2 becomes 2,3, and the stored rotation and alpha apply. The
// unscaled one is drawn as given.
TEST_F(Touch, Render2DrawsScaledAndUnscaledButtons) {
    StartQuietly();
    SetDeviceWindow(1280, 720, 0);
    CaptureOut([&] { Fw().p_ChangeResolution(1280, 720); });
    Fw().p_ChangeRotation(30.0f);
    Fw().p_ChangeAlpha(0.5f);
    SetAlpha(0.25f);
    T().p_AddButton("S", icon, 100, 100, 48, 48, 1, 1.0f, 2.0f, true);
    T().p_AddButton("U", icon, 100, 100, 48, 48, 0, 1.0f, 2.0f, false);
    // Clearing here leaves only what p_Render2 draws.
    host::Recorder().calls.clear();
    {
        host::RenderPass pass;
        T().p_Render2();
    }
    auto calls = Images();
    ASSERT_EQ(calls.size(), 2u);
    // Design units through the root object's scaled paste, with its stored
    // rotation and alpha.
    EXPECT_EQ(calls[0].x, 200.0f);
    EXPECT_EQ(calls[0].y, 150.0f);
    EXPECT_EQ(calls[0].scaleX, 2.0f);
    EXPECT_EQ(calls[0].scaleY, 3.0f);
    EXPECT_EQ(calls[0].frame, 1);
    EXPECT_EQ(calls[0].rotation, 30.0f);
    EXPECT_EQ(calls[0].alpha, 0.5f);
    // Window pixels straight to the host, unrotated, in the host's alpha
    // (the paste before it left 1.0).
    EXPECT_EQ(calls[1].x, 100.0f);
    EXPECT_EQ(calls[1].y, 100.0f);
    EXPECT_EQ(calls[1].scaleX, 1.0f);
    EXPECT_EQ(calls[1].scaleY, 2.0f);
    EXPECT_EQ(calls[1].frame, 0);
    EXPECT_EQ(calls[1].rotation, 0.0f);
    EXPECT_EQ(calls[1].alpha, 1.0f);
}

// A scaled button without an icon is accepted when added but exits through PasteScaledImage's
// null-image message when drawn.
TEST_F(Touch, ScaledButtonWithoutIconIsFatalWhenDrawn) {
    StartQuietly();
    T().p_AddButton("S", nullptr, 0, 0, 10, 10, 0, 1, 1, true);
    EXPECT_EXIT(T().p_Render2(), testing::ExitedWithCode(255),
                "Brasco Runtime Error : FRAMEWORK>>PasteScaledImage :No image loaded");
}

}  // namespace
