// What lies under the cursor and what is selected: the picker's rules,
// hidden entities, node picks, select all and none, the snap switches and
// the grid snap.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/dxf_document.h"
#include "core/list.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/layer_table.h"
#include "model/node.h"
#include "tests/view/view_test_support.h"
#include "view/graph_commands.h"
#include "view/handle_lookup.h"

namespace {

// An entity of any kind, a box around a point, at a given distance from
// every point asked about.
class Probe final : public TEV_ENTITY {
 public:
  // The box is only one unit to each side of the point, while the distance is whatever the case
  // asks for. That lets a test vary the distance rule and the box rule independently.
  Probe(TevDrawing* drawing, int code, double x, double y, double distance)
      : TEV_ENTITY(drawing, 1), distance_(distance) {
    InitType(code);
    SetPointXY(0, x, y);
    box = {x - 1, y - 1, x + 1, y + 1};
    // The tests below hide a probe by setting this field to the drawing's current working mode;
    // TEV_MODE_BOTH leaves it visible.
    notAllowedWorkingMode = TEV_MODE_BOTH;
  }
  // Probes have no copy to give, so they do not suit a test that goes through undo.
  TEV_ENTITY* Clone() const override { return nullptr; }
  double DistanceTo(const GeoPoint2&) override { return distance_; }

 private:
  double distance_;
};

class PickingTest : public ViewTest {
 protected:
  // The aperture is both the greatest distance that still counts as a hit and the margin by which
  // an entity's box is widened.
  PickingTest() { Window().Viewport().SetPickAperture(0.5); }

  // Probes join the drawing in call order, which is the list order that settles ties. The caller
  // does not delete the returned pointer.
  Probe* Add(int code, double distance, double x = 10, double y = 10) {
    auto* probe = new Probe(&drawing_, code, x, y, distance);
    probe->AssignHandle();
    drawing_.AddEntity(probe);
    return probe;
  }
};

}  // namespace

// The one picker's rules, a case a line: the probes in list order (kind,
// distance from the point, what hides it), the types asked for, and the
// probe that wins (-1: none).
TEST_F(PickingTest, ThePickersRules) {
  enum Hide { kShown, kLayerOff, kOtherMode, kCarried };
  // A spot that names no hiding reason is visible, and an empty list of types in a case lets every
  // kind through.
  struct Spot { int code; double distance; Hide hide = kShown; };
  struct Case { const char* rule; std::vector<Spot> spots; std::vector<int> types; int winner; };
  const int kSlab = TEV_TYPE_SLAB, kWall = TEV_TYPE_WALL, kColumn = TEV_TYPE_COLUMN, kLine = TEV_TYPE_LINE;
  // Priority is compared first, then distance, and a full tie goes to the later entity. With slab
  // 0.1, column 0.2 and wall 0.4 and only slab and wall asked for, the column drops out and the
  // wall beats the nearer slab, so index 2 wins. Entities beyond the aperture or hidden drop out
  // before any comparison, whatever their priority.
  const Case cases[] = {
      {"a higher priority wins over a nearer entity", {{kSlab, 0.1}, {kWall, 0.4}}, {}, 1},
      {"whichever comes first", {{kWall, 0.4}, {kSlab, 0.1}}, {}, 0},
      {"among equals the nearer", {{kLine, 0.1}, {kLine, 0.3}}, {}, 0},
      {"the nearer though earlier", {{kLine, 0.3}, {kLine, 0.1}}, {}, 1},
      {"a tie goes to the later", {{kLine, 0.3}, {kLine, 0.3}}, {}, 1},
      {"on the aperture is within", {{kWall, 0.5}}, {}, 0},
      {"beyond the aperture is not", {{kWall, 0.6}, {kSlab, 0.2}}, {}, 1},
      {"nothing within", {{kWall, 0.6}}, {}, -1},
      {"the types let a lower kind through", {{kSlab, 0.1}, {kWall, 0.4}}, {kSlab}, 0},
      {"the highest of the types", {{kSlab, 0.1}, {kColumn, 0.2}, {kWall, 0.4}}, {kSlab, kWall}, 2},
      {"none of the types", {{kSlab, 0.1}, {kWall, 0.4}}, {kColumn}, -1},
      {"a switched-off layer hides", {{kColumn, 0.1, kLayerOff}, {kLine, 0.3}}, {}, 1},
      {"so does the other working mode", {{kColumn, 0.1, kOtherMode}, {kLine, 0.3}}, {}, 1},
      {"and being carried by a move", {{kColumn, 0.1, kCarried}, {kLine, 0.3}}, {}, 1},
  };
  // Switched off once, ahead of the loop: the layer case relies on Clear emptying the drawing
  // without switching layers back on.
  drawing_.Layers().SetOn(5, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    drawing_.Clear();
    std::vector<TEV_ENTITY*> spots;
    for (const Spot& spot : c.spots) {
      Probe* probe = Add(spot.code, spot.distance);
      if (spot.hide == kLayerOff) probe->layer = 5;
      if (spot.hide == kOtherMode) probe->notAllowedWorkingMode = drawing_.WorkingMode();
      if (spot.hide == kCarried) probe->SetStateFlags(TEV_STATE_HIDDEN, true);
      spots.push_back(probe);
    }
    // Pointers are compared, not kinds, since several cases hold two probes of the same kind.
    EXPECT_EQ(Window().PickEntityAt({10, 10}, c.types), c.winner < 0 ? nullptr : spots[c.winner]);
  }
}

TEST_F(PickingTest, PrioritiesFollowTheKinds) {
  struct Case { int code; int beats; };
  // Each kind wins over the other at the same distance, whichever comes last.
  for (Case c : {Case{TEV_TYPE_COLUMN, TEV_TYPE_WALL}, Case{TEV_TYPE_WALL, TEV_TYPE_LINE},
                 Case{TEV_TYPE_LINE, TEV_TYPE_AXIS}, Case{TEV_TYPE_AXIS, TEV_TYPE_SLAB},
                 Case{TEV_TYPE_SLAB, TEV_TYPE_LABEL}, Case{TEV_TYPE_DIO, TEV_TYPE_ROOM_LABEL},
                 Case{TEV_TYPE_LOAD, TEV_TYPE_RAFT_EDGE}}) {
    drawing_.Clear();
    // The expected winner goes in first, so the rule that a tie goes to the later entity works
    // against it and only a higher priority can bring it out. The first five pairs form a chain:
    // column, wall, line, axis, slab, label.
    Probe* winner = Add(c.code, 0.3);
    Add(c.beats, 0.3);
    EXPECT_EQ(Window().PickEntityAt({10, 10}), winner) << c.code << " over " << c.beats;
  }
  drawing_.Clear();
  Add(TEV_TYPE_LINE, 0.3);
  Probe* later = Add(TEV_TYPE_TEXT, 0.3);
  EXPECT_EQ(Window().PickEntityAt({10, 10}), later) << "a tie goes to the later entity";
}

TEST_F(PickingTest, HiddenEntitiesAreNeverPickedSelectedOrDeselected) {
  // Both hidden columns are nearer than the line and outrank it, so the line can win only if they
  // are left out altogether.
  Probe* offLayer = Add(TEV_TYPE_COLUMN, 0.1);
  offLayer->layer = 5;
  Probe* otherMode = Add(TEV_TYPE_COLUMN, 0.1);
  otherMode->notAllowedWorkingMode = drawing_.WorkingMode();
  Probe* shown = Add(TEV_TYPE_LINE, 0.3);
  drawing_.Layers().SetOn(5, false);
  CTevGraphWindow& w = Window();
  EXPECT_EQ(w.PickEntityAt({10, 10}), shown);
  w.OnSelectAll();
  EXPECT_TRUE(shown->Selected());
  EXPECT_FALSE(offLayer->Selected());
  EXPECT_FALSE(otherMode->Selected());
  EXPECT_EQ(w.SelectedEntities(), std::vector<TEV_ENTITY*>{shown});

  // The flag is set directly because OnSelectAll passes over hidden entities.
  offLayer->SetStateFlags(TEV_STATE_SELECTED, true);  // selected while its layer was on
  w.OnSelectNone();
  EXPECT_FALSE(shown->Selected());
  EXPECT_TRUE(offLayer->Selected()) << "select none leaves what cannot be seen";
  // The one counted is the entity on the switched-off layer: being hidden does not take a selected
  // entity out of the count.
  EXPECT_EQ(w.RebuildSelectionLists(), 1);
}

TEST_F(PickingTest, ThePointMustLieInsideTheWidenedBox) {
  // A distance of zero never rules the probe out, so the box alone decides. Widened by the 0.5
  // aperture it reaches from 8.5 to 11.5, edges excluded: 11.4 hits and 11.5 misses.
  Add(TEV_TYPE_LINE, 0.0);  // box 9..11
  CTevGraphWindow& w = Window();
  EXPECT_NE(w.PickEntityAt({11.4, 10}), nullptr);
  EXPECT_EQ(w.PickEntityAt({11.5, 10}), nullptr) << "on the widened edge is outside";
  EXPECT_EQ(w.PickEntityAt({20, 20}), nullptr);
}

TEST_F(PickingTest, NodesArePickedOnlyWhereSomethingCanMove) {
  AddLine(10, 10, 20, 10);
  AddLine(10.3, 10, 10.3, 20);
  CTevGraphWindow& w = Window();
  // Two nodes are within the aperture, at distances 0.2 and 0.1. The later query at 15, 10 lies on
  // the first line but far from its ends, so it finds no node.
  TEV_NODE* picked = w.PickNodeAt({10.2, 10});
  ASSERT_NE(picked, nullptr);
  EXPECT_DOUBLE_EQ(picked->x, 10.3) << "the nearest";
  EXPECT_EQ(w.PickNodeAt({15, 10}), nullptr);
  // The query hits this node exactly, so only its lack of attached entities can rule it out.
  drawing_.FindOrAddNode(30, 30);  // nothing attached
  EXPECT_EQ(w.PickNodeAt({30, 30}), nullptr);
}

TEST_F(PickingTest, AtMostOneObjectSnapIsOn) {
  CTevGraphWindow& w = Window();
  TevRunGraphCommand(w, TEV_CMD_SNAP_NEAREST);
  EXPECT_TRUE(w.Snapper().On(TEV_SNAP_NEAREST));
  EXPECT_EQ(prompts_.back(), "En yakın nokta aktif.");
  // Turning one snap on turns the previous one off; giving the same command again leaves none on.
  TevRunGraphCommand(w, TEV_CMD_SNAP_MIDPOINT);
  EXPECT_TRUE(w.Snapper().On(TEV_SNAP_MIDPOINT));
  EXPECT_FALSE(w.Snapper().On(TEV_SNAP_NEAREST));
  EXPECT_EQ(prompts_.back(), "Orta nokta aktif.");
  TevRunGraphCommand(w, TEV_CMD_SNAP_MIDPOINT);
  for (int snap = 0; snap < TEV_SNAP_COUNT; ++snap) EXPECT_FALSE(w.Snapper().On(snap)) << snap;
  EXPECT_EQ(prompts_.back(), "Orta nokta aktif değil.");
  struct Case { int command; int snap; const char* on; };
  // The intersection snap is still on when the endpoint command runs, so the second case replaces
  // a snap rather than starting from none.
  for (Case c : {Case{TEV_CMD_SNAP_INTERSECTION, TEV_SNAP_INTERSECTION, "Kesişim aktif."},
                 Case{TEV_CMD_SNAP_ENDPOINT, TEV_SNAP_ENDPOINT, "Uç nokta aktif."}}) {
    EXPECT_TRUE(TevRunGraphCommand(w, c.command));
    EXPECT_TRUE(w.Snapper().On(c.snap));
    EXPECT_EQ(prompts_.back(), c.on);
    bool checked = false;
    EXPECT_TRUE(TevGraphCommandState(w, c.command, &checked));
    EXPECT_TRUE(checked);
  }
  EXPECT_FALSE(TevRunGraphCommand(w, 1000)) << "not the window's";
}

TEST_F(PickingTest, EachSnapCommandFlipsItsOwnSnapAndSaysSo) {
  struct Case {
    int command;
    int snap;
    const char* on;
    const char* off;
  };
  const Case cases[] = {
      {TEV_CMD_SNAP_MIDPOINT, TEV_SNAP_MIDPOINT, "Orta nokta aktif.", "Orta nokta aktif değil."},
      {TEV_CMD_SNAP_NEAREST, TEV_SNAP_NEAREST, "En yakın nokta aktif.", "En yakın nokta aktif değil."},
      {TEV_CMD_SNAP_ENDPOINT, TEV_SNAP_ENDPOINT, "Uç nokta aktif.", "Uç nokta aktif değil."},
      {TEV_CMD_SNAP_INTERSECTION, TEV_SNAP_INTERSECTION, "Kesişim aktif.", "Kesişim aktif değil."},
  };
  CTevGraphWindow& w = Window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on);
    // The snap of the case before is still on here, so each pass after the first also checks that
    // it gets switched off.
    TevRunGraphCommand(w, c.command);
    for (int snap = 0; snap < TEV_SNAP_COUNT; ++snap) EXPECT_EQ(w.Snapper().On(snap), snap == c.snap) << snap;
    EXPECT_EQ(prompts_.back(), c.on);
  }
  // Only the last snap is still on after the loop, so it alone can be turned off by one more
  // command.
  const Case& last = cases[3];
  TevRunGraphCommand(w, last.command);
  EXPECT_FALSE(w.Snapper().On(last.snap));
  EXPECT_EQ(prompts_.back(), last.off);
}

TEST_F(PickingTest, TheEntityAtAHandleListsPlaceIsFoundByItsHandle) {
  CTevGraphWindow& w = Window();
  TEV_LINE_ENTITY* first = AddLine(0, 0, 10, 0);
  TEV_LINE_ENTITY* second = AddLine(10, 0, 10, 8);
  TevList handles = {};
  int32_t ids[] = {first->handle, second->handle, 9999};
  for (int32_t& id : ids) ListInsert(&handles, 1, &id);
  // The second argument is not an index: the same call with 2 yields the second handle and then
  // the third. ListSeek moves a place kept in the list, so these three checks depend on their
  // order.
  EXPECT_EQ(TevEntityAtHandle(w.Drawing(), ListSeek(&handles, 0)), first);
  EXPECT_EQ(TevEntityAtHandle(w.Drawing(), ListSeek(&handles, 2)), second) << "the list's own place, not its head";
  EXPECT_EQ(TevEntityAtHandle(w.Drawing(), ListSeek(&handles, 2)), nullptr) << "a handle no entity has";
  // Removes entries until ListRemove reports that nothing is left, so that the next check sees a
  // list head without entries.
  while (ListRemove(&handles, 0, 0)) {
  }
  EXPECT_EQ(TevEntityAtHandle(w.Drawing(), &handles), nullptr) << "an empty list";
  EXPECT_EQ(TevEntityAtHandle(w.Drawing(), nullptr), nullptr);
}

TEST_F(PickingTest, TheGridSnapTakesTheNearerLineAndTheHigherOnATie) {
  CTevGraphWindow& w = Window();
  w.Aids().gridX = 2;
  w.Aids().gridY = 0.5;
  struct Case { GeoPoint2 in, out; };
  drawing_.Document()->header->snapMode = 0;
  GeoPoint2 p{3.3, 1.1};
  w.SnapToGrid(&p);
  EXPECT_EQ(p.x, 3.3) << "only with lock to grid on";
  drawing_.Document()->header->snapMode = 1;
  // Halfway goes to the higher line, not away from zero: with a spacing of 2, 3.0 becomes 4.0 but
  // -3.0 becomes -2.0, where std::round would give -4.0. Off the middle the nearer line wins, so
  // 2.9 goes to 2.0. A point already on the grid stays put.
  for (Case c : {Case{{3.0, 1.25}, {4.0, 1.5}}, Case{{2.9, 1.2}, {2.0, 1.0}}, Case{{-3.0, -0.75}, {-2.0, -0.5}},
                 Case{{4.0, 2.0}, {4.0, 2.0}}}) {
    GeoPoint2 q = c.in;
    w.SnapToGrid(&q);
    EXPECT_NEAR(q.x, c.out.x, 1e-12) << c.in.x;
    EXPECT_NEAR(q.y, c.out.y, 1e-12) << c.in.y;
  }
}

TEST_F(PickingTest, LayersAreFoundByNameOrLayerZero) {
  CTevGraphWindow& w = Window();
  TevLayer* fifth = drawing_.Layers().At(5);
  ASSERT_NE(fifth, nullptr);
  TevLayerSetName(*fifth, "BEŞİNCİ");
  EXPECT_EQ(w.Drawing().Layers().FindByName("BEŞİNCİ"), 5);
  // An unknown name gives 0, the same answer as layer zero itself, so a caller cannot tell the two
  // apart from the result.
  EXPECT_EQ(w.Drawing().Layers().FindByName("YOK BÖYLE KATMAN"), 0);
}
