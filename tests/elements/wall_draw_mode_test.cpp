// Drawing walls with scripted clicks on the view test's window (a metre a
// pixel, the world origin at the lower-left corner, pixel y = 50 - world y).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

#include "core/dxf_document.h"
#include "core/geo_tolerance.h"
#include "core/segment_record.h"
#include "elements/wall_draw_mode.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "tests/support/scoped_kind.h"
#include "tests/view/mode_test_support.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"

namespace {

constexpr double kThickness = 2;  // thick enough to tell the faces apart in pixels

// A wall's derived plan geometry: outline and plaster pieces as sets (their
// order and direction draw the same), and the hatch polygons in order.
struct WallShape {
  std::vector<TevSegmentRecord> outline, plaster;
  std::vector<std::array<GeoPoint2, 6>> fill;
};

// Puts the pieces into one fixed order so that two lists can be compared item by item. The records
// are copied, which leaves the wall's own list as it was.
std::vector<TevSegmentRecord> PieceSet(TevList* pieces) {
  std::vector<TevSegmentRecord> set;
  for (TevListNode* n = pieces->head; n; n = n->next) {
    TevSegmentRecord r = *static_cast<const TevSegmentRecord*>(n->item);
    // The end with the smaller x, or the smaller y when the x are equal, goes first. A piece from
    // 40,10 to 10,10 becomes 10,10 to 40,10 and so matches its reverse.
    if (std::tie(r.x2, r.y2) < std::tie(r.x1, r.y1)) std::swap(r.x1, r.x2), std::swap(r.y1, r.y2);
    set.push_back(r);
  }
  std::sort(set.begin(), set.end(), [](const TevSegmentRecord& a, const TevSegmentRecord& b) {
    return std::tie(a.colour, a.x1, a.y1, a.x2, a.y2) < std::tie(b.colour, b.x1, b.y1, b.x2, b.y2);
  });
  return set;
}

// Copies everything by value, because the regeneration that follows rebuilds the wall's lists and
// there would be nothing old left to compare with.
WallShape ShapeOf(TEV_WALL_ENTITY& wall) {
  return {PieceSet(wall.outline), PieceSet(wall.plasterEdges), {wall.fillPolygons.begin(), wall.fillPolygons.end()}};
}

// Allows for rounding: the same point worked out along two different paths may differ in its last
// digits.
bool Near(double a, double b) { return std::fabs(a - b) < 1e-9; }
bool Near(const GeoPoint2& a, const GeoPoint2& b) { return Near(a.x, b.x) && Near(a.y, b.y); }

// Writes the pieces as text for the failure message: colour, flag and both ends of each.
std::string Describe(const std::vector<TevSegmentRecord>& pieces) {
  std::ostringstream out;
  for (const TevSegmentRecord& r : pieces)
    out << " [" << r.colour << ":" << r.flag << " " << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2 << "]";
  return out.str();
}

std::string Describe(const std::vector<std::array<GeoPoint2, 6>>& fill) {
  std::ostringstream out;
  for (const auto& polygon : fill) {
    out << " (";
    for (const GeoPoint2& p : polygon) out << " " << p.x << "," << p.y;
    out << " )";
  }
  return out.str();
}

bool SamePieces(const std::vector<TevSegmentRecord>& a, const std::vector<TevSegmentRecord>& b) {
  // Passing both end iterators makes lists of different length unequal, so a piece too many or too
  // few is noticed too.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TevSegmentRecord& p, const TevSegmentRecord& q) {
    return p.colour == q.colour && p.flag == q.flag && Near(p.x1, q.x1) && Near(p.y1, q.y1) && Near(p.x2, q.x2) &&
           Near(p.y2, q.y2);
  });
}

bool SameFill(const std::vector<std::array<GeoPoint2, 6>>& a, const std::vector<std::array<GeoPoint2, 6>>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
    // Both polygons have six points by their type, so the length needs no check here. The points
    // are compared in their stored order, and a polygon that starts at another corner counts as
    // changed.
    return std::equal(p.begin(), p.end(), q.begin(), [](const GeoPoint2& u, const GeoPoint2& v) { return Near(u, v); });
  });
}

// Draws walls the way a user does. Start runs a drawing command, Play feeds it clicks and keys
// written with At and Click, and the tests read the walls, prompts, undo steps and the inverted
// lines of the rubber band. The wall settings are global and the drawing mode writes to them, so a
// test that needs a certain offset sets it before it starts a command.
class WallDrawTest : public ModeTest {
 protected:
  WallDrawTest() {
    TevRegisterWallEntity();
    TevRegisterWallDrawMode();
    TevByteView s = TevGS().Wall();
    s.SetDouble(TevWallSettings::Thickness, kThickness);
    s.SetDouble(TevWallSettings::Offset, 0);
    s.SetFlag(TevWallSettings::Plaster, false);
    CTevGraphWindow& w = Ready();
    // Node lock and snap are switched off so that a click lands exactly on its point; tests that
    // want the midpoint snap turn it on themselves.
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  ~WallDrawTest() override {
    // Takes back the registration made in the constructor, so that the mode class does not stay
    // known after the test.
    TevUnregisterModeClass("TEV_DRAW_WALL");
  }

  TEV_DRAW_WALL& Start(int command) {
    CTevGraphWindow& w = Window();
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, w);
    // The plain pointer is taken before the mode is moved into the window, since the unique_ptr is
    // empty afterwards. The returned reference holds only as long as the mode exists, so tests
    // must not use it once the mode has ended.
    auto* wall = dynamic_cast<TEV_DRAW_WALL*>(mode.get());
    EXPECT_NE(wall, nullptr) << command;
    w.Modes().Start(std::move(mode));
    return *wall;
  }
  bool Running() { return dynamic_cast<TEV_DRAW_WALL*>(Window().Modes().Main()) != nullptr; }
  // Script steps at world points.
  static std::string At(const char* step, double x, double y) {
    // Turns the world's y into the pixel row: "m" at 60, 20 becomes "m 60 30;". The step needs
    // whole pixels, so the coordinates are rounded.
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The cursor is moved to the point before the button goes down, as with a real mouse, so the
  // mode has followed it there when the click comes.
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  // The walls come in the drawing's order, in which a newly added wall is last. The tests rely on
  // it when they pick walls by index.
  std::vector<TEV_WALL_ENTITY*> Walls() {
    std::vector<TEV_WALL_ENTITY*> walls;
    for (TEV_WALL_ENTITY* w : TevEntitiesOf<TEV_WALL_ENTITY>(drawing_.Entities())) walls.push_back(w);
    return walls;
  }
  // What of the walls' outlines, plaster and fills a regeneration of the
  // story changes, wall by wall; empty when the step left them as the
  // regeneration builds them.
  std::string ChangedByRegeneration() {
    std::map<int32_t, WallShape> before;
    // The shapes are kept by handle, which lets each wall be matched with its own earlier shape
    // after the regeneration.
    for (TEV_WALL_ENTITY* w : Walls()) before[w->handle] = ShapeOf(*w);
    // The story stays regenerated afterwards, so a later call reports only what the steps since
    // this one left out of date.
    TevRegenerateStory(drawing_);
    std::string differences;
    for (TEV_WALL_ENTITY* w : Walls()) {
      const WallShape& was = before[w->handle];
      WallShape is = ShapeOf(*w);
      std::string wall = "wall " + std::to_string(w->X[0]) + "," + std::to_string(w->Y[0]) + " -> " +
                         std::to_string(w->X[1]) + "," + std::to_string(w->Y[1]);
      if (!SamePieces(was.outline, is.outline))
        differences += wall + " outline" + Describe(was.outline) + "\n  regenerated" + Describe(is.outline) + "\n";
      if (!SamePieces(was.plaster, is.plaster))
        differences += wall + " plaster" + Describe(was.plaster) + "\n  regenerated" + Describe(is.plaster) + "\n";
      if (!SameFill(was.fill, is.fill))
        differences += wall + " fill" + Describe(was.fill) + "\n  regenerated" + Describe(is.fill) + "\n";
    }
    return differences;
  }
};

// The world y-range the inverted feedback covers since the last clear.
std::pair<double, double> FeedbackYRange(const std::vector<TevRecordingCanvas::PenShape>& lines) {
  // The range starts the wrong way round. If nothing was drawn, the low end stays at 1e9 and the
  // checks on it fail instead of passing by chance.
  double lo = 1e9, hi = -1e9;
  for (const auto& shape : lines)
    for (const TevPoint& p : shape.points) lo = std::min(lo, 50.0 - p.y), hi = std::max(hi, 50.0 - p.y);
  return {lo, hi};
}

TEST_F(WallDrawTest, ARightToLeftWallIsStoredLeftToRightWithTheBodyTheRubberBandShowed) {
  TEV_DRAW_WALL& mode = Start(1044);
  EXPECT_EQ(mode.cursorId, 24150);
  EXPECT_EQ(LastPrompt(), "Duvarın ilk noktasını belirleyin.");
  Play(Click(60, 20));
  EXPECT_EQ(LastPrompt(), "Duvarın ikinci noktasını belirleyin.");
  // Drops the lines drawn so far, so the range below comes from the next move alone.
  canvas_.Clear();
  Play(At("m", 20, 20));
  auto [lo, hi] = FeedbackYRange(InvertedLines());
  // The tolerance is just over half a pixel, as the feedback is drawn on whole pixels. With an
  // offset of 0 and a thickness of 2 the band covers y from 18 to 20.
  EXPECT_NEAR(lo, 20 - kThickness, 0.51) << "the upper face of the wall drawn leftwards is its right side";
  EXPECT_NEAR(hi, 20, 0.51);

  Play(Click(20, 20));
  ASSERT_EQ(Walls().size(), 1u);
  TEV_WALL_ENTITY* wall = Walls()[0];
  // The clicks went from 60 to 20, but the stored wall starts at the smaller x. Its delta stays 0
  // and the body still fills y from 18 to 20.
  EXPECT_EQ(wall->X[0], 20);
  EXPECT_EQ(wall->X[1], 60);
  EXPECT_EQ(wall->delta, 0);
  EXPECT_DOUBLE_EQ(wall->box.y1, 20 - kThickness) << "the body stays where the rubber band showed it";
  EXPECT_DOUBLE_EQ(wall->box.y2, 20);
  // When the ends change places the nodes have to change with them, or each end would be tied to
  // the node of the other.
  EXPECT_EQ(wall->GetNode(0)->x, 20) << "the nodes follow the stored direction";
  EXPECT_EQ(wall->GetNode(1)->CountWalls(), 1);
  EXPECT_FALSE(Running()) << "a single wall ends the mode";
  EXPECT_EQ(Steps(), 1);
  EXPECT_TRUE(Window().Drawing().UndoList().IsModified());
}

TEST_F(WallDrawTest, SpaceCyclesUpperMiddleLowerFaceAndTheChainKeepsTheChoice) {
  TEV_DRAW_WALL& mode = Start(1043);
  Play(Click(10, 10) + At("m", 30, 10));
  const struct {
    int state;
    double offset;
    const char* prompt;
  } cycle[] = {{TEV_MEMBER_REFERENCE_UPPER, 0, "Üstten tanımlı"},
               {TEV_MEMBER_REFERENCE_MIDDLE, kThickness / 2, "Ortadan tanımlı"},
               {TEV_MEMBER_REFERENCE_LOWER, kThickness, "Alttan tanımlı"},
               {TEV_MEMBER_REFERENCE_UPPER, 0, "Üstten tanımlı"},
               {TEV_MEMBER_REFERENCE_MIDDLE, kThickness / 2, "Ortadan tanımlı"},
               {TEV_MEMBER_REFERENCE_LOWER, kThickness, "Alttan tanımlı"}};
  for (const auto& step : cycle) {
    canvas_.Clear();
    // Key code 32 is the space bar.
    Play("c 32");
    EXPECT_EQ(mode.ReferenceState(), step.state);
    EXPECT_EQ(mode.PendingWall()->referenceOffset, step.offset);
    EXPECT_EQ(LastPrompt(), step.prompt);
    // Erased and drawn again: both pictures went to the canvas.
    EXPECT_EQ(InvertedLines().size(), 8u);
  }
  Play(Click(30, 10));
  ASSERT_EQ(Walls().size(), 1u);
  // The offset of 2 equals the whole thickness, so the body lies above the drawn line, from y = 10
  // to 12.
  EXPECT_EQ(Walls()[0]->delta, kThickness) << "the lower face is the drawn line";
  EXPECT_DOUBLE_EQ(Walls()[0]->box.y1, 10);
  // The choice is also written to the global settings, which makes it the start value for walls
  // drawn later.
  EXPECT_EQ(TevGS().Wall().Double(TevWallSettings::Offset), kThickness);
  ASSERT_TRUE(Running()) << "the chain goes on";
  ASSERT_NE(mode.PendingWall(), nullptr);
  EXPECT_EQ(mode.PendingWall()->referenceOffset, kThickness) << "the next wall starts on the lower face";
  EXPECT_EQ(mode.PendingWall()->X[0], 30);

  Play(Click(30, 30));
  ASSERT_EQ(Walls().size(), 2u);
  // Shared means the same node id and not just equal coordinates.
  EXPECT_EQ(Walls()[1]->nodeIds[0], Walls()[0]->nodeIds[1]) << "the chain shares its nodes";
  // The right click ends the chain. The third wall, already begun at the end of the second, is
  // dropped and leaves no step.
  Play("r 30 20");
  EXPECT_FALSE(Running());
  EXPECT_EQ(Walls().size(), 2u);
  EXPECT_EQ(Steps(), 2);
}

TEST_F(WallDrawTest, EqualPointsAndAnEndInTheStartsColumnAreRefused) {
  // The column covers x from 28 to 32 and y from 8 to 12, with (30, 10) at its centre, so the
  // first click and the refused ones all fall inside it.
  auto* column = new TestColumn(&drawing_, 28, 8, 32, 12, true);
  column->AssignHandle();
  drawing_.AddEntity(column);
  TEV_DRAW_WALL& mode = Start(1044);
  Play(Click(30, 10));
  ASSERT_NE(mode.PendingWall(), nullptr);
  EXPECT_EQ(mode.PendingWall()->nodeIds[0], column->nodeIds[0]) << "tied into the column";

  // A point other than the start, but in the same column, so the end would be tied to the node the
  // start already has. The refusal also sets the end's offsets back to 0.
  Play(Click(29, 11));
  EXPECT_EQ(LastPrompt(), "1. ve 2. düğüm noktaları aynı olamaz !");
  EXPECT_TRUE(Walls().empty());
  EXPECT_EQ(mode.PendingWall()->deltaX[1], 0);
  EXPECT_EQ(mode.PendingWall()->deltaY[1], 0);
  // Clicking the same place again brings the other message, and so does clicking the start itself.
  // None of the three adds a wall or ends the mode.
  Play(Click(29, 11));
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  Play(Click(30, 10));
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  EXPECT_TRUE(Walls().empty());
  EXPECT_TRUE(Running());

  // The refusals kept the start, so one click outside the column finishes the wall from (30, 10)
  // without a new first point.
  Play(Click(50, 10));
  ASSERT_EQ(Walls().size(), 1u);
  EXPECT_EQ(Walls()[0]->X[0], 30);
  EXPECT_EQ(Walls()[0]->deltaX[0], 0);
  EXPECT_EQ(Walls()[0]->nodeIds[0], column->nodeIds[0]);
}

TEST_F(WallDrawTest, AMidpointSnapSplitsTheWallAndOneUndoTakesAllBack) {
  TevGS().Wall().SetDouble(TevWallSettings::Offset, kThickness);  // body above the line
  Start(1044);
  Play(Click(10, 10) + Click(50, 10));
  ASSERT_EQ(Walls().size(), 1u);
  TEV_WALL_ENTITY* old = Walls()[0];
  // Remembered to check that the split hands the old wall's end node on to the new piece.
  int32_t oldEnd = old->nodeIds[1];

  Window().Snapper().Toggle(TEV_SNAP_MIDPOINT);
  TevGS().Wall().SetDouble(TevWallSettings::Offset, kThickness / 2);
  Start(1044);
  // The second click misses the wall's midpoint at (30, 10) by one pixel each way, and the snap
  // pulls it there.
  Play(Click(30, 35) + Click(31, 11));
  ASSERT_EQ(Walls().size(), 3u);
  // Index 0 is still the old wall, now ending at the midpoint. The drawn wall comes next and the
  // piece cut off the old one last.
  TEV_WALL_ENTITY* added = Walls()[1];
  TEV_WALL_ENTITY* piece = Walls()[2];
  EXPECT_EQ(added->X[0], 30);
  EXPECT_EQ(added->Y[0], 10) << "the end went to the midpoint";
  EXPECT_EQ(old->X[1], 30);
  EXPECT_EQ(piece->X[0], 30);
  EXPECT_EQ(piece->nodeIds[1], oldEnd);
  TEV_NODE* middle = added->GetNode(0);
  // The shortened old wall, its piece and the new wall share one node, which is what lets their
  // corners be joined.
  EXPECT_EQ(middle->CountWalls(), 3) << "all three meet at the new node";
  // The story regenerated: the new wall's faces end on the split wall's
  // upper face, not at the node.
  EXPECT_DOUBLE_EQ(added->GetOutlinePoint(0).y, 10 + kThickness);
  EXPECT_DOUBLE_EQ(added->GetOutlinePoint(1).y, 10 + kThickness);
  EXPECT_EQ(Steps(), 2) << "the wall and the split are one step";
  // Undo and redo put copies in place: the wall is found by its handle.
  int32_t handle = old->handle;
  Window().Document().Undo();
  ASSERT_EQ(Walls().size(), 1u);
  old = Walls()[0];
  EXPECT_EQ(old->handle, handle);
  EXPECT_EQ(old->X[1], 50);
  EXPECT_EQ(old->nodeIds[1], oldEnd);
  Window().Document().Redo();
  EXPECT_EQ(Walls().size(), 3u);
  EXPECT_EQ(Walls()[0]->X[1], 30);
}

// Each reference line, the first side in eight directions and the depth on
// either side: the clicked rectangle is the walls' axis, and their bodies lie
// outside it, inside it or centred on it.
TEST_F(WallDrawTest, RectanglesKeepTheClickedLineForEveryReference) {
  // Leaves room in every direction: the corners used below stay between y = 7 and 43 and between x
  // = 32 and 68.
  const GeoPoint2 a{50, 25};
  const GeoPoint2 directions[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  const struct {
    double offset;
    const char* name;
  } references[] = {{0, "outside"}, {kThickness, "inside"}, {kThickness / 2, "centred"}};
  // Runs 3 references by 8 directions by 2 sides, 48 rectangles in all, and starts each from an
  // empty drawing and undo list.
  for (const auto& ref : references) {
    for (const GeoPoint2& d : directions) {
      for (int side : {1, -1}) {
        drawing_.Clear();
        Window().Drawing().UndoList().Clear();
        TevGS().Wall().SetDouble(TevWallSettings::Offset, ref.offset);
        // For the direction (1, 0) and side 1, B is (60, 25), the depth is (0, 8) and C is (60,
        // 33). The diagonal directions give turned rectangles with longer sides.
        GeoPoint2 b{a.x + 10 * d.x, a.y + 10 * d.y};
        GeoPoint2 depth{-d.y * 8 * side, d.x * 8 * side};  // across the side A-B
        GeoPoint2 c{b.x + depth.x, b.y + depth.y};
        std::string what = std::string(ref.name) + " B=(" + std::to_string(b.x) + "," + std::to_string(b.y) +
                           ") C=(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
        Start(1042);
        Play(Click(a.x, a.y) + Click(b.x, b.y) + Click(c.x, c.y));
        std::vector<TEV_WALL_ENTITY*> walls = Walls();
        ASSERT_EQ(walls.size(), 4u) << what;
        const GeoPoint2 corners[] = {a, b, c, {a.x + depth.x, a.y + depth.y}};
        // The middle of the diagonal from A to C is the centre of the rectangle, however it is
        // turned.
        GeoPoint2 centre{(a.x + c.x) / 2, (a.y + c.y) / 2};
        for (TEV_WALL_ENTITY* wall : walls) {
          for (int end = 0; end < 2; ++end) {
            bool onCorner = false;
            for (const GeoPoint2& k : corners) onCorner |= GeoTolEqual(wall->X[end], k.x) && GeoTolEqual(wall->Y[end], k.y);
            EXPECT_TRUE(onCorner) << what << " wall end " << wall->X[end] << "," << wall->Y[end];
          }
          // Which side of the stored direction the rectangle lies on.
          double dx = wall->X[1] - wall->X[0], dy = wall->Y[1] - wall->Y[0];
          // The sign of the cross product tells the side. For a wall from (50, 25) to (60, 25)
          // with the centre at (55, 29) it is 10 * 4 = 40, so the rectangle lies on the left.
          bool insideOnLeft = -dy * (centre.x - wall->X[0]) + dx * (centre.y - wall->Y[0]) > 0;
          // A delta of 0 puts the body on the right of the stored direction and 2 puts it on the
          // left. With the rectangle on the left, "outside" therefore needs 0 and "inside" 2; on
          // the right it is the other way round. Centred walls have 1 in both cases.
          double expected = ref.offset == kThickness / 2 ? kThickness / 2
                            : (ref.offset == 0) == insideOnLeft ? 0
                                                                : kThickness;
          EXPECT_EQ(wall->delta, expected) << what << " wall " << wall->X[0] << "," << wall->Y[0] << " -> "
                                           << wall->X[1] << "," << wall->Y[1];
        }
        // The four walls go in together, so one undo takes back the whole rectangle.
        EXPECT_EQ(Steps(), 1) << what;
        EXPECT_FALSE(Running());
      }
    }
  }
}

TEST_F(WallDrawTest, ARectangleOfNoDepthIsRefusedAndItsPromptsFollowTheClicks) {
  TEV_DRAW_WALL& mode = Start(1042);
  EXPECT_EQ(LastPrompt(), "Dörtlü duvarın ilk noktasını belirleyin.");
  Play(Click(20, 20));
  EXPECT_EQ(LastPrompt(), "Dörtlü duvarın ikinci noktasını belirleyin.");
  Play(Click(40, 20));
  EXPECT_EQ(LastPrompt(), "Dörtlü duvarın üçüncü ve dördüncü noktalarını belirleyin.");
  // A and B lie on y = 20, and so does this point, which gives a rectangle without depth. It is
  // refused even though it differs from both.
  Play(Click(45, 20));
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !") << "on the line A-B";
  EXPECT_TRUE(Walls().empty());
  ASSERT_TRUE(Running());
  // The sides begun so far survive the refusal, so the next click can serve as the third point
  // again.
  EXPECT_NE(mode.PendingSide(0), nullptr);
  Play(Click(40, 30));
  EXPECT_EQ(Walls().size(), 4u);
  // Four nodes for four walls: neighbouring sides share their corners.
  EXPECT_EQ(drawing_.Nodes()->count, 4);
}

TEST_F(WallDrawTest, ARectangleSkipsSidesThatExistAndSplitsTheWallItsCornerSnappedTo) {
  Start(1044);
  Play(Click(10, 10) + Click(50, 10));
  TEV_WALL_ENTITY* old = Walls()[0];
  Window().Snapper().Toggle(TEV_SNAP_MIDPOINT);
  Start(1042);
  // A at the old wall's midpoint, the rectangle over the wall's second
  // half, which the split makes a wall of its own.
  Play(Click(31, 10) + Click(30, 40) + Click(50, 40));
  EXPECT_EQ(old->X[1], 30) << "split at the snapped corner";
  std::vector<TEV_WALL_ENTITY*> walls = Walls();
  ASSERT_EQ(walls.size(), 5u) << "the old wall, its piece and three new sides";
  int onSecondHalf = 0;
  // Counts the walls from (30, 10) to (50, 10). Two would mean that the rectangle's own side was
  // stored on top of the piece.
  for (TEV_WALL_ENTITY* w : walls) onSecondHalf += w->X[0] == 30 && w->Y[0] == 10 && w->X[1] == 50 && w->Y[1] == 10;
  EXPECT_EQ(onSecondHalf, 1) << "the side that repeats the piece is left out";
  EXPECT_EQ(Steps(), 2);
  // The split and the new sides are one step, so a single undo gives the old wall its full length
  // back.
  Window().Document().Undo();
  ASSERT_EQ(Walls().size(), 1u);
  EXPECT_EQ(Walls()[0]->X[1], 50);
}

TEST_F(WallDrawTest, RightClickDropsThePendingWallAndItsNodes) {
  Start(1043);
  Play(Click(10, 10) + At("m", 40, 10));
  // The first click already made a node for the pending wall, before any wall was stored.
  EXPECT_EQ(drawing_.Nodes()->count, 1);
  Play("r 40 40");
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Walls().empty());
  // Cancelling has to take that node away as well, or a loose one would stay in the drawing
  // without a step to undo it.
  EXPECT_EQ(drawing_.Nodes()->count, 0);
  EXPECT_FALSE(drawing_.UndoList().CanUndo());
}

TEST_F(WallDrawTest, ADuplicateWallIsDroppedAndTheChainStartsAgainAtTheClick) {
  Start(1044);
  Play(Click(10, 10) + Click(40, 10));
  TEV_DRAW_WALL& mode = Start(1043);
  // The same two points in the opposite order still count as the same wall. It is not stored, and
  // the chain carries on from the last click at (10, 10).
  Play(Click(40, 10) + Click(10, 10));
  EXPECT_EQ(Walls().size(), 1u);
  ASSERT_TRUE(Running());
  ASSERT_NE(mode.PendingWall(), nullptr);
  EXPECT_EQ(mode.PendingWall()->X[0], 10);
  // The one step is that of the first wall; the dropped one made none.
  EXPECT_EQ(Steps(), 1);
}

// After every click, and after the undo and redo of the last step, each
// wall's outline, plaster and hatch are what a regeneration of the story
// gives: a wall joined by a later one is rebuilt with it, the first wall of
// a closed chain too.
TEST_F(WallDrawTest, EveryStepLeavesTheWallsAsARegenerationBuildsThem) {
  const struct {
    const char* name;
    int command;  // started again whenever the last one ended
    double offset;
    bool plaster;
    std::vector<GeoPoint2> clicks;
    // The closed chains click their first point again at the end, so that the last wall also joins
    // the first one. The single walls use each pair of clicks for one wall, hence the repeated
    // points.
    std::vector<GeoPoint2> wallBefore;  // a single wall drawn first, or none
  } cases[] = {
      {"chain closed counter-clockwise", 1043, 0, false, {{10, 10}, {40, 10}, {40, 35}, {10, 35}, {10, 10}}, {}},
      {"chain closed clockwise, plastered", 1043, kThickness, true,
       {{10, 10}, {10, 35}, {40, 35}, {40, 10}, {10, 10}}, {}},
      {"chain centred, slanted, closed", 1043, kThickness / 2, true, {{10, 10}, {40, 15}, {30, 40}, {10, 10}}, {}},
      {"chain left open", 1043, 0, true, {{10, 10}, {40, 10}, {40, 35}}, {}},
      {"chain onto the end of a wall", 1043, 0, true, {{40, 35}, {40, 10}}, {{10, 10}, {40, 10}}},
      {"rectangle", 1042, 0, true, {{10, 10}, {40, 10}, {40, 35}}, {}},
      {"rectangle beside a wall", 1042, kThickness, false, {{40, 10}, {70, 10}, {70, 35}}, {{10, 10}, {40, 10}}},
      {"single walls round a room", 1044, 0, true,
       {{10, 10}, {40, 10}, {40, 10}, {40, 35}, {40, 35}, {10, 35}, {10, 35}, {10, 10}}, {}},
  };
  for (const auto& c : cases) {
    drawing_.Clear();
    Window().Drawing().UndoList().Clear();
    TevByteView s = TevGS().Wall();
    s.SetDouble(TevWallSettings::Offset, c.offset);
    s.SetFlag(TevWallSettings::Plaster, c.plaster);
    // Set for each case even when plaster is off. The plaster and the hatch give the comparison
    // more than the outlines to check.
    s.SetDouble(TevWallSettings::PlasterThickness, 0.5);
    s.SetInt(TevWallSettings::Hatch, 25003);
    if (!c.wallBefore.empty()) {
      Start(1044);
      Play(Click(c.wallBefore[0].x, c.wallBefore[0].y) + Click(c.wallBefore[1].x, c.wallBefore[1].y));
    }
    for (size_t i = 0; i < c.clicks.size(); ++i) {
      // Commands that draw one wall or one rectangle end by themselves and are started again here,
      // while a chain runs on through all of its clicks.
      if (!Running()) Start(c.command);
      Play(Click(c.clicks[i].x, c.clicks[i].y));
      // Checked after each click and not only at the end, so a failure names the click that left a
      // neighbouring wall out of date.
      EXPECT_EQ(ChangedByRegeneration(), "") << c.name << ", after click " << i + 1;
    }
    // A chain is still waiting for its next point. The right click drops the unfinished wall, so
    // that the undo below meets only stored steps.
    if (Running()) Play("r 90 45");
    ASSERT_FALSE(Walls().empty()) << c.name;
    // Makes sure that the fills compared above were there at all, as two empty lists would compare
    // as equal.
    for (TEV_WALL_ENTITY* w : Walls()) EXPECT_FALSE(w->fillPolygons.empty()) << c.name;
    // Undoing the last wall also has to give back the ends of the walls it had joined, and the
    // redo has to join them again.
    Window().Document().Undo();
    EXPECT_EQ(ChangedByRegeneration(), "") << c.name << ", after the undo";
    Window().Document().Redo();
    EXPECT_EQ(ChangedByRegeneration(), "") << c.name << ", after the redo";
  }
}

TEST_F(WallDrawTest, SettingsRunsTheWallDialogThenDrawsAChain) {
  int runs = 0;
  // Replaces the wall kind's settings dialog while this object lives, so the command opens no real
  // dialog and the runs can be counted.
  TevScopedKind dialog(TEV_TYPE_WALL, [&runs](TevKindRecord& wall) {
    wall.settingsDialog = [&runs](TevWindowHandle, std::string* name, TEV_ENTITY*, TevDrawing*) {
      ++runs;
      // No existing wall is being edited, so the command passes no name.
      EXPECT_EQ(name, nullptr);
      // Stands for the user's change: 4 in place of the fixture's 2. The wall drawn afterwards has
      // to take it, which shows that the dialog ran before the wall was made.
      TevGS().Wall().SetDouble(TevWallSettings::Thickness, 4);
      return true;
    };
  });
  TEV_DRAW_WALL& mode = Start(1056);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(mode.Continuous());
  // The mode was started as 1056 but goes on under the chain's number 1043, once the dialog has
  // been accepted.
  EXPECT_EQ(mode.commandId, 1043);
  EXPECT_EQ(Window().Modes().LastCommand(), 1043) << "Enter repeats the chain, not the dialog";
  EXPECT_EQ(frame_.log.back(), "buttons 1043:43 1042:42 1056:56");
  Play(Click(10, 10) + Click(30, 10));
  ASSERT_EQ(Walls().size(), 1u);
  EXPECT_EQ(Walls()[0]->thickness, 4);
  EXPECT_TRUE(Running());
}

}  // namespace
