/*
 * Loads the game images and the game font from the pack files into globals, and draws the flight
 * scene each frame. bb_Zenthar_Graphics_InitImageGlobals must run before
 * c_Graphics::m_LoadGraphics, which writes into the arrays it sizes, and
 * bb_Zenthar_Graphics_GameFont must already exist by then. m_Render draws back to front:
 * background, the system objects near the player, the ship, NPCs, decals, dust, bullets, status
 * text, the HUD and last the pointer. World objects are placed relative to the player and scaled
 * by the zoom level around the design centre, whose halves DesignHalf caches. The framework's
 * rotation, scale and colour are shared state, and the steps here that change rotation or colour
 * set them back to 0 or white after drawing.
 */
#include "Zenthar_Graphics.h"

#include <limits>
#include <string>

#include "Zenthar_Decals.h"
#include "Zenthar_GUI.h"
#include "Zenthar_NPC.h"
#include "Zenthar_SpaceDust.h"
#include "Zenthar_System.h"
#include "Zenthar_Variables.h"
#include "Zenthar_Weapons.h"
#include "framework/PackLoader.h"
#include "framework/framework.h"
#include "host/Input.h"
#include "host/Runtime.h"

// Ten slots; m_LoadGraphics fills slot 0 (nebulae) and slot 1 (the explosion strip).
Array<ImagePtr> bb_Zenthar_Graphics_Decals;
Array<ImagePtr> bb_Zenthar_Graphics_Dust;
// Ten slots, of which m_LoadGraphics fills the first four.
Array<ImagePtr> bb_Zenthar_Graphics_Asteroid;
// Indexed by star type or by StarSlot: slots 0 to 6 hold sun1 to sun7, and slot 7 holds the black
// hole.
Array<ImagePtr> bb_Zenthar_Graphics_Sun;
ImagePtr bb_Zenthar_Graphics_Joyback;
ImagePtr bb_Zenthar_Graphics_SpeedUp;
ImagePtr bb_Zenthar_Graphics_SlowDown;
ImagePtr bb_Zenthar_Graphics_JumpIcon;
ImagePtr bb_Zenthar_Graphics_HyperspaceIcon;
ImagePtr bb_Zenthar_Graphics_BackButton;
ImagePtr bb_Zenthar_Graphics_MenuButtons;
ImagePtr bb_Zenthar_Graphics_FKeyHolder;
ImagePtr bb_Zenthar_Graphics_FKeyHolderKeys;
ImagePtr bb_Zenthar_Graphics_Pointer;
ImagePtr bb_Zenthar_Graphics_WeaponCursor;
ImagePtr bb_Zenthar_Graphics_TurnPointer;
ImagePtr bb_Zenthar_Graphics_PlayerStats;
ImagePtr bb_Zenthar_Graphics_Backing;
ImagePtr bb_Zenthar_Graphics_Button;
ImagePtr bb_Zenthar_Graphics_Nebulae;
ImagePtr bb_Zenthar_Graphics_Lightning;
ImagePtr bb_Zenthar_Graphics_Wormhole;
ImagePtr bb_Zenthar_Graphics_Planet;
ImagePtr bb_Zenthar_Graphics_Background;
ImagePtr bb_Zenthar_Graphics_Ship;
ImagePtr bb_Zenthar_Graphics_Jumpgate;
ImagePtr bb_Zenthar_Graphics_WeaponImage;
ImagePtr bb_Zenthar_Graphics_Debris;
ImagePtr bb_Zenthar_Graphics_SpaceStation;
ImagePtr bb_Zenthar_Graphics_LogoGraphic;
ImagePtr bb_Zenthar_Graphics_KorvelLogo;
ImagePtr bb_Zenthar_Graphics_BrascoLogo;
// Must be created before m_LoadGraphics runs, since that function dereferences it.
std::shared_ptr<c_KorvelFontClass> bb_Zenthar_Graphics_GameFont;
// Both m_Render and the galaxy view advance this by 2 per frame. RenderGate uses it as the
// rotation of the wormholes and gates it draws.
float bb_Zenthar_Graphics_WormholeAngle;
// Redrawn on every RenderGate call, even for gates that draw nothing.
float bb_Zenthar_Graphics_WormholeScale;

void bb_Zenthar_Graphics_InitImageGlobals() {
    // These sizes must exist before m_LoadGraphics writes into these indices.
    bb_Zenthar_Graphics_Decals = Array<ImagePtr>(10);
    bb_Zenthar_Graphics_Dust = Array<ImagePtr>(3);
    bb_Zenthar_Graphics_Asteroid = Array<ImagePtr>(10);
    bb_Zenthar_Graphics_Sun = Array<ImagePtr>(8);
    // Empties the 25 single images; the logos, the GUI locators and the font are left as they are.
    for (ImagePtr* image :
         {&bb_Zenthar_Graphics_Joyback, &bb_Zenthar_Graphics_SpeedUp, &bb_Zenthar_Graphics_SlowDown,
          &bb_Zenthar_Graphics_JumpIcon, &bb_Zenthar_Graphics_HyperspaceIcon, &bb_Zenthar_Graphics_BackButton,
          &bb_Zenthar_Graphics_MenuButtons, &bb_Zenthar_Graphics_FKeyHolder, &bb_Zenthar_Graphics_FKeyHolderKeys,
          &bb_Zenthar_Graphics_Pointer, &bb_Zenthar_Graphics_WeaponCursor, &bb_Zenthar_Graphics_TurnPointer,
          &bb_Zenthar_Graphics_PlayerStats, &bb_Zenthar_Graphics_Backing, &bb_Zenthar_Graphics_Button,
          &bb_Zenthar_Graphics_Nebulae, &bb_Zenthar_Graphics_Lightning, &bb_Zenthar_Graphics_Wormhole,
          &bb_Zenthar_Graphics_Planet, &bb_Zenthar_Graphics_Background, &bb_Zenthar_Graphics_Ship,
          &bb_Zenthar_Graphics_Jumpgate, &bb_Zenthar_Graphics_WeaponImage, &bb_Zenthar_Graphics_Debris,
          &bb_Zenthar_Graphics_SpaceStation})
        image->reset();
}

namespace {

ImagePtr Single(const char* pack, const char* item, bool centre) {
    // Every image in this file comes through this one pack key; centre is passed straight to the
    // pack loader.
    return bb_framework_Framework->PackSystem->p_ExtractImage(pack, item, kPackKey, centre);
}

ImagePtr Strip(const char* pack, const char* item, int width, int height, int count, bool centre) {
    return bb_framework_Framework->PackSystem->p_ExtractAnimImage(pack, item, kPackKey, width, height, count, centre);
}

}  // namespace

String bb_Zenthar_Graphics_GameFontTable() {
    // Index i holds character code 33 + i, so the table runs from '!' to '~', 94 characters in
    // all.
    std::u16string table;
    for (int code = 33; code <= 126; ++code) table += static_cast<char16_t>(code);
    // Index 1 (code 34, the double quote) becomes a backtick, and index 5 (code 38, the ampersand)
    // becomes a space.
    table[1] = u'`';
    table[5] = u' ';
    return String(std::move(table));
}

void c_Graphics::m_LoadGraphics() {
    const char* game = "GameData.vrx";
    const char* stellar = "Stellar.vrx";
    const char* terran = "Terran.vrx";

    // The last argument asks the pack loader to centre the image's handle.
    bb_Zenthar_Graphics_Joyback = Single(game, "tabletJoystick.png", false);
    bb_Zenthar_Graphics_SpeedUp = Single(game, "speedup.png", false);
    bb_Zenthar_Graphics_SlowDown = Single(game, "slowdown.png", false);
    bb_Zenthar_Graphics_JumpIcon = Single(game, "jumpdrive.png", false);
    bb_Zenthar_Graphics_HyperspaceIcon = Single(game, "hyperspace.png", false);
    bb_Zenthar_Graphics_BackButton = Single(game, "backbutton.png", false);
    // The same file is extracted again for bb_Zenthar_Graphics_Button below, as a separate load.
    bb_Zenthar_Graphics_MenuButtons = Single(game, "ButtonBlank.png", false);
    bb_Zenthar_Graphics_FKeyHolder = Single(game, "FunctionHolder.png", true);
    bb_Zenthar_Graphics_FKeyHolderKeys = Single(game, "FunctionOverlay.png", true);
    bb_Zenthar_Graphics_Pointer = Single(game, "Pointer.png", false);
    bb_Zenthar_Graphics_WeaponCursor = Single(game, "WeaponLocator.png", true);
    bb_Zenthar_Graphics_TurnPointer = Single(game, "LocatorArrow.png", true);
    bb_Zenthar_Graphics_PlayerStats = Single(game, "StatsWindow.png", false);
    bb_Zenthar_GUI_SunLocator = Single(game, "sunlocator.png", true);
    bb_Zenthar_GUI_StationLocator = Single(game, "stationlocator.png", true);
    bb_Zenthar_GUI_GateLocator = Single(game, "gatelocator.png", true);
    bb_Zenthar_GUI_PlanetLocator = Single(game, "planetlocator.png", true);
    bb_Zenthar_GUI_UnknownLocator = Single(game, "unknownlocator.png", true);
    bb_Zenthar_Graphics_Backing = Single(game, "backing.png", false);
    bb_Zenthar_Graphics_Button = Single(game, "ButtonBlank.png", false);
    // 8 frames of 1 x 32 pixels.
    bb_Zenthar_GUI_Bars = Strip(game, "speedblock.png", 1, 32, 8, false);

    // nebulae.png is loaded twice, once as decal 0 and once on its own below.
    bb_Zenthar_Graphics_Decals[0] = Single(stellar, "nebulae.png", true);
    bb_Zenthar_Graphics_Dust[0] = Single(stellar, "dust1.png", true);
    bb_Zenthar_Graphics_Dust[1] = Single(stellar, "dust2.png", true);
    bb_Zenthar_Graphics_Dust[2] = Single(stellar, "dust3.png", true);
    bb_Zenthar_Graphics_Nebulae = Single(stellar, "nebulae.png", true);
    // Lightning hangs from the middle of its top edge.
    bb_Zenthar_Graphics_Lightning = Single(stellar, "lightning.png", false);
    bb_Zenthar_Graphics_Lightning->SetHandle(static_cast<float>(bb_Zenthar_Graphics_Lightning->Width()) * 0.5f, 0.0f);
    bb_Zenthar_Graphics_Wormhole = Single(stellar, "wormhole.png", true);
    bb_Zenthar_Graphics_Planet = Single(stellar, "planet.png", true);
    bb_Zenthar_Graphics_Background = Single(stellar, "galaxy.png", true);
    bb_Zenthar_Graphics_Asteroid[0] = Single(stellar, "asteroid1.png", true);
    bb_Zenthar_Graphics_Asteroid[1] = Single(stellar, "asteroid2.png", true);
    bb_Zenthar_Graphics_Asteroid[2] = Single(stellar, "asteroid3.png", true);
    bb_Zenthar_Graphics_Asteroid[3] = Single(stellar, "asteroid4.png", true);
    bb_Zenthar_Graphics_Ship = Single(terran, "ship1.png", true);
    bb_Zenthar_Graphics_Jumpgate = Single(terran, "jumpgate.png", true);

    // Sun files are numbered from 1, so slot i takes "sun" + (i + 1); for example, slot 0 is
    // sun1.png.
    for (int i = 0; i <= 6; ++i)
        bb_Zenthar_Graphics_Sun[i] = bb_framework_Framework->PackSystem->p_ExtractImage(
            stellar, "sun" + String(i + 1) + ".png", kPackKey, true);
    // Slot 7 matches StarBlackHole and the fallback of StarSlot.
    bb_Zenthar_Graphics_Sun[7] = Single(stellar, "blackhole.png", true);
    // The explosion is 25 frames of 64 x 64 pixels.
    bb_Zenthar_Graphics_Decals[1] = Strip(terran, "explosion.png", 64, 64, 25, true);
    bb_Zenthar_Graphics_WeaponImage = Strip(game, "Weapons.png", 32, 32, 64, true);
    bb_Zenthar_Graphics_Debris = Strip(terran, "spacemisc.png", 64, 64, 16, true);
    // The frames of this strip are station types; RenderSystemObjects checks Type against
    // Frames().
    bb_Zenthar_Graphics_SpaceStation = Strip(terran, "station.png", 256, 256, 16, true);

    c_KorvelFontClass& font = *bb_Zenthar_Graphics_GameFont;
    // The font calls run in this order: load the sheet, set the character table, then adjust
    // characters and size.
    font.p_LoadFont("KorvelFont.png", 14, 15, 92, game, kPackKey);
    font.p_SetFont(bb_Zenthar_Graphics_GameFontTable(), false);
    font.p_SetChar(2, 34);
    font.p_ChangeFontSize(12, 15);
    font.LowerCase = true;
}

void c_Graphics::m_ChangeMode(int NewMode) {
    // Every call drops all three logos first, whatever the mode.
    for (ImagePtr* logo : {&bb_Zenthar_Graphics_LogoGraphic, &bb_Zenthar_Graphics_KorvelLogo,
                           &bb_Zenthar_Graphics_BrascoLogo}) {
        if (*logo) {
            (*logo)->Discard();
            logo->reset();
        }
    }
    // Only mode 0 reloads the logos; any other mode ends with all three empty.
    if (NewMode != 0) return;
    Print("logo");
    if (!bb_Zenthar_Graphics_LogoGraphic) bb_Zenthar_Graphics_LogoGraphic = Single("GameData.vrx", "logo.png", true);
    Print("Korvel logo");
    if (!bb_Zenthar_Graphics_KorvelLogo)
        bb_Zenthar_Graphics_KorvelLogo = Single("GameData.vrx", "KorvelLogo.png", false);
    Print("brasco");
    if (!bb_Zenthar_Graphics_BrascoLogo) bb_Zenthar_Graphics_BrascoLogo = Single("GameData.vrx", "brasco.png", false);
}

namespace {

// Half the design width or height, on integers, as a float. Every image the
// scene places needs both, and the design size hardly ever changes, so each
// half is worked out again only when its size does.
class DesignHalf {
public:
    // The member pointers choose which framework field to watch and which size method to halve, so
    // one class serves both axes.
    explicit DesignHalf(float c_FrameworkClass::*size, int (c_FrameworkClass::*whole)()) : size_(size), whole_(whole) {}
    float operator()() {
        c_FrameworkClass& fw = *bb_framework_Framework;
        // lastSize_ starts as NaN, which compares equal to nothing, so the first call always
        // computes.
        if (!(fw.*size_ == lastSize_)) {
            lastSize_ = fw.*size_;
            // Integer halving: a virtual width of 641 gives 320, not 320.5.
            half_ = static_cast<float>((fw.*whole_)() / 2);
        }
        return half_;
    }

private:
    float c_FrameworkClass::*size_;
    int (c_FrameworkClass::*whole_)();
    float lastSize_ = std::numeric_limits<float>::quiet_NaN();
    float half_ = 0.0f;
};

// Built at static start-up but read only on first call, by which time bb_framework_Framework must
// be set.
DesignHalf g_centreX(&c_FrameworkClass::DisplayWidth, &c_FrameworkClass::p_VirtualWidth);
DesignHalf g_centreY(&c_FrameworkClass::DisplayHeight, &c_FrameworkClass::p_VirtualHeight);

}  // namespace

float bb_Zenthar_Graphics_CentreX() { return g_centreX(); }
float bb_Zenthar_Graphics_CentreY() { return g_centreY(); }

void c_Graphics::m_PlaceScaledObject(const ImagePtr& Pic, int X, int Y, float ZoomLevel, float XScale, float YScale,
                                     int Frame) {
    const float CenterX = bb_Zenthar_Graphics_CentreX();
    const float CenterY = bb_Zenthar_Graphics_CentreY();
    // Example: X = 100 at zoom 0.5 with a centre of 320 lands at 370, and a scale of 1 is drawn at
    // 0.5.
    bb_framework_Framework->p_PasteScaledImage(Pic, CenterX + static_cast<float>(X) * ZoomLevel,
                                               CenterY + static_cast<float>(Y) * ZoomLevel, XScale * ZoomLevel,
                                               YScale * ZoomLevel, Frame);
}

void c_Graphics::m_PlaceObject(const ImagePtr& Pic, int X, int Y, float ZoomLevel, int Frame) {
    const float CenterX = bb_Zenthar_Graphics_CentreX();
    const float CenterY = bb_Zenthar_Graphics_CentreY();
    const float x = CenterX + static_cast<float>(X) * ZoomLevel;
    const float y = CenterY + static_cast<float>(Y) * ZoomLevel;
    // The identification text only ever shows in the error for a missing
    // image, so it is only written out then.
    static const String kUnused;
    if (Pic)
        bb_framework_Framework->p_PasteImage(Pic, x, y, kUnused, Frame);
    else
        bb_framework_Framework->p_PasteImage(Pic, x, y, String(Frame), Frame);
}

namespace {

struct Tint {
    String atmosphere;
    float red, green, blue;
};

// Compared exactly: only the capitalised names tint a planet.
const Tint* PlanetTint(const String& atmosphere) {
    static const Tint kTints[] = {
        {"NONE", 128.0f, 128.0f, 128.0f}, {"OXYGEN", 128.0f, 128.0f, 255.0f}, {"CYANIDE", 64.0f, 255.0f, 64.0f},
        {"MOLTEN", 255.0f, 64.0f, 64.0f}, {"WATER", 64.0f, 64.0f, 255.0f},    {"GAS", 255.0f, 64.0f, 255.0f},
        {"ROCK", 255.0f, 255.0f, 128.0f},
    };
    // A null result leaves the colour as it was, so a planet with an unknown atmosphere draws in
    // whatever colour is already set.
    for (const Tint& tint : kTints)
        if (tint.atmosphere == atmosphere) return &tint;
    return nullptr;
}

// Slot of bb_Zenthar_Graphics_Sun for a star's colour name; anything unknown
// is the black hole.
int StarSlot(const String& colour) {
    struct Name {
        String text;
        int slot;
    };
    static const Name kNames[] = {
        {"WHITE DWARF", 0}, {"DWARF", 0},        {"WHITEDWARF", 0},    {"YELLOW", 1},        {"BLUE", 2},
        {"GREEN", 3},       {"RED", 4},          {"BRIGHT WHITE", 5},  {"BRIGHTWHITE", 5},   {"BRIGHT YELLOW", 6},
        {"BRIGHTYELLOW", 6},
    };
    // Unlike PlanetTint, the colour is upper-cased first, so case does not matter here.
    const String upper = colour.ToUpper();
    for (const Name& name : kNames)
        if (name.text == upper) return name.slot;
    // Any name not listed above, such as "ORANGE", falls to slot 7.
    return 7;
}

// Two draws of Rnd(range), the first minus the second, in that order.
float RndDifference(float range) {
    // Split into two statements because the order of two calls inside one expression is not fixed
    // in C++, and each call advances the random stream.
    const float first = Rnd(range);
    const float second = Rnd(range);
    return first - second;
}

void RenderGate(c_FrameworkClass& fw, const c_StarSystemData& gate, int x, int y, float zoom) {
    // Drawn before the size check, so even a size-1 gate advances the random stream.
    bb_Zenthar_Graphics_WormholeScale = RndDifference(1.0f) + 5.0f;
    // Sizes are compared exactly: 1 draws nothing, 2 a still wormhole, 3 a wormhole of random size
    // with lightning, and any other value a jump gate.
    if (gate.Size == 1.0f) return;
    fw.p_ChangeRotation(bb_Zenthar_Graphics_WormholeAngle);
    if (gate.Size == 2.0f) {
        // A scale of 5 on both axes, times the zoom.
        c_Graphics::m_PlaceScaledObject(bb_Zenthar_Graphics_Wormhole, x, y, zoom, 5.0f, 5.0f, 0);
    } else if (gate.Size == 3.0f) {
        // WormholeScale is 5 plus a random difference, so this wormhole changes size from frame to
        // frame.
        c_Graphics::m_PlaceScaledObject(bb_Zenthar_Graphics_Wormhole, x, y, zoom, bb_Zenthar_Graphics_WormholeScale,
                                        bb_Zenthar_Graphics_WormholeScale, 0);
        // Two bolts springing from the centre in random directions.
        for (int bolt = 0; bolt < 2; ++bolt) {
            fw.p_ChangeRotation(Rnd(360.0f));
            // scaleY is drawn before scaleX, which fixes which draw lands on which axis; the
            // difference of two draws can come out below zero.
            const float scaleY = RndDifference(2.0f) + 0.1f;
            const float scaleX = RndDifference(2.0f) + 0.1f;
            c_Graphics::m_PlaceScaledObject(bb_Zenthar_Graphics_Lightning, x, y, zoom, scaleX, scaleY, 0);
        }
    } else {
        c_Graphics::m_PlaceScaledObject(bb_Zenthar_Graphics_Jumpgate, x, y, zoom, 5.0f, 5.0f, 0);
    }
    // Leaves rotation at 0 for the next object; a size-1 gate returns before ever changing it.
    fw.p_ChangeRotation(0.0f);
}

void RenderSystemObjects(c_FrameworkClass& fw, int px, int py, float zoom) {
    for (const StarSystemDataPtr& entry : *bb_Zenthar_System_StarSystemList) {
        if (!entry) continue;
        const c_StarSystemData& object = *entry;
        // Culling is done in world units before zoom, so the window neither shrinks nor grows with
        // zoom.
        if (!bb_Zenthar_Graphics_InWindow(px, py, object.X, object.Y)) continue;
        // Player minus object: an object whose X is 50 more than the player's gives x = -50 and is
        // drawn 50 * zoom left of centre.
        const int x = WrapSub(px, object.X);
        const int y = WrapSub(py, object.Y);
        switch (object.SystemType) {
            case SystemPlanet:
                // Planets are tinted by atmosphere and scaled by Size, then the colour goes back
                // to white.
                if (const Tint* tint = PlanetTint(object.Atmosphere))
                    fw.p_ChangeColour(tint->red, tint->green, tint->blue);
                c_Graphics::m_PlaceScaledObject(bb_Zenthar_Graphics_Planet, x, y, zoom, object.Size, object.Size, 0);
                fw.p_ChangeColour(255.0f, 255.0f, 255.0f);
                break;
            case SystemGate:
                RenderGate(fw, object, x, y, zoom);
                break;
            case SystemStation:
                // A frame number outside the station strip (a bad data file)
                // leaves the object undrawn rather than ending the game.
                if (object.Type < 0 ||
                    (bb_Zenthar_Graphics_SpaceStation && object.Type >= bb_Zenthar_Graphics_SpaceStation->Frames()))
                    break;
                // When the station strip is not loaded, only negative types are skipped. Each
                // station turns by its own Angle, and rotation is reset to 0 afterwards.
                fw.p_ChangeRotation(object.Angle);
                c_Graphics::m_PlaceScaledObject(bb_Zenthar_Graphics_SpaceStation, x, y, zoom, 2.0f, 2.0f,
                                                object.Type);
                fw.p_ChangeRotation(0.0f);
                break;
            default:  // suns, and zones and nulls drawn the same way
                // StarSlot picks the sun image from Colour, so unknown colours show the black
                // hole.
                c_Graphics::m_PlaceScaledObject(bb_Zenthar_Graphics_Sun[StarSlot(object.Colour)], x, y, zoom,
                                                object.Size, object.Size, 0);
                break;
        }
    }
}

String LockText() {
    // The two flags combine into one of four texts. With neither set, an empty string comes back
    // and m_Render draws no lock line.
    const bool flight = bb_Zenthar_Variables_MouseFlight;
    const bool velocity = bb_Zenthar_Variables_VelocityLock;
    if (flight && velocity) return "Flight and Velocity locks active";
    if (flight) return "Flight lock active";
    if (velocity) return "Velocity lock active";
    return String();
}

void RenderPointer(c_FrameworkClass& fw) {
    DrawsOwnPointer();
    const float x = MouseX();
    const float y = MouseY();
    // Firing mode shows the weapon cursor, steering mode the turn arrow at SelectedAngle, and any
    // other mode the plain pointer.
    switch (bb_Zenthar_Variables_PointerMode) {
        case PointerFiring:
            DrawImage(bb_Zenthar_Graphics_WeaponCursor, x, y, 0.0f, 1.0f, 1.0f, 0);
            break;
        case PointerSteering:
            // Both the framework rotation and DrawImage get the angle, and rotation is zeroed
            // after drawing.
            fw.p_ChangeRotation(bb_Zenthar_Variables_SelectedAngle);
            DrawImage(bb_Zenthar_Graphics_TurnPointer, x, y, bb_Zenthar_Variables_SelectedAngle, 1.0f, 1.0f, 0);
            fw.p_ChangeRotation(0.0f);
            break;
        default:
            DrawImage(bb_Zenthar_Graphics_Pointer, x, y, 0.0f, 1.0f, 1.0f, 0);
            break;
    }
}

}  // namespace

void c_Graphics::m_Render(int, int, float) {
    c_FrameworkClass& fw = *bb_framework_Framework;
    // The player position is read once, so every object this frame uses the same offset.
    const int px = bb_Zenthar_Variables_PlayerX;
    const int py = bb_Zenthar_Variables_PlayerY;
    const float zoom = bb_Zenthar_Variables_ZoomLevel;

    // The same step of 2 per frame that the galaxy view uses.
    bb_Zenthar_Graphics_WormholeAngle += 2.0f;
    fw.p_ChangeRotation(0.0f);
    fw.p_ChangeScale(1.0f, 1.0f);

    // Centred on the design centre, so it stays centred in any window.
    fw.p_PasteImage(bb_Zenthar_Graphics_Background, bb_Zenthar_Graphics_CentreX(), bb_Zenthar_Graphics_CentreY(),
                    "Background", 0);

    // Objects go after the background and before the ship, so the ship always draws over them.
    RenderSystemObjects(fw, px, py, zoom);

    // The ship sits at the centre (offset 0, 0), turned by the player's angle. That rotation stays
    // set through the NPC and decal drawing until the reset that follows them.
    fw.p_ChangeRotation(bb_Zenthar_Variables_PlayerAngle);
    m_PlaceScaledObject(bb_Zenthar_Graphics_Ship, 0, 0, zoom, 1.0f, 1.0f, 0);

    c_NPCClass::m_Render();
    bb_Zenthar_Decals_DecalSystem->p_Render2();
    fw.p_ChangeRotation(0.0f);
    // Dust and bullets are drawn with rotation 0 and unit scale.
    bb_Zenthar_SpaceDust_SpaceDust->p_RenderDust();
    fw.p_ChangeRotation(0.0f);
    fw.p_ChangeScale(1.0f, 1.0f);
    bb_Zenthar_Weapons_Weapons->p_RenderBullets(px, py);

    // Texts are placed in device pixels.
    const c_DisplayClass& display = *fw.Display;
    // Both lines are centred at half the device width; the lock line sits 56 pixels above the
    // bottom and the warning 36.
    const int textX = display.Width / 2;
    const String lock = LockText();
    if (!lock.Empty()) bb_Zenthar_Graphics_GameFont->p_DrawText(textX, display.Height - 56, lock, true, true, 1.0f, 1.0f);
    if (bb_Zenthar_Variables_WarningTimer > 0) {
        bb_Zenthar_Graphics_GameFont->p_DrawText(textX, display.Height - 36, bb_Zenthar_Variables_WarningText, true,
                                                 true, 1.0f, 1.0f);
        // The timer counts frames: a value of 60 shows the warning for 60 frames.
        bb_Zenthar_Variables_WarningTimer -= 1;
    }

    // The HUD and the touch controls draw after the scene, so they stay on top of it.
    c_ZentharGUIClass::m_RenderButtonBar(320, 24);
    c_ZentharGUIClass::m_Display();

    // Touch controls are drawn only when p_Check2 returns 1.
    if (fw.Platform->p_Check2() == 1) fw.Touch->p_Render2();

    // Drawn last, so the pointer lies above everything else.
    RenderPointer(fw);
}

namespace {

// Half the side of the square, in world units around the player, inside which objects are drawn.
constexpr int kWindowHalfSize = 25000;

}  // namespace

// The bounds are strict: with a centre of 0, x = 24999 is inside and x = 25000 is not.
bool bb_Zenthar_Graphics_InWindow(int centreX, int centreY, int x, int y) {
    // The bounds wrap like every Int.
    return WrapSub(centreX, kWindowHalfSize) < x && x < WrapAdd(centreX, kWindowHalfSize) &&
           WrapSub(centreY, kWindowHalfSize) < y && y < WrapAdd(centreY, kWindowHalfSize);
}
