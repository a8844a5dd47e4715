// The roof entity: its records, the roof layer, the settings it moves, and
// a roof carried by moves and turns keeping its faces on its eaves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/geo_affine.h"
#include "model/binary_file.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/stairs_roofs/roof_fixture.h"
#include "tests/support/program_resources.h"
#include "tests/support/temp_folder.h"

namespace {

// Writes roofs to files in a temporary folder, as binary or keyword records, reads them back into
// a second drawing and compares the two; other tests carry, mirror and clone a roof or pass it
// through the current settings. Those settings are global, so the destructor puts back the copy
// taken when the fixture was built.
class RoofEntityTest : public ::testing::Test {
 protected:
  ~RoofEntityTest() override { TevGS() = saved_; }

  // Before the drawings, whose layer names come from the string table.
  TevTestProgramResources resources_;

  // Gives the roof values that a record or the settings could lose, and generates last so that
  // eaves and faces follow the offset of 0.25. The caller deletes the roof.
  TEV_ROOF_ENTITY* HipRoof() {
    TEV_ROOF_ENTITY* roof = RoofEntityOver(&drawing_, Rectangle10x6(), 30);
    roof->SetOffset(0.25);
    roof->SetGutter(true, 0.12, 0.15, 7);
    roof->thickness = 0.2;
    roof->elevation = 3;
    roof->AssignHandle();
    roof->Generate();
    return roof;
  }

  // Write takes a target for each format, and the null one is skipped. The inner block ends the
  // writer's life before the file is read back.
  std::string Binary(TEV_ENTITY& roof, const std::string& name) {
    std::string path = folder_ / name;
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      roof.Write(&out, nullptr);
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  std::string Keyword(TEV_ENTITY& roof, const std::string& name) {
    std::string path = folder_ / name;
    {
      GPD_FILE out(path, GPD_FILE_WRITE);
      roof.Write(nullptr, &out);
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  // Returns null for a refused record. The failed flag is handed out separately because the file
  // object ends with this function; a roof that is returned belongs to the caller.
  TEV_ROOF_ENTITY* LoadBinary(const std::string& bytes, TevDrawing& into, bool* failed) {
    std::string path = folder_.Write("in.bin", bytes);
    TEV_FILE in(path, TEV_FILE_READ, nullptr);
    TEV_ROOF_ENTITY* roof = TEV_ROOF_ENTITY::Load(in, &into);
    *failed = in.Failed();
    return roof;
  }

  TevGeneralSettings saved_ = TevGS();
  TevTempFolder folder_;
  TevDrawing drawing_;
};

TEST_F(RoofEntityTest, ANewRoofStandsOnTheRoofLayerInTheArchitecturalPlanOnly) {
  ASSERT_TRUE(resources_.loaded);
  TEV_ROOF_ENTITY roof(&drawing_);
  EXPECT_EQ(roof.typeCode, TEV_TYPE_ROOF);
  EXPECT_EQ(drawing_.Layers().At(roof.layer)->name, "ÇATI");
  EXPECT_EQ(roof.notAllowedWorkingMode, 1);
  EXPECT_TRUE(roof.Edges().empty());
  EXPECT_EQ(roof.DistanceTo({1, 1}), TEV_FAR_AWAY) << "a roof without edges is far from everything";
}

TEST_F(RoofEntityTest, TheBinaryRecordReadsBackByteForByteAndRebuildsTheFaces) {
  TEV_ROOF_ENTITY* roof = HipRoof();
  // With another layer in the record, the roof layer found after loading can only have been set by
  // the loader.
  roof->layer = 0;  // a record naming another layer
  std::string first = Binary(*roof, "first.bin");
  TevDrawing other;
  bool failed = false;
  TEV_ROOF_ENTITY* back = LoadBinary(first, other, &failed);
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(failed);
  EXPECT_EQ(other.Layers().At(back->layer)->name, "ÇATI") << "the roof layer, whatever the file held";
  // Loading moved the roof to its own layer; without going back to 0 the second record would
  // differ from the first in that field.
  back->layer = 0;
  EXPECT_EQ(Binary(*back, "second.bin"), first);
  ASSERT_EQ(back->Edges().size(), 4u);
  EXPECT_EQ(back->Edges()[0].lines.size(), 4u) << "the faces are generated again";
  delete back;
  delete roof;
}

TEST_F(RoofEntityTest, TheStoredEavesGiveWayToTheOffsetOfTheDrawnLines) {
  TEV_ROOF_ENTITY* roof = HipRoof();
  std::string bytes = Binary(*roof, "roof.bin");
  // The first eave segment stands after the common record and the roof's
  // fixed part; overwrite its first corner with nonsense that is a number.
  const double stored = roof->Edges()[0].eave.start.x;
  size_t at = bytes.find(std::string(reinterpret_cast<const char*>(&stored), 8));
  ASSERT_NE(at, std::string::npos);
  const double wrong = 77;
  bytes.replace(at, 8, reinterpret_cast<const char*>(&wrong), 8);
  TevDrawing other;
  bool failed = false;
  TEV_ROOF_ENTITY* back = LoadBinary(bytes, other, &failed);
  ASSERT_NE(back, nullptr);
  // The drawn corner at x = 0 moved out by the offset of 0.25 gives -0.25, so the 77 in the file
  // has no effect.
  EXPECT_NEAR(back->Edges()[0].eave.start.x, -0.25, 1e-12);
  delete back;
  delete roof;
}

TEST_F(RoofEntityTest, ADamagedEdgeListIsRefused) {
  TEV_ROOF_ENTITY* roof = HipRoof();
  const std::string whole = Binary(*roof, "roof.bin");
  // The edge count is followed by 4 edges of 72 bytes each.
  const size_t countAt = whole.size() - 4 * 72 - 4;
  // The count sits 292 bytes before the end: 4 * 72 for the edges and 4 for itself. The assertion
  // below stops the test if the record's layout changes, since the damage would then land
  // elsewhere.
  int32_t count = 0;
  std::memcpy(&count, whole.data() + countAt, 4);
  ASSERT_EQ(count, 4);
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string tooMany = whole;
  // One edge too many is enough: five need 360 bytes and only 288 follow the count.
  int32_t huge = 5;
  tooMany.replace(countAt, 4, reinterpret_cast<const char*>(&huge), 4);
  std::string nanSlope = whole;
  double nan = std::nan("");
  // The slope lies 32 bytes into an edge. The infinite one further down goes into the second edge,
  // so checking the first edge alone would not catch it.
  nanSlope.replace(countAt + 4 + 32, 8, reinterpret_cast<const char*>(&nan), 8);
  std::string infinite = whole;
  double inf = INFINITY;
  infinite.replace(countAt + 4 + 72 + 32, 8, reinterpret_cast<const char*>(&inf), 8);
  // Ten bytes less leave the last edge 62 of its 72 bytes, while the count still says four.
  for (const Case& c : {Case{"a count beyond the file", tooMany}, Case{"a slope that is no number", nanSlope},
                        Case{"an infinite slope", infinite}, Case{"cut short", whole.substr(0, whole.size() - 10)}}) {
    SCOPED_TRACE(c.what);
    TevDrawing other;
    bool failed = false;
    EXPECT_EQ(LoadBinary(c.bytes, other, &failed), nullptr);
    EXPECT_TRUE(failed);
  }
  delete roof;
}

TEST_F(RoofEntityTest, TheKeywordRecordKeepsTheEdgesButNotTheTextures) {
  TEV_ROOF_ENTITY* roof = HipRoof();
  const std::string text = Keyword(*roof, "roof.gpd");
  EXPECT_NE(text.find("@BEGIN ROOF\r\n"), std::string::npos);
  // The line break in front of each key makes it match only at the start of a line, not as the
  // tail of a longer key.
  for (const char* key : {"OFFSET=", "GUTTER=", "GUTTERHEIGHT=", "GUTTERTHICK=", "GUTTERCOLOR=", "EDGECOUNT=4"})
    EXPECT_NE(text.find(std::string("\n") + key), std::string::npos) << key;
  EXPECT_EQ(text.find("zz.bmp"), std::string::npos) << "no texture names";
  EXPECT_LT(text.find("OFFSET="), text.find("EDGECOUNT="));

  GPD_FILE in(folder_.Write("in.gpd", text), GPD_FILE_READ);
  TevDrawing other;
  ASSERT_EQ(TevReadGpdEntities(in, &other), 1);
  auto* back = dynamic_cast<TEV_ROOF_ENTITY*>(static_cast<TEV_ENTITY*>(other.Entities()->head->item));
  ASSERT_NE(back, nullptr);
  // Writing the loaded roof again must give the same text, which covers every value the record
  // holds without naming each one.
  EXPECT_EQ(Keyword(*back, "again.gpd"), text);
  EXPECT_EQ(back->Edges()[0].lines.size(), 4u);
  EXPECT_EQ(back->Texture(), TEV_ROOF_ENTITY(&other).Texture()) << "the current settings' texture";
  delete roof;
}

TEST_F(RoofEntityTest, AKeywordRecordCountingMoreEdgesThanItHoldsIsRefused) {
  TEV_ROOF_ENTITY* roof = HipRoof();
  std::string text = Keyword(*roof, "roof.gpd");
  size_t at = text.find("EDGECOUNT=4");
  ASSERT_NE(at, std::string::npos);
  // Two thousand million still fits a 32-bit integer, so the record has to be refused for the
  // edges it lacks, not for a number that cannot be read.
  text.replace(at, 11, "EDGECOUNT=2000000000");
  // The empty roof shows that the reader finds its way to the next record after refusing one.
  text += "@BEGIN ROOF\r\n@END ROOF\r\n";
  GPD_FILE in(folder_.Write("in.gpd", text), GPD_FILE_READ);
  TevDrawing other;
  EXPECT_EQ(TevReadGpdEntities(in, &other), 1) << "only the empty roof after it";
  delete roof;
}

TEST_F(RoofEntityTest, AMovedAndTurnedRoofKeepsItsFacesOnItsEaves) {
  TEV_ROOF_ENTITY* roof = RoofEntityOver(&drawing_, Rectangle10x6(), 30);
  roof->Move(5, 2);
  roof->Rotate(90, {0, 0});
  // (x, y) -> (x + 5, y + 2) -> (-(y + 2), x + 5)
  auto carried = [](double x, double y, double z) { return GeoPoint3{-(y + 2), x + 5, z}; };
  // The first pass checks the faces as the move and turn left them, the second after they are
  // worked out anew from the edges; both must agree. The corner (0, 0) goes to (5, 2) and then to
  // (-2, 5).
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass ? "after a regeneration" : "as carried");
    ExpectRing(roof->Edges()[0], {carried(3, 3, 3 * kTan30), carried(7, 3, 3 * kTan30), carried(10, 0, 0),
                                  carried(0, 0, 0)});
    EXPECT_NEAR(roof->X[0], -2, 1e-9);
    EXPECT_NEAR(roof->Y[0], 5, 1e-9);
    roof->RebuildOutline();
  }
  delete roof;
}

TEST_F(RoofEntityTest, AMirroredRoofStaysARoof) {
  TEV_ROOF_ENTITY* roof = RoofEntityOver(&drawing_, Rectangle10x6(), 30);
  roof->SetEdgeSlope(1, 45);
  // Mirroring at the y axis turns x into -x and would reverse the way the corners run. A roof
  // running clockwise has no sloped faces, so a ring for every edge shows that the direction was
  // put right.
  roof->Transform(GeoAffine2::Mirror({0, 0}, {0, 1}));
  std::vector<GeoPoint3> ring;
  for (const TevRoofEdge& e : roof->Edges()) EXPECT_TRUE(TevRoofFaceRing(e, &ring));
  // Counting the steep edges keeps the loop from passing without having checked one, and shows
  // that the slope was not copied to a second side.
  int steep = 0;
  for (const TevRoofEdge& e : roof->Edges())
    if (e.slope == 45) {
      ++steep;
      EXPECT_NEAR(e.drawn.p1.x, -10, 1e-12) << "the slope stays with its side, x = 10 mirrored";
      EXPECT_NEAR(e.drawn.p2.x, -10, 1e-12);
    }
  EXPECT_EQ(steep, 1);
  delete roof;
}

TEST_F(RoofEntityTest, TheSettingsCarryThicknessAndGutterSizesThroughCentimetres) {
  TEV_ROOF_ENTITY* roof = HipRoof();
  // The roof holds metres and these settings centimetres: 0.2 is stored as 20 and 0.12 as 12. The
  // new roof below starts from the settings and must arrive at metres again.
  roof->StoreAsCurrentSettings();
  EXPECT_DOUBLE_EQ(TevGS().Roof().Double(TevRoofSettings::ThicknessCm), 20);
  EXPECT_DOUBLE_EQ(TevGS().Roof().Double(TevRoofSettings::GutterHeight), 12);
  TEV_ROOF_ENTITY other(&drawing_);
  EXPECT_DOUBLE_EQ(other.thickness, 0.2);
  EXPECT_DOUBLE_EQ(other.GutterHeight(), 0.12);
  EXPECT_DOUBLE_EQ(other.GutterWidth(), 0.15);
  EXPECT_DOUBLE_EQ(other.Offset(), 0.25);
  EXPECT_TRUE(other.HasGutter());
  EXPECT_EQ(other.GutterColor(), 7);
  EXPECT_DOUBLE_EQ(other.elevation, 3);
  delete roof;
}

TEST_F(RoofEntityTest, AClonedRoofIsGeneratedFromItsOwnEdges) {
  TEV_ROOF_ENTITY* roof = HipRoof();
  TEV_ENTITY* copy = roof->Clone();
  // Equal records show that the stored values were copied; the generated lines are checked
  // separately below, on the copy's own edges.
  EXPECT_EQ(Binary(*copy, "copy.bin"), Binary(*roof, "roof.bin"));
  auto* own = dynamic_cast<TEV_ROOF_ENTITY*>(copy);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Edges()[0].lines.size(), 4u);
  delete copy;
  delete roof;
}

}  // namespace
