// The main of every benchmark: Google Benchmark's, with the heap kept mapped between frames
// as the game keeps it (app/platform/heap_mapped.hpp), so a benchmark's figure does not
// depend on what ran before it (the star field measured 1.2x or 5.3x a bare frame without).
#include <benchmark/benchmark.h>

#include "app/platform/heap_mapped.hpp"

int main(int argc, char** argv) {
    velmora::keepHeapMapped();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
