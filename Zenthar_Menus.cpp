/*
 * Runs the title menu. m_CheckInput reads the mouse once per update and m_Render draws the
 * backing, the current page, the logo and the notice once per frame. Pages change through
 * m_SetupMenu, which stores the page in MenuMode and rebuilds the touch buttons for it. The
 * instructions and credits pages share one scroller whose position lives in CreditLine and
 * LineOffset; both are reset whenever either page opens. MenuTimer stops a held button from acting
 * every update. Choosing "Start game" only sets MenuMode to PageStartRequested and, on touch
 * platforms, installs the flight buttons.
 */
#include "Zenthar_Menus.h"

#include "Zenthar_Graphics.h"
#include "Zenthar_Options.h"
#include "framework/framework.h"
#include "host/App.h"
#include "host/Graphics.h"
#include "host/Input.h"
#include "host/Runtime.h"

// Holds a MenuPages value. m_CheckInput and m_Render switch on it, and any value outside the
// listed pages sends the next click back to the main page.
int bb_Zenthar_Menus_MenuMode;
// The main-page row under the mouse (0 to 4), or -1 when the mouse is over no row. It is
// recomputed on every update.
int bb_Zenthar_Menus_MenuOption;
// Counts down from kClickDelay after a click acts. A new click is handled only when it reaches 0.
int bb_Zenthar_Menus_MenuTimer;
// Index in CreditText of the first row the scroller draws.
int bb_Zenthar_Menus_CreditLine;
// Vertical offset of that first row. It drops by 1 each frame and is reset to one row height when
// the next line takes over.
int bb_Zenthar_Menus_LineOffset;
int bb_Zenthar_Menus_CreditCount;
float bb_Zenthar_Menus_MenuScale;
// m_SetupCredits writes index 61, so this array must hold at least 62 entries before the credits
// open. The scroller stops at CreditCount.
Array<String> bb_Zenthar_Menus_CreditText;

namespace {

// Updates a click waits before the held button acts again.
constexpr int kClickDelay = 15;
// Rows the scroller draws per frame, after the first.
constexpr int kScrollRows = 30;

// Entry k-3 is drawn on row k for k from 3 to 7. The order must match the row tests in
// CheckMainPage: start, instructions, options, credits, exit.
const char* const kMainEntries[] = {"Start game", "Instructions", "Options", "Credits", "Exit game"};

// Drawn from design y 200 in 20-unit steps, so the ten lines span y 200 to 380.
const char* const kControls[] = {
    "Mouse to fly around",
    "Left mouse button to change direction",
    "Right mouse button to shoot",
    "Cursors up and down to change speed",
    "J to use Jumpdrive (hold for speed)",
    "V to activate velocity lock",
    "Space for flight lock",
    "Tab to use afterburners",
    "Escape to quit",
    "Z, X : Change zoom",
};

// line is the CreditText index the text is written to. Indices not listed stay empty and scroll
// past as blank rows, including the 35 before the first title.
struct CreditEntry {
    int line;
    const char* text;
};

// Drawn at scale 2 with a 12-unit advance, so each line stays within 26
// characters to fit a 640-unit screen.
const CreditEntry kCredits[] = {
    {35, "Zenthar"},
    {36, "A space adventure"},
    {38, "Programmed by"},
    {39, "The Zenthar team"},
    {41, "Graphics by"},
    {42, "The Zenthar team"},
    {43, "with its own paint tool"},
    {45, "Ideas by"},
    {46, "The Zenthar team"},
    {47, "and every pilot"},
    {48, "who flew the early"},
    {49, "test builds"},
    {50, "Thank you all"},
    {52, "Special thanks to"},
    {53, "GLFW"},
    {54, "Mesa and OpenGL"},
    {55, "The stb libraries"},
    {56, "The DejaVu fonts"},
    {57, "GoogleTest and Benchmark"},
    {60, "Thank you for playing"},
    {61, "Fly safe, pilot"},
};

const char* const kNotice = "(c) The Zenthar team";

// These accessors dereference the globals without a check, so the framework, its display and the
// game font must exist before any menu code runs.
c_FrameworkClass& Framework() { return *bb_framework_Framework; }
c_DisplayClass& Display() { return *bb_framework_Framework->Display; }
c_KorvelFontClass& Font() { return *bb_Zenthar_Graphics_GameFont; }

// Any result other than 1 counts as a non-touch platform. The options page then shows the video
// mode and Apply lines, and no flight buttons are installed.
bool OnTouchPlatform() { return Framework().Platform->p_Check2() == 1; }

// Row k of a page: a 20-pixel band (exclusive) around height / 8 * k.
bool InRow(int k, int height) {
    // The height is divided before it is multiplied, so for height 500 and k 7 the centre is 62 *
    // 7 = 434 and the band is 424 < y < 444. For height 480 and k 3 the band is 170 < y < 190.
    // Bands never overlap while height / 8 is at least 20.
    const int centre = height / 8 * k;
    const float y = MouseY();
    return static_cast<float>(centre - 10) < y && y < static_cast<float>(centre + 10);
}

// A missing image counts as 0 by 0, so layouts that subtract its size fall back to the raw screen
// edge.
int ImageWidth(const ImagePtr& image) { return image ? image->Width() : 0; }
int ImageHeight(const ImagePtr& image) { return image ? image->Height() : 0; }

// Only m_SetupMenu adds a button named "BACK", and only on the options, instructions and credits
// pages. On the main page this test never matches.
bool BackPressed() { return Framework().Touch->p_Check(MouseX(), MouseY()) == "BACK"; }

void DrawCentred(int x, int y, const String& text, float scale) {
    Font().p_DrawText(x, y, text, true, true, scale, scale);
}

// The flight buttons of a touch platform, replacing the menu's.
void SetupFlightButtons() {
    // Clears the menu buttons first, so the STARTGAME button no longer answers during flight.
    auto& touch = *Framework().Touch;
    touch.p_Reset();
    const int dw = DeviceWidth();
    const int dh = DeviceHeight();
    const ImagePtr& joy = bb_Zenthar_Graphics_Joyback;
    const float joyW = static_cast<float>(ImageWidth(joy));
    const float joyH = static_cast<float>(ImageHeight(joy));
    // Below 1024 pixels of width the joystick backing is drawn at half size in the bottom-left
    // corner. For a 128 by 128 image on a 600-pixel-high screen, that is 64 by 64 at (0, 536).
    if (dw < 1024) {
        touch.p_AddButton("Joyback", joy, 0.0f, static_cast<float>(dh) - joyH * 0.5f, joyW * 0.5f, joyH * 0.5f, 0,
                          0.5f, 0.5f, false);
    } else {
        touch.p_AddButton("Joyback", joy, 0.0f, static_cast<float>(dh) - joyH, joyW, joyH, 0, 1.0f, 1.0f, false);
    }
    // The speed and jump buttons stack upward from the bottom-right corner in 48-unit steps:
    // SlowDown at dh-48, SpeedUp at dh-96, Jumpdrive at dh-144. Hyperdrive sits at the left edge,
    // centred vertically.
    const float right = static_cast<float>(dw - 48);
    touch.p_AddButton("SlowDown", bb_Zenthar_Graphics_SlowDown, right, static_cast<float>(dh - 48), 48.0f, 48.0f, 0,
                      1.0f, 1.0f, false);
    touch.p_AddButton("SpeedUp", bb_Zenthar_Graphics_SpeedUp, right, static_cast<float>(dh - 96), 48.0f, 48.0f, 0,
                      1.0f, 1.0f, false);
    touch.p_AddButton("Jumpdrive", bb_Zenthar_Graphics_JumpIcon, right, static_cast<float>(dh - 144), 48.0f, 48.0f,
                      0, 1.0f, 1.0f, false);
    touch.p_AddButton("Hyperdrive", bb_Zenthar_Graphics_HyperspaceIcon, 0.0f, static_cast<float>(dh / 2 - 24), 48.0f,
                      48.0f, 0, 1.0f, 1.0f, false);
}

void CheckMainPage() {
    // Each row is tested on the same click, in order.
    if (InRow(3, DeviceHeight())) {
        // The starting row only changes MenuMode. It does not go through m_SetupMenu, so the menu
        // buttons stay unless SetupFlightButtons replaces them.
        bb_Zenthar_Menus_MenuMode = PageStartRequested;
        if (OnTouchPlatform()) SetupFlightButtons();
    }
    if (InRow(4, DeviceHeight())) {
        c_MenuSystem::m_SetupMenu(PageInstructions);
        bb_Zenthar_Menus_CreditLine = 0;
        bb_Zenthar_Menus_LineOffset = 32;
    }
    if (InRow(5, DeviceHeight())) c_MenuSystem::m_SetupMenu(PageOptions);
    if (InRow(6, DeviceHeight())) {
        c_MenuSystem::m_SetupMenu(PageCredits);
        bb_Zenthar_Menus_CreditLine = 0;
        bb_Zenthar_Menus_LineOffset = 32;
        c_MenuSystem::m_SetupCredits();
    }
    // The Exit game row hands an empty message to Error.
    if (InRow(7, DeviceHeight())) Error("");
}

void CheckOptionsPage() {
    // Rows are tested against the display's height here, not DeviceHeight. Row 3 cycles to the
    // next video mode.
    if (InRow(3, Display().Height)) Display().p_NextMode();
    if (InRow(6, Display().Height)) {
        Print("Applying res change");
        // The resolution changes before the device size is read. The options therefore store and
        // save the new width and height, not the old ones.
        Display().p_ChangeResolution2(true);
        c_OptionClass::m_SetNewValues(DeviceWidth(), DeviceHeight(), true);
        c_OptionClass::m_SaveOptions();
    }
    // The back button and row 7 both return to the main page. If both match on one click, the page
    // is simply set twice.
    if (BackPressed()) c_MenuSystem::m_SetupMenu(PageMain);
    if (InRow(7, Display().Height)) c_MenuSystem::m_SetupMenu(PageMain);
}

// x is the centre column of the text. rowHeight is the gap between rows and also the value
// LineOffset is reset to when a row scrolls off.
struct ScrollerSettings {
    int x;
    bool scaledY;  // y in design units (credits) or device pixels (instructions)
    float scale;
    float rowHeight;
};

// Draws the credit lines from CreditLine on and moves them up one unit.
void RenderScroller(const ScrollerSettings& s) {
    const float fontHeight = static_cast<float>(Font().FontHeight);
    int d = 0;
    // Draws up to 31 rows, from CreditLine to CreditLine + 30, and skips indices at or beyond
    // CreditCount.
    for (int i = bb_Zenthar_Menus_CreditLine; i <= bb_Zenthar_Menus_CreditLine + kScrollRows; ++i) {
        if (i >= bb_Zenthar_Menus_CreditCount) continue;
        // Each row sits 2.5 font heights above its slot. With a 16-unit font, credits rows 48
        // apart and LineOffset 32, the first row is drawn at 32 - 40 = -8 and the next at 40.
        const float y = static_cast<float>(bb_Zenthar_Menus_LineOffset + d) - fontHeight * 2.5f;
        const int drawY = s.scaledY ? FloatToInt(Display().p_ScaledY(y)) : FloatToInt(y);
        DrawCentred(s.x, drawY, bb_Zenthar_Menus_CreditText[i], s.scale);
        d = FloatToInt(static_cast<float>(d) + s.rowHeight);
    }
    bb_Zenthar_Menus_LineOffset -= 1;
    // When the offset goes below 0, the next line becomes first and the offset jumps back to one
    // row height. That line was already drawn at 0 + rowHeight, so it stays in place and the
    // scroll is seamless.
    if (bb_Zenthar_Menus_LineOffset < 0) {
        bb_Zenthar_Menus_LineOffset = FloatToInt(s.rowHeight);
        bb_Zenthar_Menus_CreditLine += 1;
        // CreditLine may reach CreditCount, where every row is skipped and the scroller is blank
        // for one row height. The next step wraps it to 0.
        if (bb_Zenthar_Menus_CreditLine > bb_Zenthar_Menus_CreditCount) bb_Zenthar_Menus_CreditLine = 0;
    }
}

// Maps a y in the 640 by 480 design space to device pixels through the display's scaling.
int ScaledRow(float designY) { return FloatToInt(Display().p_ScaledY(designY)); }

void RenderMainPage() {
    Framework().p_ChangeAlpha(1.0f);
    const int dw = DeviceWidth();
    const int dh = DeviceHeight();
    for (int k = 3; k <= 7; ++k) {
        // The hovered row is drawn at scale 2 and the others at 1.5. Rows sit at the same dh / 8 *
        // k heights that CheckMainPage tests.
        bb_Zenthar_Menus_MenuScale = (k - 3 == bb_Zenthar_Menus_MenuOption) ? 2.0f : 1.5f;
        DrawCentred(dw / 2, dh / 8 * k, kMainEntries[k - 3], bb_Zenthar_Menus_MenuScale);
    }
    // The logos are drawn only when loaded. Their positions are design-space coordinates.
    if (bb_Zenthar_Graphics_KorvelLogo)
        Framework().p_PasteScaledImage(bb_Zenthar_Graphics_KorvelLogo, 10.0f, 370.0f, 1.0f, 1.0f, 0);
    if (bb_Zenthar_Graphics_BrascoLogo)
        Framework().p_PasteScaledImage(bb_Zenthar_Graphics_BrascoLogo, 460.0f, 440.0f, 1.0f, 1.0f, 0);
}

void RenderInstructionsPage() {
    const int x = DeviceWidth() / 2;
    DrawCentred(x, ScaledRow(160.0f), "Instructions", 1.0f);
    DrawCentred(x, ScaledRow(180.0f), "CONTROLS", 1.0f);
    float y = 200.0f;
    for (const char* line : kControls) {
        DrawCentred(x, ScaledRow(y), line, 1.0f);
        y += 20.0f;
    }
    const ImagePtr& back = bb_Zenthar_Graphics_BackButton;
    // The back image is drawn 10 pixels in from the bottom-right corner, where m_SetupMenu places
    // the BACK touch button.
    DrawImage(back, static_cast<float>(DeviceWidth() - 10 - ImageWidth(back)),
              static_cast<float>(DeviceHeight() - 10 - ImageHeight(back)), 0.0f, 1.0f, 1.0f, 0);
    const float fontHeight = static_cast<float>(Font().FontHeight);
    // The instructions scroller uses unscaled device y, scale 1 and rows 2.5 font heights apart,
    // centred on the display's width.
    RenderScroller({Display().Width / 2, false, 1.0f, fontHeight * 2.5f});
    Framework().Touch->p_Render2();
}

void RenderOptionsPage() {
    const int x = DeviceWidth() / 2;
    DrawCentred(x, ScaledRow(160.0f), "Options", 1.0f);
    // The video mode and Apply lines are drawn only off touch platforms.
    if (!OnTouchPlatform()) {
        DrawCentred(x, ScaledRow(300.0f), "Video mode:" + Display().p_NextAvailableMode(), 1.0f);
        DrawCentred(x, ScaledRow(360.0f), "Apply", 1.0f);
    }
    Framework().Touch->p_Render2();
}

void RenderCreditsPage() {
    const int x = DeviceWidth() / 2;
    DrawCentred(x, ScaledRow(160.0f), "Credits", 1.0f);
    const float fontHeight = static_cast<float>(Font().FontHeight);
    // Credits are drawn at scale 2, with rows 3 font heights apart and y mapped through the
    // display scaling.
    RenderScroller({x, true, 2.0f, fontHeight * 3.0f});
    Framework().Touch->p_Render2();
}

}  // namespace

void c_MenuSystem::m_SetupMenu(int menu) {
    bb_Zenthar_Menus_MenuMode = menu;
    auto& touch = *Framework().Touch;
    // Every page change discards the previous page's touch buttons. The main page gets STARTGAME,
    // the three sub-pages get BACK, and PageStartRequested gets none.
    touch.p_Reset();
    switch (menu) {
        case PageMain:
            touch.p_AddButton("STARTGAME", bb_Zenthar_Graphics_MenuButtons, 176.0f, 130.0f, 96.0f, 96.0f, 0, 1.0f,
                              1.0f, true);
            break;
        case PageOptions:
        case PageInstructions:
        case PageCredits: {
            const ImagePtr& back = bb_Zenthar_Graphics_BackButton;
            // BACK is inset 10 pixels from the bottom-right corner by the back image's size, with
            // a fixed 48 by 48 hit size.
            touch.p_AddButton("BACK", back, static_cast<float>(DeviceWidth() - 10 - ImageWidth(back)),
                              static_cast<float>(DeviceHeight() - 10 - ImageHeight(back)), 48.0f, 48.0f, 0, 1.0f,
                              1.0f, false);
            break;
        }
        default:
            break;
    }
}

void c_MenuSystem::m_SetupCredits() {
    // Blanks every entry first, so text left from the instructions page or an earlier run cannot
    // show between the credit lines.
    for (int i = 0; i < bb_Zenthar_Menus_CreditText.Length(); ++i) bb_Zenthar_Menus_CreditText[i] = String();
    for (const CreditEntry& entry : kCredits) bb_Zenthar_Menus_CreditText[entry.line] = entry.text;
}

void c_MenuSystem::m_CheckInput() {
    // The hover row is cleared and recomputed each update. Since bands do not overlap, at most one
    // row matches.
    bb_Zenthar_Menus_MenuOption = -1;
    // A click acts only when the timer has run out. While the button stays held, the timer is set
    // to 15, counts down on the next 15 updates and the click acts again on the 16th.
    if (MouseDown(0) && bb_Zenthar_Menus_MenuTimer < 1) {
        switch (bb_Zenthar_Menus_MenuMode) {
            case PageOptions:
                CheckOptionsPage();
                break;
            case PageMain:
                CheckMainPage();
                break;
            case PageInstructions:
            case PageCredits:
                if (BackPressed()) m_SetupMenu(PageMain);
                break;
            default:
                // A click in any unlisted mode, PageStartRequested included, returns to the main
                // page.
                m_SetupMenu(PageMain);
                break;
        }
        bb_Zenthar_Menus_MenuTimer = kClickDelay;
    } else if (bb_Zenthar_Menus_MenuTimer > 0) {
        bb_Zenthar_Menus_MenuTimer -= 1;
    }
    for (int k = 3; k <= 7; ++k) {
        if (InRow(k, Display().Height)) bb_Zenthar_Menus_MenuOption = k - 3;
    }
}

void c_MenuSystem::m_Render() {
    Framework().p_ChangeAlpha(1.0f);
    // The backing is pasted first so that each page, then the logo and the notice, draw over it.
    Framework().p_PasteImage(bb_Zenthar_Graphics_Backing, 0.0f, 0.0f, "Backing", 0);
    switch (bb_Zenthar_Menus_MenuMode) {
        case PageMain:
            RenderMainPage();
            break;
        case PageInstructions:
            RenderInstructionsPage();
            break;
        case PageOptions:
            RenderOptionsPage();
            break;
        case PageCredits:
            RenderCreditsPage();
            break;
        case PageStartRequested:
            Font().p_DrawText(10, 10, "Start/continue game", false, false, 1.0f, 1.0f);
            break;
        default:
            break;
    }
    // Alpha is set to 1 again after the page, so the logo is drawn opaque whatever the page left
    // set.
    Framework().p_ChangeAlpha(1.0f);
    if (bb_Zenthar_Graphics_LogoGraphic)
        Framework().p_PasteScaledImage(bb_Zenthar_Graphics_LogoGraphic, 320.0f, 75.0f, 0.75f, 0.75f, 0);
    DrawCentred(DeviceWidth() / 2, ScaledRow(145.0f), kNotice, 1.0f);
}
