/*
 * Sets up and runs the game. bbInit gives every framework and game global its start value, and
 * bbMain makes the application object, whose OnCreate, OnUpdate and OnRender overrides forward to
 * the p_ methods here. OnCreate builds the live state (graphics, player defaults, market, galaxy,
 * options, the first star system, dust and GUI) and leaves the game on the main menu. OnUpdate and
 * OnRender both branch on bb_Zenthar_Variables_GameMode. Flight runs through p_UpdateFlight, which
 * reads keys and touches, moves the player with bb_Zenthar_Move and turns with
 * bb_Zenthar_TurnToward. bbInit must run before OnCreate, which reaches every object through the
 * globals bbInit creates.
 */
#include "Zenthar.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "Zenthar_Criminal.h"
#include "Zenthar_Decals.h"
#include "Zenthar_GUI.h"
#include "Zenthar_Galaxy.h"
#include "Zenthar_Graphics.h"
#include "Zenthar_Menus.h"
#include "Zenthar_NPC.h"
#include "Zenthar_NameSystem.h"
#include "Zenthar_Options.h"
#include "Zenthar_SpaceDust.h"
#include "Zenthar_Stockmarket.h"
#include "Zenthar_System.h"
#include "Zenthar_Variables.h"
#include "Zenthar_Weapons.h"
#include "framework/framework.h"
#include "host/Graphics.h"
#include "host/Input.h"
#include "host/Runtime.h"

namespace {
// Holds the object made by bbMain, so it stays alive after bbMain returns.
std::shared_ptr<c_MainClass> g_mainApp;
}

// The framework object is created first; OnCreate and every later step reach it through
// bb_framework_Framework. Several zeros here are only placeholders until play starts, for example
// zoom 0 and cruise maximum 0, which bb_Zenthar_SetPlayerDefaults raises to 1 and 25 during
// OnCreate.
int bbInit() {
    bb_framework_Framework = c_FrameworkClass::m_new();

    bb_Zenthar_Graphics_InitImageGlobals();
    bb_Zenthar_Graphics_GameFont = c_KorvelFontClass::m_CreateFont();

    bb_Zenthar_Variables_ZoomLevel = 0.0f;
    bb_Zenthar_Variables_PlayerX = 0;
    bb_Zenthar_Variables_PlayerY = 0;
    bb_Zenthar_Variables_PlayerSubX = 0.0f;
    bb_Zenthar_Variables_PlayerSubY = 0.0f;
    bb_Zenthar_Variables_PlayerAngle = 0.0f;
    bb_Zenthar_Variables_VelocityAngle = 0.0f;
    bb_Zenthar_Variables_SelectedAngle = 0.0f;
    bb_Zenthar_Variables_TurnLeft = 0.0f;
    bb_Zenthar_Variables_PlayerMaximumTurnArc = 0.0f;
    bb_Zenthar_Variables_PlayerSpeed = 0.0f;
    bb_Zenthar_Variables_PlayerMaximumSpeed = 0.0f;
    bb_Zenthar_Variables_JumpMultiplier = 0.0f;
    bb_Zenthar_Variables_UsingAfterburners = false;
    bb_Zenthar_Variables_VelocityLock = false;
    bb_Zenthar_Variables_MouseFlight = false;
    bb_Zenthar_Variables_KeyTimer = 0.0f;
    bb_Zenthar_Variables_PlayerWeaponTimer = 0;
    // p_UpdateFlight lowers the timer by one each update and fires only when it is below 1, then
    // sets it back to this value. So shots come every 15 updates: at the 60 updates a second set
    // in OnCreate, that is 4 shots a second.
    bb_Zenthar_Variables_PlayerMaximumWeaponTimer = 15;
    bb_Zenthar_Variables_FireAngle = 0.0f;
    bb_Zenthar_Variables_CriminalRecord = c_CriminalClass::m_new();

    bb_Zenthar_Stockmarket_StockMarket = c_StockMarketClass::m_new();
    bb_Zenthar_Galaxy_Galaxy = c_GalaxyClass::m_new();

    // OnCreate applies these video values only when bb_Zenthar_Options_OptionsLoaded is true after
    // c_OptionClass::m_LoadOptions; otherwise the display keeps its start-up size.
    bb_Zenthar_Options_VideoWidth = 640;
    bb_Zenthar_Options_VideoHeight = 480;
    bb_Zenthar_Options_VideoFullScreen = true;
    bb_Zenthar_Options_OptionsLoaded = false;
    bb_Zenthar_Options_Options = c_OptionClass::m_new();
    bb_Zenthar_Variables_GameMode = 0;
    bb_Zenthar_Menus_MenuMode = 0;
    bb_Zenthar_Graphics_LogoGraphic.reset();
    bb_Zenthar_Graphics_KorvelLogo.reset();
    bb_Zenthar_Graphics_BrascoLogo.reset();

    bb_Zenthar_System_SystemName = "None";
    bb_Zenthar_System_GalaxyX = 0;
    bb_Zenthar_System_GalaxyY = 0;
    bb_Zenthar_System_OffsetX = 0;
    bb_Zenthar_System_OffsetY = 0;
    bb_Zenthar_System_SystemOwner = "Unclaimed system";
    bb_Zenthar_System_SystemDescription = "None";
    bb_Zenthar_System_SystemTechLevel = 0;
    bb_Zenthar_System_SystemSpecial = "";
    bb_Zenthar_System_SystemSeed = 0;
    // Starts empty; c_ZentharGUIClass::m_Display walks this list to place locators and skips null
    // entries.
    bb_Zenthar_System_StarSystemList = std::make_shared<List<c_StarSystemData>>();
    bb_Zenthar_System_SystemLoaded = false;
    bb_Zenthar_System_SystemRadius = 0.0f;

    bb_PackLoader_PackerLoader = c_PackerLoaderClass::m_new();
    bb_Zenthar_SpaceDust_SpaceDust = c_SpaceDustClass::m_new();

    // The host generator gets a fixed seed. The framework's own Random is randomized separately at
    // the start of OnCreate.
    host::SeedRnd(1234);

    bb_Zenthar_GUI_SunLocator.reset();
    bb_Zenthar_GUI_StationLocator.reset();
    bb_Zenthar_GUI_GateLocator.reset();
    bb_Zenthar_GUI_PlanetLocator.reset();
    bb_Zenthar_GUI_UnknownLocator.reset();
    bb_Zenthar_GUI_Bars.reset();
    bb_Zenthar_GUI_ZentharGUI = c_ZentharGUIClass::m_new();
    bb_Zenthar_Menus_MenuOption = 0;
    bb_Zenthar_Menus_MenuTimer = 0;
    bb_Zenthar_Variables_PointerMode = 0;
    bb_Zenthar_Menus_CreditText = Array<String>(100);
    bb_Zenthar_Variables_GalaxyViewX = 0;
    bb_Zenthar_Variables_GalaxyViewY = 0;
    bb_Zenthar_Variables_GalaxyViewOffsetX = 79;
    bb_Zenthar_Variables_GalaxyViewOffsetY = 34;
    bb_Zenthar_Variables_DummyX = 0;
    bb_Zenthar_Variables_DummyY = 0;
    bb_Zenthar_Variables_MouseClickX = 0;
    bb_Zenthar_Variables_MouseClickY = 0;

    bb_Zenthar_NameSystem_InitNameTables();

    bb_Zenthar_NPC_NPC = c_NPCClass::m_new();
    bb_Zenthar_NPC_NextNPCID = 1;
    bb_Zenthar_NPC_NPCCount = 0;
    bb_Zenthar_NPC_NPCCountMaximum = 20;
    bb_Zenthar_NPC_NPCList = std::make_shared<NPCList>();
    bb_Zenthar_Variables_WarningText = "";
    bb_Zenthar_Variables_WarningTimer = 0;
    bb_Zenthar_Variables_TextDisplayTimer = 0;
    bb_Zenthar_Variables_SpawnChance = 0;
    bb_Zenthar_Variables_Dummy = 0;
    bb_Zenthar_Variables_PlayerGalaxyX = 0;
    bb_Zenthar_Variables_PlayerGalaxyY = 0;
    bb_Zenthar_Weapons_Weapons = c_WeaponClass::m_new();
    bb_Zenthar_Variables_PlayerBounty = 0;
    bb_Zenthar_Variables_PlayerCargoQuantity = Array<int>(20);
    bb_Zenthar_Decals_DecalSystem = c_DecalClass::m_new();
    bb_Zenthar_Menus_CreditLine = 0;
    bb_Zenthar_Menus_LineOffset = 32;
    bb_Zenthar_Menus_CreditCount = 99;
    bb_Zenthar_Menus_MenuScale = 0.0f;
    bb_Zenthar_Graphics_WormholeAngle = 0.0f;
    bb_Zenthar_Graphics_WormholeScale = 0.0f;
    bb_Zenthar_Galaxy_GalaxySeed = 0;
    bb_Zenthar_Galaxy_MouseSystem = -1;
    bb_Zenthar_SpaceDust_CurrentDensity = 0.5f;
    bb_Zenthar_Variables_PlayerHealth = 100.0f;
    bb_Zenthar_Variables_PlayerMaximumHealth = 100.0f;
    bb_Zenthar_GUI_DW = 0.0f;
    bb_Zenthar_GUI_DH = 0.0f;
    bb_Zenthar_GUI_GUIAngle = 0.0f;
    bb_math_Intersection_AB = 0.0f;
    bb_math_Intersection_CD = 0.0f;
    bb_math_Intersection_X = 0.0f;
    bb_math_Intersection_Y = 0.0f;
    return 0;
}

// The sub-unit accumulators, velocity angle, selected angle and jump multiplier are left as they
// are, so they keep the zeros from bbInit at first start.
void bb_Zenthar_SetPlayerDefaults() {
    bb_Zenthar_Variables_ZoomLevel = 1.0f;
    bb_Zenthar_Variables_PlayerX = 0;
    bb_Zenthar_Variables_PlayerY = 0;
    bb_Zenthar_Variables_PlayerAngle = 0.0f;
    bb_Zenthar_Variables_PlayerMaximumTurnArc = 1.0f;
    bb_Zenthar_Variables_PlayerSpeed = 0.0f;
    bb_Zenthar_Variables_PlayerMaximumSpeed = 25.0f;
    bb_Zenthar_Variables_PlayerWeaponTimer = 0;
}

namespace {

// Moves the whole part of the accumulator into the position once it is past one unit either way,
// leaving the fraction. For example, 2.7 carries 2 and keeps 0.7, and -1.5 carries -1 and keeps
// -0.5. A value of exactly 1.0 does not carry until it grows past 1.
void CarryWholeUnits(int& position, float& accumulator) {
    if (accumulator < -1.0f || accumulator > 1.0f) {
        const int whole = FloatToInt(accumulator);
        position = WrapAdd(position, whole);
        accumulator -= static_cast<float>(whole);
    }
}

}  // namespace

void bb_Zenthar_SinCos(float angle, float& sine, float& cosine) {
    // A body keeps its heading for many steps (a bullet for the whole of its
    // flight), so the pairs of the headings in use are kept, each under the
    // exact bits of its angle.
    struct Heading {
        uint32_t bits = 0;
        // Needed because a never-filled slot holds bits 0, which equal the bits of +0.0; without
        // the flag that angle would read the default cosine 0 instead of 1.
        bool known = false;
        float sine = 0.0f;
        float cosine = 0.0f;
    };
    // One slot per hash value. A second angle that lands on the same slot replaces the first,
    // which is then recomputed the next time it is used.
    static std::array<Heading, 1024> headings;
    uint32_t bits;
    std::memcpy(&bits, &angle, sizeof bits);
    // Multiplicative hash: shifting the 32-bit product right by 22 keeps its top 10 bits, giving a
    // slot from 0 to 1023, which matches the array size.
    Heading& heading = headings[(bits * 2654435761u) >> 22];
    if (!heading.known || heading.bits != bits) heading = {bits, true, Sin(angle), Cos(angle)};
    sine = heading.sine;
    cosine = heading.cosine;
}

// Angle 0 gives sine 0 and cosine 1, so it moves along +y. Example: at speed 0.5 and angle 0, subY
// goes 0.5, 1.0, 1.5; only at 1.5 does y gain 1, and subY falls back to 0.5.
void bb_Zenthar_Move(int& x, int& y, float& subX, float& subY, float angle, float speed) {
    float sine, cosine;
    bb_Zenthar_SinCos(angle, sine, cosine);
    subX += sine * speed;
    subY += cosine * speed;
    CarryWholeUnits(x, subX);
    CarryWholeUnits(y, subY);
}

// A positive turnLeft raises the angle and a negative one lowers it; zero leaves it unchanged.
// Example with step 1: turnLeft -5 lowers the angle by 1, and turnLeft -0.6 sets it to target. A
// turn of exactly step also snaps to target, because both tests are strict.
void bb_Zenthar_TurnToward(float& angle, float turnLeft, float target, float step) {
    if (turnLeft < 0.0f) {
        if (-step > turnLeft)
            angle -= step;
        else
            angle = target;
    }
    if (turnLeft > 0.0f) {
        if (turnLeft > step)
            angle += step;
        else
            angle = target;
    }
}

// Both points get z 0, so the three-dimensional distance is the plane distance.
float bb_Zenthar_Distance(int x1, int y1, int x2, int y2) {
    return c_MathClass::m_Distance(static_cast<float>(x1), static_cast<float>(y1), 0.0f, static_cast<float>(x2),
                                   static_cast<float>(y2), 0.0f);
}

int bbMain() {
    g_mainApp = c_MainClass::m_new();
    return 0;
}

// The order of these steps matters. p_Startup fixes the 640 by 480 design space before
// c_ZentharGUIClass::m_Initialise reads its size. The system file is loaded before m_PlacePlayer
// looks up "Freeport 1" in it.
int c_MainClass::p_OnCreate() {
    bb_framework_Framework->Random->p_Randomize();
    SetUpdateRate(60);
    // Design coordinates elsewhere assume this size; p_RenderBanner and the galaxy-view button bar
    // place things at x 320, its middle.
    bb_framework_Framework->p_Startup(640.0f, 480.0f);
    c_Graphics::m_LoadGraphics();

    bb_Zenthar_SetPlayerDefaults();

    bb_Zenthar_Variables_CriminalRecord->p_Reset();
    bb_framework_Framework->Display->p_UpdateModes();
    bb_Zenthar_Stockmarket_StockMarket->p_InitialiseStockmarket();
    bb_Zenthar_Galaxy_Galaxy->p_InitGalaxyMap();

    c_OptionClass::m_LoadOptions();
    // Only a loaded options file changes the resolution set by p_Startup.
    if (bb_Zenthar_Options_OptionsLoaded)
        bb_framework_Framework->Display->p_SetResolution(bb_Zenthar_Options_VideoWidth, bb_Zenthar_Options_VideoHeight,
                                                         bb_Zenthar_Options_VideoFullScreen, false);

    bb_Zenthar_Variables_GameMode = ModeMenu;
    bb_Zenthar_Menus_MenuMode = PageMain;
    c_MenuSystem::m_SetupMenu(0);
    // Called after GameMode is set, so it receives the menu mode.
    c_Graphics::m_ChangeMode(bb_Zenthar_Variables_GameMode);

    Print("Loading system...");
    c_Loader::m_LoadSystemData("Aradis.txt", kPackKey);
    Print("Loading complete");

    Print("Placing player");
    c_Loader::m_PlacePlayer(0, "Freeport 1");
    Print("Complete");

    bb_Zenthar_SpaceDust_SpaceDust->p_InitialiseDust();
    bb_Zenthar_SpaceDust_SpaceDust->p_SetupDust(200);

    // Must follow p_Startup, because it takes bb_Zenthar_GUI_DW and DH from the framework's
    // virtual size.
    c_ZentharGUIClass::m_Initialise();
    Print("OnCreate complete");
    return 0;
}

// The touch list is refreshed before the mode code runs, so p_UpdateFlight's touch tests see this
// update's touches.
int c_MainClass::p_OnUpdate() {
    // Reset every update. p_UpdateFlight then sets firing, and after that steering, which wins
    // when both apply.
    bb_Zenthar_Variables_PointerMode = PointerNormal;
    if (bb_framework_Framework->Platform->p_Check2() == 1) bb_framework_Framework->Touch->p_CheckTouches();

    switch (bb_Zenthar_Variables_GameMode) {
        case ModeMenu:
            // The menu asks to start by setting this page; the next update switches to flight and
            // starts the banner countdown that p_RenderBanner draws and lowers.
            if (bb_Zenthar_Menus_MenuMode == PageStartRequested) {
                bb_Zenthar_Variables_GameMode = ModeFlight;
                bb_Zenthar_Variables_TextDisplayTimer = 1000;
            } else {
                c_MenuSystem::m_CheckInput();
            }
            break;
        case ModeGalaxyView: {
            // Each held arrow moves in turn, so two arrows move diagonally.
            const int step = KeyDown(KEY_SHIFT) ? 50 : 5;
            c_GalaxyClass& galaxy = *bb_Zenthar_Galaxy_Galaxy;
            if (KeyDown(KEY_LEFT)) galaxy.p_MoveGalaxy(-step, 0);
            if (KeyDown(KEY_RIGHT)) galaxy.p_MoveGalaxy(step, 0);
            if (KeyDown(KEY_UP)) galaxy.p_MoveGalaxy(0, -step);
            if (KeyDown(KEY_DOWN)) galaxy.p_MoveGalaxy(0, step);
            if (KeyDown(KEY_F1)) bb_Zenthar_Variables_GameMode = ModeFlight;
            break;
        }
        case ModeFlight:
            p_UpdateFlight();
            break;
        default:
            break;
    }

    // The click is recorded after the mode code, so anything reading it during this update's mode
    // handling sees the previous update's value. The value is -1, -1 while the button is up.
    if (MouseDown(0)) {
        bb_Zenthar_Variables_MouseClickX = FloatToInt(MouseX());
        bb_Zenthar_Variables_MouseClickY = FloatToInt(MouseY());
    } else {
        bb_Zenthar_Variables_MouseClickX = -1;
        bb_Zenthar_Variables_MouseClickY = -1;
    }
    if (KeyDown(KEY_ESCAPE)) Error("");
    return 0;
}

namespace {

// Bearing from the window's centre to a point in device pixels.
float BearingFromCentre(float x, float y) {
    // Halving uses integer division, so an odd width such as 641 gives a centre x of 320.
    return c_MathClass::m_FindAngle(static_cast<float>(DeviceWidth() / 2), static_cast<float>(DeviceHeight() / 2), x,
                                    y);
}

// The toggle keys share one counter: a toggle needs it run down and sets it
// to this many updates.
constexpr float kToggleDelay = 15.0f;
// Value given to WarningTimer when a jump or a shot is refused.
constexpr int kWarningFrames = 50;

// Letter keys of the flight controls.
constexpr int kKeyG = 71;
constexpr int kKeyJ = 74;
constexpr int kKeyV = 86;
constexpr int kKeyX = 88;
constexpr int kKeyZ = 90;

}  // namespace

// The ship moves first, on the speed and direction left by the previous update's input, and all
// key handling comes after. So a key changes motion from the next update. After that come the
// toggles, afterburner, jump, speed, zoom, galaxy switch, firing, steering and turning, and
// finally the dust and NPC updates.
void c_MainClass::p_UpdateFlight() {
    c_FrameworkClass& fw = *bb_framework_Framework;
    c_TouchClass& touch = *fw.Touch;
    const bool touchPlatform = fw.Platform->p_Check2() == 1;
    // On other platforms this is always false and p_IsTouched is never called.
    auto touched = [&](const char* id) { return touchPlatform && touch.p_IsTouched(id); };

    const float arc = bb_Zenthar_Variables_PlayerMaximumTurnArc;
    float& speed = bb_Zenthar_Variables_PlayerSpeed;
    const float maxSpeed = bb_Zenthar_Variables_PlayerMaximumSpeed;

    // One update in a hundred on average a ship appears 2500 units away.
    bb_Zenthar_Variables_SpawnChance = fw.Random->p_Generate(100);
    if (bb_Zenthar_Variables_SpawnChance > 98) {
        // A random bearing; the new ship is placed 2500 units from the player along it, with the
        // same sine-on-x, cosine-on-y rule as bb_Zenthar_Move. Bearing 0 puts it at PlayerX,
        // PlayerY + 2500.
        bb_Zenthar_Variables_Dummy = fw.Random->p_Generate(360);
        const String shipID = bb_Zenthar_NameSystem_GenerateShipID();
        const String pilot = bb_Zenthar_NameSystem_GenerateNPCName();
        const int seed = fw.Random->p_Generate(65535);
        float sine, cosine;
        bb_Zenthar_SinCos(static_cast<float>(bb_Zenthar_Variables_Dummy), sine, cosine);
        const int x = FloatToInt(static_cast<float>(bb_Zenthar_Variables_PlayerX) + sine * 2500.0f);
        const int y = FloatToInt(static_cast<float>(bb_Zenthar_Variables_PlayerY) + cosine * 2500.0f);
        c_NPCClass::m_AddNPC(0, 0, x, y, seed, pilot, shipID, 0, false);
    }

    if (bb_Zenthar_Variables_PlayerWeaponTimer > 0) bb_Zenthar_Variables_PlayerWeaponTimer -= 1;

    // Afterburners push along the heading, otherwise the ship keeps to its
    // direction of travel.
    const float direction =
        bb_Zenthar_Variables_UsingAfterburners ? bb_Zenthar_Variables_PlayerAngle : bb_Zenthar_Variables_VelocityAngle;
    bb_Zenthar_Move(bb_Zenthar_Variables_PlayerX, bb_Zenthar_Variables_PlayerY, bb_Zenthar_Variables_PlayerSubX,
                    bb_Zenthar_Variables_PlayerSubY, direction, speed);

    // A jump-drive speed lasts for exactly one move.
    if (speed > maxSpeed) speed = maxSpeed;

    float& keyTimer = bb_Zenthar_Variables_KeyTimer;
    // The counter is lowered before the tests. After a toggle sets it to 15, it reaches 0 on the
    // 15th update after, so a held key repeats every 15 updates. Because the G, Space and V keys
    // share this counter, G and Space held together in one update apply only G.
    if (keyTimer > 0.0f) keyTimer -= 1.0f;
    if (KeyDown(kKeyG) && keyTimer <= 0.0f) {
        // The arguments are drawn last to first.
        const int asteroids = fw.Random->p_Generate(10);
        const int stations = fw.Random->p_Generate(3);
        const int moons = fw.Random->p_Generate(20);
        const int planets = fw.Random->p_Generate(20);
        const int suns = fw.Random->p_Generate(7);
        const int primary = fw.Random->p_Generate(7);
        const int seed = fw.Random->p_Generate(268435455);
        c_Loader::m_GenerateRandomSystem("Quorvane", seed, primary, suns, planets, moons, stations, asteroids);
        keyTimer = kToggleDelay;
    }
    if (KeyDown(KEY_SPACE) && keyTimer <= 0.0f) {
        bb_Zenthar_Variables_MouseFlight = !bb_Zenthar_Variables_MouseFlight;
        keyTimer = kToggleDelay;
    }
    if (KeyDown(kKeyV) && keyTimer <= 0.0f) {
        bb_Zenthar_Variables_VelocityLock = !bb_Zenthar_Variables_VelocityLock;
        keyTimer = kToggleDelay;
    }

    // Afterburner adds 1 per update, capped at cruise; from rest a cruise of 25 takes 25 updates.
    // While it is held, Move uses the heading rather than the velocity angle, and the velocity
    // angle turns toward the selected angle eight times as fast as the heading.
    if (KeyDown(KEY_TAB)) {
        bb_Zenthar_Variables_UsingAfterburners = true;
        bb_Zenthar_Variables_TurnLeft =
            c_MathClass::m_AngleDistance(bb_Zenthar_Variables_PlayerAngle, bb_Zenthar_Variables_SelectedAngle);
        speed += 1.0f;
        if (speed > maxSpeed) speed = maxSpeed;
        bb_Zenthar_TurnToward(bb_Zenthar_Variables_VelocityAngle, bb_Zenthar_Variables_TurnLeft,
                              bb_Zenthar_Variables_SelectedAngle, arc * 8.0f);
    } else {
        bb_Zenthar_Variables_UsingAfterburners = false;
    }

    if (KeyDown(kKeyJ) || touched("JUMPDRIVE")) {
        if (speed >= maxSpeed) {
            bb_Zenthar_Variables_TurnLeft =
                c_MathClass::m_AngleDistance(bb_Zenthar_Variables_VelocityAngle, bb_Zenthar_Variables_SelectedAngle);
            speed = maxSpeed * bb_Zenthar_Variables_JumpMultiplier;
            bb_Zenthar_TurnToward(bb_Zenthar_Variables_VelocityAngle, bb_Zenthar_Variables_TurnLeft,
                                  bb_Zenthar_Variables_SelectedAngle, arc * 4.0f);
            bb_Zenthar_Variables_JumpMultiplier += 0.1f;
            if (bb_Zenthar_Variables_JumpMultiplier > 100.0f) bb_Zenthar_Variables_JumpMultiplier = 100.0f;
        } else {
            bb_Zenthar_Variables_WarningText = "Jumpdrive is velocity locked";
            bb_Zenthar_Variables_WarningTimer = kWarningFrames;
        }
    } else {
        bb_Zenthar_Variables_JumpMultiplier = 1.0f;
    }

    // Velocity lock freezes the speed against these keys and touches, but the afterburner and jump
    // still change it.
    if ((KeyDown(KEY_UP) || touched("SPEEDUP")) && !bb_Zenthar_Variables_VelocityLock) {
        speed += 0.5f;
        if (speed > maxSpeed) speed = maxSpeed;
    }
    if ((KeyDown(KEY_DOWN) || touched("SLOWDOWN")) && !bb_Zenthar_Variables_VelocityLock) {
        speed -= 0.5f;
        if (speed < 0.0f) speed = 0.0f;
    }

    float& zoom = bb_Zenthar_Variables_ZoomLevel;
    // Zoom steps by 0.1 per held update and stays within 0.25 to 1.
    if (KeyDown(kKeyZ)) {
        zoom -= 0.1f;
        if (zoom < 0.25f) zoom = 0.25f;
    }
    if (KeyDown(kKeyX)) {
        zoom += 0.1f;
        if (zoom > 1.0f) zoom = 1.0f;
    }

    // The galaxy view opens on the player's own galaxy cell, and that block is generated before
    // the first galaxy render.
    if (KeyDown(KEY_F4)) {
        bb_Zenthar_Variables_GalaxyViewX = bb_Zenthar_Variables_PlayerGalaxyX;
        bb_Zenthar_Variables_GalaxyViewY = bb_Zenthar_Variables_PlayerGalaxyY;
        bb_Zenthar_Variables_GameMode = ModeGalaxyView;
        bb_Zenthar_Galaxy_Galaxy->p_GenerateBlock(bb_Zenthar_Variables_PlayerGalaxyX,
                                                  bb_Zenthar_Variables_PlayerGalaxyY);
    }

    if (MouseDown(1) || touched("UNKNOWN")) {
        // During a jump the speed is above cruise here, so shooting is refused with a warning.
        if (speed <= maxSpeed) {
            // On a touch platform a touch on no button aims and fires.
            const bool byTouch = touched("UNKNOWN");
            if (byTouch)
                bb_Zenthar_Variables_FireAngle =
                    BearingFromCentre(static_cast<float>(touch.p_IsTouchedX("UNKNOWN")),
                                      static_cast<float>(touch.p_IsTouchedY("UNKNOWN")));
            else
                bb_Zenthar_Variables_FireAngle = BearingFromCentre(MouseX(), MouseY());
            // The aim is updated every held update, but a bullet leaves only when the weapon timer
            // has run out. It starts at the ship's speed plus 25.
            if (bb_Zenthar_Variables_PlayerWeaponTimer < 1) {
                bb_Zenthar_Variables_PlayerWeaponTimer = bb_Zenthar_Variables_PlayerMaximumWeaponTimer;
                bb_Zenthar_Weapons_Weapons->p_FireBullet(byTouch ? -2 : 0, bb_Zenthar_Variables_PlayerX,
                                                         bb_Zenthar_Variables_PlayerY, bb_Zenthar_Variables_FireAngle,
                                                         0, 1, speed + 25.0f);
            }
            // Removed whether or not a bullet was fired.
            if (byTouch) touch.p_RemoveTouch("UNKNOWN");
        } else {
            bb_Zenthar_Variables_WarningText = "Weapons are velocity locked";
            bb_Zenthar_Variables_WarningTimer = kWarningFrames;
        }
        // Set even when weapons are refused.
        bb_Zenthar_Variables_PointerMode = PointerFiring;
    }

    // With mouse flight on, the pointer steers without any button held.
    if (MouseDown(0) || bb_Zenthar_Variables_MouseFlight) {
        bb_Zenthar_Variables_SelectedAngle = BearingFromCentre(MouseX(), MouseY());
        bb_Zenthar_Variables_PointerMode = PointerSteering;
    }

    // The heading turns by at most the turn arc per update; with the default arc 1, a difference
    // of 90 needs 90 updates.
    bb_Zenthar_Variables_TurnLeft =
        c_MathClass::m_AngleDistance(bb_Zenthar_Variables_PlayerAngle, bb_Zenthar_Variables_SelectedAngle);
    bb_Zenthar_TurnToward(bb_Zenthar_Variables_PlayerAngle, bb_Zenthar_Variables_TurnLeft,
                          bb_Zenthar_Variables_SelectedAngle, arc);
    // Unlocked, the velocity angle copies the heading, replacing any turn that the afterburner or
    // jump blocks gave it above. Locked, the ship keeps drifting the old way while its heading
    // turns.
    if (!bb_Zenthar_Variables_VelocityLock) bb_Zenthar_Variables_VelocityAngle = bb_Zenthar_Variables_PlayerAngle;

    bb_Zenthar_SpaceDust_SpaceDust->p_UpdateDust(bb_Zenthar_Variables_PlayerX, bb_Zenthar_Variables_PlayerY);
    c_NPCClass::m_Update();
}

// Modes without a case draw only the black clear.
int c_MainClass::p_OnRender() {
    Cls(0.0f, 0.0f, 0.0f);
    auto& font = *bb_Zenthar_Graphics_GameFont;
    switch (bb_Zenthar_Variables_GameMode) {
        case ModeMenu:
            c_MenuSystem::m_Render();
            break;
        case ModeGalaxyView:
            // The galaxy view also draws a title and the F-key bar at design position 320, 24.
            bb_Zenthar_Galaxy_Galaxy->p_Render(1);
            font.p_DrawText(10, 10, "Galaxy view", false, false, 1.0f, 1.0f);
            c_ZentharGUIClass::m_RenderButtonBar(320, 24);
            break;
        case ModeInternalView:
            font.p_DrawText(10, 10, "Internal view", false, false, 1.0f, 1.0f);
            c_ZentharGUIClass::m_RenderButtonBar(320, 24);
            break;
        case ModeFlight:
            c_Graphics::m_Render(0, 0, bb_Zenthar_Variables_ZoomLevel);
            p_RenderBanner();
            break;
        default:
            break;
    }
    return 0;
}

// The system's name and owner for the first 1000 rendered frames of play,
// fading over the last 9.
void c_MainClass::p_RenderBanner() {
    // The countdown is 1000 when flight starts and falls by one per rendered frame, not per
    // update.
    if (bb_Zenthar_Variables_TextDisplayTimer <= 0) return;
    auto& framework = *bb_framework_Framework;
    auto& display = *framework.Display;
    // Alpha is the timer times 0.1: timer 9 draws at 0.9, timer 1 at 0.1.
    if (bb_Zenthar_Variables_TextDisplayTimer <= 9)
        framework.p_ChangeAlpha(static_cast<float>(bb_Zenthar_Variables_TextDisplayTimer) * 0.1f);
    // x 320 in design space is the middle of the 640-wide design, and the lines sit 38 and 20
    // scaled units above the bottom.
    const int x = FloatToInt(display.p_ScaledX(320.0f));
    const float height = static_cast<float>(display.Height);
    bb_Zenthar_Graphics_GameFont->p_DrawText(x, FloatToInt(height - display.p_ScaledY(38.0f)),
                                             bb_Zenthar_System_SystemName, true, false, 1.0f, 1.0f);
    bb_Zenthar_Graphics_GameFont->p_DrawText(x, FloatToInt(height - display.p_ScaledY(20.0f)),
                                             bb_Zenthar_System_SystemOwner, true, false, 1.0f, 1.0f);
    // Restored so that later drawing is not faded.
    framework.p_ChangeAlpha(1.0f);
    bb_Zenthar_Variables_TextDisplayTimer -= 1;
}
