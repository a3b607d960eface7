#include "Zenthar_Menus.h"

int bb_Zenthar_Menus_MenuMode;
int bb_Zenthar_Menus_MenuOption;
int bb_Zenthar_Menus_MenuTimer;
int bb_Zenthar_Menus_CreditLine;
int bb_Zenthar_Menus_LineOffset;
int bb_Zenthar_Menus_CreditCount;
float bb_Zenthar_Menus_MenuScale;
Array<String> bb_Zenthar_Menus_CreditText;

// TODO(stub): title menu.
void c_MenuSystem::m_SetupMenu(int menu) { bb_Zenthar_Menus_MenuMode = menu; }
void c_MenuSystem::m_SetupCredits() {}
void c_MenuSystem::m_CheckInput() {}
void c_MenuSystem::m_Render() {}
