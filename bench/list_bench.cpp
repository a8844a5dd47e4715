// Costs of the list operations the whole model leans on: filling at the
// tail, walking by count, and draining from the head.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/list.h"

namespace {

// Times building, walking and emptying a list of 100,000 items, with one helper filling it and
// another draining it for each benchmark. Work that belongs to another phase runs with the clock
// paused or outside the measured loop.
constexpr int kItems = 100000;

TevList* FilledList(std::vector<int>& values) {
  TevList* list = ListCreate();
  // The list is given the element's address, so the vector must outlive the list and not be
  // resized meanwhile.
  for (int& v : values) ListInsert(list, TEV_LIST_TAIL, &v);
  return list;
}

void Drain(TevList* list) {
  while (ListCount(list) > 0) ListRemove(list, TEV_LIST_HEAD, TEV_LIST_HEAD);
  ListDestroy(list);
}

void BM_ListInsertTail(benchmark::State& state) {
  std::vector<int> values(kItems);
  for (auto _ : state) {
    TevList* list = FilledList(values);
    state.PauseTiming();
    Drain(list);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ListInsertTail);

void BM_ListTraverse(benchmark::State& state) {
  std::vector<int> values(kItems);
  TevList* list = FilledList(values);
  for (auto _ : state) {
    long sum = 0;
    ListSeek(list, TEV_LIST_HEAD);
    // The count is read once, since the walk removes nothing, and it alone ends the loop.
    for (int i = 0, n = ListCount(list); i < n; ++i) {
      sum += *static_cast<int*>(ListCurrent(list));
      ListSeek(list, TEV_LIST_NEXT);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
  Drain(list);
}
BENCHMARK(BM_ListTraverse);

void BM_ListRemoveHead(benchmark::State& state) {
  std::vector<int> values(kItems);
  for (auto _ : state) {
    state.PauseTiming();
    TevList* list = FilledList(values);
    state.ResumeTiming();
    // The timed part also includes a count check per item and destroying the emptied list.
    Drain(list);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ListRemoveHead);

void BM_ListRemoveCursorMidway(benchmark::State& state) {
  // Removing every other item while walking: the (4, 2) form of the callers.
  std::vector<int> values(kItems);
  for (auto _ : state) {
    state.PauseTiming();
    TevList* list = FilledList(values);
    state.ResumeTiming();
    ListSeek(list, TEV_LIST_HEAD);
    for (int i = 0; i < kItems / 2; ++i) {
      // Removing item 0 leaves the cursor on item 1, which the seek below steps past to reach item
      // 2; 50,000 rounds leave 50,000 items for Drain.
      ListRemove(list, TEV_LIST_CURRENT, TEV_LIST_NEXT);
      ListSeek(list, TEV_LIST_NEXT);
    }
    state.PauseTiming();
    Drain(list);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kItems / 2);
}
BENCHMARK(BM_ListRemoveCursorMidway);

}  // namespace
