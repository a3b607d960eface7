// The title menu: main page, options, instructions and scrolling credits.
#pragma once

#include <memory>

#include "host/Array.h"
#include "host/String.h"

// Values of bb_Zenthar_Menus_MenuMode.
enum MenuPages {
    // The values are not contiguous and no page uses 2. The menu code sends any value outside this
    // set back to the main page on the next click.
    PageMain = 0,
    PageOptions = 1,
    PageInstructions = 3,
    PageCredits = 4,
    PageStartRequested = 5,
};

extern int bb_Zenthar_Menus_MenuMode;
// The hovered main-page row, 0 to 4, or -1 when none.
extern int bb_Zenthar_Menus_MenuOption;
extern int bb_Zenthar_Menus_MenuTimer;
extern int bb_Zenthar_Menus_CreditLine;
extern int bb_Zenthar_Menus_LineOffset;
extern int bb_Zenthar_Menus_CreditCount;
extern float bb_Zenthar_Menus_MenuScale;
extern Array<String> bb_Zenthar_Menus_CreditText;

class c_MenuSystem {
public:
    static std::shared_ptr<c_MenuSystem> m_new() { return std::make_shared<c_MenuSystem>(); }

    static void m_SetupMenu(int menu);
    static void m_SetupCredits();
    static void m_CheckInput();
    static void m_Render();
};
