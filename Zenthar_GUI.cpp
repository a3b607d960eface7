#include "Zenthar_GUI.h"

ImagePtr bb_Zenthar_GUI_SunLocator;
ImagePtr bb_Zenthar_GUI_StationLocator;
ImagePtr bb_Zenthar_GUI_GateLocator;
ImagePtr bb_Zenthar_GUI_PlanetLocator;
ImagePtr bb_Zenthar_GUI_UnknownLocator;
ImagePtr bb_Zenthar_GUI_Bars;
float bb_Zenthar_GUI_DW;
float bb_Zenthar_GUI_DH;
float bb_Zenthar_GUI_GUIAngle;
std::shared_ptr<c_ZentharGUIClass> bb_Zenthar_GUI_ZentharGUI;

// TODO(stub): HUD.
void c_ZentharGUIClass::m_Initialise() {}
void c_ZentharGUIClass::m_RenderButtonBar(int, int) {}
void c_ZentharGUIClass::m_ShowLocator(const ImagePtr&, int, int) {}
void c_ZentharGUIClass::m_Display() {}
