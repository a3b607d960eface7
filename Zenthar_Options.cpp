#include "Zenthar_Options.h"

int bb_Zenthar_Options_VideoWidth;
int bb_Zenthar_Options_VideoHeight;
bool bb_Zenthar_Options_VideoFullScreen;
bool bb_Zenthar_Options_OptionsLoaded;
std::shared_ptr<c_OptionClass> bb_Zenthar_Options_Options;

// TODO(stub): options file.
void c_OptionClass::m_LoadOptions() {}
void c_OptionClass::m_SetNewValues(int, int, bool) {}
void c_OptionClass::m_SaveOptions() {}
