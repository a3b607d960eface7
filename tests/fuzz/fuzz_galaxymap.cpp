// The galaxy map on arbitrary text: parsing it, generating the nine sectors
// around its first system (the origin when it has none) and drawing the
// galaxy view there must never crash or reach a fatal error, whatever the
// file holds. Every input byte is one character code, as a pack delivers a
// text item.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "Zenthar.h"
#include "Zenthar_Galaxy.h"
#include "Zenthar_Variables.h"
#include "framework/framework.h"
#include "host/Array.h"
#include "host/Graphics.h"
#include "host/Runtime.h"
#include "tests/support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The parser lists every system; keep the fuzzer's own output readable.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    bbInit();
    // No input may reach a fatal error: report one as a crash.
    host::SetFatalHook([](const String& message) {
        std::fprintf(stderr, "fatal error: %s\n", message.ToUtf8().c_str());
        std::abort();
    });
    bb_framework_Framework->p_Startup(640.0f, 480.0f);
    support::MakeStandInImages();
    support::MakeStandInFont();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    c_GalaxyClass& galaxy = *bb_Zenthar_Galaxy_Galaxy;
    galaxy.PreLoadedSystem->Clear();
    Array<int> codes(static_cast<int>(size));
    for (size_t i = 0; i < size; ++i) codes[static_cast<int>(i)] = data[i];
    galaxy.p_ParseGalaxyMap(codes);

    // The view over the first system's sector, so the map's own numbers reach
    // the sector seeds, the copies and the drawing.
    int x = 0, y = 0;
    if (const auto first = galaxy.PreLoadedSystem->First()) {
        x = first->GalaxyX;
        y = first->GalaxyY;
    }
    bb_Zenthar_Variables_GalaxyViewX = x;
    bb_Zenthar_Variables_GalaxyViewY = y;
    bb_Zenthar_Variables_GalaxyViewOffsetX = 240;
    bb_Zenthar_Variables_GalaxyViewOffsetY = 240;
    galaxy.p_GenerateBlock(x, y);
    host::ResetDrawState();
    {
        host::RenderPass pass;
        galaxy.p_Render(1);
    }
    host::Recorder().calls.clear();
    return 0;
}
