// Threads in the page without SharedArrayBuffer: each thread the game starts is a fiber
// (emscripten's, over Asyncify) on the page's one thread, run in slices between frames. A
// fiber gives way when it waits on a condition variable or joins a thread, and after a few
// milliseconds of work at its next look at a stop request (every analysis loop looks often).
// Its results are the same: the analysis never depends on the order its threads run in.
#pragma once

namespace velmora::page {

// From the frame loop: the fibers run in turns for about `milliseconds`, then the frame goes on.
void runThreadsFor(double milliseconds);

// From a look at a stop request: a fiber that has worked for its slice gives way.
void maybeGiveWay();

}  // namespace velmora::page
