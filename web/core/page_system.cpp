// The processor affinity calls musl declares but emscripten leaves out: a page runs on one
// thread, which is what the game then counts.
#include <sched.h>

#include <cerrno>

extern "C" int sched_getaffinity(pid_t, size_t, cpu_set_t*) {
    errno = ENOSYS;
    return -1;
}

extern "C" int __sched_cpucount(size_t, const cpu_set_t*) {
    return 1;
}

