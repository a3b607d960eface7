// The application spine: every global's start value, the game-mode machine of
// the update, the frame of each mode with the system banner, quitting, and
// the start-up sequence on the real packs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "Zenthar_Galaxy.h"
#include "Zenthar_Menus.h"
#include "Zenthar_NPC.h"
#include "Zenthar_NameSystem.h"
#include "Zenthar_Options.h"
#include "Zenthar_SpaceDust.h"
#include "flight_fixture.h"
#include "pack_fixtures.h"

namespace {

using namespace flighttest;

TEST(StartValues, EveryGlobalStartsAtItsValueAndBbInitResetsThem) {
    // Two passes: the second runs bbInit after the end of the first has changed the game mode, the
    // line offset, the system list and the random state, so there each expectation checks a reset
    // rather than a first start.
    for (int pass = 0; pass < 2; ++pass) {
        bbInit();
        EXPECT_EQ(bb_Zenthar_Variables_GameMode, 0);
        EXPECT_TRUE(bb_Zenthar_Options_VideoFullScreen);
        EXPECT_EQ(bb_Zenthar_Options_VideoWidth, 640);
        EXPECT_EQ(bb_Zenthar_Galaxy_MouseSystem, -1);
        EXPECT_EQ(bb_Zenthar_NPC_NextNPCID, 1);
        EXPECT_EQ(bb_Zenthar_NPC_NPCCountMaximum, 20);
        EXPECT_EQ(bb_Zenthar_Menus_LineOffset, 32);
        EXPECT_EQ(bb_Zenthar_Menus_CreditCount, 99);
        EXPECT_EQ(bb_Zenthar_System_SystemName, "None");
        EXPECT_EQ(bb_Zenthar_System_SystemOwner, "Unclaimed system");
        EXPECT_EQ(bb_Zenthar_Variables_PlayerMaximumWeaponTimer, 15);
        EXPECT_EQ(bb_Zenthar_Variables_PlayerHealth, 100.0f);
        EXPECT_EQ(bb_Zenthar_Variables_ZoomLevel, 0.0f);
        EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewOffsetX, 79);
        EXPECT_EQ(bb_Zenthar_Variables_GalaxyViewOffsetY, 34);
        EXPECT_EQ(bb_Zenthar_SpaceDust_CurrentDensity, 0.5f);
        EXPECT_EQ(bb_Zenthar_Variables_PlayerCargoQuantity.Length(), 20);
        EXPECT_TRUE(bb_Zenthar_System_StarSystemList->IsEmpty());
        ASSERT_EQ(bb_Zenthar_Menus_CreditText.Length(), 100);
        EXPECT_TRUE(std::all_of(bb_Zenthar_Menus_CreditText.begin(), bb_Zenthar_Menus_CreditText.end(),
                                [](const String& s) { return s.Empty(); }));
        EXPECT_EQ(bb_Zenthar_NameSystem_NPCFirst.Length(), 111);
        EXPECT_EQ(bb_Zenthar_NameSystem_NPCLast.Length(), 101);
        // The Rnd call at the end of the first pass moves this state, so the second pass finds
        // 1234 only if bbInit reseeds.
        EXPECT_EQ(host::RndState(), 1234u);
        EXPECT_EQ(bb_framework_Framework->DrawScaleX, 0.0f);  // not started yet
        EXPECT_EQ(bb_Zenthar_Graphics_GameFont->FontWidth, 0);

        // Disturb a few, for the second pass to find them reset.
        bb_Zenthar_Variables_GameMode = 2;
        bb_Zenthar_Menus_LineOffset = 3;
        // A new object makes the list non-empty, and the second pass expects it empty again.
        bb_Zenthar_System_StarSystemList->AddLast(c_StarSystemData::m_new());
        Rnd();
    }
}

// Reset first so the child's first bbMain finds no application object and the fatal error comes
// from its second call.
TEST(ApplicationDeathTest, ASecondApplicationObjectIsFatal) {
    host::ResetApp();
    EXPECT_EXIT(
        {
            bbMain();
            bbMain();
        },
        testing::ExitedWithCode(255), "Brasco Runtime Error : App has already been created");
}

class Application : public FlightTest {};

// The key is set inside the death-test body, which runs in a child process, so the parent's input
// is untouched between modes; the empty pattern accepts any output on standard error.
TEST_F(Application, EscapeQuitsWithStatusZeroFromEveryMode) {
    for (int mode : {0, 1, 2, 3, 7}) {  // the four modes and an unknown one
        bb_Zenthar_Variables_GameMode = mode;
        EXPECT_EXIT(
            {
                host::SetKey(KEY_ESCAPE, true);
                app.p_OnUpdate();
            },
            testing::ExitedWithCode(0), "")
            << "mode " << mode;
    }
}

TEST_F(Application, ClickPositionIsKeptWhileTheLeftButtonIsHeldInEveryMode) {
    for (int mode : {0, 2, 3}) {
        bb_Zenthar_Variables_GameMode = mode;
        bb_Zenthar_Menus_MenuMode = PageMain;
        host::SetMousePosition(123.9f, 45.5f);
        host::SetMouseButton(0, true);
        app.p_OnUpdate();
        // Positions are truncated to whole numbers: 123.9 becomes 123 and 45.5 becomes 45.
        EXPECT_EQ(bb_Zenthar_Variables_MouseClickX, 123);
        EXPECT_EQ(bb_Zenthar_Variables_MouseClickY, 45);
        host::SetMouseButton(0, false);
        app.p_OnUpdate();
        // With the button up the update writes -1 to both, so a click position lasts only while
        // the button is held.
        EXPECT_EQ(bb_Zenthar_Variables_MouseClickX, -1);
        EXPECT_EQ(bb_Zenthar_Variables_MouseClickY, -1);
    }
}

TEST_F(Application, APlayRequestFromTheMenuStartsFlightWithTheBanner) {
    bb_Zenthar_Variables_GameMode = ModeMenu;
    // The menu's start request is what switches the game mode; the same update also sets the
    // banner timer and resets the steering pointer set before it.
    bb_Zenthar_Menus_MenuMode = PageStartRequested;
    bb_Zenthar_Variables_PointerMode = PointerSteering;
    app.p_OnUpdate();
    EXPECT_EQ(bb_Zenthar_Variables_GameMode, ModeFlight);
    EXPECT_EQ(bb_Zenthar_Variables_TextDisplayTimer, 1000);
    EXPECT_EQ(bb_Zenthar_Variables_PointerMode, PointerNormal);
}

TEST_F(Application, TheBannerShowsNameAndOwnerAndFadesOverItsLastFrames) {
    bb_Zenthar_System_SystemName = "Aradis";
    bb_Zenthar_System_SystemOwner = "Terran confederation";
    // One rendered frame counts the timer down from 5 to 4 while it draws the banner.
    bb_Zenthar_Variables_TextDisplayTimer = 5;
    host::Recorder().calls.clear();
    host::RenderFrame(app);
    EXPECT_EQ(bb_Zenthar_Variables_TextDisplayTimer, 4);
    std::vector<TextLine> texts = DrawnTexts();
    ASSERT_GE(texts.size(), 2u);
    const TextLine owner = texts.back();
    // The name and the owner are the last two texts of the frame, name first.
    const TextLine name = texts[texts.size() - 2];
    EXPECT_EQ(name.text, "Aradis");
    // Name 38 units and owner 20 units above the 480-unit bottom edge, that is at y 442 and 460;
    // the name's 6 characters at 12 units each centre to start at 320 - 36 = 284.
    EXPECT_EQ(name.y, 480.0f - 38.0f);
    EXPECT_EQ(name.firstX, 320.0f - 6 * 12 / 2);  // centred on x only
    EXPECT_EQ(owner.text, "Terran confederation");
    EXPECT_EQ(owner.y, 480.0f - 20.0f);
    for (const host::DrawCall& c : host::Recorder().calls) {
        // Both banner lines sit at y 440 or more, so this picks out their glyphs; with the timer
        // this low they are drawn at half alpha.
        if (c.image == bb_Zenthar_Graphics_GameFont->FontImage.get() && c.y >= 440.0f) {
            EXPECT_EQ(c.alpha, 0.5f);
        }
    }
    // The frame restores full alpha after the banner, so later drawing is not faded.
    EXPECT_EQ(bb_framework_Framework->DrawAlpha, 1.0f);

    // Once the timer has run out the banner is gone.
    bb_Zenthar_Variables_TextDisplayTimer = 0;
    host::Recorder().calls.clear();
    host::RenderFrame(app);
    for (const TextLine& line : DrawnTexts()) {
        EXPECT_NE(line.text, "Aradis");
    }
    // A timer already at 0 stays at 0 and does not go negative.
    EXPECT_EQ(bb_Zenthar_Variables_TextDisplayTimer, 0);
}

TEST_F(Application, EachModeDrawsItsOwnFrame) {
    bb_Zenthar_Variables_GameMode = ModeInternalView;
    host::Recorder().calls.clear();
    host::RenderFrame(app);
    ASSERT_FALSE(host::Recorder().calls.empty());
    // The frame starts with a clear, whatever the mode.
    EXPECT_EQ(host::Recorder().calls.front().kind, host::DrawCall::kClear);
    const std::vector<TextLine> texts = DrawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Internal view");
    // In internal view the mode's title is the only text, at x 10, and the key holder is drawn
    // once.
    EXPECT_EQ(texts[0].firstX, 10.0f);
    EXPECT_EQ(CallsOf(bb_Zenthar_Graphics_FKeyHolder).size(), 1u);

    // An unknown mode clears the screen and draws nothing else.
    bb_Zenthar_Variables_GameMode = 7;
    host::Recorder().calls.clear();
    host::RenderFrame(app);
    // Exactly one call, the clear: the unknown mode draws nothing of its own.
    ASSERT_EQ(host::Recorder().calls.size(), 1u);
    EXPECT_EQ(host::Recorder().calls[0].kind, host::DrawCall::kClear);
}

// The whole start-up on the real packs, with a data folder of its own so no
// options file is found.
TEST(StartUpOrder, OnCreateBringsEverythingUpInOrderAndPlacesThePlayerAtFreeport) {
    if (!packtest::GamePacksDir::Built()) GTEST_SKIP() << "packs not built";
    // A folder of this run's own: other runs of the suite may be at this test too.
    const packtest::GamePacksDir packs;
    // Application, headless device, input and globals are reset so that OnCreate starts as in a
    // fresh process.
    host::ResetApp();
    host::Headless() = host::HeadlessDevice();
    host::ResetInput();
    bbInit();

    c_MainClass app;
    testing::internal::CaptureStdout();
    app.p_OnCreate();
    std::istringstream out(testing::internal::GetCapturedStdout());
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);

    // Index of the first console line equal to line, or lines.size() when there is none; the
    // checks below compare these indices to prove the order of the start-up steps.
    auto at = [&](const std::string& line) {
        return static_cast<int>(std::find(lines.begin(), lines.end(), line) - lines.begin());
    };
    const int design = at("SetDesignScale information");
    const int options = at("Checking :Options.txt");
    const int logo = at("logo");
    const int loading = at("Loading system...");
    const int loaded = at("Loading complete");
    const int placing = at("Placing player");
    const int done = at("OnCreate complete");
    EXPECT_LT(design, options);
    EXPECT_LT(options, logo);
    EXPECT_LT(logo, loading);
    EXPECT_LT(loading, loaded);
    // The line right after Placing player must be Complete.
    EXPECT_EQ(lines[static_cast<size_t>(placing + 1)], "Complete");
    // OnCreate complete is the last line printed.
    EXPECT_EQ(done, static_cast<int>(lines.size()) - 1);
    // The system's exit radius is printed somewhere between Loading system... and Loading
    // complete, the end bound excluded.
    const auto radius = std::find_if(lines.begin() + loading, lines.begin() + loaded,
                                     [](const std::string& l) { return l.rfind("Exit radius of system is ", 0) == 0; });
    EXPECT_NE(radius, lines.begin() + loaded);

    EXPECT_EQ(bb_Zenthar_Variables_GameMode, ModeMenu);
    EXPECT_EQ(bb_Zenthar_Variables_ZoomLevel, 1.0f);
    EXPECT_EQ(bb_Zenthar_Variables_PlayerMaximumSpeed, 25.0f);
    EXPECT_EQ(bb_Zenthar_System_SystemName, "Aradis");
    // The player stands exactly on the usable station object.
    int matches = 0;
    // Exactly one object is both named Freeport 1 and usable, and the player's X and Y equal its
    // own.
    for (const auto& object : *bb_Zenthar_System_StarSystemList) {
        if (object->Name != "Freeport 1" || !object->Useable) continue;
        ++matches;
        EXPECT_EQ(bb_Zenthar_Variables_PlayerX, object->X);
        EXPECT_EQ(bb_Zenthar_Variables_PlayerY, object->Y);
    }
    EXPECT_EQ(matches, 1);
    // Start-up has set the font up: its width is 12, where bbInit left it at 0.
    EXPECT_EQ(bb_Zenthar_Graphics_GameFont->FontWidth, 12);
}

}  // namespace
