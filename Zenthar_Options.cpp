#include "Zenthar_Options.h"

#include "framework/framework.h"
#include "host/Runtime.h"

int bb_Zenthar_Options_VideoWidth;
int bb_Zenthar_Options_VideoHeight;
bool bb_Zenthar_Options_VideoFullScreen;
bool bb_Zenthar_Options_OptionsLoaded;
std::shared_ptr<c_OptionClass> bb_Zenthar_Options_Options;

namespace {
const char* const kOptionsFile = "Options.txt";
// Width, height and full screen: three 32-bit integers.
constexpr int kOptionsFileSize = 12;
}  // namespace

void c_OptionClass::m_LoadOptions() {
    auto& file = *bb_framework_Framework->FileSystem;
    if (!file.p_FileExists(kOptionsFile)) return;
    Print("Options exist..loading");
    file.p_OpenFile(kOptionsFile, false, true);
    if (!file.p_IsOpen()) return;
    // A truncated file (a crash while saving, a full disk) would end the game
    // at every start with a read past its end; keep the defaults instead and
    // let the next save write it whole.
    if (file.Size < kOptionsFileSize) {
        file.p_CloseFile();
        Print("Options file damaged, using defaults");
        return;
    }
    bb_Zenthar_Options_VideoWidth = file.p_UseInt(0);
    bb_Zenthar_Options_VideoHeight = file.p_UseInt(0);
    bb_Zenthar_Options_VideoFullScreen = file.p_UseBool(false);
    file.p_CloseFile();
    bb_Zenthar_Options_OptionsLoaded = true;
}

void c_OptionClass::m_SetNewValues(int width, int height, bool full) {
    bb_Zenthar_Options_VideoWidth = width;
    bb_Zenthar_Options_VideoHeight = height;
    bb_Zenthar_Options_VideoFullScreen = full;
}

void c_OptionClass::m_SaveOptions() {
    auto& file = *bb_framework_Framework->FileSystem;
    // Written beside the old file and renamed over it: a kill, a full disk or
    // a failed write leaves the old settings whole, never an empty file. Only
    // where the folder takes no new file is the file rewritten in place; a
    // kill part-way then leaves it short, and the next start keeps the
    // defaults until a save writes it whole again.
    int error = file.p_OpenReplacement(kOptionsFile, true);
    if (error == 0) {
        file.p_UseInt(bb_Zenthar_Options_VideoWidth);
        file.p_UseInt(bb_Zenthar_Options_VideoHeight);
        file.p_UseBool(bb_Zenthar_Options_VideoFullScreen);
        error = file.p_ReplaceFile();
    }
    // The mode stays applied for this run either way; only keeping it failed.
    if (error != 0)
        Print("Could not save " + file.p_LongFilename(kOptionsFile, true) + ": " + FileErrorText(error));
}
