#pragma once
// The heap's and the block pool's settings the program runs with, and the
// free memory handed back to the system.
//
// The program's main makes the settings once at its start, and every
// benchmark program makes the same ones, so a benchmark measures the
// program as it runs. Under them freed memory stays with the process
// within bounds a user does not notice: a story opened after another
// closed, regenerated or pasted into reuses the memory earlier work freed
// instead of touching fresh pages, which can cost more than the work done
// in them (the allocator's defaults hand back any free top of the heap
// above 128 KiB and map blocks of their own from 128 KiB, so a story's
// growing tables and its regeneration's temporaries took and returned the
// same pages over and over). A story of 100,000 walls holds some 165 MiB of
// pool slabs and 16 MiB of heap blocks: the bounds keep one such story.
#include <cstddef>

// Blocks up to this size come from the heap; larger ones are mapped on
// their own and go back to the system when freed (the allocator's most).
constexpr std::size_t TEV_HEAP_MAPPED_FROM_BYTES = std::size_t{32} << 20;
// Free heap memory kept rather than handed back, and the block pool's
// wholly free arenas kept for the next drawing.
constexpr std::size_t TEV_HEAP_KEPT_FREE_BYTES = std::size_t{128} << 20;
constexpr std::size_t TEV_POOL_KEPT_SPARE_BYTES = std::size_t{256} << 20;

// Sets the heap and the block pool to the program's settings. Made once,
// at the start; calling it again changes nothing.
void TevUseProgramMemorySettings();

// What a closed story leaves free beyond the bounds goes back to the
// system: the pool's spare arenas beyond its allowance go by themselves as
// they empty; the heap's free pages all go when there are more of them
// than keptFreeBytes.
void TevTrimFreedMemory(std::size_t keptFreeBytes = TEV_HEAP_KEPT_FREE_BYTES);

// Everything free goes back to the system, bounds or not: the pool's spare
// arenas and the heap's free pages (a process about to fork, a benchmark
// measuring a cold start); the settings stay.
void TevGiveBackFreedMemory();
