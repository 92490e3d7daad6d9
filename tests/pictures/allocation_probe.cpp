/*
 * Replaces the global operator new and delete with malloc and free, and keeps the largest single
 * request in an atomic that the two gw::test functions reset and read.
 */
#include "allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> largest{0};

void* take(std::size_t n) {
    std::size_t seen = largest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once this size is stored or one at least as
    // large is there.
    while (n > seen && !largest.compare_exchange_weak(seen, n, std::memory_order_relaxed)) {
    }
    // malloc(0) may return null, which here would pass for a failure.
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace

namespace gw::test {
void resetLargestAllocation() {
    largest.store(0);
}
std::size_t largestAllocation() {
    return largest.load();
}
} // namespace gw::test

void* operator new(std::size_t n) {
    return take(n);
}
void* operator new[](std::size_t n) {
    return take(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
