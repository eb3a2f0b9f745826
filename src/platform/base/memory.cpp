/*
 * Replaces the global operators new and delete to keep a running count of heap bytes, and reports
 * what an allowance leaves beyond that count. The allowance is fixed on first use and moves only
 * through SetMemAvail.
 */
#include "platform/base/memory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace tavrolin {
namespace {

constexpr std::int64_t LargestAllowance = std::int64_t{900} << 20;

// Counted by the allocation functions below, because asking the C library walks its whole heap.
std::int64_t InUse = 0;

std::int64_t HostMemoryAvailable() {
    // This stays the answer when the file cannot be opened or has no matching line.
    long long kilobytes = LargestAllowance >> 10;
    if (std::FILE* figures = std::fopen("/proc/meminfo", "re")) {
        char line[128];
        while (std::fgets(line, sizeof line, figures) != nullptr &&
               std::sscanf(line, "MemAvailable: %lld", &kilobytes) != 1) {
        }
        std::fclose(figures);
    }
    return kilobytes << 10;
}

std::int64_t& Allowance() {
    static std::int64_t allowance = std::min(HostMemoryAvailable(), LargestAllowance);
    return allowance;
}

void* Allocate(std::size_t size) noexcept {
    // malloc(0) may return null, which operator new would take for a shortage.
    void* block = std::malloc(std::max<std::size_t>(size, 1));
    // Counts the block's usable size, which Release can ask for again. It is 0 for null, so a
    // failed allocation changes nothing.
    InUse += static_cast<std::int64_t>(malloc_usable_size(block));
    return block;
}

void Release(void* block) noexcept {
    // The size must be read before the block is freed.
    InUse -= static_cast<std::int64_t>(malloc_usable_size(block));
    std::free(block);
}

} // namespace

std::int64_t MemAvail() {
    // Allocations may exceed the allowance, so the difference can be negative.
    return std::max<std::int64_t>(Allowance() - InUse, 0);
}

void SetMemAvail(std::int64_t bytes) {
    Allowance() = InUse + bytes;
}

} // namespace tavrolin

// The array forms are left alone: they either call these or pair up among themselves.

void* operator new(std::size_t size) {
    void* block = tavrolin::Allocate(size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return tavrolin::Allocate(size);
}

void operator delete(void* block) noexcept {
    tavrolin::Release(block);
}

void operator delete(void* block, std::size_t) noexcept {
    tavrolin::Release(block);
}
