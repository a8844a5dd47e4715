// The library object as placed in a story: built from the settings, linked
// to a slab at the nearest end node or at its centroid and following it,
// carried by the move and rotate tools, read back from the story file, and
// left out of the keyword file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "annotation/library_entity.h"
#include "annotation/line_entity.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "output/face_model.h"
#include "output/render_scene.h"
#include "tests/annotation/library_fixture.h"
#include "tests/elements/wall_fixture.h"
#include "tests/support/keyword_story.h"
#include "tests/support/temp_folder.h"

namespace {

class LibraryEntityTest : public LibraryFixture {
 protected:
  // Four walls round (0, 0)-(6, 4) and the slab inside them.
  TEV_SLAB_ENTITY* Room() { return TevAddLibraryRoom(drawing_, 0, 0, 6, 4); }

  // An object from the settings set down at (x, y) as the drawing mode
  // sets it down, on the host when one is given, in one edit.
  TEV_LIBRARY_ENTITY* Place(double x, double y, TEV_ENTITY* host = nullptr) {
    return TevPlaceLibraryObject(drawing_, x, y, host);
  }

  // Compares the insertion point, which is the reference point X[0], Y[0] plus the link offset and
  // the move offset, not the reference point alone. The tolerance allows for these sums.
  static void ExpectAt(const TEV_LIBRARY_ENTITY& object, double x, double y) {
    GeoPoint2 at = object.EffectivePoint();
    EXPECT_NEAR(at.x, x, 1e-9);
    EXPECT_NEAR(at.y, y, 1e-9);
  }

  // Declared in the derived class, so it is built after the kinds are registered and the cache
  // installed, and destroyed before the cache and the folder go.
  TevDrawing drawing_;
};

TEST_F(LibraryEntityTest, ANewObjectTakesTheSettingsObjectPlacedScaledAndTurned) {
  using F = TevLibrarySettings;
  // A view of the global settings; the values have to be in place before the object is constructed
  // below, since the constructor reads them. The fixture restores them at the end.
  TevByteView s = TevGS().Library();
  s.SetDouble(F::ScaleX, 2);
  s.SetDouble(F::Angle, 90);
  s.SetInt(F::InsertionPoint, 3);
  s.SetInt(F::Color, 33);
  s.SetDouble(F::Elevation, 0.4);
  s.SetText(F::TextureName, F::TextureNameSize, "ahsap.bmp");
  // Lives on the stack and is never added to the drawing, so it is built from the settings alone,
  // without node or host.
  TEV_LIBRARY_ENTITY object(&drawing_);
  ASSERT_FALSE(object.NoGeometry());
  EXPECT_EQ(object.geometry.fileName, "MASA.IDK");
  EXPECT_EQ(object.geometry.groupName, "MOBILYA.KTP");
  EXPECT_EQ(object.color, 33);
  EXPECT_DOUBLE_EQ(object.elevation, 0.4);
  EXPECT_EQ(object.textureName, "ahsap.bmp");
  EXPECT_EQ(object.layer, drawing_.Layers().FindByName("KÜTÜPHANE"));
  // The (0, 0) corner held, 2.4 wide after scaling, turned a quarter: the
  // far corner (2.4, 0.8) lies at (-0.8, 2.4).
  const GeoPoint3& far = object.geometry.faces[0].corners[2];
  EXPECT_NEAR(far.x, -0.8, 1e-9);
  EXPECT_NEAR(far.y, 2.4, 1e-9);
  // The size is scaled but not turned: it stays at 1.2 × 2 = 2.4 along x although the corners have
  // been rotated.
  EXPECT_DOUBLE_EQ(object.geometry.size.maxX, 2.4);
  EXPECT_DOUBLE_EQ(object.angle, 90);
  std::string info;
  object.InfoLines(info);
  EXPECT_NE(info.find("X Oran\t\t\t= 2.000000"), std::string::npos) << info;
  EXPECT_NE(info.find("Dosya\t\t\t= MASA.IDK"), std::string::npos) << info;
  // The cache hands out a record shared between objects. If scaling and turning worked on it
  // instead of a copy, the next table would start out 2.4 wide.
  const TevLibraryData* cached = cache_.Get("MASA.IDK", "MOBILYA.KTP");
  ASSERT_NE(cached, nullptr);
  EXPECT_DOUBLE_EQ(cached->size.maxX, 1.2) << "the cached record is never changed";
  EXPECT_DOUBLE_EQ(cached->faces[0].corners[2].x, 1.2);
}

TEST_F(LibraryEntityTest, AMissingOrBadObjectFileLeavesTheObjectWithoutGeometry) {
  // The file has a header line and nothing after it, so opening succeeds and reading the contents
  // has to fail.
  folder_.Write("KTP/BOZUK.IDK", "TevNorvai Library File V2.01");
  // Three ways to fail: a file that is absent, one that is cut short, and a name that leaves the
  // folder and comes back. The last would lead to the real table if it were followed, so it is the
  // name that is refused.
  for (const char* name : {"YOK.IDK", "BOZUK.IDK", "../KTP/MASA.IDK"}) {
    Use(name);
    TEV_LIBRARY_ENTITY object(&drawing_);
    EXPECT_TRUE(object.NoGeometry()) << name;
  }
}

TEST_F(LibraryEntityTest, ALongTextureNameIsCutAtACharacter) {
  TEV_LIBRARY_ENTITY object(&drawing_);
  object.textureName = "çççççççççççççççççççç.bmp";  // two bytes each
  // A different value is stored first, so the check below cannot pass on something left over from
  // earlier.
  TevGS().Library().SetText(TevLibrarySettings::TextureName, TevLibrarySettings::TextureNameSize, "x");
  object.StoreAsCurrentSettings();
  std::string stored =
      TevGS().Library().Text(TevLibrarySettings::TextureName, TevLibrarySettings::TextureNameSize);
  // The name has twenty letters of two bytes and a suffix. Seven letters take 14 bytes; an eighth
  // would need 16, and cutting it in half would leave broken UTF-8.
  EXPECT_EQ(stored, "ççççççç") << "15 bytes hold seven whole letters";
  TevTempFolder folder;
  std::string path = folder / "e.bin";
  object.textureName = std::string(40, 'a');
  object.AssignHandle();
  {
    // The file is written and closed within its own block, with the result of Close checked, so
    // that the reader below finds the complete record.
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    object.Write(&out, nullptr);
    ASSERT_TRUE(out.Close());
  }
  TEV_FILE in(path, TEV_FILE_READ, nullptr);
  // Load returns a new object that belongs to the caller, hence the delete at the end.
  TEV_LIBRARY_ENTITY* back = TEV_LIBRARY_ENTITY::Load(in, &drawing_);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->textureName, std::string(26, 'a')) << "the field keeps 26 characters";
  delete back;
}

TEST_F(LibraryEntityTest, WithoutAHostTheObjectStandsOnANodeOfItsOwn) {
  TEV_LIBRARY_ENTITY* object = Place(2, 3);
  ExpectAt(*object, 2, 3);
  // The node was made at the very point of the object, so both offsets are zero and the reference
  // point is the insertion point.
  EXPECT_DOUBLE_EQ(object->linkOffset.x, 0);
  EXPECT_DOUBLE_EQ(object->moveOffset.y, 0);
  TEV_NODE* node = object->GetNode(0);
  ASSERT_NE(node, nullptr);
  EXPECT_DOUBLE_EQ(node->x, 2);
  EXPECT_DOUBLE_EQ(node->y, 3);
  EXPECT_FALSE(object->centroidReference);
  // The box of its plan at the insertion point: the table's centre there.
  EXPECT_NEAR(object->box.x1, 1.4, 1e-9);
  EXPECT_NEAR(object->box.y2, 3.4, 1e-9);
  // The table is 1.2 by 0.8 about (2, 3), so its box ends at x = 2.6 and y = 3.4: 2.5 lies inside
  // and 2.7 outside, with no tolerance given.
  EXPECT_TRUE(object->HitTest({2.5, 3.3}, 0)) << "anywhere inside the box";
  EXPECT_FALSE(object->HitTest({2.7, 3.3}, 0));
}

TEST_F(LibraryEntityTest, OnASlabItFollowsTheNearestEndNodeWhenTheRoomMoves) {
  TEV_SLAB_ENTITY* slab = Room();
  // The point is exactly 1.0 from the corner (0, 0) but about 2.6 from the middle of the room, so
  // the corner node becomes the reference.
  TEV_LIBRARY_ENTITY* object = Place(0.8, 0.6, slab);
  EXPECT_EQ(object->GetParent(0), slab);
  // The link is kept on both sides: the object names the slab as its parent and the slab lists the
  // object's handle among its children.
  EXPECT_NE(std::find(slab->children.begin(), slab->children.end(), object->handle), slab->children.end());
  EXPECT_FALSE(object->centroidReference);
  EXPECT_DOUBLE_EQ(object->X[0], 0);
  EXPECT_DOUBLE_EQ(object->Y[0], 0);
  EXPECT_NEAR(object->linkOffset.x, 0.8, 1e-12);
  EXPECT_NEAR(object->linkOffset.y, 0.6, 1e-12);
  ExpectAt(*object, 0.8, 0.6);
  // The room's corner node moves: the object goes with it.
  TEV_NODE* corner = drawing_.FindNodeAt(0, 0);
  ASSERT_NE(corner, nullptr);
  {
    TevEditTransaction edit(drawing_);
    // MoveNode takes the new position, not a shift. The link offset of (0.8, 0.6) stays, so the
    // object ends at -1 + 0.8 = -0.2 and -0.5 + 0.6 = 0.1.
    edit.MoveNode(*corner, -1, -0.5);
    edit.Commit();
  }
  ExpectAt(*object, -0.2, 0.1);
}

TEST_F(LibraryEntityTest, NearerTheCentroidItFollowsTheSlabsCentroid) {
  TEV_SLAB_ENTITY* slab = Room();
  // About 0.36 from the middle of the room and more than 3 from the nearest corner, so the
  // centroid is chosen.
  TEV_LIBRARY_ENTITY* object = Place(3.3, 2.2, slab);
  EXPECT_TRUE(object->centroidReference);
  double cx = 0, cy = 0;
  // The centroid meant here is the plain average of the slab's corner points, not the centre of
  // its area; the two differ for an uneven outline.
  for (int i = 0; i < slab->PointCount(); ++i) cx += slab->X[i], cy += slab->Y[i];
  cx /= slab->PointCount(), cy /= slab->PointCount();
  EXPECT_NEAR(object->X[0], cx, 1e-9);
  ExpectAt(*object, 3.3, 2.2);
  // The far wall moves out by 2: the centroid moves, and so does the object.
  TEV_NODE* a = drawing_.FindNodeAt(6, 0);
  TEV_NODE* b = drawing_.FindNodeAt(6, 4);
  ASSERT_TRUE(a && b);
  {
    // Both ends of the wall move in one edit, so the room is still a rectangle when the commit
    // brings the slab and the object up to date.
    TevEditTransaction edit(drawing_);
    edit.MoveNode(*a, 8, 0);
    edit.MoveNode(*b, 8, 4);
    edit.Commit();
  }
  double nx = 0;
  for (int i = 0; i < slab->PointCount(); ++i) nx += slab->X[i];
  nx /= slab->PointCount();
  // Guards the next two checks: if the slab had not changed, an object that stayed where it was
  // would pass them as well.
  EXPECT_GT(nx, cx + 0.5) << "the slab grew";
  EXPECT_NEAR(object->X[0], nx, 1e-9);
  ExpectAt(*object, 3.3 + (nx - cx), 2.2);
}

TEST_F(LibraryEntityTest, TheMoveToolAddsToTheMoveOffsetAndTheRotateToolNeverTurnsTheGeometry) {
  TEV_SLAB_ENTITY* slab = Room();
  TEV_LIBRARY_ENTITY* object = Place(0.8, 0.6, slab);
  // A copy, not a reference, so it still holds the old corner after the move and the turn.
  const GeoPoint3 corner = object->geometry.faces[0].corners[2];
  object->Move(1, 2);
  // The link offset of (0.8, 0.6) and the move offset of (1, 2) are kept apart and added to the
  // reference point, which gives (1.8, 2.6).
  EXPECT_DOUBLE_EQ(object->moveOffset.x, 1);
  EXPECT_DOUBLE_EQ(object->moveOffset.y, 2);
  EXPECT_DOUBLE_EQ(object->X[0], 0) << "the reference node stays";
  EXPECT_NEAR(object->linkOffset.x, 0.8, 1e-12);
  ExpectAt(*object, 1.8, 2.6);
  // A quarter turn about the origin takes (1.8, 2.6) to (-2.6, 1.8). Just the insertion point goes
  // round; the table keeps its direction.
  object->Rotate(90, {0, 0});
  ExpectAt(*object, -2.6, 1.8);
  EXPECT_DOUBLE_EQ(object->geometry.faces[0].corners[2].x, corner.x) << "the geometry is not turned";
  EXPECT_DOUBLE_EQ(object->angle, 0);
}

TEST_F(LibraryEntityTest, ASelectionCrossingOnlyAnInvisibleEdgeMissesTheObject) {
  TevLibraryFileBuilder b;
  // One face of 2 by 1 whose edge from the first corner to the second, the bottom one, is flagged
  // as hidden.
  b.Face({0, 0, 0, 2, 0, 0, 2, 1, 0, 0, 1, 0}, TEV_LIBRARY_EDGE_01);
  b.size[4] = 1;
  folder_.Write("KTP/YUZ.IDK", b.Bytes());
  Use("YUZ.IDK");
  TEV_LIBRARY_ENTITY* object = Place(1, 0.5);  // the face from (0, 0) to (2, 1)
  // Builds the four sides of a rectangle as a closed ring, each starting where the one before it
  // ends. A plain array cannot be returned from a function, so it travels as a std::array and is
  // unpacked again for the call.
  auto quad = [](double x1, double y1, double x2, double y2) {
    GeoSegment2 sides[4] = {{{x1, y1}, {x2, y1}}, {{x2, y1}, {x2, y2}}, {{x2, y2}, {x1, y2}}, {{x1, y2}, {x1, y1}}};
    return std::to_array(sides);
  };
  auto crosses = [&](double x1, double y1, double x2, double y2) {
    auto sides = quad(x1, y1, x2, y2);
    GeoSegment2 raw[4] = {sides[0], sides[1], sides[2], sides[3]};
    return object->IntersectsPolygon(raw);
  };
  // Both rectangles span x from 0.5 to 1.5 and so stay clear of the face's sides at 0 and 2. The
  // first reaches across y = 0 alone, the second across y = 1 alone.
  EXPECT_FALSE(crosses(0.5, -0.5, 1.5, 0.5)) << "only the bottom edge, which is hidden";
  EXPECT_TRUE(crosses(0.5, 0.5, 1.5, 1.5)) << "the top edge";
}

TEST_F(LibraryEntityTest, AnObjectWithoutHeightGivesNothingToSectionsOrTheThreeDView) {
  TEV_LIBRARY_ENTITY* table = Place(2, 2);
  // The symbol consists of a line and a circle and has no faces to show. It is tried first, while
  // the scene is still empty, so anything it added would be noticed.
  Use("SEMBOL.IDK");
  TEV_LIBRARY_ENTITY* symbol = Place(5, 5);
  TEV_FACE_MODEL model;
  symbol->BuildMesh(model);
  TevRenderScene scene;
  symbol->Render3D(scene);
  EXPECT_TRUE(scene.Objects().empty());
  table->elevation = 0.5;
  table->BuildMesh(model);
  table->Render3D(scene);
  ASSERT_EQ(scene.Objects().size(), 1u);
  ASSERT_EQ(scene.Objects()[0]->groups.size(), 1u);
  // The six faces are those of the table's box.
  EXPECT_EQ(scene.Objects()[0]->groups[0]->faces.size(), 6u);
  // Starts below any height the table can have, so the first vertex replaces it. The result is the
  // table's 0.75 plus the elevation of 0.5.
  double top = -1;
  for (const auto& face : scene.Objects()[0]->groups[0]->faces)
    for (const GeoPoint3& v : face->vertices) top = std::max(top, v.z);
  EXPECT_NEAR(top, 1.25, 1e-9) << "lifted by the elevation";
}

TEST_F(LibraryEntityTest, TheStoryFileKeepsTheObjectAndTheKeywordFileLeavesItOut) {
  TEV_SLAB_ENTITY* slab = Room();
  TEV_LIBRARY_ENTITY* object = Place(0.8, 0.6, slab);
  // The move gives the object a move offset besides its link offset, so the file has to carry
  // both: 0.8 + 0.5 = 1.3 and 0.6 + 0.25 = 0.85.
  object->Move(0.5, 0.25);
  TevTempFolder folder;
  std::string path = folder / "story.bin";
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    ASSERT_TRUE(TevWriteEntityList(drawing_.Entities(), out));
    ASSERT_TRUE(out.Close());
  }
  // A separate drawing, so what is found in it can have come from the file alone.
  TevDrawing other;
  {
    TEV_FILE in(path, TEV_FILE_READ, nullptr);
    ASSERT_TRUE(TevReadEntityList(other.Entities(), in, &other));
  }
  TEV_LIBRARY_ENTITY* back = nullptr;
  // The loop keeps the last match, which is enough as a single object was placed.
  for (TEV_LIBRARY_ENTITY* e : TevEntitiesOf<TEV_LIBRARY_ENTITY>(other.Entities())) back = e;
  ASSERT_NE(back, nullptr);
  // The faces and the outline must come back as stored, six and four of them, without a look at
  // the settings or the object file.
  EXPECT_EQ(back->geometry.faces.size(), 6u) << "the record carries the geometry";
  EXPECT_EQ(back->geometry.fileName, "MASA.IDK");
  EXPECT_EQ(back->geometry.outline.size(), 4u);
  ExpectAt(*back, 1.3, 0.85);
  EXPECT_EQ(back->parents.size(), 1u);

  // The line is a control: it has to survive the keyword file, which shows that the missing object
  // was left out and not that the whole file came back empty.
  TevAddLineEntity(drawing_, {0, 0}, {1, 1});
  TevDrawing keyword;
  ASSERT_TRUE(TevKeywordStoryRoundTrip(drawing_, folder / "story.gpd", keyword));
  EXPECT_EQ(TevCountOf<TEV_LIBRARY_ENTITY>(keyword), 0);
  EXPECT_EQ(TevCountOf<TEV_LINE_ENTITY>(keyword), 1);
}

}  // namespace
