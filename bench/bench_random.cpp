// Throughput of the framework generator: pack descrambling draws once per
// data byte, so every image load leans on it.
#include <benchmark/benchmark.h>

#include "framework/random.h"

static void BM_Generate(benchmark::State& state) {
    c_RNDGenerator g;
    g.p_Seed(0x3B7D19A6, 1);
    const int bound = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(g.p_Generate(bound));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Generate)->Arg(256)->Arg(100)->Arg(2147483647);

// A block of draws as a pack reader makes them, one per byte of a 64 KiB item.
static void BM_GenerateBlock(benchmark::State& state) {
    c_RNDGenerator g;
    for (auto _ : state) {
        g.p_Seed(0x3B7D19A6, 1);
        int acc = 0;
        for (int i = 0; i < 65536; ++i) acc ^= g.p_Generate(256);
        benchmark::DoNotOptimize(acc);
    }
    state.SetBytesProcessed(state.iterations() * 65536);
}
BENCHMARK(BM_GenerateBlock);
