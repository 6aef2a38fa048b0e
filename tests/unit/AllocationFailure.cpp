// SPDX-License-Identifier: MIT
#include "AllocationFailure.h"

#include <pugixml.hpp>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Allocations left before the one that fails; negative when none is to.
std::atomic<long long> g_countdown{-1};  // NOLINT: the replaced operator new has no other place to look
std::atomic<bool> g_failed{false};       // NOLINT

bool thisOneFails() {
    if (g_countdown.load(std::memory_order_relaxed) < 0) return false;
    if (g_countdown.fetch_sub(1) != 0) return false;
    g_failed = true;
    return true;
}

void* pugixmlAllocate(std::size_t size) { return thisOneFails() ? nullptr : std::malloc(size); }
void pugixmlDeallocate(void* p) { std::free(p); }

}  // namespace

void* operator new(std::size_t size) {
    if (thisOneFails()) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace testing_support {

OneAllocationFails::OneAllocationFails(std::size_t which) {
    pugi::set_memory_management_functions(pugixmlAllocate, pugixmlDeallocate);
    g_failed = false;
    g_countdown = static_cast<long long>(which);
}

OneAllocationFails::~OneAllocationFails() {
    g_countdown = -1;
    pugi::set_memory_management_functions(std::malloc, std::free);
}

bool OneAllocationFails::happened() const { return g_failed; }

}  // namespace testing_support
