#include "Zenthar_Graphics.h"

#include <string>

#include "Zenthar_GUI.h"
#include "framework/PackLoader.h"
#include "framework/framework.h"
#include "host/Runtime.h"

Array<ImagePtr> bb_Zenthar_Graphics_Decals;
Array<ImagePtr> bb_Zenthar_Graphics_Dust;
Array<ImagePtr> bb_Zenthar_Graphics_Asteroid;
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
std::shared_ptr<c_KorvelFontClass> bb_Zenthar_Graphics_GameFont;
float bb_Zenthar_Graphics_WormholeAngle;
float bb_Zenthar_Graphics_WormholeScale;

void bb_Zenthar_Graphics_InitImageGlobals() {
    bb_Zenthar_Graphics_Decals = Array<ImagePtr>(10);
    bb_Zenthar_Graphics_Dust = Array<ImagePtr>(3);
    bb_Zenthar_Graphics_Asteroid = Array<ImagePtr>(10);
    bb_Zenthar_Graphics_Sun = Array<ImagePtr>(8);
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
    return bb_framework_Framework->PackSystem->p_ExtractImage(pack, item, kPackKey, centre);
}

ImagePtr Strip(const char* pack, const char* item, int width, int height, int count, bool centre) {
    return bb_framework_Framework->PackSystem->p_ExtractAnimImage(pack, item, kPackKey, width, height, count, centre);
}

// Codes 33 to 126; the backtick stands where the double quote would and a
// blank where the ampersand would.
String GameFontTable() {
    std::u16string table;
    for (int code = 33; code <= 126; ++code) table += static_cast<char16_t>(code);
    table[1] = u'`';
    table[5] = u' ';
    return String(std::move(table));
}

}  // namespace

void c_Graphics::m_LoadGraphics() {
    const char* game = "GameData.vrx";
    const char* stellar = "Stellar.vrx";
    const char* terran = "Terran.vrx";

    bb_Zenthar_Graphics_Joyback = Single(game, "tabletJoystick.png", false);
    bb_Zenthar_Graphics_SpeedUp = Single(game, "speedup.png", false);
    bb_Zenthar_Graphics_SlowDown = Single(game, "slowdown.png", false);
    bb_Zenthar_Graphics_JumpIcon = Single(game, "jumpdrive.png", false);
    bb_Zenthar_Graphics_HyperspaceIcon = Single(game, "hyperspace.png", false);
    bb_Zenthar_Graphics_BackButton = Single(game, "backbutton.png", false);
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
    bb_Zenthar_GUI_Bars = Strip(game, "speedblock.png", 1, 32, 8, false);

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

    for (int i = 0; i <= 6; ++i)
        bb_Zenthar_Graphics_Sun[i] = bb_framework_Framework->PackSystem->p_ExtractImage(
            stellar, "sun" + String(i + 1) + ".png", kPackKey, true);
    bb_Zenthar_Graphics_Sun[7] = Single(stellar, "blackhole.png", true);
    bb_Zenthar_Graphics_Decals[1] = Strip(terran, "explosion.png", 64, 64, 25, true);
    bb_Zenthar_Graphics_WeaponImage = Strip(game, "Weapons.png", 32, 32, 64, true);
    bb_Zenthar_Graphics_Debris = Strip(terran, "spacemisc.png", 64, 64, 16, true);
    bb_Zenthar_Graphics_SpaceStation = Strip(terran, "station.png", 256, 256, 16, true);

    c_KorvelFontClass& font = *bb_Zenthar_Graphics_GameFont;
    font.p_LoadFont("KorvelFont.png", 14, 15, 92, game, kPackKey);
    font.p_SetFont(GameFontTable(), false);
    font.p_SetChar(2, 34);
    font.p_ChangeFontSize(12, 15);
    font.LowerCase = true;
}

void c_Graphics::m_ChangeMode(int NewMode) {
    for (ImagePtr* logo : {&bb_Zenthar_Graphics_LogoGraphic, &bb_Zenthar_Graphics_KorvelLogo,
                           &bb_Zenthar_Graphics_BrascoLogo}) {
        if (*logo) {
            (*logo)->Discard();
            logo->reset();
        }
    }
    if (NewMode != 0) return;
    Print("logo");
    if (!bb_Zenthar_Graphics_LogoGraphic) bb_Zenthar_Graphics_LogoGraphic = Single("GameData.vrx", "logo.png", true);
    Print("Korvel logo");
    if (!bb_Zenthar_Graphics_KorvelLogo)
        bb_Zenthar_Graphics_KorvelLogo = Single("GameData.vrx", "KorvelLogo.png", false);
    Print("brasco");
    if (!bb_Zenthar_Graphics_BrascoLogo) bb_Zenthar_Graphics_BrascoLogo = Single("GameData.vrx", "brasco.png", false);
}

// TODO(stub): the scene renderer.
void c_Graphics::m_PlaceScaledObject(const ImagePtr&, int, int, float, float, float, int) {}
void c_Graphics::m_PlaceObject(const ImagePtr&, int, int, float, int) {}
void c_Graphics::m_Render(int, int, float) {}
