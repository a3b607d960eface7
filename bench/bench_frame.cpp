// One rendered frame through the recording backend: the baseline the cost of
// real frames is measured against.
#include <benchmark/benchmark.h>

#include "Zenthar.h"
#include "Zenthar_Variables.h"
#include "host/Graphics.h"

namespace {

void BM_EmptyMenuFrame(benchmark::State& state) {
    bbInit();
    c_MainClass app;
    bb_Zenthar_Variables_GameMode = ModeMenu;
    host::SetGraphicsBackend(nullptr);
    auto& calls = host::Recorder().calls;
    for (auto _ : state) {
        calls.clear();  // keeps the recorder from growing across iterations
        host::BeginFrame();
        app.p_OnRender();
        benchmark::DoNotOptimize(calls.data());
    }
}
BENCHMARK(BM_EmptyMenuFrame);

}  // namespace
