#pragma once

#include <cstddef>
#include <cstdint>

// How often this thread has called operator new.
size_t AllocationsSoFar();
// From now on, how often this thread has called it for a block of `bytes` or more.
void WatchBlocksOf(size_t bytes);
size_t WatchedBlocksSoFar();

template <class Work>
size_t CountAllocations(Work&& work) {
  const size_t before = AllocationsSoFar();
  work();
  return AllocationsSoFar() - before;
}

// How often `work` asks for a block of `bytes` or more: a copy of something large shows, however much else it
// allocates.
template <class Work>
size_t CountBlocksOf(size_t bytes, Work&& work) {
  WatchBlocksOf(bytes);
  work();
  const size_t blocks = WatchedBlocksSoFar();
  WatchBlocksOf(SIZE_MAX);
  return blocks;
}
