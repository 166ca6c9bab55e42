// The C library's heap kept mapped between frames.
//
// glibc hands freed memory at the top of the heap back to the kernel once more than
// M_TRIM_THRESHOLD (128 KiB) is free, and serves blocks above M_MMAP_THRESHOLD from mmap,
// unmapped again at every free. A software renderer (Mesa's llvmpipe) allocates and frees
// blocks of megabytes every frame, and each frame then faulted the same pages in again: on
// the busiest level on two cores, 21 frames a second instead of 38. Both thresholds are
// raised, so the heap stays mapped; the game and the benchmarks measuring it alike.
//
// Kept mapped, the heap's free pages stay resident once touched, and each new place a
// frame's blocks land in adds to the resident size. Where a large piece of work has just
// let go of its memory (the editor's finished map), the free pages are handed back once,
// and the next frame faults in only what it uses.
#pragma once

#include <malloc.h>

namespace velmora {

inline void keepHeapMapped() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    // The largest value glibc accepts on 64-bit systems (32 MiB).
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

inline void returnFreeHeapPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace velmora
