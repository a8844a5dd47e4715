// The hidden-line phases of a section through a real building: the framed
// story of bench/drawing (walls under beams between plastered columns on a
// 5 m grid) raised into ten stories, cut across its bays. The lines are
// split at their crossings and hidden behind nearer faces. Beside the
// crossings, their floor: the same segments side by side in one array and
// a plain grid per orientation class (lines of one class never split each
// other), each segment's later neighbours gathered, sorted once, tested and
// the farther of each crossing pair split, so that it meets and splits the
// same pairs in the same order and ends with the same pieces, which the
// floor checks outside its clock. Sizes: about 5,000, 20,000 and 50,000
// segments. The goal: the crossings within 2x of that floor at every size.
// Lines of rows further back overlap those in front in the picture, so the
// candidate pairs themselves grow faster than the segments; the counters of
// the two lesser floors show them (found only, and tested without a split).
// The projection that makes the lines is measured too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/drawing/beam_grid.h"
#include "core/segment_clip.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/regeneration.h"
#include "output/box_grid.h"
#include "output/cut_outline.h"
#include "output/face_cutter.h"
#include "output/face_model.h"
#include "output/section_lines.h"
#include "output/solid_entity.h"

namespace {

constexpr int kStories = 10;
constexpr double kStoryHeight = 3;

// The section of a grid of about the given number of beams per story: the
// model collected, cut at the middle of the first row of bays and projected,
// with the merged cut outlines among its lines.
struct SectionBench {
  TEV_FACE_MODEL model;
  TevSectionLines lines;
  std::vector<TevFaceModelCutPolygon> cuts;
};

std::unique_ptr<SectionBench> MakeSection(int64_t beams) {
  auto bench = std::make_unique<SectionBench>();
  TEV_FACE_MODEL& model = bench->model;
  std::unique_ptr<TevDrawing> drawing = TevBenchFramedGrid(beams);
  TevRegenerateStory(*drawing);
  model.storyHeight = kStoryHeight;
  for (int story = 0; story < kStories; ++story) {
    for (TevSolidEntity* entity : TevEntitiesOf<TevSolidEntity>(drawing->Entities())) {
      model.baseElevation = story * kStoryHeight;
      entity->BuildMesh(model);
    }
  }
  TevSectionProfile profile = TevMakeSectionProfile({{-1e50, 2.5}, {1e50, 2.5}});
  for (const auto& object : model.Objects())
    for (const auto& face : object->faces) {
      if (face->number == TEV_FACE_DISCARDED || !TevFaceModelSetPlane(*face)) continue;
      bool beyond = false;
      for (const GeoPoint3& v : face->vertices) beyond = beyond || TevPointOnOrAboveProfile(profile, v);
      if (!beyond) face->number = TEV_FACE_DISCARDED;
      face->edgeOn = std::fabs(face->plane.b) <= GEO_EPS;
    }
  for (const auto& object : model.Objects()) {
    size_t count = object->faces.size();
    for (size_t i = 0; i < count; ++i) TEV_FACE_CUTTER(model, profile, *object->faces[i], *object).Run();
  }
  TevProjectSectionFaces(bench->lines, model, 5);
  for (const auto& object : model.Objects()) {
    TEV_CUT_OUTLINE_BUILDER(*object).Run();
    for (const TevFaceModelCutPolygon& polygon : object->cutPolygons) TevAddCutPolygon(bench->cuts, polygon);
  }
  TevAddCutOutlineSegments(bench->lines, bench->cuts, 1);
  return bench;
}

// The benchmark's sections, made once per size.
SectionBench& Section(int64_t beams) {
  static std::vector<std::pair<int64_t, std::unique_ptr<SectionBench>>> made;
  for (auto& [b, section] : made)
    if (b == beams) return *section;
  made.emplace_back(beams, MakeSection(beams));
  return *made.back().second;
}

std::vector<std::unique_ptr<TevSectionSegment>> CopySegments(const TevSectionLines& lines) {
  std::vector<std::unique_ptr<TevSectionSegment>> copy;
  copy.reserve(lines.segments.size());
  for (const auto& s : lines.segments) copy.push_back(std::make_unique<TevSectionSegment>(*s));
  return copy;
}

void Count(benchmark::State& state, const SectionBench& section) {
  state.counters["segments"] = double(section.lines.segments.size());
  state.SetItemsProcessed(state.iterations() * int64_t(section.lines.segments.size()));
}

void BM_SectionCrossings(benchmark::State& state) {
  SectionBench& section = Section(state.range(0));
  TevSectionLines lines;
  for (auto _ : state) {
    state.PauseTiming();
    lines.segments = CopySegments(section.lines);
    state.ResumeTiming();
    TevSplitSectionCrossings(lines);
  }
  state.counters["after_split"] = double(lines.segments.size());
  Count(state, section);
}

void BM_SectionHiding(benchmark::State& state) {
  SectionBench& section = Section(state.range(0));
  TevSectionLines split;
  split.segments = CopySegments(section.lines);
  TevSplitSectionCrossings(split);
  TevSectionLines lines;
  for (auto _ : state) {
    state.PauseTiming();
    lines.segments = CopySegments(split);
    state.ResumeTiming();
    TevHideSectionSegments(lines, section.model);
  }
  state.counters["kept"] = double(lines.segments.size());
  Count(state, section);
}

// Projecting the cut model into its lines, each looked for among the
// lines already there so that an edge two faces share is drawn once.
void BM_SectionProjection(benchmark::State& state) {
  SectionBench& section = Section(state.range(0));
  size_t count = 0;
  for (auto _ : state) {
    TevSectionLines lines;
    TevProjectSectionFaces(lines, section.model, 5);
    count = lines.segments.size();
    state.PauseTiming();
    lines.segments.clear();
    state.ResumeTiming();
  }
  state.counters["projected"] = double(count);
  Count(state, section);
}

// The grids the crossing phase uses built (one per orientation class) and
// every segment's later neighbours of the other classes whose boxes overlap
// it found; each pair is handed to the visitor, which counts it.
template <typename Visit>
int64_t SectionCandidatePairs(const std::vector<std::unique_ptr<TevSectionSegment>>& list, const GeoBox& region,
                              Visit visit) {
  TevBoxGrid grids[3] = {{region, list.size()}, {region, list.size()}, {region, list.size()}};
  for (size_t i = 0; i < list.size(); ++i)
    grids[list[i]->orientation].Add(int32_t(i), {list[i]->box[0], list[i]->box[1], list[i]->box[2], list[i]->box[3]});
  int64_t counted = 0;
  std::vector<int32_t> near, part;
  for (size_t i = 0; i < list.size(); ++i) {
    const TevSectionSegment& a = *list[i];
    near.clear();
    for (uint8_t c = 0; c < 3; ++c) {
      if (c == a.orientation && c != TEV_SEGMENT_OBLIQUE) continue;
      grids[c].Near({a.box[0], a.box[1], a.box[2], a.box[3]}, &part);
      near.insert(near.end(), part.begin(), part.end());
    }
    std::sort(near.begin(), near.end());
    for (int32_t r : near) {
      const TevSectionSegment& b = *list[r];
      if (r >= int32_t(i) && a.box[0] <= b.box[2] && b.box[0] <= a.box[2] && a.box[1] <= b.box[3] &&
          b.box[1] <= a.box[3])
        counted += visit(a, b);
    }
  }
  return counted;
}

GeoBox SectionRegion(const std::vector<std::unique_ptr<TevSectionSegment>>& list) {
  GeoBox region{1e300, 1e300, -1e300, -1e300};
  for (const auto& s : list)
    region = {std::min<double>(region.x1, s->box[0]), std::min<double>(region.y1, s->box[1]),
              std::max<double>(region.x2, s->box[2]), std::max<double>(region.y2, s->box[3])};
  return region;
}

// The floor: the candidate pairs found, without testing or splitting them.
void BM_SectionCandidatePairsFloor(benchmark::State& state) {
  SectionBench& section = Section(state.range(0));
  const auto& list = section.lines.segments;
  GeoBox region = SectionRegion(list);
  int64_t pairs = 0;
  for (auto _ : state) {
    pairs = SectionCandidatePairs(list, region, [](const TevSectionSegment&, const TevSectionSegment&) { return 1; });
    benchmark::DoNotOptimize(pairs);
  }
  state.counters["pairs"] = double(pairs);
  Count(state, section);
}

// The pairs that truly meet: the floor's candidates tested for a crossing
// as the crossing phase tests them, nothing split. In the picture the
// lines of each row of members end on the lines of the rows behind and in
// front of it, so the meeting pairs, and the pieces the crossing phase
// must make of them, grow with the segments times the rows: about as the
// segments to the power 1.5 here, which no index can beat.
void BM_SectionMeetingPairs(benchmark::State& state) {
  SectionBench& section = Section(state.range(0));
  const auto& list = section.lines.segments;
  GeoBox region = SectionRegion(list);
  int64_t meeting = 0, inside = 0;
  auto meet = [&inside](const TevSectionSegment& a, const TevSectionSegment& b) {
    GeoPoint2 x;
    bool insideA = false, insideB = false;
    if (!TevSegmentsCrossInterior({{a.x1, a.z1}, {a.x2, a.z2}}, {{b.x1, b.z1}, {b.x2, b.z2}}, &x, &insideA,
                                  &insideB))
      return 0;
    inside += insideA || insideB;
    return 1;
  };
  for (auto _ : state) {
    inside = 0;
    meeting = SectionCandidatePairs(list, region, meet);
    benchmark::DoNotOptimize(meeting);
  }
  // Meeting anywhere, and meeting inside one of the two (a split there).
  state.counters["meeting"] = double(meeting);
  state.counters["inside"] = double(inside);
  Count(state, section);
}

// A plain grid: the region cut into about one square cell per expected
// item, each cell the list of the ids filed in it.
class PlainGrid {
 public:
  PlainGrid(const GeoBox& region, size_t expected) : x0_(region.x1), z0_(region.y1) {
    double width = std::max(region.x2 - region.x1, 1e-9), height = std::max(region.y2 - region.y1, 1e-9);
    double side = std::sqrt(width * height / double(std::max<size_t>(expected, 1)));
    columns_ = std::clamp(int(std::ceil(width / side)), 1, 4096);
    rows_ = std::clamp(int(std::ceil(height / side)), 1, 4096);
    cellWidth_ = width / columns_;
    cellHeight_ = height / rows_;
    cells_.resize(size_t(columns_) * size_t(rows_));
  }
  void Add(int32_t id, const float* box) {
    int c1 = Column(box[0]), c2 = Column(box[2]), r1 = Row(box[1]), r2 = Row(box[3]);
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) cells_[size_t(r) * columns_ + c].push_back(id);
  }
  template <typename Visit>
  void ForEach(const float* box, Visit visit) const {
    int c1 = Column(box[0]), c2 = Column(box[2]), r1 = Row(box[1]), r2 = Row(box[3]);
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c)
        for (int32_t id : cells_[size_t(r) * columns_ + c]) visit(id);
  }

 private:
  int Column(double x) const { return std::clamp(int(std::floor((x - x0_) / cellWidth_)), 0, columns_ - 1); }
  int Row(double z) const { return std::clamp(int(std::floor((z - z0_) / cellHeight_)), 0, rows_ - 1); }

  double x0_, z0_, cellWidth_ = 1, cellHeight_ = 1;
  int columns_ = 1, rows_ = 1;
  std::vector<std::vector<int32_t>> cells_;
};

bool BoxesOverlap(const float* a, const float* b) {
  return a[0] <= b[2] && b[0] <= a[2] && a[1] <= b[3] && b[1] <= a[3];
}

// The crossing phase done plainly on segments lying side by side: one
// grid per class, each segment's later neighbours of the other classes
// with overlapping boxes gathered once (a stamp per segment drops repeats)
// and sorted, so they are met in list order, then the pieces made during
// the turn; the farther of two crossing segments is split and its new
// piece appended and filed, and a shortened segment filed in the grid of a
// class it falls into.
void PlainCrossings(std::vector<TevSectionSegment>& list) {
  GeoBox region{1e300, 1e300, -1e300, -1e300};
  for (const TevSectionSegment& s : list)
    region = {std::min<double>(region.x1, s.box[0]), std::min<double>(region.y1, s.box[1]),
              std::max<double>(region.x2, s.box[2]), std::max<double>(region.y2, s.box[3])};
  PlainGrid grids[3] = {{region, list.size()}, {region, list.size()}, {region, list.size()}};
  std::vector<uint8_t> filed(list.size(), 0);
  std::vector<uint32_t> seen(list.size(), 0);
  auto file = [&](size_t i) {
    if (filed.size() <= i) filed.resize(i + 1, 0), seen.resize(i + 1, 0);
    uint8_t bit = uint8_t(1u << list[i].orientation);
    if (filed[i] & bit) return;
    filed[i] |= bit;
    grids[list[i].orientation].Add(int32_t(i), list[i].box);
  };
  for (size_t i = 0; i < list.size(); ++i) file(i);
  std::vector<int32_t> near;
  uint32_t stamp = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    near.clear();
    ++stamp;
    float box[4] = {list[i].box[0], list[i].box[1], list[i].box[2], list[i].box[3]};
    uint8_t own = list[i].orientation;
    for (uint8_t c = 0; c < 3; ++c) {
      if (c == own && c != TEV_SEGMENT_OBLIQUE) continue;
      grids[c].ForEach(box, [&](int32_t r) {
        if (size_t(r) <= i || seen[r] == stamp) return;
        seen[r] = stamp;
        if (BoxesOverlap(box, list[r].box)) near.push_back(r);
      });
    }
    std::sort(near.begin(), near.end());
    auto visit = [&](size_t r) {
      TevSectionSegment& a = list[i];
      TevSectionSegment& b = list[r];
      if (a.orientation == b.orientation && a.orientation != TEV_SEGMENT_OBLIQUE) return;
      if (!BoxesOverlap(a.box, b.box)) return;
      GeoPoint2 x;
      bool insideA = false, insideB = false;
      if (!TevSegmentsCrossInterior({{a.x1, a.z1}, {a.x2, a.z2}}, {{b.x1, b.z1}, {b.x2, b.z2}}, &x, &insideA,
                                    &insideB))
        return;
      size_t cut = i;
      if (TevSectionSegmentDepth(a, x) < TevSectionSegmentDepth(b, x)) {
        if (!insideB) return;
        cut = r;
      } else if (!insideA) {
        return;
      }
      TevSectionSegment& s = list[cut];
      if (GeoPointsEqual2(x, {s.x1, s.z1}) || GeoPointsEqual2(x, {s.x2, s.z2})) return;
      TevSectionSegment rest = s;
      rest.x1 = x.x, rest.z1 = x.y;
      rest.replaced = false;
      TevSectionSegmentMeasure(rest);
      s.x2 = x.x, s.z2 = x.y;
      TevSectionSegmentMeasure(s);
      list.push_back(rest);  // a and b are not used past here
      file(list.size() - 1);
      file(cut);
    };
    size_t present = list.size();
    for (int32_t r : near) visit(size_t(r));
    for (size_t r = present; r < list.size(); ++r) visit(r);  // the pieces made in this turn
  }
}

std::vector<TevSectionSegment> FlatSegments(const std::vector<std::unique_ptr<TevSectionSegment>>& list) {
  std::vector<TevSectionSegment> flat;
  flat.reserve(list.size());
  for (const auto& s : list) flat.push_back(*s);
  return flat;
}

// Whether the floor ended with the pieces the crossing phase makes, in the
// same order.
bool SamePieces(const std::vector<TevSectionSegment>& flat, const TevSectionLines& lines) {
  if (flat.size() != lines.segments.size()) return false;
  for (size_t i = 0; i < flat.size(); ++i) {
    const TevSectionSegment& a = flat[i];
    const TevSectionSegment& b = *lines.segments[i];
    if (a.x1 != b.x1 || a.z1 != b.z1 || a.x2 != b.x2 || a.z2 != b.z2) return false;
  }
  return true;
}

// The floor of the crossing phase: the same splits, on segments side by
// side in a plain grid.
void BM_SectionCrossingsFloor(benchmark::State& state) {
  SectionBench& section = Section(state.range(0));
  std::vector<TevSectionSegment> flat;
  for (auto _ : state) {
    state.PauseTiming();
    flat = FlatSegments(section.lines.segments);
    state.ResumeTiming();
    PlainCrossings(flat);
  }
  TevSectionLines lines;
  lines.segments = CopySegments(section.lines);
  TevSplitSectionCrossings(lines);
  if (!SamePieces(flat, lines)) state.SkipWithError("the floor made other pieces than the crossing phase");
  state.counters["after_split"] = double(flat.size());
  Count(state, section);
}

// Beams per story giving about 5,000, 20,000 and 50,000 section segments
// (4,424, 20,912 and 49,624).
void Sizes(benchmark::internal::Benchmark* b) {
  for (int64_t beams : {24, 112, 264}) b->Arg(beams);
  b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_SectionProjection)->Apply(Sizes);
BENCHMARK(BM_SectionCrossings)->Apply(Sizes);
BENCHMARK(BM_SectionCrossingsFloor)->Apply(Sizes);
BENCHMARK(BM_SectionHiding)->Apply(Sizes);
BENCHMARK(BM_SectionCandidatePairsFloor)->Apply(Sizes);
BENCHMARK(BM_SectionMeetingPairs)->Apply(Sizes);
