// The title menu: clicks, debounce, hover, the pages and the line scroller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Zenthar.h"
#include "Zenthar_Graphics.h"
#include "Zenthar_Menus.h"
#include "Zenthar_Options.h"
#include "Zenthar_Variables.h"
#include "framework/framework.h"
#include "host/App.h"
#include "host/FileStream.h"
#include "host/Graphics.h"
#include "host/Input.h"
#include "pack_fixtures.h"

namespace {

// A glyph draw decoded back into its character.
struct Glyph {
    // Recovered from the font's character table at the drawn frame minus one; x, y and scale are
    // taken unchanged from the recorded image call.
    char16_t ch;
    float x, y, scale;
};

class Menu : public testing::Test {
protected:
    // Builds a windowed 640x480 headless device offering three modes, starts the framework, gives
    // every menu image and the game font a blank image of the size the menu uses, and opens the
    // main page. Tests that need a fresh state part-way through call it again directly.
    void SetUp() override {
        bbInit();
        host::ResetInput();
        auto& device = host::Headless();
        device.width = 640;
        device.height = 480;
        device.fullscreen = false;
        device.modes = {{640, 480, 24}, {800, 600, 24}, {1024, 768, 24}};
        // Start-up prints to stdout; capturing it and dropping the result keeps that text out of
        // the test log.
        testing::internal::CaptureStdout();  // start-up information block
        bb_framework_Framework->p_Startup(640.0f, 480.0f);
        bb_framework_Framework->Display->p_UpdateModes();
        testing::internal::GetCapturedStdout();

        bb_Zenthar_Graphics_Backing = CreateImage(640, 480);
        bb_Zenthar_Graphics_MenuButtons = CreateImage(96, 96);
        bb_Zenthar_Graphics_BackButton = CreateImage(48, 48);
        bb_Zenthar_Graphics_LogoGraphic = CreateImage(200, 100);
        auto& font = *bb_Zenthar_Graphics_GameFont;
        // 92 frames, one per table character: a glyph at table position p is drawn as frame p + 1,
        // which is why Glyphs subtracts one.
        font.FontImage = CreateImage(14, 15, 92);
        font.FontString = bb_Zenthar_Graphics_GameFontTable();
        font.FontWidth = 12;
        font.FontHeight = 15;
        font.LowerCase = true;

        c_MenuSystem::m_SetupMenu(PageMain);
        // Cleared last so that draw calls made during set-up never reach a test's checks.
        host::Recorder().calls.clear();
    }
    void TearDown() override {
        host::ResetInput();
        // Restores a default device so a mode or full-screen change made by one test does not
        // carry into the next.
        host::Headless() = host::HeadlessDevice();
    }

    // One update with the left button held at (x, y).
    static void ClickAt(float x, float y) {
        // Only one m_CheckInput runs, so a click acts at most once here, and only if the debounce
        // timer left by earlier clicks has run out.
        host::SetMousePosition(x, y);
        host::SetMouseButton(0, true);
        c_MenuSystem::m_CheckInput();
    }
    // Lets the debounce run out with the button up.
    static void Release() {
        host::SetMouseButton(0, false);
        // A click sets MenuTimer to 15 and each update counts it down by one, so 16 button-up
        // updates are enough to reach 0 and let the next click act at once.
        for (int i = 0; i < 16; ++i) c_MenuSystem::m_CheckInput();
    }

    // One frame of the menu, inside a render pass.
    static void RenderMenu() {
        host::RenderPass pass;
        c_MenuSystem::m_Render();
    }
    static std::vector<Glyph> RenderGlyphs() {
        // Cleared first so the decoded glyphs come from this one frame only.
        host::Recorder().calls.clear();
        RenderMenu();
        return Glyphs();
    }
    static std::vector<Glyph> Glyphs() {
        const auto& font = *bb_Zenthar_Graphics_GameFont;
        std::vector<Glyph> glyphs;
        for (const auto& call : host::Recorder().calls) {
            // Only image draws of the font atlas are glyphs; the backing, logos and buttons are
            // told apart by image pointer and skipped.
            if (call.kind != host::DrawCall::kImage || call.image != font.FontImage.get()) continue;
            glyphs.push_back({static_cast<char16_t>(font.FontString[call.frame - 1]), call.x, call.y, call.scaleX});
        }
        return glyphs;
    }
    // The drawn characters of each text row (blanks draw nothing), by y.
    static std::map<float, std::string> Rows(const std::vector<Glyph>& glyphs) {
        std::map<float, std::string> rows;
        // A std::map keeps rows ordered by y, so iteration runs top to bottom.
        for (const Glyph& g : glyphs) rows[g.y] += static_cast<char>(g.ch);
        return rows;
    }
    static bool Shows(const std::vector<Glyph>& glyphs, const std::string& squeezed) {
        // A row must equal the text exactly, so callers pass the text with its blanks removed, as
        // in "Startgame".
        for (const auto& [y, text] : Rows(glyphs))
            if (text == squeezed) return true;
        return false;
    }
};

TEST_F(Menu, MainPageRowsOnA480PixelDevice) {
    // Each case is a click at x 320 and the page it should open: y 171 is the first the start
    // entry accepts and 170 the last it misses, while 190 and 195 hit no entry and leave the main
    // page.
    struct Case {
        float y;
        int page;
    } cases[] = {
        {181, PageStartRequested}, {171, PageStartRequested}, {170, PageMain},  {190, PageMain},
        {195, PageMain},           {240, PageInstructions},   {300, PageOptions}, {360, PageCredits},
    };
    for (const Case& c : cases) {
        // Rebuilds the fixture for each case, since a click leaves MenuTimer at 15 and would block
        // the next case's click.
        SetUp();
        bb_Zenthar_Menus_CreditLine = 7;
        bb_Zenthar_Menus_LineOffset = 3;
        ClickAt(320, c.y);
        EXPECT_EQ(bb_Zenthar_Menus_MenuMode, c.page) << c.y;
        // Every click sets the timer, even one that hits no entry.
        EXPECT_EQ(bb_Zenthar_Menus_MenuTimer, 15) << c.y;
        const bool scroller = c.page == PageInstructions || c.page == PageCredits;
        EXPECT_EQ(bb_Zenthar_Menus_CreditLine, scroller ? 0 : 7) << c.y;
        EXPECT_EQ(bb_Zenthar_Menus_LineOffset, scroller ? 32 : 3) << c.y;
        // Only opening the credits fills the credit lines.
        EXPECT_EQ(bb_Zenthar_Menus_CreditText[35] == "Zenthar", c.page == PageCredits) << c.y;
        // The start entry leaves the page's touch button alone on the desktop.
        if (c.page == PageStartRequested || c.page == PageMain) {
            // On the desktop the start page keeps the main page's STARTGAME touch area.
            EXPECT_EQ(bb_framework_Framework->Touch->p_Check(200, 150), String("STARTGAME")) << c.y;
        }
    }
}

TEST_F(Menu, ExitEntryEndsTheProgramQuietly) {
    // EXPECT_EXIT runs the click in a child process; the exit entry must end it with status 0, and
    // the empty pattern accepts any stderr output.
    EXPECT_EXIT(ClickAt(320, 420), testing::ExitedWithCode(0), "");
}

TEST_F(Menu, AHeldClickActsOnItsFirstUpdateAndEvery16Updates) {
    c_MenuSystem::m_SetupMenu(PageOptions);
    auto& display = *bb_framework_Framework->Display;
    host::Headless().modes = {{640, 480, 24}, {720, 480, 24}, {800, 600, 24}, {1024, 768, 24}, {1280, 960, 24}};
    display.p_UpdateModes();
    std::vector<int> acted;
    int last = display.NextDesiredMode;
    // Forty updates with the button held: the first acts, the next fifteen are blocked while the
    // timer counts down from 15, and the seventeenth acts again, giving 1, 17 and 33.
    for (int update = 1; update <= 40; ++update) {
        ClickAt(320, 180);  // row 3 cycles the mode
        if (display.NextDesiredMode != last) acted.push_back(update);
        last = display.NextDesiredMode;
    }
    EXPECT_EQ(acted, (std::vector<int>{1, 17, 33}));
    // The count goes on down with the button up, then a new click acts at once.
    host::SetMouseButton(0, false);
    // Updates 34 to 40 took 7 off the timer set at update 33; these 8 take the remaining 8,
    // leaving it at 0.
    for (int i = 0; i < 8; ++i) c_MenuSystem::m_CheckInput();
    EXPECT_EQ(bb_Zenthar_Menus_MenuTimer, 0);
    ClickAt(320, 180);
    EXPECT_EQ(display.NextDesiredMode, 4);
}

TEST_F(Menu, HoverEnlargesTheEntryUnderThePointer) {
    // Hovering over Instructions sets MenuOption 1 without any button press.
    host::SetMousePosition(320, 240);
    c_MenuSystem::m_CheckInput();
    EXPECT_EQ(bb_Zenthar_Menus_MenuOption, 1);
    auto glyphs = RenderGlyphs();
    std::map<float, std::string> byScale;
    // Glyphs grouped by scale: only the hovered entry is drawn at 2.0, the others at the normal
    // 1.5.
    for (const Glyph& g : glyphs) byScale[g.scale] += static_cast<char>(g.ch);
    EXPECT_EQ(byScale[2.0f], "Instructions");
    EXPECT_EQ(byScale[1.5f], "StartgameOptionsCreditsExitgame");
    // "Start game" centred on (320, 180) at 1.5: 10 advances of 18.
    ASSERT_FALSE(glyphs.empty());
    EXPECT_EQ(glyphs.front().x, 230.0f);
    EXPECT_EQ(glyphs.front().y, 168.0f);

    // y 100 lies above every entry, so nothing is hovered and nothing is enlarged.
    host::SetMousePosition(320, 100);
    c_MenuSystem::m_CheckInput();
    EXPECT_EQ(bb_Zenthar_Menus_MenuOption, -1);
    glyphs = RenderGlyphs();
    int enlarged = 0;
    for (const Glyph& g : glyphs) enlarged += g.scale == 2.0f;
    EXPECT_EQ(enlarged, 0);
    EXPECT_EQ(bb_Zenthar_Menus_MenuScale, 1.5f);
}

TEST_F(Menu, EveryPageDrawsBackingLogoAndNotice) {
    // Set for this test only, so the count below can tell the main page's two extra logos from the
    // rest.
    bb_Zenthar_Graphics_KorvelLogo = CreateImage(10, 10);
    bb_Zenthar_Graphics_BrascoLogo = CreateImage(10, 10);
    for (const int page : {PageMain, PageOptions, PageInstructions, PageCredits, PageStartRequested}) {
        c_MenuSystem::m_SetupMenu(page);
        // Called once before the frame so the call after it reports only what this render did.
        host::TakeOwnPointer();
        const auto glyphs = RenderGlyphs();
        EXPECT_FALSE(host::TakeOwnPointer()) << page;  // the system's cursor stays
        const auto& calls = host::Recorder().calls;
        ASSERT_FALSE(calls.empty());
        // The backing must be the first draw of every frame, beneath everything else.
        EXPECT_EQ(calls.front().image, bb_Zenthar_Graphics_Backing.get()) << page;
        bool logo = false;
        for (const auto& call : calls)
            logo |= call.image == bb_Zenthar_Graphics_LogoGraphic.get() && call.x == 320.0f && call.y == 75.0f &&
                    call.scaleX == 0.75f;
        EXPECT_TRUE(logo) << page;
        EXPECT_TRUE(Shows(glyphs, "(c)TheZentharteam")) << page;
        int logos = 0;
        for (const auto& call : calls) {
            logos += call.image == bb_Zenthar_Graphics_KorvelLogo.get();
            logos += call.image == bb_Zenthar_Graphics_BrascoLogo.get();
        }
        EXPECT_EQ(logos, page == PageMain ? 2 : 0) << page;
    }
    // The loop ended on PageStartRequested, whose page text is checked here.
    EXPECT_TRUE(Shows(RenderGlyphs(), "Start/continuegame"));
}

TEST_F(Menu, CreditLinesFitTheScreenAndTheFont) {
    // Fills CreditText; until this call the lines are empty, as the instructions test shows.
    c_MenuSystem::m_SetupCredits();
    const std::map<int, std::string> fixed = {
        {35, "Zenthar"}, {38, "Programmed by"}, {41, "Graphics by"}, {45, "Ideas by"}, {52, "Special thanks to"}};
    const std::vector<int> free = {36, 39, 42, 43, 46, 47, 48, 49, 50, 53, 54, 55, 56, 57, 60, 61};
    const String table = bb_Zenthar_Graphics_GameFontTable();
    // All 100 slots are checked: the listed headings must match exactly, the listed free slots
    // must hold text, and every other slot must stay empty.
    for (int i = 0; i < 100; ++i) {
        const String& line = bb_Zenthar_Menus_CreditText[i];
        if (fixed.count(i)) {
            EXPECT_EQ(line, String(fixed.at(i))) << i;
        } else if (std::find(free.begin(), free.end(), i) != free.end()) {
            EXPECT_FALSE(line.Empty()) << i;
        } else {
            EXPECT_TRUE(line.Empty()) << i;
        }
        // 26 glyphs at scale 2 advance 26 x 24 = 624 pixels, within the 640-pixel width.
        EXPECT_LE(line.Length(), 26) << i;
        // Every character has a glyph within the 92-frame atlas (or is a blank).
        for (int c = 0; c < line.Length(); ++c) {
            const int pos = table.Find(String::FromChar(line[c]));
            EXPECT_TRUE(line[c] == ' ' || (pos >= 0 && pos + 1 < 92)) << i << ": " << line.ToUtf8();
        }
    }
}

TEST_F(Menu, CreditsScrollOneUnitPerFrame) {
    ClickAt(320, 360);
    ASSERT_EQ(bb_Zenthar_Menus_MenuMode, PageCredits);
    // The first 31 lines are blank: only the title and the notice show.
    EXPECT_EQ(Rows(RenderGlyphs()).size(), 2u);
    EXPECT_EQ(bb_Zenthar_Menus_LineOffset, 31);
    // The offset falls by one each frame: it reaches 0 on frame 32, and frame 33, which would take
    // it below 0, advances the line and sets the offset to 45 instead.
    for (int frame = 2; frame <= 33; ++frame) RenderMenu();
    EXPECT_EQ(bb_Zenthar_Menus_CreditLine, 1);
    EXPECT_EQ(bb_Zenthar_Menus_LineOffset, 45);
    // A new line enters every 46 frames.
    for (int frame = 0; frame < 46; ++frame) RenderMenu();
    // 45 frames bring 45 down to 0 and the 46th steps the line, so the offset is back at 45.
    EXPECT_EQ(bb_Zenthar_Menus_CreditLine, 2);
    EXPECT_EQ(bb_Zenthar_Menus_LineOffset, 45);

    // Line 35 five rows of 45 below line 30: 32 + 225 - 37.5, then centred.
    bb_Zenthar_Menus_CreditLine = 30;
    bb_Zenthar_Menus_LineOffset = 32;
    const auto glyphs = RenderGlyphs();
    const auto rows = Rows(glyphs);
    ASSERT_TRUE(rows.count(204.0f));
    EXPECT_EQ(rows.at(204.0f), "Zenthar");
    EXPECT_EQ(rows.count(204.0f + 3 * 45), 1u);  // "Programmed by"
    for (const Glyph& g : glyphs) {
        // Credit lines on this page draw at scale 2.
        if (g.y == 204.0f) {
            EXPECT_EQ(g.scale, 2.0f);
        }
    }
    // Seven glyphs of 24 centred on 320.
    EXPECT_TRUE(
        std::any_of(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return g.ch == u'Z' && g.x == 236.0f; }));
}

TEST_F(Menu, CreditsWrapPastTheLastLine) {
    c_MenuSystem::m_SetupMenu(PageCredits);
    c_MenuSystem::m_SetupCredits();
    // At offset 0 each render steps the line at once: 98 becomes 99 and, with the offset zeroed
    // again, 99 wraps to 0 rather than going on to 100, one past the last slot.
    bb_Zenthar_Menus_CreditLine = 98;
    bb_Zenthar_Menus_LineOffset = 0;
    RenderMenu();
    EXPECT_EQ(bb_Zenthar_Menus_CreditLine, 99);
    bb_Zenthar_Menus_LineOffset = 0;
    RenderMenu();  // draws no line at all
    EXPECT_EQ(bb_Zenthar_Menus_CreditLine, 0);
    // The wrap resets the offset just like any other step.
    EXPECT_EQ(bb_Zenthar_Menus_LineOffset, 45);
}

TEST_F(Menu, InstructionsPageScrollsTheCreditLinesInDevicePixels) {
    ClickAt(320, 240);
    ASSERT_EQ(bb_Zenthar_Menus_MenuMode, PageInstructions);
    auto glyphs = RenderGlyphs();
    EXPECT_TRUE(Shows(glyphs, "Instructions"));
    EXPECT_TRUE(Shows(glyphs, "CONTROLS"));
    EXPECT_TRUE(Shows(glyphs, "Z,X:Changezoom"));
    bool back = false;
    for (const auto& call : host::Recorder().calls)
        back |= call.image == bb_Zenthar_Graphics_BackButton.get() && call.x == 582.0f && call.y == 422.0f;
    EXPECT_TRUE(back);

    // Opening set 32 and the first frame took one off, as on the credits page.
    EXPECT_EQ(bb_Zenthar_Menus_LineOffset, 31);

    // Until the credits page has been opened the lines are empty.
    bb_Zenthar_Menus_CreditLine = 30;
    bb_Zenthar_Menus_LineOffset = 32;
    // Nothing has called m_SetupCredits yet, so the shared lines are still empty.
    EXPECT_FALSE(Shows(RenderGlyphs(), "Zenthar"));

    // Rows advance by 37: line 35 five rows below line 30 at 32 + 185 - 37.5.
    c_MenuSystem::m_SetupCredits();
    bb_Zenthar_Menus_CreditLine = 30;
    bb_Zenthar_Menus_LineOffset = 32;
    glyphs = RenderGlyphs();
    const auto rows = Rows(glyphs);
    ASSERT_TRUE(rows.count(171.0f));
    EXPECT_EQ(rows.at(171.0f), "Zenthar");
    EXPECT_EQ(rows.count(171.0f + 37), 1u);
    for (const Glyph& g : glyphs) {
        if (g.y == 171.0f) {
            // On this page the lines draw at scale 1, half the size used on the credits page.
            EXPECT_EQ(g.scale, 1.0f);
        }
    }
    bb_Zenthar_Menus_CreditLine = 0;
    bb_Zenthar_Menus_LineOffset = 31;
    // Same timing as the credits page, but the step leaves the offset at 37, one row of this page.
    for (int frame = 2; frame <= 33; ++frame) RenderMenu();
    EXPECT_EQ(bb_Zenthar_Menus_CreditLine, 1);
    EXPECT_EQ(bb_Zenthar_Menus_LineOffset, 37);

    // The opening click left MenuTimer at 15, so Release has to run it out before the back click
    // can act.
    Release();
    // (600, 440) lies inside the back button drawn from (582, 422).
    ClickAt(600, 440);  // back button
    EXPECT_EQ(bb_Zenthar_Menus_MenuMode, PageMain);
}

class OptionsPage : public Menu {
protected:
    // Every options test starts on the options page with the debounce already run out, so its
    // first click acts.
    void SetUp() override {
        Menu::SetUp();
        ClickAt(320, 300);
        ASSERT_EQ(bb_Zenthar_Menus_MenuMode, PageOptions);
        Release();
    }
    std::vector<unsigned char> OptionsBytes() const {
        // A missing file reads as an empty vector.
        std::ifstream in(dir_ / "Options.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // scratch_ is declared before dir_, so it is built first and dir_ can take its path in its
    // initializer.
    packtest::ScratchDataDir scratch_;
    std::filesystem::path dir_ = scratch_.Path();
};

TEST_F(OptionsPage, Row3CyclesTheOfferedMode) {
    // The offered mode starts at the first of the three, 640x480.
    EXPECT_TRUE(Shows(RenderGlyphs(), "Videomode:640x480"));
    // Three clicks step through 800x600 and 1024x768 and then wrap back to 640x480.
    for (const char* want : {"Videomode:800x600", "Videomode:1024x768", "Videomode:640x480"}) {
        ClickAt(320, 180);
        Release();
        EXPECT_TRUE(Shows(RenderGlyphs(), want)) << want;
    }
    EXPECT_EQ(bb_Zenthar_Menus_MenuMode, PageOptions);
    // Cycling only changes the offer; no options file is written.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Options.txt"));
}

TEST_F(OptionsPage, Row6AppliesTheModeFullScreenAndSavesIt) {
    // One click on row 3 offers 800x600 before row 6 applies it.
    ClickAt(320, 180);
    Release();
    testing::internal::CaptureStdout();
    ClickAt(320, 360);
    const std::string out = testing::internal::GetCapturedStdout();
    // rfind at position 0 only tests for a prefix: the output must begin with this line.
    EXPECT_EQ(out.rfind("Applying res change\n", 0), 0u) << out;
    EXPECT_EQ(DeviceWidth(), 800);
    EXPECT_EQ(DeviceHeight(), 600);
    EXPECT_TRUE(host::Headless().fullscreen);
    EXPECT_EQ(bb_framework_Framework->Display->Height, 600);
    // The same twelve bytes that the StartUp test writes to get an 800x600 full-screen start.
    EXPECT_EQ(OptionsBytes(), (std::vector<unsigned char>{0x20, 3, 0, 0, 0x58, 2, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(bb_Zenthar_Options_VideoWidth, 800);
    EXPECT_TRUE(bb_Zenthar_Options_VideoFullScreen);
    // Applying the mode leaves the options page open.
    EXPECT_EQ(bb_Zenthar_Menus_MenuMode, PageOptions);
    // Rows now follow the 600-pixel height: row 3 lies at 225.
    host::SetMouseButton(0, false);
    // Rows scale with the device height: 180 x 600 / 480 = 225.
    host::SetMousePosition(320, 225);
    c_MenuSystem::m_CheckInput();
    EXPECT_EQ(bb_Zenthar_Menus_MenuOption, 0);
}

TEST_F(OptionsPage, BackButtonAndRow7ReturnToTheMainPage) {
    struct Case {
        float x, y;
        int page;
    } cases[] = {{600, 440, PageMain}, {320, 420, PageMain}, {581, 440, PageOptions}, {320, 431, PageOptions}};
    for (const Case& c : cases) {
        // Reopened for each case, because a successful back click leaves the options page.
        c_MenuSystem::m_SetupMenu(PageOptions);
        ClickAt(c.x, c.y);
        Release();
        EXPECT_EQ(bb_Zenthar_Menus_MenuMode, c.page) << c.x << "," << c.y;
    }
    // Neither the back button nor row 7 writes the options file.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Options.txt"));
}

TEST_F(Menu, OnATouchPlatformStartAddsTheFlightButtons) {
    // Turns on touch emulation, under which the start entry sets up on-screen flight controls.
    bb_framework_Framework->Platform->EmulateTouch = true;
    bb_Zenthar_Graphics_Joyback = CreateImage(128, 128);
    for (auto* image : {&bb_Zenthar_Graphics_SlowDown, &bb_Zenthar_Graphics_SpeedUp, &bb_Zenthar_Graphics_JumpIcon,
                        &bb_Zenthar_Graphics_HyperspaceIcon})
        *image = CreateImage(48, 48);
    ClickAt(320, 181);
    EXPECT_EQ(bb_Zenthar_Menus_MenuMode, PageStartRequested);
    auto& touch = *bb_framework_Framework->Touch;
    // JOYBACK covers x 0 to 63 and y 416 to 479, a 64-pixel square in the bottom-left corner, so x
    // 64 and y 415 fall just outside; (200, 150) no longer finds STARTGAME, unlike on the desktop.
    struct Case {
        float x, y;
        const char* id;
    } cases[] = {{0, 416, "JOYBACK"}, {63, 479, "JOYBACK"}, {64, 450, ""},           {0, 415, ""},
                 {600, 440, "SLOWDOWN"}, {600, 400, "SPEEDUP"}, {600, 340, "JUMPDRIVE"}, {10, 220, "HYPERDRIVE"},
                 {200, 150, ""}};
    for (const Case& c : cases) EXPECT_EQ(touch.p_Check(c.x, c.y), String(c.id)) << c.x << "," << c.y;

    // The options page hides the mode text there.
    c_MenuSystem::m_SetupMenu(PageOptions);
    const auto glyphs = RenderGlyphs();
    EXPECT_TRUE(Shows(glyphs, "Options"));
    EXPECT_FALSE(Shows(glyphs, "Apply"));
}

TEST_F(Menu, StartGameEntersFlightAtTheNextUpdate) {
    // The app state is reset before and after, so this c_MainClass neither sees earlier updates
    // nor leaves its own behind.
    host::ResetApp();
    c_MainClass app;
    host::SetMousePosition(320, 181);
    host::SetMouseButton(0, true);
    // The first update only records the start request; the game mode is still 0.
    app.p_OnUpdate();
    EXPECT_EQ(bb_Zenthar_Menus_MenuMode, PageStartRequested);
    EXPECT_EQ(bb_Zenthar_Variables_GameMode, 0);
    app.p_OnUpdate();
    // The switch to game mode 2 comes on the next update, which also sets the text display timer
    // to 1000.
    EXPECT_EQ(bb_Zenthar_Variables_GameMode, 2);
    EXPECT_EQ(bb_Zenthar_Variables_TextDisplayTimer, 1000);
    host::ResetApp();
}

}  // namespace

// Whole start-up on the real packs, in a data folder of its own so that an
// options file can be placed beside them.
class StartUp : public testing::Test {
protected:
    // Skips when the game packs have not been built; otherwise each test gets its own packs
    // folder, a default windowed device and three modes.
    void SetUp() override {
        if (!packtest::GamePacksDir::Built()) GTEST_SKIP() << "packs not built";
        packs_ = std::make_unique<packtest::GamePacksDir>();
        dir_ = packs_->Path();
        bbInit();
        host::ResetInput();
        host::ResetApp();
        auto& device = host::Headless();
        device = host::HeadlessDevice();
        device.modes = {{640, 480, 24}, {800, 600, 24}, {1024, 768, 24}};
    }
    void TearDown() override {
        host::ResetApp();
        host::Headless() = host::HeadlessDevice();
        packs_.reset();
    }

    std::vector<std::string> Create() {
        // OnCreate's stdout is captured and split into lines, so tests can check which log lines
        // appear and in what order.
        app_ = c_MainClass::m_new();
        testing::internal::CaptureStdout();
        app_->p_OnCreate();
        std::vector<std::string> lines;
        std::istringstream in(testing::internal::GetCapturedStdout());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static int IndexOf(const std::vector<std::string>& lines, const std::string& line) {
        const auto it = std::find(lines.begin(), lines.end(), line);
        // Returns -1 when the line never appears.
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }

    std::unique_ptr<packtest::GamePacksDir> packs_;
    std::filesystem::path dir_;
    std::shared_ptr<c_MainClass> app_;
};

TEST_F(StartUp, AStoredModeIsAppliedBeforeTheMenu) {
    {
        std::ofstream out(dir_ / "Options.txt", std::ios::binary);
        const char bytes[] = {0x20, 3, 0, 0, 0x58, 2, 0, 0, 1, 0, 0, 0};
        out.write(bytes, sizeof bytes);
    }
    const auto lines = Create();
    EXPECT_TRUE(bb_Zenthar_Options_OptionsLoaded);
    EXPECT_EQ(DeviceWidth(), 800);
    EXPECT_EQ(DeviceHeight(), 600);
    EXPECT_TRUE(host::Headless().fullscreen);
    EXPECT_EQ(bb_framework_Framework->Display->Height, 600);
    const int loading = IndexOf(lines, "Options exist..loading");
    const int switched = IndexOf(lines, "ResetPixelSize information");
    const int menu = IndexOf(lines, "logo");
    ASSERT_GE(loading, 0);
    // Loading comes before the mode switch, and the switch comes before the menu's log line.
    EXPECT_LT(loading, switched);
    EXPECT_LT(switched, menu);
    EXPECT_EQ(bb_Zenthar_Variables_GameMode, 0);
    EXPECT_EQ(bb_Zenthar_Menus_MenuMode, PageMain);
    // The back button of a page sits in the corner of the new window.
    c_MenuSystem::m_SetupMenu(PageOptions);
    // On 800x600 the back button's area moves to the new corner, so (770, 570) finds BACK.
    EXPECT_EQ(bb_framework_Framework->Touch->p_Check(770, 570), String("BACK"));
}

TEST_F(StartUp, WithoutAnOptionsFileTheWindowStays640x480) {
    const auto lines = Create();
    EXPECT_FALSE(bb_Zenthar_Options_OptionsLoaded);
    EXPECT_EQ(DeviceWidth(), 640);
    EXPECT_FALSE(host::Headless().fullscreen);
    // Without an options file no mode switch is logged.
    EXPECT_EQ(IndexOf(lines, "ResetPixelSize information"), -1);
    EXPECT_GE(IndexOf(lines, "I dunno"), 0);
}

TEST_F(StartUp, EveryPageAndEveryCreditLineDrawsWithTheGameFont) {
    Create();
    for (const int page : {PageMain, PageOptions, PageInstructions, PageStartRequested}) {
        c_MenuSystem::m_SetupMenu(page);
        host::RenderFrame(*app_);
    }
    c_MenuSystem::m_SetupMenu(PageCredits);
    c_MenuSystem::m_SetupCredits();
    // Walk the scroller once round, so every line has been drawn.
    for (int frame = 0; frame < 100 * 46; ++frame) host::RenderFrame(*app_);
    EXPECT_EQ(bb_Zenthar_Menus_CreditLine, 0);
}
