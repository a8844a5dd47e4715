#pragma once
// Narrows the processors the calling thread (and the threads it starts)
// may run on to the first few of its mask, as taskset or a container's CPU
// limit does, and gives the old mask back at the end of the scope.
#include <sched.h>

class TevNarrowedAffinity {
 public:
  // At most `wanted` processors: the first ones of the current mask.
  explicit TevNarrowedAffinity(int wanted) {
    CPU_ZERO(&old_);
    if (sched_getaffinity(0, sizeof old_, &old_) != 0) return;
    cpu_set_t narrow;
    CPU_ZERO(&narrow);
    for (int cpu = 0; cpu < CPU_SETSIZE && count_ < wanted; ++cpu)
      if (CPU_ISSET(cpu, &old_)) CPU_SET(cpu, &narrow), ++count_;
    narrowed_ = sched_setaffinity(0, sizeof narrow, &narrow) == 0;
  }
  ~TevNarrowedAffinity() {
    if (narrowed_) sched_setaffinity(0, sizeof old_, &old_);
  }
  TevNarrowedAffinity(const TevNarrowedAffinity&) = delete;
  TevNarrowedAffinity& operator=(const TevNarrowedAffinity&) = delete;

  bool Narrowed() const { return narrowed_; }
  int Count() const { return count_; }
 private:
  cpu_set_t old_;
  int count_ = 0;
  bool narrowed_ = false;
};
