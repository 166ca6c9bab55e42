#include "page_threads.hpp"

#include <emscripten.h>
#include <emscripten/fiber.h>
#include <pthread.h>

#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace velmora::page {
namespace {

// Enough for the deepest analysis call chain, with room to spare.
constexpr std::size_t fiberStackBytes = 1024 * 1024;
constexpr std::size_t fiberAsyncifyBytes = 256 * 1024;
// A fiber's turn before it gives way at its next look at a stop request.
constexpr double sliceMilliseconds = 4.0;

struct PageThread {
    emscripten_fiber_t fiber{};
    std::vector<char> stack = std::vector<char>(fiberStackBytes);
    std::vector<char> asyncify = std::vector<char>(fiberAsyncifyBytes);
    void* (*start)(void*) = nullptr;
    void* argument = nullptr;
    bool done = false;
    bool detached = false;
};

// The one page thread's fibers: its own context and the threads the game started.
struct Fibers {
    emscripten_fiber_t main{};
    std::vector<char> mainAsyncify = std::vector<char>(fiberAsyncifyBytes);
    bool mainReady = false;
    std::map<pthread_t, std::unique_ptr<PageThread>> threads;
    PageThread* current = nullptr;
    pthread_t nextId = 1;
    double turnStarted = 0.0;
};

Fibers& fibers() {
    static Fibers all;
    return all;
}

[[noreturn]] void runThread(void* argument) {
    auto* const thread = static_cast<PageThread*>(argument);
    thread->start(thread->argument);
    thread->done = true;
    for (;;) {
        emscripten_fiber_swap(&thread->fiber, &fibers().main);
    }
}

void forgetFinished() {
    Fibers& all = fibers();
    for (auto it = all.threads.begin(); it != all.threads.end();) {
        it = it->second->done && it->second->detached && it->second.get() != all.current
                 ? all.threads.erase(it)
                 : std::next(it);
    }
}

// From the page's own context: each unfinished fiber runs until it gives way.
void runEachOnce() {
    Fibers& all = fibers();
    if (!all.mainReady) {
        emscripten_fiber_init_from_current_context(&all.main, all.mainAsyncify.data(),
                                                   all.mainAsyncify.size());
        all.mainReady = true;
    }
    std::vector<PageThread*> turn;
    for (const auto& [id, thread] : all.threads) {
        if (!thread->done) {
            turn.push_back(thread.get());
        }
    }
    for (PageThread* const thread : turn) {
        all.current = thread;
        all.turnStarted = emscripten_get_now();
        emscripten_fiber_swap(&all.main, &thread->fiber);
        all.current = nullptr;
    }
    forgetFinished();
}

bool anyRunning() {
    for (const auto& [id, thread] : fibers().threads) {
        if (!thread->done) {
            return true;
        }
    }
    return false;
}

// A fiber hands back to the page's context; the page's context runs the fibers instead
// (what it waits for can only come from them).
void giveWay() {
    Fibers& all = fibers();
    if (PageThread* const me = all.current) {
        emscripten_fiber_swap(&me->fiber, &all.main);
    } else {
        runEachOnce();
    }
}

}  // namespace

void runThreadsFor(double milliseconds) {
    const double until = emscripten_get_now() + milliseconds;
    while (anyRunning() && emscripten_get_now() < until) {
        runEachOnce();
    }
}

void maybeGiveWay() {
    const Fibers& all = fibers();
    if (all.current != nullptr && emscripten_get_now() - all.turnStarted >= sliceMilliseconds) {
        giveWay();
    }
}

}  // namespace velmora::page

using velmora::page::PageThread;

// The C library's thread calls, over the fibers (emscripten's own return EAGAIN without
// SharedArrayBuffer). They start when the page next runs its fibers.
extern "C" int pthread_create(pthread_t* id, const pthread_attr_t* /*attributes*/,
                              void* (*start)(void*), void* argument) {
    auto& all = velmora::page::fibers();
    auto thread = std::make_unique<PageThread>();
    thread->start = start;
    thread->argument = argument;
    emscripten_fiber_init(&thread->fiber, velmora::page::runThread, thread.get(),
                          thread->stack.data(), thread->stack.size(), thread->asyncify.data(),
                          thread->asyncify.size());
    *id = all.nextId++;
    all.threads.emplace(*id, std::move(thread));
    return 0;
}

extern "C" int pthread_join(pthread_t id, void** result) {
    auto& all = velmora::page::fibers();
    const auto found = all.threads.find(id);
    if (found == all.threads.end()) {
        return ESRCH;
    }
    while (!found->second->done) {
        velmora::page::giveWay();
    }
    if (result != nullptr) {
        *result = nullptr;
    }
    all.threads.erase(found);
    return 0;
}

extern "C" int pthread_detach(pthread_t id) {
    auto& all = velmora::page::fibers();
    const auto found = all.threads.find(id);
    if (found == all.threads.end()) {
        return ESRCH;
    }
    found->second->detached = true;
    velmora::page::forgetFinished();
    return 0;
}

// A wait gives way to the other fibers; what it waits for is checked again after (a wake-up
// without a notice is allowed), so a notice needs to do nothing.
namespace std {
inline namespace __2 {

void condition_variable::notify_one() noexcept {}

void condition_variable::notify_all() noexcept {}

void condition_variable::wait(unique_lock<mutex>& lock) noexcept {
    lock.unlock();
    velmora::page::giveWay();
    lock.lock();
}

void condition_variable::__do_timed_wait(
    unique_lock<mutex>& lock, chrono::time_point<chrono::system_clock, chrono::nanoseconds>) noexcept {
    lock.unlock();
    velmora::page::giveWay();
    lock.lock();
}

}  // namespace __2
}  // namespace std
