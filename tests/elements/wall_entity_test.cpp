/*
 * Exercises wall entities from construction to picking: a wall takes its fields from the
 * program-wide wall settings, turns its ends by a direction rule, ties them to shared nodes, and
 * goes through binary and keyword records and back. The fixture supplies a drawing, a temporary
 * folder and a saved copy of the settings, which it puts back after a test because the settings
 * outlive the drawing. Geometry tests work in a fixed order: set the wall settings, construct and
 * add the wall, build its outline, then join the walls at a node. Expected coordinates are worked
 * out by hand from a body 0.2 thick centred on its axis, with plaster 0.02 thick where there is
 * any.
 */
#include "elements/wall_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/segment_record.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/drawing_view.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/gpd_file.h"
#include "model/keep_alignment.h"
#include "model/node.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "tests/support/byte_builder.h"
#include "tests/support/program_resources.h"
#include "tests/support/temp_folder.h"

namespace {

using F = TevWallSettings;

using Bytes = TevByteBuilder;

// A simple kind to stand for dimensions, openings and slabs around a wall.
class OtherEntity : public TEV_ENTITY {
 public:
  // The entity starts without points, so a test that needs a position must call AddPoints first,
  // as the opening in the fill test does. The type code is what makes a wall treat it as a
  // dimension, an opening or a slab.
  OtherEntity(TevDrawing* drawing, int code) : TEV_ENTITY(drawing, 0) { InitType(code); }
  // The tests clone walls and no entity of this kind, so there is nothing to copy here.
  TEV_ENTITY* Clone() const override { return nullptr; }
};

// The string table comes before any drawing: its layers are named from it.
class WallTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test runs on layers without
  // names. The settings are saved before the body can change them.
  void SetUp() override {
    ASSERT_TRUE(resources_.loaded);
    TevRegisterWallEntity();
    saved_ = TevGS();
  }
  // GoogleTest runs this after a failed assertion in the body too, so changed settings and a
  // keep-alignment switch left on do not reach the next test.
  void TearDown() override {
    TevGS() = saved_;
    TevSetKeepAlignment(false);
  }

  // A wall from (x0, y0) to (x1, y1) added to the drawing on its nodes.
  TEV_WALL_ENTITY* AddWall(double x0, double y0, double x1, double y1, int kind = TEV_TYPE_WALL) {
    auto* wall = new TEV_WALL_ENTITY(&drawing_, kind);
    wall->SetPointXY(0, x0, y0);
    wall->SetPointXY(1, x1, y1);
    wall->NormalizeDirection();
    wall->AssignHandle();
    EXPECT_EQ(wall->AddToDrawing(&drawing_), wall);
    return wall;
  }

  // Every field a record carries set to a value of its own.
  static void FillFields(TEV_WALL_ENTITY& wall) {
    wall.weight = 1450.5;
    wall.plasterThick = 0.03;
    wall.plasterColor = 231;
    wall.height = 2.75;
    wall.hatchColor = 42;
    wall.hatchBackground = 43;
    wall.hatchPattern = 25012;
    wall.texture = "tugla.bmp";
    wall.leftElev1 = 0.1;
    wall.leftElev2 = 0.2;
    wall.rightElev1 = 0.3;
    wall.rightElev2 = 0.4;
    wall.deltaX[0] = 0.5;
    wall.deltaY[0] = 0.6;
    wall.deltaX[1] = 0.7;
    wall.deltaY[1] = 0.8;
    wall.thickness = 0.25;
    wall.delta = 0.125;
    wall.elevation = -0.5;
    wall.color = 7;
    wall.SetEntityId("D1");
    wall.SetOptionFlags(TEV_OPT_PLASTER | TEV_OPT_RTRIM, true);
  }

  // The fields FillFields set, as a record read back must hold them.
  static void ExpectFilledFields(const TEV_WALL_ENTITY& back, const TEV_WALL_ENTITY& written) {
    EXPECT_EQ(back.typeCode, TEV_TYPE_WALL);
    EXPECT_EQ(back.handle, written.handle);
    EXPECT_EQ(back.entityId, "D1");
    EXPECT_EQ(back.weight, 1450.5);
    EXPECT_EQ(back.plasterThick, 0.03);
    EXPECT_EQ(back.plasterColor, 231);
    EXPECT_EQ(back.height, 2.75);
    EXPECT_EQ(back.leftElev1, 0.1);
    EXPECT_EQ(back.leftElev2, 0.2);
    EXPECT_EQ(back.rightElev1, 0.3);
    EXPECT_EQ(back.rightElev2, 0.4);
    EXPECT_EQ(back.deltaX[0], 0.5);
    EXPECT_EQ(back.deltaY[0], 0.6);
    EXPECT_EQ(back.deltaX[1], 0.7);
    EXPECT_EQ(back.deltaY[1], 0.8);
    EXPECT_EQ(back.thickness, 0.25);
    EXPECT_EQ(back.delta, 0.125);
    EXPECT_EQ(back.elevation, -0.5);
    EXPECT_EQ(back.color, 7);
    EXPECT_EQ(back.optionFlags, TEV_OPT_PLASTER | TEV_OPT_RTRIM);
  }

  // Yields the bytes of the part that comes before a wall's own fields, by writing just that part
  // to a file of its own. The record tests put these bytes in front of the wall fields they spell
  // out, and so do not depend on the layout of the common part. The file is closed before it is
  // read back.
  static std::string CommonRecord(const TEV_WALL_ENTITY& wall, const std::string& path) {
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      EXPECT_TRUE(wall.WriteCommon(out));
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  // Members are built in this order and destroyed in reverse, so the string table is there before
  // drawing_ and outlives it.
  TevTestProgramResources resources_;
  TevDrawing drawing_;
  TevTempFolder folder_;
  TevGeneralSettings saved_;
};

// -- direction

TEST_F(WallTest, DirectionRuleReversesWallsDrawnFromNinetyToTwoSeventy) {
  // Directions above 90 and up to 270 degrees are reversed. 90 itself stays and 270 becomes 90, so
  // a vertical wall points upwards whichever way it was drawn. The cases just past each limit pin
  // down on which side the limit itself falls.
  struct Case {
    double angle;
    bool reversed;
  } cases[] = {
      {0, false},          {45, false},          {90, false},           {90.00001, true},
      {180, true},         {269.99, true},       {270, true},           {270.0000272, false},
      {300, false},        {359.9, false},
  };
  for (const Case& c : cases) {
    TEV_WALL_ENTITY wall(&drawing_, TEV_TYPE_WALL);
    double a = c.angle * std::numbers::pi / 180;
    // The wall is 10 long and starts at (1, 2), away from the origin, so a swap of the ends
    // changes the stored coordinates.
    double x1 = 1 + 10 * std::cos(a), y1 = 2 + 10 * std::sin(a);
    wall.SetPointXY(0, 1, 2);
    wall.SetPointXY(1, x1, y1);
    wall.nodeIds = {11, 22};
    wall.SetEndOffset(0, 0.1, 0.2);
    wall.SetEndOffset(1, 0.3, 0.4);
    wall.delta = 0.07;
    wall.NormalizeDirection();
    // Reversing adds half a turn and wraps: 180 becomes 0, 269.99 becomes 89.99 and 270 becomes
    // 90.
    double expected = c.reversed ? std::fmod(c.angle + 180, 360) : c.angle;
    EXPECT_NEAR(wall.planAngle, expected, 1e-9) << c.angle;
    EXPECT_EQ(wall.X[0], c.reversed ? x1 : 1) << c.angle;
    EXPECT_EQ(wall.Y[1], c.reversed ? 2 : y1) << c.angle;
    EXPECT_EQ(wall.nodeIds, (c.reversed ? std::vector<int32_t>{22, 11} : std::vector<int32_t>{11, 22}))
        << c.angle;
    // End offsets belong to an end and move with it, as the node ids do: after a reversal end 0
    // carries the 0.3 that was given to end 1.
    EXPECT_EQ(wall.deltaX[0], c.reversed ? 0.3 : 0.1) << c.angle;
    EXPECT_EQ(wall.deltaY[1], c.reversed ? 0.2 : 0.4) << c.angle;
    EXPECT_EQ(wall.delta, 0.07) << c.angle << ": DELTA stays on the stored direction's left";
  }
}

// The offset is meant relative to the direction of drawing, while delta is kept relative to the
// stored direction. Drawn rightwards, delta is the offset itself, 0.05. Drawn leftwards, the wall
// is going to be turned round, so delta becomes thickness less offset, 0.2 - 0.05 = 0.15.
// ApplyReferenceOffset must therefore run before NormalizeDirection, while the drawn direction is
// still known.
TEST_F(WallTest, ReferenceOffsetFollowsTheDrawnDirection) {
  TEV_WALL_ENTITY wall(&drawing_, TEV_TYPE_WALL);
  wall.thickness = 0.2;
  wall.referenceOffset = 0.05;
  wall.SetPointXY(1, 3, 0);
  wall.ApplyReferenceOffset();
  EXPECT_DOUBLE_EQ(wall.delta, 0.05);
  wall.SetPointXY(1, -3, 0);  // drawn leftwards: it will be reversed
  wall.ApplyReferenceOffset();
  EXPECT_DOUBLE_EQ(wall.delta, 0.15);
  wall.NormalizeDirection();
  EXPECT_DOUBLE_EQ(wall.delta, 0.15) << "the body stays where it was drawn";
}

// -- settings

TEST_F(WallTest, NewWallsTakeTheCurrentSettings) {
  // The view writes through to the current settings: a value set here is what the next constructed
  // wall reads.
  TevByteView s = TevGS().Wall();
  {
    // This wall has to be made before the settings are changed below, since it shows the values
    // the program starts with.
    TEV_WALL_ENTITY factory(&drawing_, TEV_TYPE_WALL);
    EXPECT_EQ(factory.texture, "") << "the factory settings name no texture";
    EXPECT_EQ(factory.thickness, 0.2);
    EXPECT_EQ(factory.hatchPattern, 25047);
    EXPECT_TRUE(factory.optionFlags & TEV_OPT_PLASTER);
    EXPECT_EQ(factory.plasterThick, 0.025);
  }
  s.SetDouble(F::Thickness, 0.3);
  s.SetDouble(F::Elevation, 0.4);
  s.SetDouble(F::Offset, 0.1);
  s.SetDouble(F::UnitWeight, 1800);
  // Plaster is on in the factory settings. Turning it off while giving a thickness of 0.04 shows
  // that the flag decides: the new wall gets 0, not 0.04.
  s.SetFlag(F::Plaster, false);
  s.SetDouble(F::PlasterThickness, 0.04);
  s.SetDouble(F::Height, 3.1);
  s.SetInt(F::Color, 12);
  s.SetInt(F::PlasterColor, 13);
  s.SetInt(F::Hatch, 25003);
  s.SetInt(F::HatchColor, 14);
  s.SetInt(F::HatchBackground, 15);
  s.SetDouble(F::LeftElevation1, 0.01);
  s.SetDouble(F::LeftElevation2, 0.02);
  s.SetDouble(F::RightElevation1, 0.03);
  s.SetDouble(F::RightElevation2, 0.04);
  s.SetText(F::Texture, F::TextureSize, "beton.bmp");

  TEV_WALL_ENTITY wall(&drawing_, TEV_TYPE_WALL);
  EXPECT_EQ(wall.typeCode, TEV_TYPE_WALL);
  EXPECT_EQ(wall.thickness, 0.3);
  EXPECT_EQ(wall.elevation, 0.4);
  // A new wall takes the offset setting both as its delta and as its reference offset. The two
  // part later, when ApplyReferenceOffset allows for the direction or alignment is kept.
  EXPECT_EQ(wall.delta, 0.1);
  EXPECT_EQ(wall.referenceOffset, 0.1);
  EXPECT_EQ(wall.weight, 1800);
  EXPECT_FALSE(wall.optionFlags & TEV_OPT_PLASTER);
  EXPECT_EQ(wall.plasterThick, 0) << "no plaster thickness without plaster";
  EXPECT_EQ(wall.height, 3.1);
  EXPECT_EQ(wall.color, 12);
  EXPECT_EQ(wall.plasterColor, 13);
  EXPECT_EQ(wall.hatchPattern, 25003);
  EXPECT_EQ(wall.hatchColor, 14);
  EXPECT_EQ(wall.hatchBackground, 15);
  EXPECT_EQ(wall.leftElev1, 0.01);
  EXPECT_EQ(wall.leftElev2, 0.02);
  EXPECT_EQ(wall.rightElev1, 0.03);
  EXPECT_EQ(wall.rightElev2, 0.04);
  EXPECT_EQ(wall.texture, "beton.bmp");
  EXPECT_EQ(wall.notAllowedWorkingMode, TEV_MODE_FORMWORK);
  EXPECT_EQ(wall.drawPass, 0);
  EXPECT_EQ(wall.nodeIds.size(), 2u);
  EXPECT_EQ(drawing_.Layers().At(wall.layer)->name, "DUVAR");
  EXPECT_EQ(drawing_.Layers().At(wall.plasterLayer)->name, "DUVAR SIVASI");
  EXPECT_EQ(drawing_.Layers().At(wall.hatchLayer)->name, "DUVAR TARAMASI");

  // The settings changed above are still in force, so the zeros show that a slab edge ignores
  // them. Its texture name is fixed and does not follow the texture setting.
  TEV_WALL_ENTITY edge(&drawing_, TEV_TYPE_WALL_SLAB_EDGE);
  EXPECT_EQ(edge.typeCode, TEV_TYPE_WALL_SLAB_EDGE);
  EXPECT_EQ(edge.texture, "zz.bmp");
  EXPECT_EQ(edge.thickness, 0);
  EXPECT_EQ(edge.delta, 0);
  EXPECT_EQ(edge.weight, 0);
  EXPECT_EQ(edge.height, 0);
  EXPECT_EQ(edge.plasterThick, 0);
  EXPECT_EQ(edge.elevation, 0);
  EXPECT_EQ(edge.color, 12) << "a slab edge takes only the two colours";
  EXPECT_EQ(edge.plasterColor, 13);
  EXPECT_EQ(edge.hatchPattern, TEV_HATCH_NONE);
  EXPECT_EQ(edge.notAllowedWorkingMode, TEV_MODE_FORMWORK);
}

// The way back from a wall to the settings, so that the next new wall is made like this one.
TEST_F(WallTest, StoringAWallMakesItTheSettings) {
  TEV_WALL_ENTITY wall(&drawing_, TEV_TYPE_WALL);
  FillFields(wall);
  // Plaster is on in the factory settings and FillFields turns it on as well, so a stored 0 can
  // come only from this wall.
  wall.SetOptionFlags(TEV_OPT_PLASTER, false);
  wall.StoreAsCurrentSettings();
  TevByteView s = TevGS().Wall();
  EXPECT_EQ(s.Double(F::Thickness), 0.25);
  EXPECT_EQ(s.Double(F::Offset), 0.125) << "the reference offset takes DELTA";
  EXPECT_EQ(s.Double(F::Elevation), -0.5);
  EXPECT_EQ(s.Double(F::UnitWeight), 1450.5);
  EXPECT_EQ(s.Byte(F::Plaster), 0);
  // The thickness is stored even though the wall has no plaster. A new wall made from these
  // settings would still get 0, because the constructor looks at the flag first.
  EXPECT_EQ(s.Double(F::PlasterThickness), 0.03);
  EXPECT_EQ(s.Int(F::Color), 7);
  EXPECT_EQ(s.Int(F::PlasterColor), 231);
  EXPECT_EQ(s.Int(F::Hatch), 25012);
  EXPECT_EQ(s.Int(F::HatchColor), 42);
  EXPECT_EQ(s.Int(F::HatchBackground), 43);
  EXPECT_EQ(s.Double(F::LeftElevation1), 0.1);
  EXPECT_EQ(s.Double(F::RightElevation1), 0.3);
  EXPECT_EQ(s.Double(F::LeftElevation2), 0.2);
  EXPECT_EQ(s.Double(F::RightElevation2), 0.4);
  EXPECT_EQ(s.Text(F::Texture, F::TextureSize), "tugla.bmp");
}

TEST_F(WallTest, KeepAlignmentKeepsTheReferenceLineForTheNewThickness) {
  // With the new thickness 0.3 and the settings' offset 0.02, delta is matched against the old
  // thickness. Half of it (0.1 of 0.2) gives half the new one, 0.15; all of it gives 0.3; zero
  // stays 0; anything else gives 0.02. When the old thickness is 0, delta 0 matches all three
  // tests at once, and the result 0.3 fixes the full-thickness test as the one that wins.
  // Reordering those tests would change that case.
  struct Case {
    const char* what;
    bool keep;
    double oldThickness, oldDelta, expected;
  } cases[] = {
      {"centred stays centred", true, 0.2, 0.1, 0.15},
      {"on the left face stays there", true, 0.2, 0.2, 0.3},
      {"axis on the right face", true, 0.2, 0.0, 0.0},
      {"any other offset takes the settings'", true, 0.2, 0.05, 0.02},
      {"no thickness: every test matches, the last wins", true, 0.0, 0.0, 0.3},
      {"switch off: the settings' offset", false, 0.2, 0.1, 0.02},
  };
  TevByteView s = TevGS().Wall();
  s.SetDouble(F::Thickness, 0.3);
  s.SetDouble(F::Offset, 0.02);
  for (const Case& c : cases) {
    TEV_WALL_ENTITY wall(&drawing_, TEV_TYPE_WALL);
    // Old thickness and delta replace what the constructor took from the settings, so the wall
    // looks like one drawn before the settings changed.
    wall.thickness = c.oldThickness;
    wall.delta = c.oldDelta;
    {
      TevKeepAlignmentScope scope(c.keep);
      wall.ApplyCurrentSettings();
    }
    EXPECT_DOUBLE_EQ(wall.delta, c.expected) << c.what;
    EXPECT_EQ(wall.thickness, 0.3) << c.what;
    // The reference offset takes the setting in each case, even where delta was kept in line with
    // the old body.
    EXPECT_EQ(wall.referenceOffset, 0.02) << c.what;
  }
  EXPECT_FALSE(TevKeepAlignment()) << "the scope switches it off again";
}

// -- nodes

TEST_F(WallTest, EndsSitOnTheirNodesPlusTheirOffsets) {
  auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
  wall->SetPointXY(0, 1, 1);
  wall->SetPointXY(1, 5, 1);
  // The offset leaves the point where it is and moves the node instead: with the point at x = 1
  // and an offset of 0.1 the node goes to 0.9. From then on the point is derived, node plus
  // offset.
  wall->SetEndOffset(0, 0.1, 0);
  wall->AssignHandle();
  ASSERT_EQ(wall->AddToDrawing(&drawing_), wall);
  TEV_NODE* start = wall->GetNode(0);
  TEV_NODE* end = wall->GetNode(1);
  ASSERT_TRUE(start && end);
  EXPECT_DOUBLE_EQ(start->x, 0.9) << "the node lies at the point less its offset";
  EXPECT_EQ(start->CountWalls(), 1);
  EXPECT_EQ(end->CountWalls(), 1);

  // Given the other way round, from (5, 1) to (1, 1), and without the end offset, yet it counts as
  // identical to the wall already there. The match goes by where the ends lie, not by the order
  // they were drawn in or by their offsets.
  auto* same = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
  same->SetPointXY(0, 5, 1);
  same->SetPointXY(1, 1, 1);
  int nodes = ListCount(drawing_.Nodes());
  EXPECT_EQ(same->AddToDrawing(&drawing_), wall) << "the identical wall is returned instead";
  EXPECT_EQ(ListCount(drawing_.Nodes()), nodes) << "and nothing else happens";
  EXPECT_EQ(same->nodeIds, (std::vector<int32_t>{0, 0}));
  // The drawing did not take this wall, so it still belongs to the caller. Code that adds a wall
  // must compare the returned pointer with its own and dispose of its own when they differ.
  delete same;

  // Moving a node does not move the wall by itself; UpdateFromNodes fetches the new places and
  // works out the angle again. From (1, 1) to (6, 2) that is atan2(1, 5), about 11.3 degrees.
  end->SetPosition(6, 2);
  wall->UpdateFromNodes();
  EXPECT_EQ(wall->X[1], 6);
  EXPECT_DOUBLE_EQ(wall->X[0], 1) << "0.9 + 0.1";
  EXPECT_NEAR(wall->planAngle, std::atan2(1, 5) * 180 / std::numbers::pi, 1e-9);

  end->SetPosition(-3, 1);  // now the end lies left of the start
  wall->UpdateFromNodes();
  EXPECT_EQ(wall->GetNode(0), end) << "the direction rule swaps the ends";
  EXPECT_EQ(wall->X[0], -3);
  EXPECT_DOUBLE_EQ(wall->X[1], 1);
  EXPECT_EQ(wall->deltaX[1], 0.1) << "the offset goes with its end";
  // The box is refreshed along with the points, otherwise the wall would still be looked for at
  // its old place.
  EXPECT_LE(wall->box.x1, -3);
}

TEST_F(WallTest, RestoringRelinksNodesAndDimensions) {
  TEV_WALL_ENTITY* wall = AddWall(0, 0, 4, 0);
  auto* dimension = new OtherEntity(&drawing_, TEV_TYPE_INNER_DIMENSION);
  auto* door = new OtherEntity(&drawing_, TEV_TYPE_DIO);
  for (OtherEntity* e : {dimension, door}) {
    e->AssignHandle();
    drawing_.AddEntity(e);
    // AddChild records the link on the wall's side alone: neither entity lists the wall as a
    // parent yet, which is the state OnAdded has to repair for the dimension.
    wall->AddChild(e);
  }
  // Detaching takes the wall off the nodes' lists but keeps its node ids. That is why GetNode(0)
  // still answers afterwards and why OnAdded can link the wall again without searching for nodes.
  wall->DetachFromNodes();
  EXPECT_EQ(wall->GetNode(0)->CountWalls(), 0);
  wall->OnAdded();
  EXPECT_EQ(wall->GetNode(0)->CountWalls(), 1);
  EXPECT_EQ(dimension->parents, std::vector<int32_t>{wall->handle});
  EXPECT_TRUE(door->parents.empty()) << "only dimensions list the wall again";
  EXPECT_TRUE(wall->children.size() == 2) << "no reverse link is added";
  // Calling it a second time must add nothing: the dimension would otherwise hold the same wall
  // twice.
  wall->OnAdded();
  EXPECT_EQ(dimension->parents.size(), 1u);

  // After a move the ends find the nodes at their new places, unless a slab
  // hangs on the wall.
  int32_t oldStart = wall->nodeIds[0];
  // Move shifts the wall's points and leaves the nodes behind, so until ReattachNodes runs the
  // ends and their nodes disagree.
  wall->Move(0, 1);
  auto* slab = new OtherEntity(&drawing_, TEV_TYPE_SLAB);
  slab->AssignHandle();
  drawing_.AddEntity(slab);
  wall->AddChild(slab);
  // With the slab as a child the call changes nothing and the wall stays on its old nodes. Once
  // the slab is removed, the same call finds or makes nodes at y = 1 and takes the wall off the
  // old ones.
  wall->ReattachNodes();
  EXPECT_EQ(wall->nodeIds[0], oldStart);
  wall->RemoveChild(slab);
  wall->ReattachNodes();
  EXPECT_NE(wall->nodeIds[0], oldStart);
  EXPECT_EQ(wall->GetNode(0)->y, 1);
  EXPECT_EQ(drawing_.GetNodeById(oldStart)->CountWalls(), 0) << "it left the old node";
}

// -- copies and information

TEST_F(WallTest, CloneCopiesTheWallButNotItsDerivedGeometry) {
  TEV_WALL_ENTITY* edge = AddWall(0, 0, 3, 0, TEV_TYPE_WALL_SLAB_EDGE);
  FillFields(*edge);
  // The outline is built before cloning so that there is derived geometry to leave out. Without it
  // the empty lists in the copy would prove nothing.
  edge->RebuildOutline();
  auto* door = new OtherEntity(&drawing_, TEV_TYPE_DIO);
  door->AssignHandle();
  drawing_.AddEntity(door);
  edge->AddChild(door);
  // A clone is not added to the drawing, so the test owns it. It carries the same handle as its
  // source, which means the two must not stand in one drawing together.
  std::unique_ptr<TEV_WALL_ENTITY> copy(static_cast<TEV_WALL_ENTITY*>(edge->Clone()));
  EXPECT_EQ(copy->typeCode, TEV_TYPE_WALL_SLAB_EDGE) << "a slab edge clones as a slab edge";
  EXPECT_EQ(copy->handle, edge->handle);
  EXPECT_EQ(copy->texture, "tugla.bmp");
  EXPECT_EQ(copy->thickness, 0.25);
  EXPECT_EQ(copy->delta, 0.125);
  EXPECT_EQ(copy->weight, 1450.5);
  EXPECT_EQ(copy->plasterThick, 0.03);
  EXPECT_EQ(copy->plasterColor, 231);
  EXPECT_EQ(copy->height, 2.75);
  EXPECT_EQ(copy->hatchPattern, 25012);
  EXPECT_EQ(copy->hatchBackground, 43);
  EXPECT_EQ(copy->rightElev2, 0.4);
  EXPECT_EQ(copy->deltaY[1], 0.8);
  EXPECT_EQ(copy->leftFace.p2.x, edge->leftFace.p2.x);
  EXPECT_EQ(copy->rightFace.p2.x, 0) << "the right face comes with the next outline";
  EXPECT_EQ(ListCount(copy->outline), 0);
  EXPECT_EQ(ListCount(copy->plasterEdges), 0);
  // Undo copies of an object edit go back into the drawing in place of the
  // wall, so the copy keeps naming the wall's doors and windows.
  EXPECT_EQ(copy->children, edge->children);
  EXPECT_EQ(copy->optionFlags, edge->optionFlags);
}

TEST_F(WallTest, InformationLines) {
  // The ends differ by 3 and 4, which gives the length 5 and the angle 53.130102 in the text
  // below.
  TEV_WALL_ENTITY* wall = AddWall(1, 1, 4, 5);
  wall->height = 2.5;
  wall->elevation = 0.3;
  wall->thickness = 0.2;
  wall->delta = 0.1;
  std::string base, text;
  // The qualified call gets the base class's lines alone. The wall's text must be exactly these
  // followed by its own, so a change in the base text does not break the comparison.
  wall->TEV_ENTITY::InfoLines(base);
  wall->InfoLines(text);
  // rfind with position 0 looks at the very start only, which makes this a test for a prefix.
  EXPECT_EQ(base.rfind("Tip\t\t\t= DUVAR", 0), 0u);
  EXPECT_EQ(text, base +
                      "\nBaşlangıç Noktası:\tX= 1.000000\t\tY= 1.000000"
                      "\nBitiş Noktası:\t\tX= 4.000000\t\tY= 5.000000"
                      "\nDX\t\t\t= 3.000000      \t\t\tDY = 4.000000"
                      "\nAçı\t\t\t= 53.130102"
                      "\nUzunluk\t\t\t= 5.000000"
                      "\nYükseklik\t\t= 2.500000"
                      "\nKot\t\t\t= 0.300000"
                      "\nKalınlık\t\t\t= 0.200000"
                      "\nDelta\t\t\t= 0.100000");
  EXPECT_DOUBLE_EQ(wall->MeanHeight(), 2.5);
  wall->leftElev2 = 0.4;
  wall->rightElev1 = 0.2;
  EXPECT_DOUBLE_EQ(wall->MeanHeight(), 2.6);
}

// -- binary record

TEST_F(WallTest, BinaryRecordMatchesItsTableByteForByte) {
  TEV_WALL_ENTITY* wall = AddWall(0, 0, 4, 0);
  FillFields(*wall);
  std::string path = folder_ / "wall.bin";
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    // Write takes a binary target and a keyword target, and the null one is skipped. The keyword
    // tests pass them the other way round.
    wall->Write(&out, nullptr);
    ASSERT_TRUE(out.Close());
  }
  Bytes expected;
  // The order and width of the fields are the file format: moving one makes existing files
  // unreadable. The end offsets go end by end here, X then Y, whereas the keyword record lists
  // both X values before the Y values.
  expected.Raw(CommonRecord(*wall, folder_ / "common.bin"))
      .Double(1450.5)   // WEIGHT
      .Double(0.03)     // PLASTERTHICK
      .Int(231)         // PLASTERCOLOR
      .Double(2.75)     // HEIGHT
      .Int(42)          // hatch colour
      .Int(43)          // hatch background colour
      .Int(25012)       // hatch pattern
      .Text("tugla.bmp")
      .Double(0.1)      // LEFTELEV1
      .Double(0.2)      // LEFTELEV2
      .Double(0.3)      // RIGHTELEV1
      .Double(0.4)      // RIGHTELEV2
      .Double(0.5)      // DELTAX0
      .Double(0.6)      // DELTAY0
      .Double(0.7)      // DELTAX1
      .Double(0.8);     // DELTAY1
  EXPECT_EQ(TevTempFolder::Read(path), expected.str());
}

TEST_F(WallTest, BinaryRecordRoundTrip) {
  TEV_WALL_ENTITY* wall = AddWall(0, 0, 4, 0);
  FillFields(*wall);
  TEV_WALL_ENTITY* edge = AddWall(0, 3, 4, 3, TEV_TYPE_WALL_SLAB_EDGE);
  std::string path = folder_ / "walls.bin";
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    ASSERT_TRUE(TevWriteEntityList(drawing_.Entities(), out));
    ASSERT_TRUE(out.Close());
  }
  // Changed after writing, so "tugla.bmp" in the wall read back can come only from the file.
  TevGS().Wall().SetText(F::Texture, F::TextureSize, "other.bmp");
  TevDrawing other;
  // The entities are read into a free-standing list instead of the drawing's own, so no drawing
  // owns them and the test has to delete them itself.
  TevList* list = ListCreate();
  TEV_FILE in(path, TEV_FILE_READ, nullptr);
  ASSERT_TRUE(TevReadEntityList(list, in, &other));
  ASSERT_EQ(ListCount(list), 2);
  auto* back = static_cast<TEV_WALL_ENTITY*>(list->head->item);
  auto* backEdge = static_cast<TEV_WALL_ENTITY*>(list->tail->item);
  EXPECT_EQ(backEdge->typeCode, TEV_TYPE_WALL_SLAB_EDGE);
  // Node ids come back as the numbers that were written. The list reader needs no nodes in the new
  // drawing, while the keyword loader below looks for nodes or makes them.
  EXPECT_EQ(backEdge->nodeIds, edge->nodeIds);
  ExpectFilledFields(*back, *wall);
  EXPECT_EQ(back->texture, "tugla.bmp") << "a binary file keeps the texture";
  EXPECT_EQ(back->hatchPattern, 25012);
  EXPECT_EQ(back->hatchColor, 42);
  EXPECT_EQ(back->hatchBackground, 43);
  EXPECT_EQ(back->nodeIds, wall->nodeIds);
  EXPECT_EQ(drawing_.Layers().At(back->layer)->name, "DUVAR");
  // The walls are deleted while the list nodes still lead to them; the nodes are removed
  // afterwards and the list itself goes last.
  for (TevListNode* n = list->head; n; n = n->next) delete static_cast<TEV_WALL_ENTITY*>(n->item);
  while (ListCount(list)) ListRemove(list, TEV_LIST_HEAD, TEV_LIST_HEAD);
  ListDestroy(list);
}

TEST_F(WallTest, LongTextureNamesAreCutAtACharacterBoundary) {
  TEV_WALL_ENTITY* wall = AddWall(0, 0, 4, 0);
  // In UTF-8 this letter takes two bytes. A plain cut at 15 bytes would keep its first half, so
  // the cut goes back to the 14 letters before it.
  wall->texture = "xxxxxxxxxxxxxxğ_tuğla.bmp";  // ğ takes bytes 15 and 16
  std::string path = folder_ / "long.bin";
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    ASSERT_TRUE(TevWriteEntityList(drawing_.Entities(), out));
    ASSERT_TRUE(out.Close());
  }
  TevDrawing other;
  TEV_FILE in(path, TEV_FILE_READ, nullptr);
  ASSERT_TRUE(TevReadEntityList(other.Entities(), in, &other));
  auto* back = static_cast<TEV_WALL_ENTITY*>(other.Entities()->head->item);
  EXPECT_EQ(back->texture, "xxxxxxxxxxxxxx") << "never half a character, never more than 15 bytes";
}

TEST_F(WallTest, DamagedRecordsFailTheReadAndAddNothing) {
  TEV_WALL_ENTITY* wall = AddWall(0, 0, 4, 0);
  std::string common = CommonRecord(*wall, folder_ / "common.bin");
  Bytes head;
  // The bytes ahead of the wall's own fields: the 1 that opens a list of one entity, the type code
  // and the common part. They are sound in each case, so the failures come from what follows.
  head.Int(1).Int(TEV_TYPE_WALL).Raw(common);
  Bytes before;  // the record up to its texture
  before.Double(1300).Double(0.025).Int(230).Double(2.3).Int(40).Int(41).Int(25047);
  Bytes after;
  // Eight doubles follow the texture: four elevations and four end offsets. Keeping 40 bytes of
  // them leaves the elevations and one offset, and the read runs out in the middle of the record.
  for (int i = 0; i < 8; ++i) after.Double(0);
  Bytes hugeTexture;
  // A text is stored as a byte, a length that counts the closing NUL, and the characters. This
  // length is the largest a 32-bit int can hold, so it must be refused before it is used as a
  // size.
  hugeTexture.Byte(0).Int(0x7fffffff).Raw("abc");
  Bytes beyondFile;
  // 100 is less than the whole file but more than the 67 bytes that follow it, 3 characters and 8
  // doubles. Comparing the length with the file size alone would let it through; it has to be
  // compared with what is left.
  beyondFile.Byte(0).Int(100).Raw("abc");
  Bytes noNul;
  // The length 3 fits the bytes, but the last of them is a letter, so the text does not end where
  // it claims to.
  noNul.Byte(0).Int(3).Raw("abc");
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut inside the record", head.str() + before.str().substr(0, 20)},
      {"cut before the end offsets", head.str() + before.str() + Bytes().Text("a.bmp").str() +
                                         after.str().substr(0, 40)},
      {"texture longer than the file", head.str() + before.str() + hugeTexture.str() + after.str()},
      {"texture longer than what is left", head.str() + before.str() + beyondFile.str() + after.str()},
      {"texture without its NUL", head.str() + before.str() + noNul.str() + after.str()},
  };
  for (const Case& c : cases) {
    // A fresh drawing for each case, so that a count of 0 shows the half-read wall was dropped and
    // not added.
    TevDrawing other;
    TEV_FILE in(folder_.Write("bad.bin", c.bytes), TEV_FILE_READ, nullptr);
    EXPECT_FALSE(TevReadEntityList(other.Entities(), in, &other)) << c.what;
    EXPECT_TRUE(in.Failed()) << c.what;
    EXPECT_EQ(ListCount(other.Entities()), 0) << c.what;
  }
  // The same bytes whole read.
  TevDrawing other;
  // The same pieces with a proper texture. If this failed too, the cases above would fail for some
  // other reason than their damage.
  std::string good = head.str() + before.str() + Bytes().Text("a.bmp").str() + after.str();
  TEV_FILE in(folder_.Write("good.bin", good), TEV_FILE_READ, nullptr);
  EXPECT_TRUE(TevReadEntityList(other.Entities(), in, &other));
  EXPECT_EQ(ListCount(other.Entities()), 1);
}

// -- keyword record

TEST_F(WallTest, KeywordRoundTripKeepsEveryField) {
  TEV_WALL_ENTITY* wall = AddWall(0, 0, 4, 0);
  FillFields(*wall);
  // The nodes are at (0, 0) and (4, 0), and the offsets from FillFields are (0.5, 0.6) and (0.7,
  // 0.8). The points must be their sums, because the loader finds the nodes by subtracting: 4.7 -
  // 0.7 gives 4 again.
  wall->SetPointXY(0, 0.5, 0.6);  // points are nodes plus offsets
  wall->SetPointXY(1, 4.7, 0.8);
  // The direction from (0.5, 0.6) to (4.7, 0.8) in degrees, rounded to four decimals. The loaded
  // wall is compared with this exact number.
  wall->planAngle = 2.7263;
  TEV_WALL_ENTITY* edge = AddWall(1, 3, 5, 3, TEV_TYPE_WALL_SLAB_EDGE);
  edge->color = 9;
  std::string path = folder_ / "walls.gpd";
  {
    GPD_FILE out(path, GPD_FILE_WRITE);
    wall->Write(nullptr, &out);
    edge->Write(nullptr, &out);
    // Another record follows the walls, so the loader has to stop counting at two entities
    // although the file goes on.
    out.WriteBegin("DUMMY");
    out.WriteEnd("DUMMY");
    ASSERT_TRUE(out.Close());
  }
  std::string text = TevTempFolder::Read(path);
  EXPECT_NE(text.find("@BEGIN WALL\r\n"), std::string::npos);
  EXPECT_NE(text.find("@BEGIN WALLSEDGE\r\n"), std::string::npos);
  std::vector<std::string> keys;  // the keys of the wall's record after the common ones
  // The second argument of substr is a length, hence the subtraction. The first "@END WALL" closes
  // the wall's record, as the slab edge is written after it. Cutting each line at '=' also drops
  // the carriage return at its end.
  std::istringstream lines(text.substr(text.find("WEIGHT="), text.find("@END WALL") - text.find("WEIGHT=")));
  for (std::string line; std::getline(lines, line);) keys.push_back(line.substr(0, line.find('=')));
  // The order is part of what is checked. Hatch values have no key here, which is why the loaded
  // wall can only get them from the settings.
  EXPECT_EQ(keys, (std::vector<std::string>{"WEIGHT", "PLASTERTHICK", "PLASTERCOLOR", "HEIGHT", "LEFTELEV1",
                                            "LEFTELEV2", "RIGHTELEV1", "RIGHTELEV2", "DELTAX0", "DELTAX1",
                                            "DELTAY0", "DELTAY1"}));
  EXPECT_EQ(text.find("tugla"), std::string::npos) << "no texture in the keyword record";

  // The loader takes hatch and texture from the settings of the moment.
  TevByteView s = TevGS().Wall();
  s.SetInt(F::Hatch, 25020);
  s.SetInt(F::HatchColor, 50);
  s.SetInt(F::HatchBackground, 51);
  s.SetText(F::Texture, F::TextureSize, "beton.bmp");
  TevDrawing other;
  GPD_FILE in(path, GPD_FILE_READ);
  // This loader adds the entities to the drawing and ties them to nodes, so nothing has to be
  // deleted by hand here.
  ASSERT_EQ(TevReadGpdEntities(in, &other), 2);
  auto* back = static_cast<TEV_WALL_ENTITY*>(other.Entities()->head->item);
  ExpectFilledFields(*back, *wall);
  EXPECT_EQ(back->planAngle, 2.7263);
  EXPECT_EQ(back->X[1], 4.7);
  EXPECT_EQ(back->Y[0], 0.6);
  EXPECT_EQ(back->notAllowedWorkingMode, TEV_MODE_FORMWORK);
  EXPECT_EQ(back->hatchPattern, 25020);
  EXPECT_EQ(back->hatchColor, 50);
  EXPECT_EQ(back->hatchBackground, 51);
  EXPECT_EQ(back->texture, "beton.bmp");
  TEV_NODE* start = back->GetNode(0);
  TEV_NODE* end = back->GetNode(1);
  ASSERT_TRUE(start && end) << "the loader ties the ends to nodes";
  // The node position comes from a subtraction of decimal fractions, so it is compared with a
  // tolerance, unlike the stored points above.
  EXPECT_NEAR(start->x, 0, 1e-12);
  EXPECT_NEAR(end->x, 4, 1e-12);
  EXPECT_EQ(start->CountWalls(), 1);

  auto* backEdge = static_cast<TEV_WALL_ENTITY*>(other.Entities()->tail->item);
  EXPECT_EQ(backEdge->typeCode, TEV_TYPE_WALL_SLAB_EDGE);
  EXPECT_EQ(backEdge->color, 9);
  // The texture setting is "beton.bmp" at this moment. A loaded slab edge keeps its fixed name all
  // the same.
  EXPECT_EQ(backEdge->texture, "zz.bmp");
}

// -- outline and joins

struct Point {
  double x, y;
};

// The coordinates found come first and the expected point after them; the text names the corner in
// a failure.
void ExpectPoint(double x, double y, Point p, const char* what) {
  EXPECT_NEAR(x, p.x, 1e-9) << what;  // the band corners go through degrees
  EXPECT_NEAR(y, p.y, 1e-9) << what;
}

// An outline piece carries the side it belongs to in its colour field. A cap that a join takes
// away is gone from the list, so a count of 0 means an open end.
int CountSide(TevList* list, int side) {
  int n = 0;
  for (TevListNode* node = list->head; node; node = node->next)
    n += static_cast<TevSegmentRecord*>(node->item)->colour == side;
  return n;
}

// Gives the first piece of that side, or null when there is none. The callers use the result
// directly, so they ask for sides that a join shortens but does not remove.
const TevSegmentRecord* Side(TevList* list, int side) {
  for (TevListNode* node = list->head; node; node = node->next) {
    auto* piece = static_cast<TevSegmentRecord*>(node->item);
    if (piece->colour == side) return piece;
  }
  return nullptr;
}

class WallJoinTest : public WallTest {
 protected:
  // The settings have to be in place before AddWall, because the constructor reads them. Offset
  // 0.1 is half of thickness 0.2, so the faces lie 0.1 to either side of the axis and the
  // plaster's outer faces at 0.1 + 0.02 = 0.12. The outline is built here because a join alters
  // existing pieces.
  TEV_WALL_ENTITY* Wall(double x0, double y0, double x1, double y1, bool plaster) {
    TevByteView s = TevGS().Wall();
    s.SetDouble(F::Thickness, 0.2);
    s.SetDouble(F::Offset, 0.1);
    s.SetFlag(F::Plaster, plaster);
    s.SetDouble(F::PlasterThickness, 0.02);
    TEV_WALL_ENTITY* wall = AddWall(x0, y0, x1, y1);
    wall->RebuildOutline();
    return wall;
  }
  // The node's walls are put in order by angle first, since a join pairs the faces of neighbours
  // around the node. Each wall at the node must have its outline by then, which Wall sees to.
  void Join(TEV_NODE* node) {
    node->SortByAngle();
    node->JoinMembers();
  }
};

TEST_F(WallJoinTest, AFreeWallKeepsItsRectangleAndCaps) {
  TEV_WALL_ENTITY* wall = Wall(0, 0, 4, 0, true);
  Join(wall->GetNode(0));
  Join(wall->GetNode(1));
  EXPECT_EQ(ListCount(wall->outline), 4);
  // Two long sides and two pieces at each end, where the strips on both faces are closed. The body
  // has one piece per end, hence 4 against 6.
  EXPECT_EQ(ListCount(wall->plasterEdges), 6);
  EXPECT_EQ(CountSide(wall->plasterEdges, TEV_SIDE_START_CAP), 2);
  const TevSegmentRecord* left = Side(wall->outline, TEV_SIDE_LEFT);
  ExpectPoint(left->x1, left->y1, {0, 0.1}, "c0");
  ExpectPoint(left->x2, left->y2, {4, 0.1}, "c3");
  ExpectPoint(wall->rightFace.p1.x, wall->rightFace.p1.y, {0, -0.1}, "c1");
  // The plaster's left side runs from the end back to the start, against the direction of the
  // body's left face, so its first point is at x = 4. The corner test below relies on this when it
  // reads the second point at the start node.
  const TevSegmentRecord* outer = Side(wall->plasterEdges, TEV_SIDE_LEFT);
  ExpectPoint(outer->x1, outer->y1, {4, 0.12}, "the plaster's outer left side, l3");
  std::array<GeoPoint2, 4> strip = wall->GetPlasterOutline(1);
  ExpectPoint(strip[1].x, strip[1].y, {0, -0.12}, "r1");

  TEV_WALL_ENTITY* bare = Wall(0, 5, 4, 5, false);
  EXPECT_EQ(ListCount(bare->plasterEdges), 0);
  // The wall was made without plaster and so has a plaster thickness of 0. Setting it by hand
  // moves the strip's outer edge to 5 + 0.1 + 0.02 = 5.12.
  bare->plasterThick = 0.02;
  strip = bare->GetPlasterOutline(2);
  ExpectPoint(strip[0].x, strip[0].y, {0, 5.12}, "strips are given without plaster too");

  TEV_WALL_ENTITY* edge = AddWall(0, 9, 4, 9, TEV_TYPE_WALL_SLAB_EDGE);
  edge->RebuildOutline();
  EXPECT_EQ(ListCount(edge->outline), 2) << "a slab edge has its two faces only";
}

TEST_F(WallJoinTest, WallsMeetingInAnLAreMitred) {
  // Wall a runs right and b runs up from the same node. The lines y = 0.1 (a's left) and x = 0.1
  // (b's right) cross at (0.1, 0.1); y = -0.1 and x = -0.1 cross at (-0.1, -0.1). The caps vanish
  // because the mitred faces now close the corner.
  TEV_WALL_ENTITY* a = Wall(0, 0, 4, 0, true);
  TEV_WALL_ENTITY* b = Wall(0, 0, 0, 3, true);
  TEV_NODE* corner = a->GetNode(0);
  ASSERT_EQ(b->GetNode(0), corner);
  Join(corner);
  // a's left face meets b's right face inside the corner, a's right face
  // b's left face outside it.
  ExpectPoint(a->leftFace.p1.x, a->leftFace.p1.y, {0.1, 0.1}, "inner corner");
  ExpectPoint(a->rightFace.p1.x, a->rightFace.p1.y, {-0.1, -0.1}, "outer corner");
  ExpectPoint(b->rightFace.p1.x, b->rightFace.p1.y, {0.1, 0.1}, "inner corner");
  ExpectPoint(b->leftFace.p1.x, b->leftFace.p1.y, {-0.1, -0.1}, "outer corner");
  const TevSegmentRecord* left = Side(a->outline, TEV_SIDE_LEFT);
  ExpectPoint(left->x1, left->y1, {0.1, 0.1}, "the outline piece follows");
  EXPECT_EQ(CountSide(a->outline, TEV_SIDE_START_CAP), 0) << "no cap at the corner";
  EXPECT_EQ(CountSide(a->outline, TEV_SIDE_END_CAP), 1) << "the free end keeps its cap";
  EXPECT_EQ(CountSide(b->outline, TEV_SIDE_START_CAP), 0);
  const TevSegmentRecord* plaster = Side(a->plasterEdges, TEV_SIDE_LEFT);
  // The same crossing with the outer faces at 0.12 instead of 0.1. The second point is the one at
  // the corner, because this piece runs towards the start.
  ExpectPoint(plaster->x2, plaster->y2, {0.12, 0.12}, "plaster mitres on its own faces");
  EXPECT_EQ(CountSide(a->plasterEdges, TEV_SIDE_START_CAP), 0);
}

TEST_F(WallJoinTest, CollinearWallsLoseTheirCapsAndTrimmedEndsKeepThem) {
  TEV_WALL_ENTITY* a = Wall(0, 0, 4, 0, false);
  TEV_WALL_ENTITY* b = Wall(4, 0, 8, 0, false);
  Join(a->GetNode(1));
  EXPECT_EQ(CountSide(a->outline, TEV_SIDE_END_CAP), 0);
  EXPECT_EQ(CountSide(b->outline, TEV_SIDE_START_CAP), 0);
  // Parallel faces have no crossing point to move to. The join must leave them where they end and
  // take away just the caps between the walls.
  ExpectPoint(a->leftFace.p2.x, a->leftFace.p2.y, {4, 0.1}, "parallel faces do not move");

  TEV_WALL_ENTITY* c = Wall(0, 5, 4, 5, false);
  TEV_WALL_ENTITY* d = Wall(4, 5, 4, 9, false);
  // The option concerns the wall's end, point 1. With c out of the join, d is alone at the node
  // and keeps its cap like a free wall, although the two would otherwise form a corner.
  c->SetOptionFlags(TEV_OPT_RTRIM, true);
  Join(c->GetNode(1));
  EXPECT_EQ(CountSide(c->outline, TEV_SIDE_END_CAP), 1) << "taken out of the joins";
  EXPECT_EQ(CountSide(d->outline, TEV_SIDE_START_CAP), 1);
}

TEST_F(WallJoinTest, FaceLinesAndAxis) {
  TEV_WALL_ENTITY* wall = Wall(0, 0, 4, 0, true);
  GeoLine2 line;
  ASSERT_TRUE(wall->GetFaceLine(TEV_SIDE_LEFT, false, &line));
  // A line is a*x + b*y + c = 0 with a and b of unit length, so the left face y = 0.1 reads 0, 1,
  // -0.1. Where the absolute value is taken below, the line may point either way.
  EXPECT_NEAR(line.a, 0, 1e-12);
  EXPECT_NEAR(line.b, 1, 1e-12);
  EXPECT_NEAR(line.c, -0.1, 1e-12);
  ASSERT_TRUE(wall->GetFaceLine(TEV_SIDE_RIGHT, true, &line));
  EXPECT_NEAR(std::fabs(line.c), 0.12, 1e-12) << "the plaster's outer face";
  ASSERT_TRUE(wall->GetFaceLine(TEV_SIDE_END_CAP, false, &line));
  EXPECT_NEAR(std::fabs(line.a), 1, 1e-12);
  // The end cap is the line x = 4, so c is 4 up to its sign.
  EXPECT_NEAR(std::fabs(line.c), 4, 1e-12);
  ASSERT_TRUE(wall->GetLine(&line));
  EXPECT_NEAR(line.c, 0, 1e-12);
  GeoSegment2 axis;
  ASSERT_TRUE(wall->GetSegment(&axis));
  EXPECT_EQ(axis.p2.x, 4);
  wall->ComputeExtents();
  EXPECT_NEAR(wall->box.y1, -0.12, 1e-12) << "the extents hold the plaster";
  EXPECT_NEAR(wall->box.y2, 0.12, 1e-12);
}

TEST_F(WallJoinTest, OutlinePointsAreTheJoinedCorners) {
  TEV_WALL_ENTITY* a = Wall(0, 0, 4, 0, false);
  TEV_WALL_ENTITY* b = Wall(0, 0, 0, 3, false);
  // Points 0 to 2 are the start and 3 to 5 the end, in the order left face, right face, axis. Wall
  // b already stands at the node, but until the join runs the corners are those of the plain
  // rectangle.
  const Point expected[6] = {{0, 0.1}, {0, -0.1}, {0, 0}, {4, 0.1}, {4, -0.1}, {4, 0}};
  for (int i = 0; i < 6; ++i) {
    GeoPoint2 p = a->GetOutlinePoint(i);
    ExpectPoint(p.x, p.y, expected[i], "a free wall's rectangle");
  }
  EXPECT_DOUBLE_EQ(a->MeanFaceLength(), 4);
  Join(a->GetNode(0));
  GeoPoint2 p = a->GetOutlinePoint(0);
  ExpectPoint(p.x, p.y, {0.1, 0.1}, "inner corner of the L");
  p = a->GetOutlinePoint(1);
  ExpectPoint(p.x, p.y, {-0.1, -0.1}, "outer corner of the L");
  // The inner face now runs from 0.1 to 4 and the outer one from -0.1 to 4, lengths 3.9 and 4.1. A
  // right-angled corner leaves the mean at 4.
  EXPECT_DOUBLE_EQ(a->MeanFaceLength(), (3.9 + 4.1) / 2);
  p = b->GetOutlinePoint(4);
  ExpectPoint(p.x, p.y, {0.1, 3}, "b's free end, right face");
}

TEST_F(WallJoinTest, FillRunsThroughTheNodesAndOpeningsCutIt) {
  TEV_WALL_ENTITY* wall = Wall(0, 0, 6, 0, false);
  wall->BuildOutline();
  ASSERT_EQ(wall->fillPolygons.size(), 1u);
  // Each part of the fill has six points: left face from the end to the start, the axis point
  // there, right face back to the end, and the axis point there. The axis points lie on the nodes,
  // so the fills of walls that meet leave no gap between them.
  const Point whole[6] = {{6, 0.1}, {0, 0.1}, {0, 0}, {0, -0.1}, {6, -0.1}, {6, 0}};
  for (int i = 0; i < 6; ++i)
    ExpectPoint(wall->fillPolygons[0][i].x, wall->fillPolygons[0][i].y, whole[i], "whole wall");

  // Adds an opening between x0 and x1 on the wall's axis and makes it the wall's child, which is
  // how the fill comes to know of it.
  auto opening = [&](double x0, double x1) {
    auto* dio = new OtherEntity(&drawing_, TEV_TYPE_DIO);
    dio->AddPoints(2);
    dio->SetPointXY(0, x1, 0);  // given end first: the wall finds which is nearer its start
    dio->SetPointXY(1, x0, 0);
    dio->AssignHandle();
    drawing_.AddEntity(dio);
    wall->AddChild(dio);
  };
  opening(2, 3);
  wall->BuildOutline();
  ASSERT_EQ(wall->fillPolygons.size(), 2u);
  // The part beyond the opening comes first. An end cut by an opening has no node, so its right
  // corner stands in for the axis point: (3, -0.1) appears twice and the part still has six
  // points.
  const Point after[6] = {{6, 0.1}, {3, 0.1}, {3, -0.1}, {3, -0.1}, {6, -0.1}, {6, 0}};
  const Point before[6] = {{2, 0.1}, {0, 0.1}, {0, 0}, {0, -0.1}, {2, -0.1}, {2, -0.1}};
  for (int i = 0; i < 6; ++i) {
    ExpectPoint(wall->fillPolygons[0][i].x, wall->fillPolygons[0][i].y, after[i], "beyond the opening, at the head");
    ExpectPoint(wall->fillPolygons[1][i].x, wall->fillPolygons[1][i].y, before[i], "before the opening");
  }

  opening(5, 6);  // reaches the wall's end: nothing beyond it
  wall->BuildOutline();
  // Openings from 2 to 3 and from 5 to 6 leave 0 to 2 and 3 to 5. A third part of no length at x =
  // 6 must not appear.
  ASSERT_EQ(wall->fillPolygons.size(), 2u);
  ExpectPoint(wall->fillPolygons[0][4].x, wall->fillPolygons[0][4].y, {5, -0.1}, "the middle part ends at 5");

  wall->hatchPattern = TEV_HATCH_NONE;
  wall->Regenerate();
  EXPECT_TRUE(wall->fillPolygons.empty());
  wall->hatchPattern = 25047;
  wall->Regenerate();
  size_t parts = wall->fillPolygons.size();
  wall->thickness = 0;
  wall->Regenerate();
  // The two early ways out differ: without a hatch the old fill is cleared, with zero thickness it
  // is left untouched.
  EXPECT_EQ(wall->fillPolygons.size(), parts) << "no thickness: the fill stays as it was";

  TEV_WALL_ENTITY* held = Wall(0, 5, 4, 5, false);
  // The offset is set without moving the point, so the end no longer counts as lying on its node.
  // The third fill point is then the left corner (0, 5.1) instead of the axis point (0, 5).
  held->SetEndOffset(0, 0.3, 0);
  held->BuildOutline();
  ExpectPoint(held->fillPolygons[0][2].x, held->fillPolygons[0][2].y, {0, 5.1},
              "an end held off its node ends straight across");
}

TEST_F(WallTest, DetachingLetsGoOfDimensionsThatStay) {
  TEV_WALL_ENTITY* wall = AddWall(0, 0, 4, 0);
  auto* other = new OtherEntity(&drawing_, TEV_TYPE_LINE);
  other->AssignHandle();
  drawing_.AddEntity(other);
  auto dimension = [&](bool withOther) {
    auto* d = new OtherEntity(&drawing_, TEV_TYPE_OUTER_DIMENSION);
    d->AssignHandle();
    drawing_.AddEntity(d);
    d->AddParent(wall, true);
    if (withOther) d->AddParent(other, true);
    return d;
  };
  // A dimension whose sole parent is the wall goes away with it and keeps its link. One that also
  // measures another entity stays behind and must drop the wall from its parents.
  OtherEntity* alone = dimension(false);
  OtherEntity* shared = dimension(true);
  wall->DetachFromNodes();
  EXPECT_EQ(wall->GetNode(0)->CountWalls(), 0);
  EXPECT_EQ(alone->parents.size(), 1u) << "it goes with the wall";
  EXPECT_EQ(shared->parents, std::vector<int32_t>{other->handle}) << "it stays: it stops measuring the wall";

  OtherEntity* selected = dimension(true);
  // With the other parent selected as well, none of the dimension's parents remains, so it is
  // handled like the one measuring the wall alone and keeps both links.
  other->SetStateFlags(TEV_STATE_SELECTED, true);
  wall->DetachFromNodes();
  EXPECT_EQ(selected->parents.size(), 2u) << "all its parents go";
}

TEST_F(WallJoinTest, PickingAndSnaps) {
  TEV_WALL_ENTITY* wall = Wall(0, 0, 4, 0, true);
  // The body reaches 0.1 from the axis and the plaster 0.12, so points up to there are at distance
  // 0. From (2, 0.5) it is 0.5 - 0.12 = 0.38. Beyond the ends the distance is 1 from the free end
  // itself: the plaster does not stick out past it.
  struct Case {
    Point p;
    double distance;
  } cases[] = {
      {{2, 0}, 0},         {{2, 0.11}, 0},      {{2, -0.115}, 0},  // body and both plaster strips
      {{2, 0.5}, 0.38},    {{-1, 0}, 1},        {{5, 0.12}, 1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(wall->DistanceTo({c.p.x, c.p.y}), c.distance, 1e-9) << c.p.x << ", " << c.p.y;
  EXPECT_TRUE(wall->HitTest({2, 0.5}, 0.4));
  // 0.6 - 0.12 = 0.48 is more than the tolerance 0.4, whereas 0.38 above is within it.
  EXPECT_FALSE(wall->HitTest({2, 0.6}, 0.4));

  GeoPoint2 p{7, 3};
  EXPECT_TRUE(wall->SnapNearest(&p, false));
  ExpectPoint(p.x, p.y, {7, 0}, "beyond point 1 the axis goes on");
  // The point projects onto the axis at x = -2, a distance of 2 from point 0. That distance is
  // laid off forwards, which gives x = 2.
  p = {-2, 1};
  wall->SnapNearest(&p, false);
  ExpectPoint(p.x, p.y, {2, 0}, "behind point 0: as far in front of it");
  p = {9, 9};
  // Makes sure no node is there beforehand, so the one found after the snap must have been made by
  // it.
  ASSERT_EQ(drawing_.FindNodeAt(2, 0), nullptr);
  EXPECT_TRUE(wall->SnapMidpoint(&p, true));
  ExpectPoint(p.x, p.y, {2, 0}, "midpoint");
  EXPECT_NE(drawing_.FindNodeAt(2, 0), nullptr) << "the snap leaves a node at the midpoint";
  p = {9, 9};
  EXPECT_FALSE(wall->Snap(TevSnapKind::Endpoint, &p, {0.4, true})) << "a wall offers no end to snap to";
}

}  // namespace

// After all settings are reset a new wall takes the factory values, while
// a wall drawn before keeps its own.
TEST_F(WallTest, AfterTheSettingsResetOnlyNewWallsTakeTheDefaults) {
  // The reset covers the structural settings too, and the fixture restores the general ones alone.
  // The checks below are EXPECTs, which do not leave the test early, so the line that puts these
  // back is reached.
  TevStructSettings structural = TevSS();
  TevGS().Wall().SetDouble(F::Thickness, 0.35);
  TEV_WALL_ENTITY before(&drawing_, TEV_TYPE_WALL);
  TevResetProgramSettings();
  TEV_WALL_ENTITY after(&drawing_, TEV_TYPE_WALL);
  EXPECT_EQ(before.thickness, 0.35);
  EXPECT_EQ(after.thickness, 0.2);
  TevSS() = structural;
}
