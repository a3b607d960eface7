// Start-up image loading: every extraction of m_LoadGraphics from the
// build's packs, each one reopening its pack and reading its directory.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "Zenthar.h"
#include "Zenthar_Graphics.h"
#include "framework/PackLoader.h"
#include "framework/framework.h"
#include "host/FileStream.h"
#include "host/Runtime.h"
#include "quiet_console.h"

namespace {

// Whether the packs hold the game's art: the first item the loader wants.
bool GameArtPresent() {
    bool present = false;
    host::SetFatalHook([](const String&) { throw 0; });
    try {
        QuietConsole quiet;
        present = FileType("brasco://data/GameData.vrx") == 1 &&
                  bb_framework_Framework->PackSystem->p_ExtractFile("GameData.vrx", "tabletJoystick.png", kPackKey,
                                                                     true) != nullptr;
    } catch (int) {
        present = false;
    }
    host::SetFatalHook(nullptr);
    return present;
}

void BM_LoadGraphics(benchmark::State& state) {
    host::SetDataDir(ZENTHAR_DATA_DIR);
    bbInit();
    if (!GameArtPresent()) {
        state.SkipWithError("the build's packs do not hold the game's art yet");
        return;
    }
    QuietConsole quiet;
    for (auto _ : state) {
        c_Graphics::m_LoadGraphics();
        benchmark::DoNotOptimize(bb_Zenthar_Graphics_SpaceStation);
    }
}
BENCHMARK(BM_LoadGraphics)->Unit(benchmark::kMillisecond);

}  // namespace
