// Finding an entity by name and naming a chain of beams, each beside its
// floor in the same run.
//
// The find over a story of 200,000 named lines, the one sought last in the
// list, should cost within twice a plain walk of that list comparing the
// same strings: its one walk upper-cases only what it compares.
//
// Naming a chain of 1,000 collinear beams from its first one (the step the
// user's Enter records, commit included) should cost within three times
// walking that chain with the chain walker: the pieces are noted in one
// walk of the list, not one walk each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "bench/drawing/random_lines.h"
#include "core/messages.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/member_chains.h"
#include "model/node.h"
#include "model/undo_list.h"
#include "structure/beam_entity.h"
#include "structure/structure_kinds.h"
#include "tools/find_entity_mode.h"
#include "tools/order_name_mode.h"

namespace {

constexpr int kFindLines = 200000;
constexpr int kChainBeams = 1000;

// The story of named lines, made once for both benchmarks of the pair.
TevDrawing& NamedLines() {
  static TevDrawing* drawing = [] {
    TevRegisterAnnotationKinds();
    auto* d = new TevDrawing;
    TevBenchRandomLines(*d, kFindLines, 2000);
    int n = 0;
    for (TEV_ENTITY* entity : TevEntities(d->Entities())) entity->SetEntityId("C" + std::to_string(++n));
    return d;
  }();
  return *drawing;
}

void BM_FindEntityByName(benchmark::State& state) {
  TevDrawing& drawing = NamedLines();
  const std::string typed = "c" + std::to_string(kFindLines);
  for (auto _ : state) {
    std::string text = typed;
    TevUpperCase(text);
    benchmark::DoNotOptimize(TevFindNextNamed(drawing, text, 0));
  }
  state.SetItemsProcessed(state.iterations() * kFindLines);
}
BENCHMARK(BM_FindEntityByName)->Unit(benchmark::kMillisecond);

// The floor: the same list walked, each name compared as it stands.
void BM_WalkComparingNames(benchmark::State& state) {
  TevDrawing& drawing = NamedLines();
  const std::string text = "C" + std::to_string(kFindLines);
  for (auto _ : state) {
    TEV_ENTITY* found = nullptr;
    for (TEV_ENTITY* entity : TevEntities(drawing.Entities()))
      if (entity->entityId.view() == text) {
        found = entity;
        break;
      }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kFindLines);
}
BENCHMARK(BM_WalkComparingNames)->Unit(benchmark::kMillisecond);

// 1,000 beams end to end along y = 0, on their nodes, no column between.
struct BeamChain {
  TevDrawing drawing;
  TEV_ENTITY* first = nullptr;
  BeamChain() {
    TevRegisterStructureKinds();
    for (int i = 0; i < kChainBeams; ++i) {
      auto* b = new TEV_BEAM_ENTITY(&drawing, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
      b->SetPointXY(0, 2.0 * i, 0);
      b->SetPointXY(1, 2.0 * (i + 1), 0);
      b->thickness = 0.25;
      b->delta = 0.125;
      b->height = 0.5;
      b->NormalizeDirection();
      b->AssignHandle();
      drawing.AddEntity(b);
      for (int end = 0; end < 2; ++end) {
        b->AttachPointToNode(end);
        b->GetNode(end)->Attach(b);
      }
      if (!first) first = b;
    }
  }
};

BeamChain& Chain() {
  static BeamChain* chain = new BeamChain;
  return *chain;
}

void BM_NameBeamChain(benchmark::State& state) {
  BeamChain& chain = Chain();
  int round = 0;
  for (auto _ : state) {
    // Two names in turn: every round renames the whole chain.
    TevEditTransaction edit(chain.drawing, TEV_STR_UNDO_ORDER_NAME);
    TevNameMembersInSeries(edit, {chain.first}, round++ % 2 ? "K1" : "K2");
    edit.Commit();
    state.PauseTiming();
    chain.drawing.UndoList().Clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kChainBeams);
}
BENCHMARK(BM_NameBeamChain)->Unit(benchmark::kMicrosecond);

// The floor: the chain walked from its first beam with the landed walker.
void BM_WalkBeamChain(benchmark::State& state) {
  BeamChain& chain = Chain();
  for (auto _ : state) {
    int pieces = 0;
    for (TEV_ENTITY* b = chain.first; b; b = TevNextMemberAt(1, b)) ++pieces;
    benchmark::DoNotOptimize(pieces);
  }
  state.SetItemsProcessed(state.iterations() * kChainBeams);
}
BENCHMARK(BM_WalkBeamChain)->Unit(benchmark::kMicrosecond);

}  // namespace
