#include "Zenthar_Graphics.h"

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

// TODO(stub): image loading and the scene renderer.
void c_Graphics::m_LoadGraphics() {}
void c_Graphics::m_ChangeMode(int) {}
void c_Graphics::m_PlaceScaledObject(const ImagePtr&, int, int, float, float, float, int) {}
void c_Graphics::m_PlaceObject(const ImagePtr&, int, int, float, int) {}
void c_Graphics::m_Render(int, int, float) {}
