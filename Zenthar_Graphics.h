// Every picture of the game, the game font, image loading and the flight
// scene renderer with its world-to-screen mapping.
#pragma once

#include <memory>

#include "framework/fontsystem.h"
#include "host/Array.h"
#include "host/Graphics.h"

extern Array<ImagePtr> bb_Zenthar_Graphics_Decals;
extern Array<ImagePtr> bb_Zenthar_Graphics_Dust;
extern Array<ImagePtr> bb_Zenthar_Graphics_Asteroid;
extern Array<ImagePtr> bb_Zenthar_Graphics_Sun;
extern ImagePtr bb_Zenthar_Graphics_Joyback;
extern ImagePtr bb_Zenthar_Graphics_SpeedUp;
extern ImagePtr bb_Zenthar_Graphics_SlowDown;
extern ImagePtr bb_Zenthar_Graphics_JumpIcon;
extern ImagePtr bb_Zenthar_Graphics_HyperspaceIcon;
extern ImagePtr bb_Zenthar_Graphics_BackButton;
extern ImagePtr bb_Zenthar_Graphics_MenuButtons;
extern ImagePtr bb_Zenthar_Graphics_FKeyHolder;
extern ImagePtr bb_Zenthar_Graphics_FKeyHolderKeys;
extern ImagePtr bb_Zenthar_Graphics_Pointer;
extern ImagePtr bb_Zenthar_Graphics_WeaponCursor;
extern ImagePtr bb_Zenthar_Graphics_TurnPointer;
extern ImagePtr bb_Zenthar_Graphics_PlayerStats;
extern ImagePtr bb_Zenthar_Graphics_Backing;
extern ImagePtr bb_Zenthar_Graphics_Button;
extern ImagePtr bb_Zenthar_Graphics_Nebulae;
extern ImagePtr bb_Zenthar_Graphics_Lightning;
extern ImagePtr bb_Zenthar_Graphics_Wormhole;
extern ImagePtr bb_Zenthar_Graphics_Planet;
extern ImagePtr bb_Zenthar_Graphics_Background;
extern ImagePtr bb_Zenthar_Graphics_Ship;
extern ImagePtr bb_Zenthar_Graphics_Jumpgate;
extern ImagePtr bb_Zenthar_Graphics_WeaponImage;
extern ImagePtr bb_Zenthar_Graphics_Debris;
extern ImagePtr bb_Zenthar_Graphics_SpaceStation;
extern ImagePtr bb_Zenthar_Graphics_LogoGraphic;
extern ImagePtr bb_Zenthar_Graphics_KorvelLogo;
extern ImagePtr bb_Zenthar_Graphics_BrascoLogo;
extern std::shared_ptr<c_KorvelFontClass> bb_Zenthar_Graphics_GameFont;
extern float bb_Zenthar_Graphics_WormholeAngle;
extern float bb_Zenthar_Graphics_WormholeScale;

class c_Graphics {
public:
    static void m_LoadGraphics();
    static void m_ChangeMode(int NewMode);
    static void m_PlaceScaledObject(const ImagePtr& Pic, int X, int Y, float ZoomLevel, float XScale, float YScale,
                                    int Frame);
    static void m_PlaceObject(const ImagePtr& Pic, int X, int Y, float ZoomLevel, int Frame);
    static void m_Render(int X, int Y, float Zoom);
};

// The game font's glyph table: codes 33 to 126, with the backtick where the
// double quote would stand and a blank where the ampersand would.
String bb_Zenthar_Graphics_GameFontTable();

// Assigns the image globals and arrays their start values (all empty).
void bb_Zenthar_Graphics_InitImageGlobals();

// The centre of the design space, (320, 240): the player's place in the
// scene and the point the backdrop is centred on in any window.
float bb_Zenthar_Graphics_CentreX();
float bb_Zenthar_Graphics_CentreY();

// Whether (x, y) lies strictly inside the 25000-unit square around
// (centreX, centreY): the window in which the scene draws and bullets move.
bool bb_Zenthar_Graphics_InWindow(int centreX, int centreY, int x, int y);
