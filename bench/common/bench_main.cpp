// The main of every benchmark: Google Benchmark's, after one change to the C library's heap.
//
// glibc hands freed memory at the top of the heap back to the kernel once more than
// M_TRIM_THRESHOLD (128 KiB) is free, and serves blocks above M_MMAP_THRESHOLD from mmap,
// returned at every free. A frame that allocates and frees large blocks (the GL driver's
// vertex uploads) then faults the same pages in again every frame, and a benchmark's figure
// depends on what ran before it (the star field measured 1.2x or 5.3x a bare frame). Both
// thresholds are raised here, so every benchmark sees a heap that stays mapped.
#include <benchmark/benchmark.h>
#include <malloc.h>

int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    // The largest value glibc accepts on 64-bit systems (32 MiB).
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
