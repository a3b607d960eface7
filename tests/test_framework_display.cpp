// Design-to-device scaling, the recorded device size and the display modes.
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "host/Runtime.h"

namespace {

// Drives the display object through the fixture's headless host and checks design-to-device
// scaling, the mode list taken from the host, and resolution switches. p_SetDesignScale and each
// successful switch print a block framed by kRule lines, giving the device size and the pixel
// scales, which are device size over design size. p_UpdateModes must fill the mode list before
// p_SetResolution, p_NextAvailableMode or p_ChangeResolution2 can act; while the list is empty
// they print kNoModes and change nothing. NextDesiredMode indexes the list for the next switch,
// and SelectedMode records the mode last applied.
const std::string kRule = "-------------------------------------------\n";
const std::string kNoModes = "Framework>>Display>>SetResolution: No resolutions loaded\n";

// Builds the expected console output: rule, title, size line, pixel line, rule.
std::string Block(const char* title, const char* size, const char* pixels) {
    return kRule + title + "\n" + size + "\n" + pixels + "\n" + kRule;
}

class DisplayTest : public FrameworkTest {
protected:
    // 1024 x 768 sits at index 4.
    void ListFiveModes() {
        SetModes({{640, 480, 24}, {800, 600, 24}, {1280, 720, 24}, {1024, 600, 24}, {1024, 768, 24}});
        Display().p_UpdateModes();
    }
};

TEST_F(DisplayTest, NewObjectHasNoScaling) {
    c_DisplayClass d;
    EXPECT_EQ(d.PixelScaleX, 1.0f);
    EXPECT_EQ(d.PixelScaleY, 1.0f);
    EXPECT_EQ(d.DisplayRes.Length(), 0);
    EXPECT_EQ(d.DesktopRes, nullptr);
    // The backslashes escape the parentheses, because death-test messages are matched as regular
    // expressions.
    const char* msg = "Brasco Runtime Error : No scaling set, use SetDesignScale\\( float, float \\) in OnCreate";
    // A fresh object has no design scale, so scaling either axis ends the process with code 255.
    EXPECT_EXIT(c_DisplayClass().p_ScaledX(1.0f), testing::ExitedWithCode(255), msg);
    EXPECT_EXIT(c_DisplayClass().p_ScaledY(1.0f), testing::ExitedWithCode(255), msg);
}

TEST_F(DisplayTest, SetDesignScalePrintsItsBlock) {
    const std::string out = CaptureOut([&] { Display().p_SetDesignScale(640.0f, 480.0f); });
    EXPECT_EQ(out, Block("SetDesignScale information", "Width:640 Height:480", "Pixel Width:1.0  Pixel Height:1.0"));
    EXPECT_EQ(Display().DesignScaleX, 640.0f);
    EXPECT_EQ(Display().DesignScaleY, 480.0f);
    EXPECT_EQ(Display().PixelScaleX, 1.0f);
    EXPECT_EQ(Display().PixelScaleY, 1.0f);
}

TEST_F(DisplayTest, DesignScaleBlockShowsTheDeviceSizeNotTheDesignSize) {
    host::Headless().width = 1280;
    host::Headless().height = 720;
    const std::string out = CaptureOut([&] { Display().p_SetDesignScale(640.0f, 480.0f); });
    // The size line reports the host's 1280 x 720, and the scales are 1280 / 640 = 2 and 720 / 480
    // = 1.5.
    EXPECT_EQ(out, Block("SetDesignScale information", "Width:1280 Height:720", "Pixel Width:2.0  Pixel Height:1.5"));
}

TEST_F(DisplayTest, SwitchTo1024x768GivesScale1point6) {
    StartQuietly();
    ListFiveModes();
    const std::string out = CaptureOut([&] { Display().p_SetResolution(1024, 768, false, false); });
    EXPECT_EQ(out, Block("ResetPixelSize information", "Width:1024 Height:768",
                         "Pixel Width:1.6000000238418579  Pixel Height:1.6000000238418579"));
    EXPECT_EQ(Display().PixelScaleX, 1.6f);
    EXPECT_EQ(Display().PixelScaleY, 1.6f);
    EXPECT_EQ(Display().p_ScaledX(100.0f), 160.0f);
    EXPECT_EQ(Display().DesignScaleX, 640.0f);  // never changes after start-up
}

TEST_F(DisplayTest, Switch1280x720ScalesTheAxesApart) {
    StartQuietly();
    ListFiveModes();
    CaptureOut([&] { Display().p_SetResolution(1280, 720, false, false); });
    EXPECT_EQ(Display().PixelScaleX, 2.0f);
    EXPECT_EQ(Display().PixelScaleY, 1.5f);
    // Each axis scales on its own: 320 x 2 = 640 and 240 x 1.5 = 360.
    EXPECT_EQ(Display().p_ScaledX(320.0f), 640.0f);
    EXPECT_EQ(Display().p_ScaledY(240.0f), 360.0f);
}

TEST_F(DisplayTest, UpdateModesTakesTheHostListAndDesktop) {
    SetModes({{800, 600, 24}, {640, 480, 16}, {800, 600, 32}, {320, 200, 8}});
    host::Headless().desktop = {1920, 1080, 24};
    Display().p_UpdateModes();
    // Of four host modes, 800 x 600 at 24 and 640 x 480 at 16 remain; the second 800 x 600 and the
    // 320 x 200 at depth 8 are not listed.
    ASSERT_EQ(Display().DisplayRes.Length(), 2);
    EXPECT_EQ(Display().DisplayRes[0]->Width, 800);
    EXPECT_EQ(Display().DisplayRes[1]->Width, 640);
    ASSERT_NE(Display().DesktopRes, nullptr);
    EXPECT_EQ(Display().DesktopRes->Width, 1920);
    EXPECT_EQ(Display().DesktopRes->Height, 1080);
    // The desktop mode is kept apart from the list, and NextDesiredMode starts again at 0.
    EXPECT_EQ(Display().NextDesiredMode, 0);
}

TEST_F(DisplayTest, NextModeCyclesThroughTheList) {
    SetModes({{640, 480, 24}, {800, 600, 24}, {1024, 768, 24}});
    Display().p_UpdateModes();
    const std::string want[] = {"800 x 600", "1024 x 768", "640 x 480"};
    for (int i = 0; i < 3; ++i) {
        Display().p_NextMode();
        // NextMode advances the index and wraps from 2 back to 0; the offered mode is shown as
        // width x height.
        EXPECT_EQ(Display().NextDesiredMode, (i + 1) % 3);
        EXPECT_EQ(Display().p_NextAvailableMode().ToUtf8(), want[i]);
    }
}

TEST_F(DisplayTest, EmptyModeListChangesNothing) {
    StartQuietly();
    // No p_UpdateModes: the list is empty.
    EXPECT_EQ(CaptureOut([&] { Display().p_SetResolution(1024, 768, true, true); }), kNoModes);
    String text;
    EXPECT_EQ(CaptureOut([&] { text = Display().p_NextAvailableMode(); }), kNoModes);
    // With no modes, the offered-mode text is empty.
    EXPECT_TRUE(text.Empty());
    EXPECT_EQ(CaptureOut([&] { Display().p_ChangeResolution2(true); }), kNoModes);
    Display().p_NextMode();
    EXPECT_EQ(Display().NextDesiredMode, 0);
    // The recorded size, the host window and the scale keep their start-up values: 640 x 480,
    // windowed, scale 1.
    EXPECT_EQ(Display().Width, 640);
    EXPECT_EQ(Display().Height, 480);
    EXPECT_EQ(host::Headless().width, 640);
    EXPECT_FALSE(host::Headless().fullscreen);
    EXPECT_EQ(Display().PixelScaleX, 1.0f);
}

TEST_F(DisplayTest, SetResolutionListedSize) {
    struct Case {
        bool fullscreen;
        bool startup;
        int wantNext;
    } cases[] = {{true, false, 1}, {false, true, 4}};
    for (const Case& c : cases) {
        // SetUp runs again so each case starts from a fresh framework.
        SetUp();
        StartQuietly();
        ListFiveModes();
        Display().NextDesiredMode = 1;
        CaptureOut([&] { Display().p_SetResolution(1024, 768, c.fullscreen, c.startup); });
        EXPECT_EQ(host::Headless().width, 1024);
        EXPECT_EQ(host::Headless().height, 768);
        EXPECT_EQ(host::Headless().fullscreen, c.fullscreen);
        EXPECT_EQ(Display().Width, 1024);
        EXPECT_EQ(Display().Height, 768);
        EXPECT_EQ(Display().SelectedMode, 4);
        // A switch outside start-up keeps NextDesiredMode at 1; a start-up switch moves it to the
        // selected index 4.
        EXPECT_EQ(Display().NextDesiredMode, c.wantNext) << "startup " << c.startup;
    }
}

TEST_F(DisplayTest, SetResolutionUnlistedSizeOnlyResetsTheRecordedSize) {
    StartQuietly();
    ListFiveModes();
    CaptureOut([&] { Display().p_SetResolution(1280, 720, false, false); });
    Display().NextDesiredMode = 3;
    const std::string out = CaptureOut([&] { Display().p_SetResolution(1366, 768, true, true); });
    EXPECT_EQ(out, "Video resolution not acceptable using default\n");
    // Only the recorded size falls back to 640 x 480.
    EXPECT_EQ(Display().Width, 640);
    EXPECT_EQ(Display().Height, 480);
    // The window, the scale and the mode indices stay.
    EXPECT_EQ(host::Headless().width, 1280);
    EXPECT_FALSE(host::Headless().fullscreen);
    EXPECT_EQ(Display().PixelScaleX, 2.0f);
    EXPECT_EQ(Display().SelectedMode, 2);
    EXPECT_EQ(Display().NextDesiredMode, 3);
}

TEST_F(DisplayTest, SetResolutionTakesTheFirstMatch) {
    StartQuietly();
    ListFiveModes();
    // Only exact width and height both count: 1024 x 600 is not 1024 x 768.
    CaptureOut([&] { Display().p_SetResolution(1024, 600, false, false); });
    // The mode at index 3, 1024 x 600, is taken, not 1024 x 768 at index 4.
    EXPECT_EQ(Display().SelectedMode, 3);
    EXPECT_EQ(host::Headless().height, 600);
}

TEST_F(DisplayTest, ChangeResolution2AppliesTheOfferedMode) {
    StartQuietly();
    ListFiveModes();
    Fw().p_ChangeRotation(45.0f);
    Fw().p_ChangeScale(3.0f, 3.0f);
    Display().NextDesiredMode = 2;
    // The switch applies the mode at NextDesiredMode, 1280 x 720, with fullscreen taken from the
    // argument.
    const std::string out = CaptureOut([&] { Display().p_ChangeResolution2(true); });
    EXPECT_EQ(out, Block("ResetPixelSize information", "Width:1280 Height:720", "Pixel Width:2.0  Pixel Height:1.5"));
    EXPECT_EQ(host::Headless().width, 1280);
    EXPECT_EQ(host::Headless().height, 720);
    EXPECT_TRUE(host::Headless().fullscreen);
    EXPECT_EQ(Display().Width, 1280);
    EXPECT_EQ(Display().Height, 720);
    EXPECT_EQ(Display().SelectedMode, 2);
    // The root object's resolution change resets the draw state.
    EXPECT_EQ(Fw().DrawRotation, 0.0f);
    EXPECT_EQ(Fw().DrawScaleX, 1.0f);

    Display().NextDesiredMode = 0;
    CaptureOut([&] { Display().p_ChangeResolution2(false); });
    EXPECT_FALSE(host::Headless().fullscreen);
    EXPECT_EQ(Display().Width, 640);
    // Mode 0, windowed, brings the scale back to 640 / 640 = 1.
    EXPECT_EQ(Display().PixelScaleX, 1.0f);
}

TEST_F(DisplayTest, OfferedModeOutOfRangeIsFatal) {
    SetModes({{640, 480, 24}, {800, 600, 24}});
    Display().p_UpdateModes();
    Display().NextDesiredMode = 2;
    // Index 2 is one past a two-mode list, so the bounds check ends the process with code 255.
    EXPECT_EXIT(Display().p_NextAvailableMode(), testing::ExitedWithCode(255),
                "Brasco Runtime Error : Array index out of range");
}

}  // namespace
