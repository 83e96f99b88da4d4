/*
 * Replaces the global operator new and delete with versions over malloc and free that count per
 * thread, so that other threads don't disturb a measurement.
 */
#include "support/allocation_counter.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
thread_local size_t watchedSize = SIZE_MAX;
thread_local size_t watchedBlocks = 0;
}  // namespace

size_t AllocationsSoFar() { return allocations; }

void WatchBlocksOf(size_t bytes) {
  watchedSize = bytes;
  watchedBlocks = 0;
}

size_t WatchedBlocksSoFar() { return watchedBlocks; }

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  if (size >= watchedSize) ++watchedBlocks;
  // malloc(0) may return null, which the throwing form would take for a failure.
  return std::malloc(size ? size : 1);
}

void* operator new(size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
