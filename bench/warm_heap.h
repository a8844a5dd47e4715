#pragma once
// Keeps the heap and the block pool grown for as long as it lives, as in a
// program that has held a drawing before: freed memory stays with the
// process, so a case run again does not mostly measure the system handing
// out fresh pages.
#include <malloc.h>

#include <cstddef>

#include "core/block_pool.h"

class TevBenchWarmHeap {
 public:
  TevBenchWarmHeap() {
    ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
    ::mallopt(M_TOP_PAD, 256 << 20);
    ::mallopt(M_MMAP_THRESHOLD, 1 << 30);
    poolSpare_ = TevPoolSetSpareBytes(std::size_t{1} << 30);
  }
  ~TevBenchWarmHeap() {
    ::mallopt(M_TRIM_THRESHOLD, 128 << 10);
    ::mallopt(M_TOP_PAD, 0);
    ::mallopt(M_MMAP_THRESHOLD, 128 << 10);
    TevPoolSetSpareBytes(poolSpare_);
  }
  TevBenchWarmHeap(const TevBenchWarmHeap&) = delete;
  TevBenchWarmHeap& operator=(const TevBenchWarmHeap&) = delete;

 private:
  std::size_t poolSpare_ = 0;
};
