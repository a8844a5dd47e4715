// Drawing roofs and roof planes with scripted clicks on the view test's
// window (a metre a pixel, the world origin at the lower-left corner, pixel
// y = 50 - world y), their settings bar's slope box, and splitting a roof
// into planes; every drawing and split undone and redone to the bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "stairs_roofs/roof_draw_mode.h"
#include "stairs_roofs/roof_entity.h"
#include "stairs_roofs/roof_explode_mode.h"
#include "stairs_roofs/roof_plane_draw_mode.h"
#include "stairs_roofs/roof_plane_entity.h"
#include "stairs_roofs/roof_slope_box.h"
#include "tests/stairs_roofs/roof_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "tests/view/settings_bar_frame.h"
#include "view/mode_factory.h"

namespace roof_modes_test {

// Plays scripted mouse steps to the roof, roof plane and roof splitting modes and checks the
// entities, prompts, bar texts and undo steps that result. A test starts a mode by its command
// number with Start, feeds it world points through Clicks and Play, and changes a slope between
// clicks with Type. The finished entities are then read from the drawing through Roofs and Planes,
// while a roof or polygon still being drawn is read from the mode itself. Tests of undo take the
// drawing's bytes before the action and hand them to ExpectUndoRedo with the bytes after it.
class RoofModesTest : public ModeTest {
 protected:
  // Node locking and snapping are switched off so that corners land on the scripted coordinates,
  // which the tests compare exactly. The slopes live in global settings that several tests
  // overwrite, so both start again from 30 here.
  RoofModesTest() {
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
    w.SetUserPolicy(answers_);
    w.Modes().SetFrame(&bar_);
    TevGS().Roof().SetDouble(TevRoofSettings::SlopeAngle, 30);
    TevGS().RoofPlane().SetDouble(TevRoofPlaneSettings::SlopeAngle, 30);
  }

  TEV_BASE_MODE& Start(int command) {
    // The factory may give null for a command, which is reported with its number. It is EXPECT and
    // not ASSERT because a gtest ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, Window());
    EXPECT_NE(mode, nullptr) << command;
    // The reference is taken before the move, since the pointer is null afterwards. It is good
    // only while the window keeps the mode, so the tests stop using it once a closing click has
    // ended the mode.
    TEV_BASE_MODE& running = *mode;
    Window().Modes().Start(std::move(mode));
    return running;
  }
  bool Running() { return !Window().Modes().Main()->IsDefaultMode(); }
  // Builds one script step, turning world y into pixel y and rounding to whole pixels: At("m", 60,
  // 30) gives "m 60 20;". Points with fractions of a metre would therefore not arrive exactly.
  static std::string At(const char* step, double x, double y) {
    return std::string(step) + " " + std::to_string(int(std::lround(x))) + " " +
           std::to_string(int(std::lround(50 - y))) + ";";
  }
  // The mouse is moved to the point before the click there, as a real one would be: (20, 10) gives
  // "m 20 40;l 20 40;".
  static std::string Click(double x, double y) { return At("m", x, y) + At("l", x, y); }
  static std::string Clicks(const std::vector<GeoPoint2>& points) {
    std::string script;
    for (const GeoPoint2& p : points) script += Click(p.x, p.y);
    return script;
  }
  // Setting the text alone does nothing to the mode; the command with the box's id makes the
  // running mode read it. The mode may write the box again in answer, so tests read the shown text
  // only after this call.
  void Type(int box, const std::string& text) {
    bar_.SetSettingsBarText(box, text);
    Window().Modes().Main()->OnCommand(box);
  }
  template <class Kind>
  std::vector<Kind*> All() {
    // Collected afresh on each call, in the order of the walk through the drawing, so a list taken
    // before a click does not show what the click added or removed.
    std::vector<Kind*> all;
    for (Kind* e : TevEntitiesOf<Kind>(drawing_.Entities())) all.push_back(e);
    return all;
  }
  std::vector<TEV_ROOF_ENTITY*> Roofs() { return All<TEV_ROOF_ENTITY>(); }
  std::vector<TEV_ROOF_PLANE_ENTITY*> Planes() { return All<TEV_ROOF_PLANE_ENTITY>(); }
  // Undo gives the bytes before, redo the bytes after.
  void ExpectUndoRedo(const std::string& before, const std::string& after, const std::string& undoText,
                      const std::string& redoText) {
    // Confirms first that the drawing stands at the state called after; otherwise the undo below
    // would start from somewhere else.
    EXPECT_EQ(TevDrawingBytes(drawing_), after);
    Window().Document().Undo();
    EXPECT_EQ(TevDrawingBytes(drawing_), before) << "undone";
    // An empty text means that the caller expects no particular prompt, and the check is left out.
    if (!undoText.empty()) {
      EXPECT_EQ(LastPrompt(), undoText);
    }
    Window().Document().Redo();
    EXPECT_EQ(TevDrawingBytes(drawing_), after) << "redone";
    if (!redoText.empty()) {
      EXPECT_EQ(LastPrompt(), redoText);
    }
  }

  TevFixedAnswers answers_;
  TevSettingsBarFrame bar_;
};

// The rectangle the roof tests draw, counter-clockwise.
const std::vector<GeoPoint2> kRect = {{20, 10}, {60, 10}, {60, 30}, {20, 30}};

TEST_F(RoofModesTest, TheBarShowsTheSlopeBoxOfEachMode) {
  // A slope that is no multiple of ten shows that the box lists the value in force first, ahead of
  // the fixed choices, and shows it as its text.
  TevGS().Roof().SetDouble(TevRoofSettings::SlopeAngle, 18.26);
  TEV_BASE_MODE& roof = Start(1095);
  EXPECT_EQ(roof.cursorId, 24300);
  EXPECT_TRUE(roof.localUndoAvailable);
  EXPECT_EQ(LastPrompt(), "Çatı poligonunu belirleyin.(Saat akrebinin tersi yönünde)");
  EXPECT_EQ(bar_.widths, (std::vector<int>{30, 5, 60}));
  const TevBarControl* box = bar_.Control(TEV_ROOF_BAR_SLOPE);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->place, 2);
  EXPECT_EQ(box->dropHeight, 250);
  EXPECT_EQ(box->tip, "\nÇatı Yüzey Açısı");
  EXPECT_EQ(box->text, "18.26");
  EXPECT_EQ(box->items, (std::vector<std::string>{"18.26", "0", "10", "20", "30", "40", "50", "60", "70", "80", "90"}));
  ASSERT_NE(bar_.Control(TEV_ROOF_BAR_LABEL), nullptr);
  EXPECT_EQ(bar_.Control(TEV_ROOF_BAR_LABEL)->place, 0);
  Play("c 3 0;");

  Start(1174);
  EXPECT_EQ(LastPrompt(), "Çatı yüzeyi referans çizgisinin ilk noktasını seçin.");
  const TevBarControl* angle = bar_.Control(TEV_ROOF_PLANE_BAR_ANGLE);
  ASSERT_NE(angle, nullptr);
  // One shown angle and the 19 tens from -90 to 90 make 20, so the fixed choices begin at index 1.
  EXPECT_EQ(angle->items.size(), 20u) << "the shown angle, then -90 to 90";
  EXPECT_EQ(angle->items[1], "-90");
  EXPECT_EQ(angle->items.back(), "90");
  Play("c 3 0;");
}

// Separates three values that can differ for one typed text: what the settings store, what the box
// shows and what slope the next edge gets. Typing 90 stores 90 and shows "90", yet the edge gets
// 89.9. The order of the rows matters: the refused texts after "22,5" expect 22.5 because that was
// the last slope accepted.
TEST_F(RoofModesTest, TheRoofSlopeBoxLimitsToAPlaneAndRefusesWhatIsNoSlope) {
  Start(1095);
  TevByteView s = TevGS().Roof();
  const struct Case {
    const char* typed;
    double stored;       // the settings' slope afterwards
    const char* shown;   // the box afterwards
    double edge;         // the slope the next edge takes
  } cases[] = {
      {"45", 45, "45", 45},
      {"90", 90, "90", 89.9},         // kept as typed, the edge short of vertical
      {"0", 0, "0", 0.1},             // a flat edge would make no plane
      {"22,5", 22.5, "22,5", 22.5},   // a decimal comma reads as the point
      {"abc", 22.5, "22.5", 22.5},    // no number: the slope in force again
      {"95", 22.5, "22.5", 22.5},     // beyond the vertical
      {"-10", 22.5, "22.5", 22.5},    // below flat
      {"30x", 22.5, "22.5", 22.5},    // not wholly a number
  };
  Play(Click(20, 10));
  // The corners zigzag upwards, (50, 12), (80, 14), (50, 16) and so on, so that none comes near
  // the first corner or repeats an edge. The roof thus stays open through all the rows.
  GeoPoint2 at{20, 10};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(TEV_ROOF_BAR_SLOPE, c.typed);
    EXPECT_DOUBLE_EQ(s.Double(TevRoofSettings::SlopeAngle), c.stored);
    EXPECT_EQ(bar_.SettingsBarText(TEV_ROOF_BAR_SLOPE), c.shown);
    // The next edge takes the slope the box holds now.
    at.y += 2;
    Play(Click(at.x + 30, at.y));
    // The cast to a reference throws if another mode is running, so a roof closed by mistake fails
    // here and not later on a wrong object.
    auto& mode = dynamic_cast<TEV_DRAW_ROOF&>(*Window().Modes().Main());
    ASSERT_NE(mode.PendingRoof(), nullptr);
    EXPECT_DOUBLE_EQ(mode.PendingRoof()->Edges().back().slope, c.edge);
    at.x += 30;
    // After a corner at x = 80 the next starts again from 20 and lands at 50, which keeps the
    // clicks alternating between the two columns.
    at.x = at.x > 60 ? 20 : at.x;
  }
  Play("c 3 0;");
}

// Each row is one drawing session, ending either in a closed roof or in a refusal with the mode
// still running. Two rows differ only by a metre: going back exactly to (20, 10) after one edge is
// refused as the same edge, while (21, 11) is taken as closing and refused for having fewer than
// three corners.
TEST_F(RoofModesTest, TheRoofsClickCases) {
  const struct Case {
    const char* what;
    std::vector<GeoPoint2> clicks;
    bool undoLast;       // F9 after the clicks, then the rest
    std::vector<GeoPoint2> after;
    const char* prompt;  // the last prompt ("" for none expected)
    size_t pendingEdges; // edges of the roof still in the making
    size_t roofs;
  } cases[] = {
      {"a rectangle closed near its first corner", {{20, 10}, {60, 10}, {60, 30}, {20, 30}, {21, 11}}, false, {}, "", 0, 1},
      {"a click on the previous corner", {{20, 10}, {60, 10}, {60, 10}}, false, {}, "Noktalar aynı olamaz !", 1, 0},
      {"a click within the aperture of it", {{20, 10}, {60, 10}, {61, 10}}, false, {}, "Noktalar aynı olamaz !", 1, 0},
      {"the second click near the first", {{20, 10}, {21, 10}}, false, {}, "Noktalar aynı olamaz !", 0, 0},
      {"a side retracing an edge", {{20, 10}, {60, 10}, {20, 10}}, false, {}, "Kenarlar aynı olamaz !", 1, 0},
      {"closing on two corners", {{20, 10}, {60, 10}, {21, 11}}, false, {}, "Çatının en az üç farklı köşesi olmalı !", 1, 0},
      {"F9 takes back the last corner", {{20, 10}, {60, 10}, {60, 40}}, true, {{60, 30}, {20, 30}, {20, 10}}, "", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one window, so the drawing and the undo list are emptied to let the roof and
    // step counts below speak for this row alone.
    drawing_.Clear();
    Window().Drawing().UndoList().Clear();
    auto& mode = dynamic_cast<TEV_DRAW_ROOF&>(Start(1095));
    Play(Clicks(c.clicks));
    if (c.undoLast) {
      mode.LocalUndo();
      ASSERT_NE(mode.PendingRoof(), nullptr);
      // Three clicks made two edges, and taking back the corner (60, 40) leaves the one from (20,
      // 10) to (60, 10).
      EXPECT_EQ(mode.PendingRoof()->Edges().size(), 1u);
      Play(Clicks(c.after));
    }
    if (*c.prompt) {
      EXPECT_EQ(LastPrompt(), c.prompt);
    }
    EXPECT_EQ(Roofs().size(), c.roofs);
    if (c.roofs == 0) {
      ASSERT_TRUE(Running());
      // The roof in the making exists from the first click on, before it has an edge; the row
      // whose second click is refused expects a roof with 0 edges.
      ASSERT_NE(mode.PendingRoof(), nullptr);
      EXPECT_EQ(mode.PendingRoof()->Edges().size(), c.pendingEdges);
      Play("c 3 0;");
      // A roof given up before closing must leave no undo step.
      EXPECT_EQ(Steps(), 0);
      continue;
    }
    EXPECT_FALSE(Running()) << "a closed roof ends the mode";
    TEV_ROOF_ENTITY* roof = Roofs()[0];
    // Rows that close a roof must draw kRect from its first corner, since the edges are compared
    // with it here.
    ASSERT_EQ(roof->Edges().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(roof->Edges()[i].drawn.p1.x, kRect[i].x) << i;
      EXPECT_EQ(roof->Edges()[i].drawn.p1.y, kRect[i].y) << i;
    }
    EXPECT_EQ(roof->Edges()[3].drawn.p2.x, 20) << "the last edge ends exactly on the first corner";
    EXPECT_EQ(roof->Edges()[3].drawn.p2.y, 10);
    EXPECT_EQ(Steps(), 1);
  }
}

// Taking back the only edge drops the whole roof, its first corner included, while the mode keeps
// running. Five clicks are then needed for the new rectangle, four corners and the closing one.
TEST_F(RoofModesTest, F9AfterTheFirstEdgeAbandonsTheRoof) {
  auto& mode = dynamic_cast<TEV_DRAW_ROOF&>(Start(1095));
  Play(Clicks({{20, 10}, {60, 10}}));
  mode.LocalUndo();
  EXPECT_EQ(mode.PendingRoof(), nullptr);
  EXPECT_TRUE(Running());
  // The next click starts a new roof.
  Play(Clicks(kRect) + Click(20, 10));
  ASSERT_EQ(Roofs().size(), 1u);
  EXPECT_EQ(Roofs()[0]->Edges().size(), 4u);
}

TEST_F(RoofModesTest, AHipRoofIsOneStepAndAGableEdgeMeetsTheRidgeAtItsEave) {
  const std::string before = TevDrawingBytes(drawing_);
  Start(1095);
  Play(Clicks({{20, 10}, {60, 10}}));
  // The slope applies to edges clicked from now on, so only the edge from (60, 10) to (60, 30)
  // becomes the gable; 30 is set again before the next corner.
  Type(TEV_ROOF_BAR_SLOPE, "90");
  Play(Click(60, 30));
  Type(TEV_ROOF_BAR_SLOPE, "30");
  Play(Clicks({{20, 30}, {20, 10}}));
  ASSERT_EQ(Roofs().size(), 1u);
  TEV_ROOF_ENTITY* roof = Roofs()[0];
  EXPECT_DOUBLE_EQ(roof->Edges()[1].slope, 89.9);
  // The long faces' ridge runs to the gable's eave at x = 60 (short of it by
  // the ridge height over tan 89.9), and to the hip at x = 30 at the other end.
  std::vector<GeoPoint3> ring;
  ASSERT_TRUE(TevRoofFaceRing(roof->Edges()[0], &ring));
  // The long eaves lie at y = 10 and y = 30, so their planes meet at y = 20, 10 from either eave,
  // at a height of 10 * tan 30, about 5.77. At 89.9 degrees the gable reaches that height about
  // 0.01 inside x = 60; the 30 degree hip needs 10, from x = 20 to 30.
  double ridgeHeight = 10 * kTan30;
  double far = 0, near = 1e9;
  // Eave corners lie at height 0, so the test for z > 1 picks out the ridge's two ends.
  for (const GeoPoint3& p : ring)
    if (p.z > 1) far = std::max(far, p.x), near = std::min(near, p.x);
  EXPECT_NEAR(far, 60 - ridgeHeight / std::tan(89.9 * M_PI / 180), 1e-6);
  EXPECT_NEAR(near, 30, 1e-6);
  const std::string after = TevDrawingBytes(drawing_);
  // Changing the slope twice on the way adds no step of its own.
  EXPECT_EQ(Steps(), 1);
  ExpectUndoRedo(before, after, "", "");
}

TEST_F(RoofModesTest, ARoofPlaneFromItsReferenceLineAndPolygonIsOneStepOnNodes) {
  const std::string before = TevDrawingBytes(drawing_);
  auto& mode = dynamic_cast<TEV_DRAW_ROOF_PLANE&>(Start(1174));
  Play(Click(60, 10));
  EXPECT_EQ(LastPrompt(), "Çatı yüzeyi referans çizgisinin ikinci noktasını seçin.");
  Play(Click(60, 10));
  EXPECT_EQ(LastPrompt(), "Çatı yüzeyi referans çizgisinin ikinci noktasını seçin.") << "the same point waits";
  // The line is clicked from right to left and stored the other way round, running from (20, 10)
  // to (60, 10). The polygon then lies to its left, the side on which a positive angle gives
  // positive heights.
  Play(Click(20, 10));
  EXPECT_EQ(LastPrompt(), "Çatı yüzeyi poligonunu belirleyin.");
  Type(TEV_ROOF_PLANE_BAR_ANGLE, "25");
  Play(Clicks({{20, 10}, {60, 10}, {60, 30}, {40, 45}}));
  mode.LocalUndo();
  // The fourth corner, (40, 45), is gone, and drawing goes on from (60, 30).
  EXPECT_EQ(mode.PendingPolygon().size(), 3u) << "F9 takes back the last corner";
  Play(Clicks({{20, 30}, {21, 11}}));
  EXPECT_FALSE(Running());
  ASSERT_EQ(Planes().size(), 1u);
  TEV_ROOF_PLANE_ENTITY* plane = Planes()[0];
  const std::vector<GeoPoint2> corners = {{20, 10}, {60, 10}, {60, 30}, {20, 30}};
  ASSERT_EQ(plane->Polygon().size(), corners.size());
  for (size_t k = 0; k < corners.size(); ++k) {
    EXPECT_EQ(plane->Polygon()[k].x, corners[k].x) << k;
    EXPECT_EQ(plane->Polygon()[k].y, corners[k].y) << k;
  }
  EXPECT_EQ(plane->ReferenceLine().p1.x, 20) << "from the second click to the first";
  EXPECT_EQ(plane->ReferenceLine().p2.x, 60);
  EXPECT_DOUBLE_EQ(plane->Angle(), 25);
  // The ids hold the four corners first, then the start and end of the reference line. Since both
  // ends fall on corners, six ids refer to only four nodes.
  ASSERT_EQ(plane->nodeIds.size(), 6u);
  EXPECT_EQ(plane->nodeIds[4], plane->nodeIds[0]) << "the reference line's ends share the corners' nodes";
  EXPECT_EQ(plane->nodeIds[5], plane->nodeIds[1]);
  EXPECT_EQ(ListCount(drawing_.Nodes()), 4);
  std::vector<double> heights;
  ASSERT_TRUE(plane->ComputeHeights(&heights));
  // Corner 2 is (60, 30), 20 away from the reference line at y = 10, so its height is 20 * tan 25,
  // about 9.33.
  EXPECT_NEAR(heights[2], 20 * std::tan(25 * M_PI / 180), 1e-9);
  EXPECT_EQ(Steps(), 1);
  ExpectUndoRedo(before, TevDrawingBytes(drawing_), "", "");
}

// Unlike the roof's box, this one takes negative angles and limits a value beyond the vertical
// instead of refusing it: 95 shows as "90" and is stored as 89.9. The last two rows expect -20
// because the row before them set it.
TEST_F(RoofModesTest, ThePlaneAngleBoxLimitsToAPlaneAndRefusesWhatIsNoNumber) {
  Start(1174);
  TevByteView s = TevGS().RoofPlane();
  const struct Case {
    const char* typed;
    double stored;
    const char* shown;
  } cases[] = {{"95", 89.9, "90"}, {"-95", -89.9, "-90"}, {"-20", -20, "-20"}, {"abc", -20, "-20"}, {"", -20, "-20"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(TEV_ROOF_PLANE_BAR_ANGLE, c.typed);
    EXPECT_DOUBLE_EQ(s.Double(TevRoofPlaneSettings::SlopeAngle), c.stored);
    EXPECT_EQ(bar_.SettingsBarText(TEV_ROOF_PLANE_BAR_ANGLE), c.shown);
  }
  Play("c 3 0;");
}

TEST_F(RoofModesTest, APlaneWithoutHeightsOrCornersIsRefusedAtTheClosingClick) {
  auto& mode = dynamic_cast<TEV_DRAW_ROOF_PLANE&>(Start(1174));
  // Every corner on the reference line: the plane would have no heights.
  Play(Clicks({{60, 10}, {20, 10}, {20, 10}, {40, 10}, {60, 10}, {21, 11}}));
  EXPECT_EQ(LastPrompt(), "Çatı yüzeyi düşey ya da bütün köşeleri referans çizgisi üzerinde: yüzey oluşturulamadı !");
  EXPECT_TRUE(Planes().empty());
  EXPECT_TRUE(Running());
  // The refused closing click adds no corner and discards none, so the three drawn ones are still
  // there to go on from.
  EXPECT_EQ(mode.PendingPolygon().size(), 3u);
  Play("c 3 0;");
  // Two corners make no polygon.
  Start(1174);
  // The first two points are the reference line and the next two the corners; (21, 21) closes near
  // the first corner, (20, 20), with only two corners drawn.
  Play(Clicks({{60, 10}, {20, 10}, {20, 20}, {40, 30}, {21, 21}}));
  EXPECT_EQ(LastPrompt(), "Çatının en az üç farklı köşesi olmalı !");
  EXPECT_TRUE(Planes().empty());
  Play("c 3 0;");
  EXPECT_EQ(Steps(), 0);
  EXPECT_EQ(ListCount(drawing_.Nodes()), 0) << "nothing left behind";
}

TEST_F(RoofModesTest, AHipRoofSplitsIntoFourPlanesInOneStep) {
  TevGS().RoofPlane().SetInt(TevRoofPlaneSettings::Color, 6);
  Start(1095);
  Play(Clicks(kRect) + Click(20, 10));
  ASSERT_EQ(Roofs().size(), 1u);
  const std::string before = TevDrawingBytes(drawing_);
  // Copied, because the split removes the roof and the planes are compared with its edges
  // afterwards.
  std::vector<TevRoofEdge> edges = Roofs()[0]->Edges();

  Start(1182);
  EXPECT_EQ(LastPrompt(), "Yüzeylere bölünecek çatıyı seçin.");
  // A click away from the roof gives a notice and leaves the mode waiting for another.
  Play(Click(5, 45));
  ASSERT_EQ(answers_.Notices().size(), 1u);
  EXPECT_EQ(answers_.Notices()[0].textId, 20350) << "no roof there";
  EXPECT_TRUE(Running());
  // This point lies on the roof's lower eave, between (20, 10) and (60, 10).
  Play(Click(40, 10));
  EXPECT_FALSE(Running());
  ASSERT_EQ(answers_.Notices().size(), 2u);
  EXPECT_EQ(answers_.Notices()[1].textId, 22910);
  EXPECT_TRUE(Roofs().empty());
  std::vector<TEV_ROOF_PLANE_ENTITY*> planes = Planes();
  ASSERT_EQ(planes.size(), 4u);
  const size_t corners[] = {4, 3, 4, 3};  // trapezoids on the long sides, triangles on the short
  // Plane i is expected to come from edge i, with that edge's eave as its reference line.
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(planes[i]->Polygon().size(), corners[i]);
    EXPECT_EQ(planes[i]->ReferenceLine().p1.x, edges[i].eave.start.x);
    EXPECT_EQ(planes[i]->ReferenceLine().p2.y, edges[i].eave.end.y);
    EXPECT_DOUBLE_EQ(planes[i]->Angle(), 30);
    EXPECT_FALSE(planes[i]->ShowsReferenceLine());
    EXPECT_EQ(planes[i]->color, 6) << "the colour of new planes";
    // Two ids more than corners, for the ends of the reference line.
    ASSERT_EQ(planes[i]->nodeIds.size(), planes[i]->Polygon().size() + 2);
    for (size_t k = 0; k < planes[i]->nodeIds.size(); ++k) EXPECT_NE(planes[i]->GetNode(int(k)), nullptr);
    // Its heights are the roof face's.
    std::vector<GeoPoint3> ring;
    ASSERT_TRUE(TevRoofFaceRing(edges[i], &ring));
    std::vector<double> heights;
    ASSERT_TRUE(planes[i]->ComputeHeights(&heights));
    // The plane works out its heights from its angle and reference line alone, so they must agree
    // with the face's own, point by point in ring order. For the first face that is about 5.77 at
    // both ridge ends and 0 at both eave corners.
    for (size_t k = 0; k < ring.size(); ++k) EXPECT_NEAR(heights[k], ring[k].z, 1e-9) << k;
  }
  // Drawing the roof is one step and splitting it the other. The bytes before were taken between
  // the two, so a single undo brings the whole roof back and removes all four planes.
  EXPECT_EQ(Steps(), 2);
  ExpectUndoRedo(before, TevDrawingBytes(drawing_), "Çatı parçalama geri alındı.", "Çatı parçalama ileri alındı.");
}

}  // namespace roof_modes_test

namespace roof_modes_test {

// The roof in the making shows its edges, the rubber band to the mouse and
// a cross at its first corner, inverted, so that drawing it again erases it.
TEST_F(RoofModesTest, TheRoofInTheMakingShowsItsEdgesAndTheRubberBand) {
  Start(1095);
  Play(Clicks({{20, 10}, {60, 10}}));
  // Empties the recording so that only the lines of the next move are counted.
  canvas_.Clear();
  Play(At("m", 60, 30));
  std::vector<TevRecordingCanvas::PenShape> lines = InvertedLines();
  // Erased at the old place, drawn at the new: the cross's two arms, the
  // edge and the rubber band each time.
  EXPECT_EQ(lines.size(), 8u);
  // The erase draws the band where it was drawn, not where the mouse is.
  canvas_.Clear();
  Play(At("m", 40, 40));
  bool erasedAtOldEnd = false, drawnAtNewEnd = false;
  for (const auto& shape : InvertedLines())
    for (const TevPoint& p : shape.points) {
      // The world point (60, 30) is pixel (60, 20). The edge and the cross lie about pixel y = 40,
      // so only the rubber band can have an end there.
      erasedAtOldEnd |= p.x == 60 && p.y == 50 - 30;
      drawnAtNewEnd |= p.x == 40 && p.y == 50 - 40;
    }
  EXPECT_TRUE(erasedAtOldEnd);
  EXPECT_TRUE(drawnAtNewEnd);
  Play("c 3 0;");
}

}  // namespace roof_modes_test
