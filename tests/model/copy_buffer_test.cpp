/*
 * Copies entities out of one story's drawing into a buffer, pastes them into another story, and
 * checks that they arrive joined to the nodes there. Copy takes the entities with a base point,
 * and Paste lays that base point on the target point, so everything moves by the difference of the
 * two. The fixture draws rooms in a fixed order that the tests rely on when they index the pasted
 * entities. The main check compares the pasted outlines with those of a full regeneration; it
 * regenerates the target itself, so it comes after the checks on what the paste alone produced.
 */
#include "model/copy_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/binary_file.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "structure/column_entity.h"
#include "tests/model/model_doubles.h"
#include "tests/model/project_test_support.h"

namespace {

// Measured between the end points of the walls, so the faces lie half a wall thickness further
// out.
constexpr double kRoomWidth = 4, kRoomDepth = 3;

// A project of two stories, both open without windows: rooms are drawn in
// the first (the source) and pasted into the second (the target).
class CopyBufferTest : public ProjectTestBase {
 protected:
  // Source and Target dereference the drawing of their story without a check, so both drawings are
  // loaded here, before a test body runs.
  CopyBufferTest() : project_("Ev") {
    project_.InsertStory(0)->SetName("1. KAT");
    project_.InsertStory(0)->SetName("2. KAT");
    EXPECT_TRUE(project_.GetStory(0)->LoadDrawing());
    EXPECT_TRUE(project_.GetStory(1)->LoadDrawing());
  }

  TevDrawing& Source() { return *project_.GetStory(0)->Drawing(); }
  TevDrawing& Target() { return *project_.GetStory(1)->Drawing(); }

  // The delta of 0.1 is half the thickness, so the faces lie 0.1 to either side of the line
  // between the two points; the contour test counts on this. The drawing keeps the entity, and the
  // pointer returned is only for looking at it.
  static TEV_WALL_ENTITY* Wall(TevDrawing& drawing, double x0, double y0, double x1, double y1) {
    auto* wall = new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL);
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    wall->thickness = 0.2;
    wall->delta = 0.1;
    wall->height = 2.3;
    wall->NormalizeDirection();
    wall->AssignHandle();
    wall->AddToDrawing(&drawing);
    return wall;
  }

  // Nodes hold their members by handle, so the column gets its handle and its place in the drawing
  // before it is attached. With a side of 0.4 and deltas of 0.2 it is centred on the point and
  // reaches 0.2 to each side.
  static TEV_COLUMN_ENTITY* Column(TevDrawing& drawing, double x, double y) {
    auto* column = new TEV_COLUMN_ENTITY(&drawing);
    column->AssignHandle();
    column->origin = {x, y};
    column->xLength = column->yLength = 0.4;
    column->deltaX = column->deltaY = 0.2;
    column->BuildOutline();
    column->AddToDrawing(&drawing);
    column->AttachToNodes();
    return column;
  }

  // Four walls round a room with its lower left corner at (x, y), a column
  // on that corner; joined as a regeneration joins them.
  static void Room(TevDrawing& drawing, double x, double y) {
    // The walls run in a ring, each starting where the one before it ended, so four walls need
    // only four nodes and each node holds two of them.
    Wall(drawing, x, y, x + kRoomWidth, y);
    Wall(drawing, x + kRoomWidth, y, x + kRoomWidth, y + kRoomDepth);
    Wall(drawing, x + kRoomWidth, y + kRoomDepth, x, y + kRoomDepth);
    Wall(drawing, x, y + kRoomDepth, x, y);
    // Drawn last, so the column is the fifth entity of a room; tests find it as pasted[4] or as
    // the last of All.
    Column(drawing, x, y);
    TevRegenerateStory(drawing);
  }

  // Keeps the order of the drawing's list, which is the order of drawing, so tests can pick
  // entities by index. The pointers are the drawing's own and end with its entities.
  static std::vector<TEV_ENTITY*> All(const TevDrawing& drawing) {
    std::vector<TEV_ENTITY*> entities;
    for (TEV_ENTITY* entity : TevEntities(drawing.Entities())) entities.push_back(entity);
    return entities;
  }

  // The entity records and the node records, as a story file holds them.
  std::string Records(const TevDrawing& drawing) {
    // Each call writes to the same path and returns the bytes, so earlier states are kept as
    // strings and not as files.
    std::string path = folder_ / "records.bin";
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    EXPECT_TRUE(TevWriteEntityList(drawing.Entities(), out));
    for (TevListNode* n = drawing.Nodes()->head; n; n = n->next)
      EXPECT_TRUE(static_cast<TEV_NODE*>(n->item)->Write(out));
    // Closed before it is read back, so that everything written has reached the file.
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }

  // Every entity's outline and second outline (plaster), rounded to 1e-9
  // so that the order of additions does not count.
  static std::vector<std::vector<Piece>> Outlines(const TevDrawing& drawing) {
    std::vector<std::vector<Piece>> outlines;
    auto rounded = [](TevList* list) {
      std::vector<Piece> pieces = PiecesOf(list);
      // Adding 0.0 turns a negative zero into a plain one: -3e-12 times 1e9 is -0.003, which
      // rounds to -0.0 and becomes 0.0.
      auto r = [](double v) { return std::round(v * 1e9) / 1e9 + 0.0; };
      for (Piece& p : pieces) p = {r(p.x1), r(p.y1), r(p.x2), r(p.y2), p.side};
      return pieces;
    };
    // An entity adds one list, two or none. An outline that is missing on one side therefore
    // changes the number of lists, and the comparison fails.
    for (TEV_ENTITY* entity : TevEntities(drawing.Entities())) {
      if (entity->outline) outlines.push_back(rounded(entity->outline));
      if (TevList* second = TEV_NODE::MemberOutlineList(entity, true)) outlines.push_back(rounded(second));
    }
    return outlines;
  }

  // What the pasted entities hold is what a regeneration of the whole
  // target builds.
  void ExpectJoinedAsRegenerated() {
    // Taken before the regeneration, which rebuilds the outlines in the drawing itself. The target
    // stays regenerated afterwards, so checks on what a paste alone left behind belong before this
    // call.
    std::vector<std::vector<Piece>> pasted = Outlines(Target());
    TevRegenerateStory(Target());
    EXPECT_EQ(pasted, Outlines(Target()));
  }

  // Walls at the node there.
  int WallsAt(double x, double y) {
    TEV_NODE* node = Target().FindNodeAt(x, y);
    // -1 tells a place without a node from a node that holds no walls.
    return node ? node->CountWalls() : -1;
  }

  // No handle and no node number is used twice across both stories and
  // the buffer's drawing kept apart.
  void ExpectProjectNumbersUnique() {
    // A set drops repeated values, so its size equals the running count only when no number occurs
    // twice. A room and its pasted copy, for example, must give ten different handles.
    std::set<int32_t> handles, numbers;
    size_t entities = 0, nodes = 0;
    for (TevDrawing* drawing : {&Source(), &Target()}) {
      for (TEV_ENTITY* entity : TevEntities(drawing->Entities())) handles.insert(entity->handle), ++entities;
      for (TevListNode* n = drawing->Nodes()->head; n; n = n->next)
        numbers.insert(static_cast<TEV_NODE*>(n->item)->number), ++nodes;
    }
    EXPECT_EQ(handles.size(), entities);
    EXPECT_EQ(numbers.size(), nodes);
  }

  TevProject project_;
  TevCopyBuffer buffer_;
};

TEST_F(CopyBufferTest, ARoomGoesToAnotherStoryJoinedOnItsOwnNodes) {
  Room(Source(), 0, 0);
  // Taken before the copy and compared at the end, so that neither the copy nor the paste may
  // change the source.
  const std::string records = Records(Source());
  const std::vector<std::vector<Piece>> outlines = Outlines(Source());
  buffer_.Copy(Source(), All(Source()), {0, 0});

  // The buffer holds the room on nodes of its own numbering, joined.
  const TevDrawing& held = buffer_.Drawing();
  ASSERT_EQ(ListCount(held.Entities()), 5);
  EXPECT_EQ(ListCount(held.Nodes()), 4);
  std::vector<int32_t> heldHandles;
  for (TEV_ENTITY* entity : TevEntities(held.Entities())) heldHandles.push_back(entity->handle);
  EXPECT_EQ(heldHandles, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(held.FindNodeAt(0, 0)->CountWalls(), 2);
  EXPECT_EQ(held.FindNodeAt(0, 0)->CountColumns(), 1);
  EXPECT_EQ(Outlines(held), outlines);

  // The base point is (0, 0), so everything moves by (10, 5): the corner at (4, 3) comes to (14,
  // 8).
  std::vector<TEV_ENTITY*> pasted = buffer_.Paste(Target(), {10, 5});
  // The target was empty, so the returned entities must be all it holds, in the same order.
  EXPECT_EQ(pasted, All(Target()));
  ASSERT_EQ(pasted.size(), 5u);
  EXPECT_EQ(ListCount(Target().Nodes()), 4);
  for (auto [x, y] : {std::pair{10.0, 5.0}, {14.0, 5.0}, {14.0, 8.0}, {10.0, 8.0}})
    EXPECT_EQ(WallsAt(x, y), 2) << x << "," << y;
  TEV_NODE* corner = Target().FindNodeAt(10, 5);
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->CountColumns(), 1);
  auto* column = static_cast<TEV_COLUMN_ENTITY*>(pasted[4]);
  EXPECT_EQ(column->nodeIds[0], corner->number);
  EXPECT_EQ(column->origin.x, 10);
  for (TEV_ENTITY* entity : pasted) {
    EXPECT_EQ(entity->drawing, &Target());
    // Checks the link from both ends: the entity's node number must lead to a node of its drawing,
    // and that node must list the entity's new handle.
    for (int i = 0; i < static_cast<int>(entity->nodeIds.size()); ++i)
      EXPECT_TRUE(entity->GetNode(i) && entity->GetNode(i)->Holds(entity->handle)) << entity->handle;
  }
  ExpectProjectNumbersUnique();
  ExpectJoinedAsRegenerated();

  EXPECT_EQ(Records(Source()), records);
  EXPECT_EQ(Outlines(Source()), outlines);
}

TEST_F(CopyBufferTest, PastesJoinWhatStandsThereAndRefuseDuplicates) {
  struct Case {
    const char* what;
    double x, y;
    int nodesAdded, entitiesAdded;
    // In the "beside" case the room at (14, 5) shares the wall between (14, 5) and (14, 8) with
    // the one standing there, although Room gives its ends in the opposite order. Two of the four
    // nodes exist already, and three walls and the column are new. The shared corner then holds
    // three walls: both lower ones and the shared one.
    int wallsAtSharedCorner;  // at (14, 5)
  } cases[] = {
      {"apart", 30, 5, 4, 5, 2},
      {"beside, sharing a wall", 14, 5, 2, 4, 3},
      {"on the same place", 10, 5, 0, 0, 2},
  };
  Room(Source(), 0, 0);
  buffer_.Copy(Source(), All(Source()), {0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts again from a single room, so one paste does not count towards the next.
    Target().Clear();
    Room(Target(), 10, 5);
    const int nodes = ListCount(Target().Nodes());
    const int entities = ListCount(Target().Entities());
    EXPECT_EQ(buffer_.Paste(Target(), {c.x, c.y}).size(), static_cast<size_t>(c.entitiesAdded));
    EXPECT_EQ(ListCount(Target().Nodes()), nodes + c.nodesAdded);
    EXPECT_EQ(ListCount(Target().Entities()), entities + c.entitiesAdded);
    EXPECT_EQ(WallsAt(14, 5), c.wallsAtSharedCorner);
    // The far corner of the pasted room holds two walls in each case, even where nothing was
    // added, since the walls standing there already are then counted.
    EXPECT_EQ(WallsAt(c.x + kRoomWidth, c.y + kRoomDepth), 2);
    ExpectProjectNumbersUnique();
    ExpectJoinedAsRegenerated();
  }
}

TEST_F(CopyBufferTest, TwoPastesAreTwoRooms) {
  Room(Source(), 0, 0);
  // The base point is the middle of the room, so pasting at (12, 6.5) puts the lower left corner
  // at (10, 5), and pasting at (22, 6.5) puts it at (20, 5).
  buffer_.Copy(Source(), All(Source()), {2, 1.5});
  const std::string held = Records(buffer_.Drawing());
  buffer_.Paste(Target(), {12, 6.5});
  buffer_.Paste(Target(), {22, 6.5});
  EXPECT_EQ(Records(buffer_.Drawing()), held) << "a paste leaves the buffer alone";

  EXPECT_EQ(ListCount(Target().Entities()), 10);
  EXPECT_EQ(ListCount(Target().Nodes()), 8);
  for (double x : {10.0, 20.0}) {
    EXPECT_EQ(WallsAt(x, 5), 2);
    EXPECT_EQ(Target().FindNodeAt(x, 5)->CountColumns(), 1);
  }
  ExpectProjectNumbersUnique();
  ExpectJoinedAsRegenerated();
}

TEST_F(CopyBufferTest, ASlabAndItsMembersKeepTheirLinks) {
  Room(Source(), 0, 0);
  std::vector<TEV_ENTITY*> walls;
  // Collected by type, because only the walls become parents of the slab; the room's column does
  // not.
  for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(Source().Entities())) walls.push_back(wall);
  auto* slab = new TEV_SLAB_ENTITY(&Source(), TEV_SLAB_FLOOR);
  slab->AssignHandle();
  slab->axisPolygon = {{0, 0}, {kRoomWidth, 0}, {kRoomWidth, kRoomDepth}, {0, kRoomDepth}};
  Source().AddEntity(slab);
  for (TEV_ENTITY* wall : walls) slab->AddParent(wall, true);
  slab->baseCountParent = 1;
  slab->baseCount = 1;
  slab->AttachToNodes();
  // Fixes which corner the slab counts from before anything is copied: (4, 3), which a paste at
  // (10, 5) must turn into the target's node at (14, 8).
  ASSERT_EQ(slab->baseCountNode, Source().FindNodeAt(kRoomWidth, kRoomDepth)->number);
  TevRegenerateStory(Source());  // the slab's axis polygon from its walls
  // A copy by value, taken after the regeneration because that may rewrite the polygon; the pasted
  // slab is compared with this state.
  const std::vector<GeoPoint2> axis = slab->axisPolygon;

  buffer_.Copy(Source(), All(Source()), {0, 0});
  std::vector<TEV_ENTITY*> pasted = buffer_.Paste(Target(), {10, 5});
  ASSERT_EQ(pasted.size(), 6u);
  // The slab was added after the room's five entities, so it comes sixth.
  auto* copy = static_cast<TEV_SLAB_ENTITY*>(pasted[5]);
  std::vector<int32_t> pastedWalls;
  for (TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(Target().Entities())) {
    pastedWalls.push_back(wall->handle);
    // The one child must carry the pasted slab's handle. A handle left over from the source or
    // from the buffer would fail here.
    EXPECT_EQ(wall->children, std::vector<int32_t>{copy->handle});
  }
  EXPECT_EQ(copy->parents, pastedWalls);
  EXPECT_EQ(copy->refNode, Target().FindNodeAt(10, 5)->number);
  EXPECT_EQ(copy->baseCountNode, Target().FindNodeAt(10 + kRoomWidth, 5 + kRoomDepth)->number);
  ASSERT_EQ(copy->axisPolygon.size(), axis.size());
  // Each corner must be the source corner moved by the paste offset, in the same order.
  for (size_t i = 0; i < axis.size(); ++i) {
    EXPECT_EQ(copy->axisPolygon[i].x, axis[i].x + 10) << i;
    EXPECT_EQ(copy->axisPolygon[i].y, axis[i].y + 5) << i;
  }
  EXPECT_EQ(ListCount(Target().Nodes()), 4) << "no node is left where the slab was taken";
  EXPECT_EQ(slab->parents.size(), 4u) << "the source keeps its own links";

  // Taken alone, the slab leaves its members' links behind.
  buffer_.Copy(Source(), {slab}, {0, 0});
  Target().Clear();
  pasted = buffer_.Paste(Target(), {10, 5});
  ASSERT_EQ(pasted.size(), 1u);
  EXPECT_TRUE(pasted[0]->parents.empty());
}

TEST_F(CopyBufferTest, NothingCopiedPastesNothing) {
  Room(Source(), 0, 0);
  Room(Target(), 10, 5);
  // Compared byte for byte after the pastes below, so that even a changed node or handle in the
  // target would show.
  const std::string target = Records(Target());
  EXPECT_TRUE(buffer_.Empty());
  EXPECT_TRUE(buffer_.Paste(Target(), {0, 0}).empty());

  buffer_.Copy(Source(), All(Target()), {0, 0});
  EXPECT_TRUE(buffer_.Empty()) << "entities of another drawing are not copied";
  EXPECT_TRUE(buffer_.Contour().empty());
  EXPECT_TRUE(buffer_.Paste(Target(), {0, 0}).empty());
  EXPECT_EQ(Records(Target()), target);

  // Filled first, so that clearing has something to drop.
  buffer_.Copy(Source(), All(Source()), {0, 0});
  buffer_.Clear();
  EXPECT_TRUE(buffer_.Empty());
  EXPECT_TRUE(buffer_.Paste(Target(), {0, 0}).empty());
}

TEST_F(CopyBufferTest, ACopyReplacesTheContentAndItsContour) {
  Room(Source(), 0, 0);
  buffer_.Copy(Source(), All(Source()), {1, 2});
  EXPECT_EQ(buffer_.BasePoint().x, 1);
  EXPECT_EQ(buffer_.BasePoint().y, 2);
  // The hull of the walls' faces and the column's section.
  GeoBox box{1e9, 1e9, -1e9, -1e9};
  for (const GeoPoint2& p : buffer_.Contour()) {
    box.x1 = std::min(box.x1, p.x), box.y1 = std::min(box.y1, p.y);
    box.x2 = std::max(box.x2, p.x), box.y2 = std::max(box.y2, p.y);
  }
  // The contour stays in the source's coordinates and is not moved by the base point (1, 2). At
  // the lower left the column reaches 0.2 beyond the corner, further than the walls' 0.1; at the
  // upper right there are only wall faces, hence 4.1 and 3.1.
  EXPECT_NEAR(box.x1, -0.2, 1e-9);
  EXPECT_NEAR(box.y1, -0.2, 1e-9);
  EXPECT_NEAR(box.x2, kRoomWidth + 0.1, 1e-9);
  EXPECT_NEAR(box.y2, kRoomDepth + 0.1, 1e-9);

  TEV_ENTITY* column = All(Source()).back();
  // Copies again without clearing, so the five entities and four nodes held so far must give way
  // to one of each.
  buffer_.Copy(Source(), {column}, {0, 0});
  ASSERT_EQ(ListCount(buffer_.Drawing().Entities()), 1);
  EXPECT_EQ(ListCount(buffer_.Drawing().Nodes()), 1) << "the walls' nodes went with them";
  EXPECT_EQ(All(buffer_.Drawing())[0]->handle, 1) << "numbered afresh";
  EXPECT_EQ(buffer_.Contour().size(), 4u);
}

}  // namespace
