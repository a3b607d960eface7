// Benchmark entry: the run's temporary files (the large pack) go into a
// folder of its own, which goes at the end however the run ends.
#include <benchmark/benchmark.h>

#include "tests/run_folder.h"

int main(int argc, char** argv) {
    const support::RunFolder folder("zenthar-bench");
    if (!folder.Made()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
