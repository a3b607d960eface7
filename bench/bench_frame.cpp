// One rendered frame through the recording backend: the baseline the cost of
// real frames is measured against.
#include <benchmark/benchmark.h>

#include "Zenthar.h"
#include "Zenthar_Variables.h"
#include "host/Graphics.h"

namespace {

void BM_EmptyFrame(benchmark::State& state) {
    bbInit();
    c_MainClass app;
    // A game mode with nothing to draw: the frame is the clear alone.
    bb_Zenthar_Variables_GameMode = -1;
    host::SetGraphicsBackend(nullptr);
    auto& calls = host::Recorder().calls;
    for (auto _ : state) {
        calls.clear();  // keeps the recorder from growing across iterations
        host::RenderFrame(app);
        benchmark::DoNotOptimize(calls.data());
    }
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
