// One flight update plus one rendered flight frame in the start system,
// parked at its first station: compare with BM_EmptyFrame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Zenthar.h"
#include "Zenthar_GUI.h"
#include "Zenthar_Graphics.h"
#include "Zenthar_System.h"
#include "Zenthar_Variables.h"
#include "framework/framework.h"
#include "host/FileStream.h"
#include "host/Graphics.h"
#include "host/Input.h"
#include "quiet_console.h"
#include "tests/support.h"

namespace {

Array<int> SourceFileCodes(const char* relative) {
    std::ifstream in(std::string(ZENTHAR_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return support::ToCodes(text.str());
}

bool PacksPresent() {
    for (const char* pack : {"GameData.vrx", "Stellar.vrx", "Terran.vrx"})
        if (FileType(host::DataDir() + "/" + pack) != 1) return false;
    return true;
}

void BM_FlightUpdateAndFrame(benchmark::State& state) {
    host::SetDataDir(ZENTHAR_DATA_DIR);
    host::SetDevice(nullptr);
    host::SetGraphicsBackend(nullptr);
    host::ResetInput();
    bbInit();
    c_MainClass app;
    const bool packs = PacksPresent();
    {
        QuietConsole quiet;
        bb_framework_Framework->p_Startup(640.0f, 480.0f);
        if (packs) {
            c_Graphics::m_LoadGraphics();
        } else {
            support::MakeStandInImages();
            support::MakeStandInFont();
        }
        bb_Zenthar_SetPlayerDefaults();
        c_Loader::m_ParseSystemData(SourceFileCodes("assets/Mapping/Aradis.txt"));
        c_Loader::m_PlacePlayer(0, "Freeport 1");
        c_ZentharGUIClass::m_Initialise();
    }
    state.SetLabel(packs ? "pack images" : "stand-in images");
    bb_Zenthar_Variables_GameMode = ModeFlight;
    bb_Zenthar_Variables_MouseFlight = true;  // steering and the lock text every frame
    host::SetMousePosition(400.0f, 200.0f);

    auto& calls = host::Recorder().calls;
    for (auto _ : state) {
        calls.clear();
        bb_Zenthar_Variables_TextDisplayTimer = 500;  // the banner stays up
        app.p_OnUpdate();
        host::BeginFrame();
        app.p_OnRender();
        benchmark::DoNotOptimize(calls.data());
    }
    state.counters["draws"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_FlightUpdateAndFrame);

}  // namespace
