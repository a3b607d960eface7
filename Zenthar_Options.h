// The video mode setting and its options file "Options.txt".
#pragma once

#include <memory>

extern int bb_Zenthar_Options_VideoWidth;
extern int bb_Zenthar_Options_VideoHeight;
extern bool bb_Zenthar_Options_VideoFullScreen;
// Set only when m_LoadOptions has read a full file; a missing, unopened or short file leaves it
// unchanged.
extern bool bb_Zenthar_Options_OptionsLoaded;

class c_OptionClass {
public:
    static std::shared_ptr<c_OptionClass> m_new() { return std::make_shared<c_OptionClass>(); }

    static void m_LoadOptions();
    // Changes the globals only; nothing reaches the file until m_SaveOptions.
    static void m_SetNewValues(int width, int height, bool full);
    static void m_SaveOptions();
};

extern std::shared_ptr<c_OptionClass> bb_Zenthar_Options_Options;
