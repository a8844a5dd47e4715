// The pick priority classes of the entity kinds, as their records give them:
// every kind the program registers (the test program registers them as the
// program does at start, stand-ins for the rest) and every stand-in record
// of the tests, against the priority table of the reported kinds.
#include "model/entity_kind_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "tests/support/stand_in_kinds.h"

namespace {

class KindProbe final : public TEV_ENTITY {
 public:
  KindProbe(TevDrawing* drawing, int code, int subtype = 0) : TEV_ENTITY(drawing, 1), subtype_(subtype) {
    InitType(code);
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  int Subtype() const override { return subtype_; }

 private:
  int subtype_;
};

// Reported kinds by pick priority, higher wins; every kind not listed
// (the slab edges 25, 26 and 39, stair edges 27, labels 33) picks with 1.
struct PriorityRow {
  int priority;
  std::vector<int> kinds;
};
const PriorityRow kPriorities[] = {
    {7, {TEV_TYPE_COLUMN, TEV_TYPE_DIO}},
    {6, {TEV_TYPE_WALL, TEV_TYPE_PANEL, TEV_TYPE_ROOM_LABEL}},
    {5, {TEV_TYPE_TEXT, TEV_TYPE_BEAM, TEV_TYPE_LINE, TEV_TYPE_ARC, TEV_TYPE_CIRCLE, TEV_TYPE_FOUNDATION,
         TEV_TYPE_LIBRARY, TEV_TYPE_TIE_BEAM, TEV_TYPE_ROOF, TEV_TYPE_INNER_DIMENSION, TEV_TYPE_OUTER_DIMENSION,
         TEV_TYPE_FREE_DIMENSION, TEV_TYPE_ELEVATION_MARK, TEV_TYPE_STAIR, TEV_TYPE_SINGLE_FOOTING, TEV_TYPE_LIGHT,
         TEV_TYPE_ROOF_PLANE, TEV_TYPE_BITMAP, TEV_TYPE_BLOCK}},
    {4, {TEV_TYPE_AXIS, TEV_TYPE_HATCH, TEV_TYPE_SLAB_HOLE, TEV_TYPE_LEVEL_MARK, TEV_TYPE_CAMERA_PATH,
         TEV_TYPE_STEEL, TEV_TYPE_LOAD}},
    {3, {TEV_TYPE_SLAB, TEV_TYPE_RAFT}},
};

int ExpectedPriority(int kind) {
  for (const PriorityRow& row : kPriorities)
    for (int listed : row.kinds)
      if (listed == kind) return row.priority;
  return 1;
}

}  // namespace

TEST(EntityKindGroup, EveryRegisteredKindPicksWithThePriorityOfItsReportedKind) {
  TevDrawing drawing;
  int checked = 0;
  for (const TevKindRecord* record : TevEntityKinds()) {
    for (const TevKindCode& code : record->codes) {
      KindProbe probe(&drawing, code.typeCode, code.subtype);
      EXPECT_EQ(TevEntityKindGroup(probe), ExpectedPriority(code.kind))
          << record->className << ", reported kind " << code.kind;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(EntityKindGroup, EveryStandInKindAgreesWithThePriorityTable) {
  for (const TevKindRecord& record : TevStandInKindRecords())
    for (const TevKindCode& code : record.codes)
      EXPECT_EQ(code.pickGroup, ExpectedPriority(code.kind)) << record.className << ", reported kind " << code.kind;
}

TEST(EntityKindGroup, ACodeOutsideTheDrawingKindsRanksLowest) {
  TevDrawing drawing;
  ASSERT_EQ(TevFindStoredCode(TEV_TYPE_NO_CLASS, 0), nullptr);
  EXPECT_EQ(TevEntityKindGroup(KindProbe(&drawing, TEV_TYPE_NO_CLASS)), 1);
}
