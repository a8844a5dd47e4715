// Building a project from structural text files: the stories, the axes by
// coordinates and by reference, rectangular, circular and polygon columns,
// beams between column faces, on beams of later lines and on axes, panels
// and slab edges, each story one undo step; bad numbers import nothing.
#include "structure/structural_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/csv_fields.h"
#include "core/utf8_text.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/node.h"
#include "structure/axis_entity.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/support/temp_folder.h"
#include "view/window_document.h"

namespace structural_import_test {

// The line holds nine fields, numbered 0 to 8. Field 3 is a bare plus sign and field 6 the same
// sign in quotes, and both must read as a set flag. Field 7 is too large for a double and field 8
// too large for a 32-bit int, so these two are asked with the Finite and Fits checks instead of
// being read.
TEST(CsvFields, QuotesBlanksNumbersAndFlags) {
  const std::string line = "\"K101\",\" A \", 2.5,+,-3x,,\"+\",1e99999,12345678901";
  std::string field;
  TevCsvField(line, &field, 0);
  EXPECT_EQ(field, "K101");
  TevCsvField(line, &field, 1);
  EXPECT_EQ(field, " A ") << "blanks stay";
  TevCsvField(line, &field, 20);
  EXPECT_EQ(field, "") << "beyond the last comma";
  EXPECT_DOUBLE_EQ(TevCsvDouble(line, 2), 2.5) << "leading blank skipped";
  EXPECT_EQ(TevCsvInt(line, 4), -3) << "read up to the first character that does not fit";
  EXPECT_EQ(TevCsvInt(line, 5), 0) << "an empty field";
  EXPECT_TRUE(TevCsvFlag(line, 3));
  EXPECT_TRUE(TevCsvFlag(line, 6)) << "in quotes";
  EXPECT_FALSE(TevCsvFlag(line, 2));
  EXPECT_FALSE(TevCsvRealFinite(line, 7));
  EXPECT_FALSE(TevCsvIntFits(line, 8));
  EXPECT_TRUE(TevCsvIntFits(line, 4));
  // Only the size of the number counts here: 3e12 lies above the int limit of 2147483647, while
  // 2.5 passes although it is not whole. A beam line may carry 2.5 as its story, so a fraction
  // must not be refused.
  EXPECT_FALSE(TevCsvRealFitsInt("3e12", 0));
  EXPECT_TRUE(TevCsvRealFitsInt("2.5", 0));
}

// A comma-separated line with the fields given and the others empty.
std::string Csv(const std::map<int, std::string>& fields) {
  // The map is ordered by field number, so its last key fixes the length of the line. Fields 0 =
  // "S2" and 4 = "7" give "S2,,,,7", and an empty map gives an empty line without a comma.
  int last = fields.empty() ? 0 : fields.rbegin()->first;
  std::string line;
  for (int i = 0; i <= last; ++i) {
    if (i) line += ',';
    if (auto it = fields.find(i); it != fields.end()) line += it->second;
  }
  return line;
}

// Field 3 selects how the four numbers are read. Kind 1 with 0, 4 is the horizontal line y = 4,
// kind 2 with 4 is the vertical line x = 4, and kind 9 takes two points, so 0, 0, 0, 10 is the
// line x = 0. Axes given by reference leave these fields out and are written with Csv directly.
std::string AxisLine(const std::string& name, int kind, double a, double b = 0, double c = 0, double d = 0) {
  return Csv({{0, name}, {3, std::to_string(kind)}, {5, std::to_string(a)}, {6, std::to_string(b)},
              {7, std::to_string(c)}, {8, std::to_string(d)}});
}

// Sizes and offsets are in centimetres, with Y before X in both pairs, and the drawing gets
// metres. The default offsets of 20 are half the default size of 40, which centres the column on
// the crossing of its two axes. A sizeY of 0 makes a circle with sizeX as its diameter, and both
// sizes 0 make a polygon with its points taken from _pol.txt.
std::string ColumnLine(const std::string& name, int story, const std::string& axis1, const std::string& axis2,
                       double sizeY = 40, double sizeX = 40, double deltaY = 20, double deltaX = 20) {
  return Csv({{0, name}, {1, std::to_string(sizeY)}, {2, std::to_string(sizeX)}, {4, std::to_string(story)},
              {11, axis1}, {12, axis2}, {13, std::to_string(deltaY)}, {14, std::to_string(deltaX)}});
}

// The start and end name a column or another beam, or an axis when they begin with "*". The story
// is passed as text because tests need values such as "2.5" and "1e300". Its field number is 64,
// so a line always has 64 commas. Width and height are in centimetres, as are the two levels, -50
// and -30.
std::string BeamLine(const std::string& name, const std::string& axis, const std::string& start,
                     const std::string& end, const std::string& story, double width = 25) {
  return Csv({{0, name}, {1, axis}, {3, std::to_string(width)}, {4, "50"}, {5, start}, {6, end},
              {7, "-50"}, {9, "-30"}, {11, "750"}, {64, story}});
}

// Writes import files into a temporary folder, runs the import on the fixture's project and reads
// the result back by story number and entity name. What the import tells the user is collected in
// answers_, so a test can check both the drawing and the notices.
class StructuralImportTest : public StoryFixture {
 protected:
  // import_ is given the folder's path and answers_, so both must be declared before it: members
  // are built in the order of declaration, not in the order of this list.
  StructuralImportTest() : import_(project_, folder_.Path().string(), answers_) {
    project_.SetFormworkMode();
  }
  // A file written a second time replaces the first one, so a test can override a single file of a
  // set written earlier.
  void Files(const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) folder_.Write(name, text);
  }
  // The check comes first, as the import is meant to run only on files whose numbers can be used.
  // A failed ASSERT leaves only this function, so the test body goes on with the project as it
  // was.
  void Run() {
    ASSERT_TRUE(TevCheckStructuralFiles(import_));
    TevImportStructuralFiles(import_);
  }
  // Counts from 1 at the ground story upwards, unlike GetStory, whose index 0 is the top story.
  // The story must exist and have a drawing, since neither pointer is checked.
  TevDrawing& StoryDrawing(int number) { return *project_.GetStoryFromBottom(number)->Drawing(); }
  // The cast relies on the type code alone, so T has to be the class that belongs to typeCode, or
  // TEV_ENTITY when only the number of entities matters.
  template <class T>
  std::vector<T*> All(int number, int typeCode) {
    std::vector<T*> out;
    for (TEV_ENTITY* e : TevEntitiesOf<TEV_ENTITY>(StoryDrawing(number).Entities()))
      if (e->typeCode == typeCode) out.push_back(static_cast<T*>(e));
    return out;
  }
  // Returns null when the story has no axis of that name, which tests use to show that an axis was
  // not made.
  TEV_AXIS_ENTITY* Axis(int story, const std::string& name) {
    return static_cast<TEV_AXIS_ENTITY*>(TevFindEntityByName(StoryDrawing(story), name, TEV_TYPE_AXIS));
  }
  // Keeps the order and the repeats, so comparing with a list also checks how often each notice
  // was given.
  std::vector<int> NoticeIds() const {
    std::vector<int> ids;
    for (const TevNotice& n : answers_.Notices()) ids.push_back(n.textId);
    return ids;
  }

  TevTempFolder folder_;
  TevFixedAnswers answers_;
  TevStructuralImport import_;
};

// Each level is the top of a story: 3, 6 and 9 give stories 3 high that start at 0, 3 and 6. The
// file runs upwards and the project's index downwards, so index 0 is "3. KAT" with elevation 6.
// The project had three stories before as well, so the new names, not the count, show that they
// were replaced.
TEST_F(StructuralImportTest, StoriesComeFromTheLevelsGroundStoryFirst) {
  Files({{"_kot.txt", "3\r\n6\r\n9\r\n"}});
  TevImportStructuralStories(import_, import_.PathOf(kTevStoriesFile));
  ASSERT_EQ(project_.StoryCount(), 3) << "the stories that were there are gone";
  const char* names[] = {"3. KAT", "2. KAT", "1. KAT"};
  for (int i = 0; i < 3; ++i) {
    TevStory& story = *project_.GetStory(i);
    EXPECT_EQ(story.Name(), names[i]);
    EXPECT_EQ(story.Number(), 2 - i);
    EXPECT_DOUBLE_EQ(story.Elevation(), 3.0 * (2 - i));
    EXPECT_DOUBLE_EQ(story.Height(), 3);
    EXPECT_TRUE(story.HasDrawing());
  }
  EXPECT_EQ(project_.BaseStoryIndex(), 2);
  EXPECT_TRUE(answers_.Notices().empty());
}

// The count of 2 equals the number of lines, so the story with level 0 is not skipped; the notice
// is all that marks it.
TEST_F(StructuralImportTest, AZeroLevelIsToldAndTheStoryStillMade) {
  Files({{"_kot.txt", "0\n3\n"}});
  TevImportStructuralStories(import_, import_.PathOf(kTevStoriesFile));
  EXPECT_EQ(project_.StoryCount(), 2);
  EXPECT_EQ(NoticeIds(), std::vector<int>{24720});
}

// The three stories are those of the fixture, so the old ones must not be removed before the file
// has been found.
TEST_F(StructuralImportTest, AMissingFileIsToldAndChangesNothing) {
  TevImportStructuralStories(import_, import_.PathOf(kTevStoriesFile));
  EXPECT_EQ(project_.StoryCount(), 3);
  ASSERT_EQ(answers_.Notices().size(), 1u);
  EXPECT_EQ(answers_.Notices()[0].textId, 24680);
  EXPECT_NE(answers_.Notices()[0].text.find("_kot.txt Bulunamadı."), std::string::npos);
}

// The steps are called one by one here, stories before axes, because the axes are made in each
// story that exists. B2 and V2 lie 3 beside their reference axis: B1 at y = 0 gives y = 3, and V
// at x = 0 gives x = 3. X refers to an axis that is not there and is left out with a notice.
TEST_F(StructuralImportTest, AxesByCoordinatesAndByReferenceInEveryStory) {
  Files({{"_kot.txt", "3\n6\n"},
         {"_aks.txt", AxisLine("A", 1, 0, 4) + "\n" + AxisLine("1", 2, 4) + "\n" + AxisLine("B1", 1, 0, 0) + "\n" +
                          Csv({{0, "B2"}, {1, "B1"}, {2, "3"}}) + "\n" + AxisLine("V", 9, 0, 0, 0, 10) + "\n" +
                          Csv({{0, "V2"}, {1, "V"}, {2, "3"}}) + "\n" + AxisLine("A-AGAIN", 9, -5, 4, 20, 4) + "\n" +
                          Csv({{0, "X"}, {1, "NONE"}, {2, "3"}}) + "\n"}});
  TevImportStructuralStories(import_, import_.PathOf(kTevStoriesFile));
  TevImportStructuralAxes(import_, import_.PathOf(kTevAxesFile));
  import_.Finish();
  struct Expected {
    const char* name;
    GeoPoint2 p1, p2;
  } expected[] = {{"A", {0, 4}, {10, 4}}, {"1", {4, 0}, {4, 10}}, {"B2", {0, 3}, {10, 3}}, {"V2", {3, 0}, {3, 10}}};
  for (int story = 1; story <= 2; ++story) {
    for (const Expected& e : expected) {
      TEV_AXIS_ENTITY* axis = Axis(story, e.name);
      ASSERT_NE(axis, nullptr) << e.name;
      // The axes run on past their crossings: both ends on the expected line.
      GeoLine2 line;
      ASSERT_EQ(GeoLineThroughPoints(e.p1, e.p2, &line), GEO_OK);
      // Without normalising, the value of a point would be scaled by the length of the line's
      // coefficients, and the tolerance of 1e-9 would not be a distance.
      GeoNormalizeLine(&line);
      for (int end = 0; end < 2; ++end)
        EXPECT_NEAR(GeoLineValue({axis->X[end], axis->Y[end]}, line), 0, 1e-9) << e.name << " end " << end;
    }
    EXPECT_EQ(Axis(story, "A-AGAIN"), nullptr) << "an axis on the line of A adds nothing";
  }
  EXPECT_EQ(NoticeIds(), (std::vector<int>{24670, 24670})) << "the missing reference, once a story";
}

// Gives every test one story with a grid of axes: A at y = 0, B at y = 5, and 1, 2 and 3 at x = 0,
// 6 and 12. Most column tests then need only their own column and beam lines.
class ColumnImportTest : public StructuralImportTest {
 protected:
  void SetUp() override {
    // No _kolon.txt is written here, so each test has to supply it. The third polygon line belongs
    // to story 2 and must not turn up in the column of story 1. _kiris.txt is present but empty,
    // for tests without beams.
    Files({{"_kot.txt", "3\n"},
           {"_aks.txt", AxisLine("A", 1, 0, 0) + "\n" + AxisLine("B", 1, 0, 5) + "\n" + AxisLine("1", 2, 0) + "\n" +
                            AxisLine("2", 2, 6) + "\n" + AxisLine("3", 2, 12) + "\n"},
           {"_pol.txt", "SP,1,0,0\nSP,1,50,0\nSP,2,99,99\nSP,1,0,30\n"},
           {"_kiris.txt", ""}});
  }
  // Hides the fixture's Column, which places a new column; this one only looks up an imported
  // column in the ground story, and returns null when there is none.
  TEV_COLUMN_ENTITY* Column(const std::string& name) {
    return static_cast<TEV_COLUMN_ENTITY*>(TevFindEntityByName(StoryDrawing(1), name, TEV_TYPE_COLUMN));
  }
};

TEST_F(ColumnImportTest, RectangularCircularAndPolygonColumns) {
  Files({{"_kolon.txt", ColumnLine("SR", 1, "A", "1", 40, 60, 20, 30) + "\n" + ColumnLine("SC", 1, "A", "2", 0, 50, 25, 25) + "\n" +
                            ColumnLine("SP", 1, "A", "3", 0, 0, 0, 0) + "\n" + ColumnLine("S2", 1, "A", "1") + "\n"}});
  Run();
  TEV_COLUMN_ENTITY* rect = Column("SR");
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->columnType, TEV_COLUMN_RECTANGULAR);
  EXPECT_DOUBLE_EQ(rect->xLength, 0.6);
  EXPECT_DOUBLE_EQ(rect->yLength, 0.4);
  EXPECT_EQ(rect->PointCount(), 4);
  EXPECT_NEAR(rect->origin.x, 0, 1e-9);
  EXPECT_NEAR(rect->origin.y, 0, 1e-9);

  TEV_COLUMN_ENTITY* circle = Column("SC");
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->columnType, TEV_COLUMN_POLYGON);
  EXPECT_NE(circle->optionFlags & TEV_OPT_CIRCLECOLUMN, 0);
  ASSERT_EQ(circle->PointCount(), 30);
  // The centre sits at (r - DELTAX, DELTAY - r) = (0, 0) from the node.
  for (int i = 0; i < 30; ++i)
    EXPECT_NEAR(std::hypot(circle->X[i] - 6, circle->Y[i]), 0.25, 1e-9) << i;
  EXPECT_NEAR(circle->X[0], 6.25, 1e-9) << "the first point at angle 0";

  // The column stands at A and 3, that is at (12, 0), and the file's points are centimetres from
  // there: 50 gives x = 12.5 and 30 gives y = 0.3. A fourth point would mean that the line of
  // story 2 had been taken in.
  TEV_COLUMN_ENTITY* polygon = Column("SP");
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(polygon->columnType, TEV_COLUMN_POLYGON);
  ASSERT_EQ(polygon->PointCount(), 3) << "the lines of its story and name, in file order";
  EXPECT_NEAR(polygon->X[1], 12.5, 1e-9);
  EXPECT_NEAR(polygon->Y[2], 0.3, 1e-9);

  EXPECT_EQ(Column("S2"), nullptr) << "a second column at the same crossing";
  EXPECT_EQ(NoticeIds(), std::vector<int>{24670});
}

// The columns stand at (0, 0), (6, 0), (0, 5) and (6, 5), each 0.4 wide and centred. The beam
// lines cover one case each: between two columns, on a beam of a later line, on an axis, a panel,
// a slab edge, a start that does not exist and a story number with a fraction.
TEST_F(ColumnImportTest, BeamsSpanBetweenColumnFacesAndRestOnLaterBeams) {
  Files({{"_kolon.txt", ColumnLine("S1", 1, "A", "1") + "\n" + ColumnLine("S2", 1, "A", "2") + "\n" +
                            ColumnLine("S3", 1, "B", "1") + "\n" + ColumnLine("S4", 1, "B", "2") + "\n"},
         {"_kiris.txt", BeamLine("K1", "A", "S1", "S2", "1") + "\n" +
                            // K2 rests on K3, a line further down.
                            BeamLine("K2", "3", "K3", "*A", "1") + "\n" + BeamLine("K3", "B", "S3", "*3", "1") +
                            "\n" + BeamLine("P12", "1", "S1", "S3", "1") + "\n" +
                            BeamLine("D1", "2", "S2", "S4", "1", 0) + "\n" + BeamLine("K9", "B", "K77", "S4", "1") +
                            "\n" + BeamLine("K5", "A", "*2", "*3", "2.5") + "\n"}});
  // Replaces the single level from SetUp, because K5 with story 2.5 needs a third story.
  Files({{"_kot.txt", "3\n6\n9\n"}});
  Run();
  auto beams = All<TEV_BEAM_ENTITY>(1, TEV_TYPE_BEAM);
  auto named = [&](const std::string& name) -> TEV_BEAM_ENTITY* {
    return static_cast<TEV_BEAM_ENTITY*>(TevFindEntityByName(StoryDrawing(1), name, TEV_TYPE_BEAM));
  };
  TEV_BEAM_ENTITY* k1 = named("K1");
  ASSERT_NE(k1, nullptr);
  // From S1's far face at x = 0.2 to S2's near face at x = 5.8.
  EXPECT_NEAR(k1->X[0], 0.2, 1e-9);
  EXPECT_NEAR(k1->X[1], 5.8, 1e-9);
  // The offsets lead from the column's node to the beam's end: 0.2 - 0 = 0.2 at S1 and 5.8 - 6 =
  // -0.2 at S2.
  EXPECT_NEAR(k1->deltaX[0], 0.2, 1e-9);
  EXPECT_NEAR(k1->deltaX[1], -0.2, 1e-9);
  EXPECT_NEAR(k1->thickness, 0.25, 1e-12);
  EXPECT_NEAR(k1->height, 0.5, 1e-12);
  EXPECT_NEAR(k1->delta, 0.125, 1e-12);
  EXPECT_NEAR(k1->elevation, -0.4, 1e-12) << "the mean of -50 and -30 cm";
  EXPECT_DOUBLE_EQ(k1->wallLoad, 750);
  EXPECT_DOUBLE_EQ(k1->gammaI, 1);
  EXPECT_DOUBLE_EQ(k1->gammaJ, 1);
  ASSERT_NE(k1->GetNode(0), nullptr);
  EXPECT_NEAR(k1->GetNode(0)->x, 0, 1e-9) << "the end offset leads back to the column's node";

  TEV_BEAM_ENTITY* k2 = named("K2");
  ASSERT_NE(k2, nullptr) << "made in the second pass";
  // From K3's line at y = 5 down to axis A, stored upwards.
  EXPECT_NEAR(k2->X[0], 12, 1e-9);
  EXPECT_NEAR(k2->X[1], 12, 1e-9);
  EXPECT_NEAR(std::min(k2->Y[0], k2->Y[1]), 0, 1e-9);
  EXPECT_NEAR(std::max(k2->Y[0], k2->Y[1]), 5, 1e-9);
  // K3 runs along y = 5 to x = 12, which is the very point where K2 begins. Had K2 met it further
  // in, a split could have left several beams with the same name.
  int k3Pieces = 0;
  for (TEV_BEAM_ENTITY* b : beams) k3Pieces += b->entityId.view() == "K3";
  EXPECT_EQ(k3Pieces, 1) << "K3 ends at axis 3, where K2 rests: nothing to split";

  // A panel is still found under the beam type and differs by its subtype, whereas the slab edge
  // D1 has a type code of its own and is counted separately.
  TEV_BEAM_ENTITY* panel = named("P12");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->subtype, TEV_BEAM_SUBTYPE_PANEL);
  ASSERT_EQ(All<TEV_BEAM_ENTITY>(1, TEV_TYPE_BEAM_SLAB_EDGE).size(), 1u) << "width 0: a slab edge";

  EXPECT_EQ(named("K9"), nullptr);
  // The line also carries the levels -50 and -30, but a beam between two stories lies at half the
  // height of the upper one: 3 / 2 = 1.5 below.
  TEV_BEAM_ENTITY* between = static_cast<TEV_BEAM_ENTITY*>(TevFindEntityByName(StoryDrawing(3), "K5", TEV_TYPE_BEAM));
  ASSERT_NE(between, nullptr) << "2.5 is story 3";
  EXPECT_NEAR(between->elevation, -1.5, 1e-12) << "half of story 3's height below";
  EXPECT_EQ(NoticeIds(), std::vector<int>{24670}) << "K9's unresolvable start, once";
}

TEST_F(ColumnImportTest, EachStoryIsOneUndoStep) {
  Files({{"_kolon.txt", ColumnLine("S1", 1, "A", "1") + "\n" + ColumnLine("S2", 1, "A", "2") + "\n"},
         {"_kiris.txt", BeamLine("K1", "A", "S1", "S2", "1") + "\n"}});
  Run();
  // Fetched after Run, because the import replaces the stories and a reference taken earlier would
  // point to one that is gone.
  TevStory& story = *project_.GetStoryFromBottom(1);
  CTevGraphWindow* window = windows_.WindowOf(story);
  ASSERT_NE(window, nullptr);
  // Taken before Undo, as the state that Redo has to bring back byte for byte.
  const std::string imported = TevDrawingBytes(*story.Drawing());
  EXPECT_EQ(All<TEV_COLUMN_ENTITY>(1, TEV_TYPE_COLUMN).size(), 2u);
  window->Document().Undo();
  EXPECT_TRUE(All<TEV_ENTITY>(1, TEV_TYPE_AXIS).empty());
  EXPECT_TRUE(All<TEV_ENTITY>(1, TEV_TYPE_COLUMN).empty());
  EXPECT_TRUE(All<TEV_ENTITY>(1, TEV_TYPE_BEAM).empty());
  window->Document().Redo();
  const std::string redone = TevDrawingBytes(*story.Drawing());
  // Compared inside EXPECT_TRUE so that a failure names the first differing byte instead of
  // printing two whole drawings.
  EXPECT_TRUE(redone == imported) << "first difference at byte "
                                  << std::mismatch(redone.begin(), redone.end(), imported.begin(), imported.end()).first -
                                         redone.begin()
                                  << " of " << redone.size();
}

TEST_F(ColumnImportTest, ABadNumberImportsNothing) {
  Files({{"_kolon.txt", ColumnLine("S1", 1, "A", "1") + "\n" + Csv({{0, "S2"}, {4, "99999999999"}}) + "\n"}});
  EXPECT_FALSE(TevCheckStructuralFiles(import_));
  ASSERT_EQ(answers_.Notices().size(), 1u);
  EXPECT_EQ(answers_.Notices()[0].textId, 24700);
  EXPECT_NE(answers_.Notices()[0].text.find("_kolon.txt dosyasının 2. satırında"), std::string::npos)
      << answers_.Notices()[0].text;
}

// The axes' file in UTF-8 and the columns' in the DOS page name the same
// axis "Ç".
TEST_F(ColumnImportTest, Utf8AndDosNamesAreTheSame) {
  // A lone byte 0x80 is not valid UTF-8 and stands for "Ç" in the DOS page. The column is found
  // only if both spellings become the same name, and x = 18 shows that it stands on that axis.
  Files({{"_aks.txt", AxisLine("A", 1, 0, 0) + "\n" + AxisLine("Ç", 2, 18) + "\n"},
         {"_kolon.txt", ColumnLine("S\x80", 1, "A", "\x80") + "\n"}});
  Run();
  TEV_COLUMN_ENTITY* column = Column("SÇ");
  ASSERT_NE(column, nullptr);
  EXPECT_NEAR(column->origin.x, 18, 1e-9);
  EXPECT_TRUE(answers_.Notices().empty());
}

// Every line ending in CR LF builds what the same files with LF build: a
// CR left on a line would end up in its last field, here a column's
// second axis name, and the column would find no crossing.
TEST_F(ColumnImportTest, CrLfAndLfFilesBuildTheSameStories) {
  // S1 is written with Csv because ColumnLine always ends with the two offsets; here the axis name
  // has to be the last field of the line.
  const std::map<std::string, std::string> files = {
      {"_kot.txt", "3\n6\n"},
      {"_aks.txt", AxisLine("A", 1, 0, 0) + "\n" + AxisLine("B", 1, 0, 5) + "\n" + AxisLine("1", 2, 0) + "\n" +
                       AxisLine("2", 2, 6) + "\n"},
      {"_pol.txt", "SP,2,0,0\nSP,2,50,0\nSP,2,0,30\n"},
      {"_kolon.txt", Csv({{0, "S1"}, {1, "40"}, {2, "40"}, {4, "1"}, {11, "A"}, {12, "1"}}) + "\n" +
                         ColumnLine("S2", 1, "A", "2") + "\n" + ColumnLine("SP", 2, "B", "2", 0, 0, 0, 0) + "\n"},
      {"_kiris.txt", BeamLine("K1", "A", "S1", "S2", "1") + "\n" + BeamLine("K2", "A", "*1", "*2", "2") + "\n"}};
  // Each entity's kind, name and points, story by story from the ground.
  const auto built = [this] {
    // Nine decimals are enough to show a moved point, and putting everything into one text lets a
    // single comparison cover kind, name, order and points.
    std::string text;
    for (int number = 1; number <= project_.StoryCount(); ++number)
      for (TEV_ENTITY* e : TevEntitiesOf<TEV_ENTITY>(StoryDrawing(number).Entities())) {
        text += std::to_string(number) + " " + std::to_string(e->typeCode) + " " + std::string(e->entityId.view());
        char point[64];
        for (int i = 0; i < e->PointCount(); ++i) {
          std::snprintf(point, sizeof point, " (%.9f %.9f)", e->X[i], e->Y[i]);
          text += point;
        }
        text += "\n";
      }
    return text;
  };
  Files(files);
  Run();
  const std::string lf = built();
  // Without these two checks the comparison further down would also pass if both imports had built
  // nothing.
  EXPECT_NE(lf.find(" S1 ("), std::string::npos) << lf;
  EXPECT_NE(lf.find(" SP ("), std::string::npos) << lf;
  for (const auto& [name, text] : files) {
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    folder_.Write(name, crlf);
  }
  // A new import object reads the rewritten files into the same project. The stories of the first
  // run are replaced, so the second text does not contain the entities twice.
  TevStructuralImport again(project_, folder_.Path().string(), answers_);
  ASSERT_TRUE(TevCheckStructuralFiles(again));
  TevImportStructuralFiles(again);
  EXPECT_EQ(built(), lf);
  // Both imports report to answers_, so this covers the LF run as well as the CR LF run.
  EXPECT_TRUE(answers_.Notices().empty());
}

// A number that cannot be used, in any of the files, is told by its file
// and line before anything is read, and the project stays as it was.
TEST_F(ColumnImportTest, BadNumbersInEveryFileImportNothing) {
  // told is the part of the notice with the file name and the line, counted from 1. The cases hold
  // numbers that overflow, are not finite or do not fit an int. 4294967297 is 2^32 + 1: cut to 32
  // bits it would become story 1 and pass unnoticed.
  struct Case {
    const char* file;
    std::string text;
    const char* told;
  } cases[] = {
      {"_kot.txt", "3\n1e999\n", "_kot.txt dosyasının 2. satırında"},
      {"_kot.txt", "3\nnan\n", "_kot.txt dosyasının 2. satırında"},
      {"_aks.txt", Csv({{0, "C"}, {3, "99999999999"}}) + "\n", "_aks.txt dosyasının 1. satırında"},
      {"_aks.txt", AxisLine("A", 1, 0, 0) + "\n" + Csv({{0, "C"}, {3, "1"}, {5, "inf"}}) + "\n",
       "_aks.txt dosyasının 2. satırında"},
      {"_kolon.txt", Csv({{0, "S1"}, {4, "-99999999999"}}) + "\n", "_kolon.txt dosyasının 1. satırında"},
      {"_pol.txt", "SP,1,0,0\nSP,4294967297,0,0\n", "_pol.txt dosyasının 2. satırında"},
      {"_kiris.txt", BeamLine("K1", "A", "*1", "*2", "1e300") + "\n", "_kiris.txt dosyasının 1. satırında"},
  };
  const std::string before = TevDrawingBytes(Drawing());
  for (const Case& c : cases) {
    // Puts back the good files, so that a bad one from the previous case cannot be the one
    // reported. SetUp does not write _kolon.txt, so that file is emptied separately, and the file
    // of this case comes last to override either.
    SetUp();
    Files({{"_kolon.txt", ""}});
    Files({{c.file, c.text}});
    // Fresh answers for each case keep the count at exactly one notice.
    TevFixedAnswers answers;
    TevStructuralImport import(project_, folder_.Path().string(), answers);
    EXPECT_FALSE(TevCheckStructuralFiles(import)) << c.file << ": " << c.text;
    ASSERT_EQ(answers.Notices().size(), 1u) << c.text;
    EXPECT_EQ(answers.Notices()[0].textId, 24700);
    EXPECT_NE(answers.Notices()[0].text.find(c.told), std::string::npos) << answers.Notices()[0].text;
    // SetUp's _kot.txt has a single level, so an import that went ahead would change the count of
    // 3.
    EXPECT_EQ(project_.StoryCount(), 3);
    EXPECT_TRUE(TevDrawingBytes(Drawing()) == before) << "the open story is untouched";
  }
}

// Names keep 19 characters, cut at a character: an axis, a column and a
// polygon column named longer are still found by the lines that name them
// in full, and a beam rests on the long-named column.
TEST_F(ColumnImportTest, LongNamesAreCutAndStillFound) {
  const std::string axis = "AKSÇĞŞÜÖİ1234567890XYZ";       // 22 characters
  const std::string column = "SKOLONÇĞŞÜÖİ12345678ABC";   // 24 characters
  const std::string polygon = "SPOLİGONŞ1234567890123";   // 22 characters
  // Every reference uses the full name: the column line for its axis, the polygon lines for their
  // column and the beam for its start. They match only if references are shortened like the stored
  // names, or compared before the cut.
  Files({{"_aks.txt", AxisLine("A", 1, 0, 0) + "\n" + AxisLine(axis, 2, 0) + "\n" + AxisLine("2", 2, 6) + "\n" +
                          AxisLine("3", 2, 12) + "\n"},
         {"_kolon.txt", ColumnLine(column, 1, "A", axis) + "\n" + ColumnLine("S2", 1, "A", "2") + "\n" +
                            ColumnLine(polygon, 1, "A", "3", 0, 0, 0, 0) + "\n"},
         {"_pol.txt", polygon + ",1,0,0\n" + polygon + ",1,50,0\n" + polygon + ",1,0,30\n"},
         {"_kiris.txt", BeamLine("K1", "A", column, "S2", "1") + "\n"}});
  Run();
  // Indexing the first notice is harmless when the list is empty, since gtest evaluates the
  // streamed message only on failure.
  EXPECT_TRUE(answers_.Notices().empty()) << answers_.Notices()[0].text;
  TEV_COLUMN_ENTITY* cut = Column(TevUtf8Truncate(column, 19));
  ASSERT_NE(cut, nullptr);
  // Twelve letters and seven digits make 19 characters but 25 bytes, as each of the six Turkish
  // letters takes two bytes in UTF-8. A limit counted in bytes would give a shorter name.
  EXPECT_EQ(std::string(cut->entityId.view()), "SKOLONÇĞŞÜÖİ1234567");
  EXPECT_NE(Axis(1, "AKSÇĞŞÜÖİ1234567890"), nullptr);
  TEV_COLUMN_ENTITY* shaped = Column(TevUtf8Truncate(polygon, 19));
  ASSERT_NE(shaped, nullptr);
  EXPECT_EQ(shaped->columnType, TEV_COLUMN_POLYGON);
  EXPECT_EQ(shaped->PointCount(), 3) << "its points found under its full name";
  TEV_BEAM_ENTITY* beam =
      static_cast<TEV_BEAM_ENTITY*>(TevFindEntityByName(StoryDrawing(1), "K1", TEV_TYPE_BEAM));
  ASSERT_NE(beam, nullptr) << "it starts at the long-named column";
  // The long-named column stands at x = 0 with a width of 0.4, so a beam that starts at its face
  // begins at 0.2.
  EXPECT_NEAR(beam->X[0], 0.2, 1e-9);
}

}  // namespace structural_import_test
