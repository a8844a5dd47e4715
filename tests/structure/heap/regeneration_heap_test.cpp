// A story regenerated again with nothing changed builds over what its
// entities already hold: walls, beams and columns take no heap block, and
// their outlines come out as the first regeneration left them.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "core/address_sanitizer.h"
#include "core/list.h"
#include "core/segment_record.h"
#include "model/entity_types.h"
#include "model/regeneration.h"
#include "tests/structure/heap/counted_new.h"
#include "tests/structure/story_fixture.h"

namespace {

// Under AddressSanitizer the block pool holds released blocks back, poisoned,
// and keeps a set of its idle slabs, which takes heap blocks of its own as
// blocks come and go: there only the outlines are compared.
#if TEV_ADDRESS_SANITIZER
constexpr bool kPoolCountsAsRegeneration = false;
#else
constexpr bool kPoolCountsAsRegeneration = true;
#endif

struct StoryCase {
  const char* name;
  int workingMode;
  bool plaster;
};

void PrintTo(const StoryCase& c, std::ostream* out) { *out << c.name; }

class RegenerationHeapTest : public StoryFixture, public ::testing::WithParamInterface<StoryCase> {
 protected:
  // A 3 x 3 grid of nodes 5 m apart: a column on every node (the middle one
  // a twelve-sided polygon), a beam along every edge and a wall along every
  // outer edge.
  void BuildStory(bool plaster) {
    TevDrawing& drawing = Drawing();
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        TEV_COLUMN_ENTITY* column = Column(5.0 * i, 5.0 * j);
        if (i == 1 && j == 1) {
          column->columnType = TEV_COLUMN_POLYGON;
          column->polygon.clear();
          for (int k = 0; k < 12; ++k) {
            double a = -k * 2 * M_PI / 12;
            column->polygon.push_back({0.3 * std::cos(a), 0.3 * std::sin(a)});
          }
          column->BuildOutline();
        }
        if (plaster) {
          column->plasterThickness = 0.02;
          column->SetOptionFlags(TEV_OPT_PLASTER, true);
        }
      }
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) {
        Beam(5.0 * j, 5.0 * i, 5.0 * (j + 1), 5.0 * i);
        Beam(5.0 * i, 5.0 * j, 5.0 * i, 5.0 * (j + 1));
      }
    for (double far : {0.0, 10.0})
      for (int j = 0; j < 2; ++j)
        for (TEV_WALL_ENTITY* wall : {Wall(5.0 * j, far, 5.0 * (j + 1), far), Wall(far, 5.0 * j, far, 5.0 * (j + 1))})
          if (plaster) wall->SetOptionFlags(TEV_OPT_PLASTER, true);
    ASSERT_EQ(ListCount(drawing.Entities()), 9 + 12 + 8);
  }

  // Every point and outline piece of every entity, and the columns' plaster
  // rings and edges, in list order.
  std::vector<double> Geometry() {
    std::vector<double> values;
    auto pieces = [&](const TevList* list) {
      if (!list) return;  // a kind without outline pieces
      for (TevListNode* n = list->head; n; n = n->next) {
        auto* s = static_cast<const TevSegmentRecord*>(n->item);
        values.insert(values.end(), {s->x1, s->y1, s->x2, s->y2, double(s->colour)});
      }
    };
    for (TevListNode* n = Drawing().Entities()->head; n; n = n->next) {
      auto* e = static_cast<TEV_ENTITY*>(n->item);
      for (int i = 0; i < e->PointCount(); ++i) values.insert(values.end(), {e->X[i], e->Y[i]});
      pieces(e->outline);
      if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(e)) {
        for (const GeoPoint2& p : column->plasterRing) values.insert(values.end(), {p.x, p.y});
        pieces(column->plasterEdges);
      }
    }
    return values;
  }
};

TEST_P(RegenerationHeapTest, SecondRegenerationTakesNoHeapBlockAndKeepsTheOutlines) {
  Drawing().Counters().workingMode = GetParam().workingMode;
  BuildStory(GetParam().plaster);
  TevRegenerateStory(Drawing());
  const std::vector<double> first = Geometry();
  long long before = TevCountedNewBlocks();
  TevRegenerateStory(Drawing());
  if (kPoolCountsAsRegeneration) {
    EXPECT_EQ(TevCountedNewBlocks() - before, 0);
  }
  EXPECT_EQ(Geometry(), first);
}

INSTANTIATE_TEST_SUITE_P(Stories, RegenerationHeapTest,
                         ::testing::Values(StoryCase{"Architectural", TEV_MODE_ARCHITECTURAL, false},
                                           StoryCase{"ArchitecturalPlastered", TEV_MODE_ARCHITECTURAL, true},
                                           StoryCase{"FormworkPlastered", TEV_MODE_FORMWORK, true}),
                         [](const ::testing::TestParamInfo<StoryCase>& info) { return info.param.name; });

}  // namespace
