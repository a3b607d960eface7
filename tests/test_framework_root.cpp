// The root object's draw state and its pastes through the display scaling.
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "host/Runtime.h"

namespace {

// Each test starts from the base fixture plus a fresh 16 by 16 image to paste.
class Root : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        image = CreateImage(16, 16, 2);
    }
    // Switches the headless window the way the display does and lets the
    // root object record it.
    void SwitchWindow(int w, int h) {
        // The host window takes the new size before p_ChangeResolution hears of it; what that call
        // prints is captured to keep the test output quiet.
        SetDeviceWindow(w, h, 0);
        CaptureOut([&] { Fw().p_ChangeResolution(static_cast<float>(w), static_cast<float>(h)); });
    }
    ImagePtr image;
};

// Both pastes exit with code 255 on a null image. Only PasteImage names the caller's label, in
// brackets that are escaped because the message is matched as a regular expression.
TEST_F(Root, NullImagesAreFatal) {
    StartQuietly();
    EXPECT_EXIT(Fw().p_PasteImage(nullptr, 0, 0, "ship1", 0), testing::ExitedWithCode(255),
                "Brasco Runtime Error : FRAMEWORK>>PasteImage :No image loaded \\[ship1\\]");
    EXPECT_EXIT(Fw().p_PasteScaledImage(nullptr, 0, 0, 1, 1, 0), testing::ExitedWithCode(255),
                "Brasco Runtime Error : FRAMEWORK>>PasteScaledImage :No image loaded\n");
}

// Before p_Startup the scale and alpha are still 0, and pastes and lines alike exit asking for a
// design scale.
TEST_F(Root, DrawingBeforeStartupIsFatal) {
    EXPECT_EQ(Fw().DrawScaleX, 0.0f);
    EXPECT_EQ(Fw().DrawAlpha, 0.0f);
    const char* msg = "Brasco Runtime Error : No scaling set, use SetDesignScale\\( float, float \\) in OnCreate";
    EXPECT_EXIT(Fw().p_PasteImage(image, 0, 0, "x", 0), testing::ExitedWithCode(255), msg);
    EXPECT_EXIT(Fw().p_Line(0, 0, 1, 1), testing::ExitedWithCode(255), msg);
}

// p_Startup overrides the rotation and alpha set earlier, and its 640 by 480 becomes the display
// size, design scale and virtual size together.
TEST_F(Root, StartupSetsDrawStateAndDesignSize) {
    Fw().p_ChangeRotation(30.0f);
    Fw().p_ChangeAlpha(0.25f);
    bool ok = false;
    CaptureOut([&] { ok = Fw().p_Startup(640.0f, 480.0f); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Fw().DrawRotation, 0.0f);
    EXPECT_EQ(Fw().DrawScaleX, 1.0f);
    EXPECT_EQ(Fw().DrawScaleY, 1.0f);
    EXPECT_EQ(Fw().DrawAlpha, 1.0f);
    EXPECT_EQ(Fw().DisplayWidth, 640.0f);
    EXPECT_EQ(Fw().DisplayHeight, 480.0f);
    EXPECT_EQ(Display().Width, 640);
    EXPECT_EQ(Display().Height, 480);
    EXPECT_EQ(Display().DesignScaleX, 640.0f);
    EXPECT_EQ(Fw().p_VirtualWidth(), 640);
    EXPECT_EQ(Fw().p_VirtualHeight(), 480);
}

// The paste resets the host alpha to 1 after drawing, so the next line draws at 1.0. DrawAlpha
// keeps 0.5, and the following scaled paste reapplies it.
TEST_F(Root, AlphaAppliesToPastesAndIsRestoredAfterward) {
    StartQuietly();
    host::RenderPass pass;
    Fw().p_ChangeAlpha(0.5f);
    EXPECT_EQ(GetAlpha(), 0.5f);  // set in the host at once
    Fw().p_PasteImage(image, 10, 20, "a", 1);
    EXPECT_EQ(GetAlpha(), 1.0f);
    Fw().p_Line(0, 0, 5, 5);
    Fw().p_PasteScaledImage(image, 0, 0, 1, 1, 0);

    const auto& calls = host::Recorder().calls;
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].alpha, 0.5f);
    EXPECT_EQ(calls[0].frame, 1);
    EXPECT_EQ(calls[1].kind, host::DrawCall::kLine);
    EXPECT_EQ(calls[1].alpha, 1.0f);  // a line right after a paste
    EXPECT_EQ(calls[2].alpha, 0.5f);  // the stored alpha stays
    EXPECT_EQ(Fw().DrawAlpha, 0.5f);
}

TEST_F(Root, StoredRotationPersistsAcrossFramesUntilAResolutionChange) {
    StartQuietly();
    host::RenderPass pass;
    Fw().p_ChangeRotation(90.0f);
    Fw().p_ChangeAlpha(0.75f);
    Fw().p_PasteImage(image, 0, 0, "a", 0);
    host::ResetDrawState();
    Fw().p_PasteImage(image, 0, 0, "a", 0);
    Fw().p_PasteScaledImage(image, 0, 0, 1, 1, 0);
    auto calls = Images();
    ASSERT_EQ(calls.size(), 3u);
    for (const auto& c : calls) {
        EXPECT_EQ(c.rotation, 90.0f);
        EXPECT_EQ(c.alpha, 0.75f);
    }

    Fw().p_ChangeScale(2.0f, 2.0f);
    SwitchWindow(640, 480);
    EXPECT_EQ(Fw().DrawRotation, 0.0f);
    EXPECT_EQ(Fw().DrawScaleX, 1.0f);
    EXPECT_EQ(Fw().DrawScaleY, 1.0f);
    EXPECT_EQ(Fw().DrawAlpha, 0.75f);
    host::Recorder().calls.clear();
    Fw().p_PasteImage(image, 0, 0, "a", 0);
    EXPECT_EQ(Images().at(0).rotation, 0.0f);
}

// The explicit 2 by 3 replaces the stored 5 by 7 for that call only; the plain paste after it
// still uses 5 by 7.
TEST_F(Root, PasteScaledImageIgnoresTheStoredScale) {
    StartQuietly();
    host::RenderPass pass;
    Fw().p_ChangeScale(5.0f, 7.0f);
    Fw().p_PasteScaledImage(image, 100, 50, 2.0f, 3.0f, 0);
    Fw().p_PasteImage(image, 100, 50, "a", 0);
    auto calls = Images();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].scaleX, 2.0f);
    EXPECT_EQ(calls[0].scaleY, 3.0f);
    EXPECT_EQ(calls[0].x, 100.0f);
    EXPECT_EQ(calls[0].y, 50.0f);
    EXPECT_EQ(calls[1].scaleX, 5.0f);
    EXPECT_EQ(calls[1].scaleY, 7.0f);
    EXPECT_EQ(Fw().DrawScaleX, 5.0f);
    EXPECT_EQ(Fw().DrawScaleY, 7.0f);
}

// With the 640 by 480 design, a 1280 by 960 window scales both axes by 2. A 1280 by 720 window
// gives 2 across and 720 / 480 = 1.5 down, so 320,240 lands at 640,360 and the line end 640,480 at
// the window corner 1280,720.
TEST_F(Root, PositionsAndScalesGetThePixelScalePerAxis) {
    struct Case {
        int w, h;
        float x, y, sx, sy;
    } cases[] = {
        {1280, 960, 640, 480, 2.0f, 2.0f},
        {1280, 720, 640, 360, 2.0f, 1.5f},  // a square image turns into a 2 : 1.5 rectangle
    };
    for (const Case& c : cases) {
        StartQuietly();
        SwitchWindow(c.w, c.h);
        host::Recorder().calls.clear();
        host::RenderPass pass;
        Fw().p_PasteImage(image, 320, 240, "a", 0);
        Fw().p_Line(320, 240, 640, 480);
        const auto& calls = host::Recorder().calls;
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].x, c.x);
        EXPECT_EQ(calls[0].y, c.y);
        EXPECT_EQ(calls[0].scaleX, c.sx);
        EXPECT_EQ(calls[0].scaleY, c.sy);
        EXPECT_EQ(calls[1].x, c.x);
        EXPECT_EQ(calls[1].y, c.y);
        EXPECT_EQ(calls[1].x2, static_cast<float>(c.w));
        EXPECT_EQ(calls[1].y2, static_cast<float>(c.h));
        EXPECT_EQ(Display().Width, c.w);
        EXPECT_EQ(Display().Height, c.h);
    }
}

// A window switch changes only the host display size; the virtual size and DisplayWidth stay at
// the design values.
TEST_F(Root, VirtualSizeStaysTheDesignSize) {
    StartQuietly();
    SwitchWindow(1024, 768);
    EXPECT_EQ(Fw().p_VirtualWidth(), 640);
    EXPECT_EQ(Fw().p_VirtualHeight(), 480);
    EXPECT_EQ(Display().Width, 1024);
    EXPECT_EQ(Fw().DisplayWidth, 640.0f);
}

// After ResetDrawState the next paste has green back at 255, so unlike rotation and alpha the
// colour is not reapplied in a new frame.
TEST_F(Root, ChangeColourColoursLaterDrawingUntilTheNextFrame) {
    StartQuietly();
    host::RenderPass pass;
    Fw().p_ChangeColour(255, 0, 0);
    Fw().p_PasteImage(image, 0, 0, "a", 0);
    Fw().p_Line(0, 0, 1, 1);
    host::ResetDrawState();
    Fw().p_PasteImage(image, 0, 0, "a", 0);
    const auto& calls = host::Recorder().calls;
    ASSERT_EQ(calls.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(calls[i].red, 255.0f);
        EXPECT_EQ(calls[i].green, 0.0f);
        EXPECT_EQ(calls[i].blue, 0.0f);
    }
    EXPECT_EQ(calls[2].green, 255.0f);
}

}  // namespace
