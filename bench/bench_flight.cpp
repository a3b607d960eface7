// One flight update plus one rendered flight frame in the start system,
// parked at its first station: compare with BM_EmptyMenuFrame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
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

namespace {

// Runs `step` with standard output thrown away (start-up prints a lot).
template <typename F>
void Quietly(F&& step) {
    std::fflush(stdout);
    const int saved = dup(1);
    std::FILE* null = std::fopen("/dev/null", "w");
    if (null) dup2(fileno(null), 1);
    step();
    std::fflush(stdout);
    if (saved >= 0) {
        dup2(saved, 1);
        close(saved);
    }
    if (null) std::fclose(null);
}

Array<int> SourceFileCodes(const char* relative) {
    std::ifstream in(std::string(ZENTHAR_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    Array<int> codes(static_cast<int>(bytes.size()));
    for (int i = 0; i < codes.Length(); ++i) codes[i] = static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
    return codes;
}

bool PacksPresent() {
    for (const char* pack : {"GameData.vrx", "Stellar.vrx", "Terran.vrx"})
        if (FileType(host::DataDir() + "/" + pack) != 1) return false;
    return true;
}

ImagePtr StandIn(int width, int height, int frames = 1, bool centred = true) {
    ImagePtr image = CreateImage(width, height, frames);
    if (centred) image->SetHandle(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    return image;
}

// Pictures of the size the packs hold, for a build without them.
void MakeStandIns() {
    bb_Zenthar_Graphics_FKeyHolder = StandIn(256, 32);
    bb_Zenthar_Graphics_FKeyHolderKeys = StandIn(256, 32);
    bb_Zenthar_Graphics_Pointer = StandIn(16, 16, 1, false);
    bb_Zenthar_Graphics_WeaponCursor = StandIn(32, 32);
    bb_Zenthar_Graphics_TurnPointer = StandIn(32, 32);
    bb_Zenthar_GUI_SunLocator = StandIn(16, 16);
    bb_Zenthar_GUI_StationLocator = StandIn(16, 16);
    bb_Zenthar_GUI_GateLocator = StandIn(16, 16);
    bb_Zenthar_GUI_PlanetLocator = StandIn(16, 16);
    bb_Zenthar_GUI_UnknownLocator = StandIn(16, 16);
    bb_Zenthar_GUI_Bars = StandIn(1, 32, 8, false);
    bb_Zenthar_Graphics_Lightning = StandIn(32, 128, 1, false);
    bb_Zenthar_Graphics_Lightning->SetHandle(16.0f, 0.0f);
    bb_Zenthar_Graphics_Wormhole = StandIn(64, 64);
    bb_Zenthar_Graphics_Planet = StandIn(128, 128);
    bb_Zenthar_Graphics_Background = StandIn(640, 480);
    bb_Zenthar_Graphics_Ship = StandIn(64, 64);
    bb_Zenthar_Graphics_Jumpgate = StandIn(64, 64);
    for (int slot = 0; slot < 8; ++slot) bb_Zenthar_Graphics_Sun[slot] = StandIn(128, 128);
    bb_Zenthar_Graphics_SpaceStation = StandIn(256, 256, 16);
    c_KorvelFontClass& font = *bb_Zenthar_Graphics_GameFont;
    font.FontImage = StandIn(14, 15, 92, false);
    std::u16string table;
    for (int code = 33; code <= 126; ++code) table += static_cast<char16_t>(code);
    font.FontString = String(std::move(table));
    font.FontWidth = 12;
    font.FontHeight = 15;
    font.LowerCase = true;
}

void BM_FlightUpdateAndFrame(benchmark::State& state) {
    host::SetDataDir(ZENTHAR_DATA_DIR);
    host::SetDevice(nullptr);
    host::SetGraphicsBackend(nullptr);
    host::ResetInput();
    bbInit();
    c_MainClass app;
    const bool packs = PacksPresent();
    Quietly([&] {
        bb_framework_Framework->p_Startup(640.0f, 480.0f);
        if (packs)
            c_Graphics::m_LoadGraphics();
        else
            MakeStandIns();
        bb_Zenthar_Variables_ZoomLevel = 1.0f;
        bb_Zenthar_Variables_PlayerMaximumTurnArc = 1.0f;
        bb_Zenthar_Variables_PlayerMaximumSpeed = 25.0f;
        c_Loader::m_ParseSystemData(SourceFileCodes("assets/Mapping/Aradis.txt"));
        c_Loader::m_PlacePlayer(0, "Freeport 1");
        c_ZentharGUIClass::m_Initialise();
    });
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
