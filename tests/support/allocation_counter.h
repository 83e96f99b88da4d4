#pragma once

#include <cstddef>

// How often this thread has called operator new.
size_t AllocationsSoFar();

template <class Work>
size_t CountAllocations(Work&& work) {
  const size_t before = AllocationsSoFar();
  work();
  return AllocationsSoFar() - before;
}
