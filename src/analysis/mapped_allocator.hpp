// MappedAllocator: blocks mapped from the system for a container alone and given back whole
// when freed. The game keeps its heap mapped (it never hands freed heap back), so the
// analysis' blocks of megabytes, made again for every map of a level an author changes,
// would otherwise land in ever new places of the heap and leave ever more of its pages in
// memory.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <new>

namespace velmora {

template <class T>
struct MappedAllocator {
    using value_type = T;

    MappedAllocator() = default;
    template <class U>
    MappedAllocator(const MappedAllocator<U>&) {}

    T* allocate(std::size_t n) {
        void* block = mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* p, std::size_t n) { munmap(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const MappedAllocator<U>&) const {
        return true;
    }
};

}  // namespace velmora
