/*
 * Replaces the program's plain operator new and delete with versions over malloc and free that
 * count the calls to new on each thread, and reads the process's resident memory from Linux's
 * /proc.
 */
#include "Allocations.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <new>

namespace {

thread_local std::size_t count = 0;

} // namespace

std::size_t tess::allocationCount() {
    return count;
}

double tess::residentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void* operator new(std::size_t size) {
    ++count;
    // malloc(0) may return null, which would be mistaken here for exhausted memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
