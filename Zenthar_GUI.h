// The in-flight HUD: edge locators, status bars and the function-key bar.
#pragma once

#include <memory>

#include "host/Graphics.h"

// c_Graphics::m_LoadGraphics loads this from GameData.vrx as a centred image, like the four other
// locators below it.
extern ImagePtr bb_Zenthar_GUI_SunLocator;
extern ImagePtr bb_Zenthar_GUI_StationLocator;
extern ImagePtr bb_Zenthar_GUI_GateLocator;
extern ImagePtr bb_Zenthar_GUI_PlanetLocator;
extern ImagePtr bb_Zenthar_GUI_UnknownLocator;
// An eight-frame strip of 1 x 32 pixel frames, not centred, loaded in c_Graphics::m_LoadGraphics.
extern ImagePtr bb_Zenthar_GUI_Bars;
extern float bb_Zenthar_GUI_DW;
extern float bb_Zenthar_GUI_DH;
extern float bb_Zenthar_GUI_GUIAngle;

class c_ZentharGUIClass {
public:
    static std::shared_ptr<c_ZentharGUIClass> m_new() { return std::make_shared<c_ZentharGUIClass>(); }

    static void m_Initialise();
    // c_Graphics::m_Render calls this with (320, 24) every frame, just before m_Display.
    static void m_RenderButtonBar(int X, int Y);
    static void m_ShowLocator(const ImagePtr& Pic, int TargetX, int TargetY);
    static void m_Display();
};

extern std::shared_ptr<c_ZentharGUIClass> bb_Zenthar_GUI_ZentharGUI;
