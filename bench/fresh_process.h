#pragma once
// Times work in a child process forked for it, as a program that has just
// started would meet it: the child's heap has nothing free to hand out, so
// every block it keeps comes from fresh pages. The parent's free memory is
// handed back first so the child inherits as little of it as it can; the
// child inherits the program's own memory settings from the benchmark
// program (bench/program_memory.cpp). The benchmark uses manual time.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "core/memory_settings.h"

// setup runs in the child before the clock starts: what the timed work
// reads is made there, in the fresh heap, as the program would make it.
template <class Setup, class Work>
void TevBenchInFreshProcess(benchmark::State& state, Setup setup, Work work) {
  for (auto _ : state) {
    TevGiveBackFreedMemory();
    int pipe[2];
    if (::pipe(pipe) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    pid_t child = ::fork();
    if (child == 0) {
      setup();
      auto start = std::chrono::steady_clock::now();
      bool ok = work();
      double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (!ok) seconds = -1;
      ssize_t written = ::write(pipe[1], &seconds, sizeof seconds);
      ::_exit(written == sizeof seconds ? 0 : 1);  // leaves as a program would, nothing freed
    }
    ::close(pipe[1]);
    double seconds = -1;
    bool ok = child > 0 && ::read(pipe[0], &seconds, sizeof seconds) == sizeof seconds;
    ::close(pipe[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    if (!ok || seconds < 0) {
      state.SkipWithError("the child did not finish its work");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

template <class Work>
void TevBenchInFreshProcess(benchmark::State& state, Work work) {
  TevBenchInFreshProcess(state, [] {}, work);
}
