#include "model/unique_entity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/geo_tolerance.h"
#include "core/point_projection.h"
#include "model/entity_intersect.h"
#include "model/entity_kind.h"
#include "model/entity_walk.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "tests/model/model_doubles.h"

namespace {

// An axis as the checks see one: a line through its two points.
class TestAxis : public TEV_ENTITY {
 public:
  TestAxis(TevDrawing* drawing, double x0, double y0, double x1, double y1) : TEV_ENTITY(drawing, 2) {
    InitType(TEV_TYPE_AXIS);
    SetPointXY(0, x0, y0);
    SetPointXY(1, x1, y1);
  }
  TEV_ENTITY* Clone() const override { return nullptr; }
  bool GetCurve(TevCurve* curve) override { return TevSegmentCurve(*this, TevCurve::Role::Axis, curve); }
};

// The walk of the whole list the lookups answered with before the node
// index: the first other entity in list order of the code on the same place.
TEV_ENTITY* WalkForSamePlace(TEV_ENTITY& entity, TevDrawing& drawing, TevSamePlace rule, bool sameElevation) {
  auto sameEnds = [](const TEV_ENTITY& a, const TEV_ENTITY& b) {
    GeoPoint2 a0{a.X[0], a.Y[0]}, a1{a.X[1], a.Y[1]}, b0{b.X[0], b.Y[0]}, b1{b.X[1], b.Y[1]};
    return (GeoPointsEqual2(a0, b0) && GeoPointsEqual2(a1, b1)) || (GeoPointsEqual2(a0, b1) && GeoPointsEqual2(a1, b0));
  };
  auto samePoints = [](const TEV_ENTITY& a, const TEV_ENTITY& b) {
    if (a.PointCount() != b.PointCount()) return false;
    for (int i = 0; i < b.PointCount(); ++i) {
      bool found = false;
      for (int j = 0; j < a.PointCount() && !found; ++j)
        found = GeoTolEqual(b.X[i], a.X[j]) && GeoTolEqual(b.Y[i], a.Y[j]);
      if (!found) return false;
    }
    return true;
  };
  for (TEV_ENTITY* other : TevEntities(drawing.Entities())) {
    if (other == &entity || other->typeCode != entity.typeCode) continue;
    if (sameElevation && !GeoTolEqual(other->elevation, entity.elevation)) continue;
    if (rule == TevSamePlace::SameEnds ? sameEnds(entity, *other) : samePoints(entity, *other)) return other;
  }
  return nullptr;
}

// A member not in the drawing, on the drawing's nodes at its ends, as a
// mode holds the member it is about to add.
std::unique_ptr<TestMember> Probe(TevDrawing& drawing, int code, double x0, double y0, double x1, double y1) {
  auto probe = std::make_unique<TestMember>(&drawing, code);
  probe->SetPointXY(0, x0, y0);
  probe->SetPointXY(1, x1, y1);
  probe->nodeIds = {drawing.FindOrAddNode(x0, y0)->number, drawing.FindOrAddNode(x1, y1)->number};
  return probe;
}

// The lookups through the nodes answer what the walk of the list answered,
// for every rule on members: same ends either way, same points, beams by
// elevation, duplicates not first in the list, and a member checked
// against the drawing it stands in.
TEST(UniqueEntity, NodeLookupsAnswerAsTheWalkOfTheList) {
  struct Case {
    const char* what;
    int code;
    double x0, y0, x1, y1, elevation;
    const char* expected;  // the name of the member found, "" for none
  };
  // Names of the drawing's members: two walls on one place (the later one
  // with the smaller handle), a wall beside them, two beams on one place at
  // elevations 0 and 3, a wall tied to a column by its end offset.
  const Case cases[] = {
      {"same ends", TEV_TYPE_WALL, 0, 0, 4, 0, 0, "first wall"},
      {"same ends in reverse order", TEV_TYPE_WALL, 4, 0, 0, 0, 0, "first wall"},
      {"ends within the tolerance", TEV_TYPE_WALL, 4 + 5e-8, 0, 0, -5e-8, 0, "first wall"},
      {"one end shared only", TEV_TYPE_WALL, 0, 0, 4, 1, 0, ""},
      {"overlapping, other ends", TEV_TYPE_WALL, 1, 0, 3, 0, 0, ""},
      {"overlapping past one end", TEV_TYPE_WALL, 0, 0, 6, 0, 0, ""},
      {"not the first wall of the list", TEV_TYPE_WALL, 4, 0, 8, 0, 0, "wall beside"},
      {"not the first, reversed", TEV_TYPE_WALL, 8, 0, 4, 0, 0, "wall beside"},
      {"a beam on the walls' ends", TEV_TYPE_BEAM, 0, 10, 4, 10, 0, "low beam"},
      {"a beam at the upper beam's elevation", TEV_TYPE_BEAM, 4, 10, 0, 10, 3, "high beam"},
      {"a beam at an elevation of none", TEV_TYPE_BEAM, 0, 10, 4, 10, 1.5, ""},
      {"ends on the column tie's points", TEV_TYPE_WALL, 3.7, 20, 0.3, 20, 0, "tied wall"},
      {"a slab edge where only walls are", TEV_TYPE_WALL_SLAB_EDGE, 0, 0, 4, 0, 0, ""},
  };
  TevDrawing drawing;
  std::vector<std::pair<std::string, TEV_ENTITY*>> names;
  auto add = [&](const char* name, int code, double x0, double y0, double x1, double y1) {
    TestMember* member = AddMember(drawing, code, x0, y0, x1, y1);
    names.emplace_back(name, member);
    return member;
  };
  drawing.Counters().nextHandle = 100;
  TestMember* first = add("first wall", TEV_TYPE_WALL, 0, 0, 4, 0);
  drawing.Counters().nextHandle = 50;
  TestMember* second = add("second wall", TEV_TYPE_WALL, 4, 0, 0, 0);
  drawing.Counters().nextHandle = 200;
  add("wall beside", TEV_TYPE_WALL, 4, 0, 8, 0);
  add("low beam", TEV_TYPE_BEAM, 0, 10, 4, 10);
  add("high beam", TEV_TYPE_BEAM, 4, 10, 0, 10)->elevation = 3;
  TestMember* tied = add("tied wall", TEV_TYPE_WALL, 0, 20, 4, 20);
  // Both ends 0.3 m off their nodes, in the columns there: no node stands
  // at its points.
  tied->SetPointXY(0, 0.3, 20);
  tied->SetPointXY(1, 3.7, 20);
  tied->SetEndOffset(0, 0.3, 0);
  tied->SetEndOffset(1, -0.3, 0);
  for (const Case& c : cases) {
    std::unique_ptr<TestMember> probe = Probe(drawing, c.code, c.x0, c.y0, c.x1, c.y1);
    if (std::string(c.what) == "ends on the column tie's points") probe->nodeIds = {tied->nodeIds[1], tied->nodeIds[0]};
    probe->elevation = c.elevation;
    for (TevSamePlace rule : {TevSamePlace::SameEnds, TevSamePlace::SamePoints}) {
      bool sameElevation = c.code == TEV_TYPE_BEAM;
      TEV_ENTITY* found = TevFindOnSamePlace(*probe, drawing, rule, sameElevation);
      EXPECT_EQ(found, WalkForSamePlace(*probe, drawing, rule, sameElevation)) << c.what;
      std::string name;
      for (const auto& [n, e] : names)
        if (e == found) name = n;
      EXPECT_EQ(name, c.expected) << c.what;
    }
  }
  // Members of the drawing checked where they stand find the other, never
  // themselves.
  for (const auto& [name, member] : names)
    for (TevSamePlace rule : {TevSamePlace::SameEnds, TevSamePlace::SamePoints})
      EXPECT_EQ(TevFindOnSamePlace(*member, drawing, rule, member->typeCode == TEV_TYPE_BEAM),
                WalkForSamePlace(*member, drawing, rule, member->typeCode == TEV_TYPE_BEAM))
          << name;
  EXPECT_EQ(TevFindDuplicateEntity(*second, drawing), first) << "the first of the list, not the smaller handle";
  EXPECT_EQ(TevFindDuplicateEntity(*first, drawing), second);
}

// A node moved onto a member's far end finds the member it now duplicates,
// though the two stand on different nodes until the nodes are merged.
TEST(UniqueEntity, AMovedNodeFindsTheMemberItsWallNowLiesOn) {
  TevDrawing drawing;
  TestMember* wall = AddMember(drawing, TEV_TYPE_WALL, 0, 0, 4, 0);
  TestMember* moved = AddMember(drawing, TEV_TYPE_WALL, 0, 0, 4, 3);
  TEV_NODE* node = moved->GetNode(1);
  node->SetPosition(4, 0);
  node->NotifyAttached();
  EXPECT_EQ(TevFindDuplicateEntity(*moved, drawing), wall);
  EXPECT_EQ(TevFindDuplicateEntity(*moved, drawing),
            WalkForSamePlace(*moved, drawing, TevSamePlace::SameEnds, false));
}

TEST(UniqueEntity, DuplicatesByKind) {
  struct Case {
    const char* what;
    int code;
    double x0, y0, x1, y1, elevation;
    bool duplicate;
  };
  // The drawing holds a wall, a beam at elevation 0 and a line, each from
  // (0, 0) to (4, 0).
  const Case cases[] = {
      {"a wall on the same ends in reverse order", TEV_TYPE_WALL, 4, 0, 0, 0, 0, true},
      {"a wall sharing one end only", TEV_TYPE_WALL, 0, 0, 4, 1, 0, false},
      {"a wall on one point of the other", TEV_TYPE_WALL, 0, 0, 0, 0, 0, false},
      {"a beam on the same ends at the same elevation", TEV_TYPE_BEAM, 4, 0, 0, 0, 0, true},
      {"a beam on the same ends at another elevation", TEV_TYPE_BEAM, 0, 0, 4, 0, 3, false},
      {"a line on a line", TEV_TYPE_LINE, 0, 0, 4, 0, 0, false},
      {"a continuous foundation where only a wall is", TEV_TYPE_FOUNDATION, 0, 0, 4, 0, 0, false},
  };
  TevDrawing drawing;
  TestMember* wall = AddMember(drawing, TEV_TYPE_WALL, 0, 0, 4, 0);
  TestMember* beam = AddMember(drawing, TEV_TYPE_BEAM, 0, 0, 4, 0);
  AddMember(drawing, TEV_TYPE_LINE, 0, 0, 4, 0);
  for (const Case& c : cases) {
    TestMember probe(&drawing, c.code);
    probe.SetPointXY(0, c.x0, c.y0);
    probe.SetPointXY(1, c.x1, c.y1);
    probe.elevation = c.elevation;
    TEV_ENTITY* expected = !c.duplicate ? nullptr : c.code == TEV_TYPE_WALL ? wall : beam;
    EXPECT_EQ(TevFindDuplicateEntity(probe, drawing), expected) << c.what;
  }
}

TEST(UniqueEntity, AxesOnOneLineAreDuplicates) {
  TevDrawing drawing;
  auto* axis = new TestAxis(&drawing, 0, 2, 10, 2);
  drawing.AddEntity(axis);
  TestAxis along(&drawing, -5, 2, 3, 2);
  TestAxis beside(&drawing, 0, 2.5, 10, 2.5);
  EXPECT_EQ(TevFindDuplicateEntity(along, drawing), axis) << "another stretch of the same line";
  EXPECT_EQ(TevFindDuplicateEntity(beside, drawing), nullptr);
}

TEST(UniqueEntity, AddsOnlyWhatTheDrawingDoesNotHoldYet) {
  TevDrawing drawing;
  TestMember* wall = AddMember(drawing, TEV_TYPE_WALL, 0, 0, 4, 0);

  auto reversed = std::make_unique<TestMember>(&drawing, TEV_TYPE_WALL);
  reversed->SetPointXY(0, 4, 0);
  reversed->SetPointXY(1, 0, 0);
  EXPECT_EQ(TevAddUnlessDuplicate(reversed.get(), drawing), wall) << "the same ends in the other order";
  EXPECT_EQ(ListCount(drawing.Entities()), 1) << "the refused entity stays with the caller";

  auto* other = new TestMember(&drawing, TEV_TYPE_WALL_SLAB_EDGE);
  other->SetPointXY(1, 4, 0);
  EXPECT_EQ(TevAddUnlessDuplicate(other, drawing), nullptr) << "another kind on the same ends";
  EXPECT_EQ(drawing.Entities()->tail->item, other);
}

TEST(UniqueEntity, NodeMoves) {
  // Two walls from the node at (0, 0): to (4, 0) and to (4, 3); the node
  // at (4, 3) moves.
  struct Case {
    const char* what;
    double x, y;
    bool valid;
  };
  const Case cases[] = {
      {"to a free place", 5, 4, true},
      {"onto the other end of its wall", 0, 0, false},
      {"so that its wall lies on the other wall", 4, 0, false},
  };
  for (const Case& c : cases) {
    TevDrawing drawing;
    AddMember(drawing, TEV_TYPE_WALL, 0, 0, 4, 0);
    TEV_NODE* node = AddMember(drawing, TEV_TYPE_WALL, 0, 0, 4, 3)->GetNode(1);
    node->SetPosition(c.x, c.y);
    node->NotifyAttached();
    EXPECT_EQ(TevNodeMoveValid(*node), c.valid) << c.what;
  }
}

TEST(UniqueEntity, AnOtherEntityHeldByTwoNodesOnOnePlace) {
  TevDrawing drawing;
  TestMember* label = AddMember(drawing, TEV_TYPE_ROOM_LABEL, 0, 0, 2, 0);
  TEV_NODE* first = label->GetNode(0);
  EXPECT_TRUE(TevNodeMoveValid(*first));
  first->SetPosition(2, 0);
  EXPECT_FALSE(TevNodeMoveValid(*first)) << "the second node holds the same label on the same place";
}

}  // namespace
