/*
 * Replaces the program's global operator new and delete with malloc and free, counting on each
 * thread how often that thread allocates.
 */
#include "tools/benchmarks/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocationCount = 0;

}

int64_t Benchmarks::AllocationCount() {
    return allocationCount;
}

void* operator new(size_t size) {
    ++allocationCount;
    // malloc(0) may return null, which would pass for a lack of memory, so an empty request takes
    // one byte.
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
