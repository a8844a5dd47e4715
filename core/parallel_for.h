#pragma once
// Runs body(0) .. body(count - 1) on several threads, each index once, and
// returns when all are done. The calls share no order: each must touch only
// what is its own (or what nobody writes while they run). threads 0 means
// one per core; 1 runs every call on the calling thread, in order.
#include <cstddef>
#include <functional>

void TevParallelFor(size_t count, const std::function<void(size_t)>& body, unsigned threads = 0);

// The threads TevParallelFor uses for `threads` 0: the processors the
// calling thread may run on (its affinity mask), at least 1.
unsigned TevCoreCount();
