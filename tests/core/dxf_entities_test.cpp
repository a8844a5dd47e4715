/*
 * Compares DXF output with the exact text expected, from single records up to a whole file. Each
 * writer runs inside CaptureDxf, which hands it a temporary stream and returns what was written.
 * The fixture adds a document and table input for the TABLES section and the sample file. That
 * file is then read by a separate structure checker, once more under a locale with a decimal
 * comma, and the checker is itself tried on broken texts.
 */
#include "core/dxf_entities.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/dxf_writer.h"
#include "tests/core/dxf_capture.h"
#include "tests/core/dxf_structure_checker.h"
#include "tests/support/temp_folder.h"

namespace {

// DXF is made of line pairs, a group code and then its value: 8 is the layer, 6 the line type, 62
// the colour, 10/20/30 the start and 11/21/31 the end. The points are flat, so the height is
// always the fixed text 0.0.
TEST(DxfEntityRecordsTest, Line) {
  EXPECT_EQ(CaptureDxf([](std::FILE* f) {
              EXPECT_EQ(TevDxfWriteLine(f, "DUVAR", 3, "DASHED", {1.5, -2}, {10, 20.25}), 0);
            }),
            "0\nLINE\n  8\nDUVAR\n  6\nDASHED\n 62\n3\n"
            " 10\n1.500000\n 20\n-2.000000\n 30\n0.0\n"
            " 11\n10.000000\n 21\n20.250000\n 31\n0.0\n");
}

TEST(DxfEntityRecordsTest, AnUnsetLineTypeLeavesGroupSixOut) {
  // An empty line-type name is no valid DXF: readers would have to repair it.
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    // Each writer gets both a null and an empty name, which must have the same effect.
    std::string line = CaptureDxf([&](std::FILE* f) { TevDxfWriteLine(f, "0", 3, unset, {0, 0}, {1, 1}); });
    std::string arc = CaptureDxf([&](std::FILE* f) { TevDxfWriteArc(f, "0", 3, unset, {0, 0}, 1, 0, 90); });
    std::string circle = CaptureDxf([&](std::FILE* f) { TevDxfWriteCircle(f, "0", 3, unset, {0, 0}, 1); });
    for (const std::string& record : {line, arc, circle}) {
      EXPECT_EQ(record.find("\n  6\n"), std::string::npos) << record;
      // The colour has to follow the layer directly, so no stray value line is left where group 6
      // would stand.
      EXPECT_NE(record.find("  8\n0\n 62\n3\n"), std::string::npos) << "layer then colour: " << record;
    }
  }
}

// Group 40 is the radius, 50 and 51 the start and end angles in degrees. A circle ends after its
// radius.
TEST(DxfEntityRecordsTest, ArcAndCircle) {
  EXPECT_EQ(CaptureDxf([](std::FILE* f) {
              EXPECT_EQ(TevDxfWriteArc(f, "0", 12, "CONTINUOUS", {1, 2}, 3, 45, 270), 0);
            }),
            "0\nARC\n  8\n0\n  6\nCONTINUOUS\n 62\n12\n 10\n1.000000\n 20\n2.000000\n 30\n0.0\n"
            " 40\n3.000000\n 50\n45.000000\n 51\n270.000000\n");
  EXPECT_EQ(CaptureDxf([](std::FILE* f) {
              EXPECT_EQ(TevDxfWriteCircle(f, "0", 1, "CONTINUOUS", {-1, 0.5}, 0.25), 0);
            }),
            "0\nCIRCLE\n  8\n0\n  6\nCONTINUOUS\n 62\n1\n 10\n-1.000000\n 20\n0.500000\n"
            " 30\n0.0\n 40\n0.250000\n");
}

TEST(DxfEntityRecordsTest, FaceMovesItsPlanCoordinatesByTheOffset) {
  // The offset of 10, -1 moves x and y and leaves z alone: corner 1, 1, 1 comes out as 11, 0, 1.
  // The last number of the face, 5, is written as group 70.
  TevFace3D face{{{0, 0, 0}, {1, 0, 0.5}, {1, 1, 1}, {0, 1, 2}}, 5};
  EXPECT_EQ(CaptureDxf([&](std::FILE* f) {
              EXPECT_EQ(TevDxfWrite3DFace(f, "L", 2, face, 10, -1), 0);
            }),
            "0\n3DFACE\n  8\nL\n 62\n2\n"
            " 10\n10.000000\n 20\n-1.000000\n 30\n0.000000\n"
            " 11\n11.000000\n 21\n-1.000000\n 31\n0.500000\n"
            " 12\n11.000000\n 22\n0.000000\n 32\n1.000000\n"
            " 13\n10.000000\n 23\n0.000000\n 33\n2.000000\n"
            " 70\n5\n");
}

TEST(DxfEntityRecordsTest, ColourFiveHundredIsWrittenAsSevenAndNullStreamsAreRefused) {
  // The colour must be replaced inside the record too. 499, just below, passes unchanged.
  std::string text = CaptureDxf(
      [](std::FILE* f) { TevDxfWriteLine(f, "0", 500, "CONTINUOUS", {0, 0}, {1, 1}); });
  EXPECT_NE(text.find(" 62\n7\n"), std::string::npos);
  EXPECT_EQ(TevDxfColorNumber(499), 499);

  TevFace3D face{};
  // Without a stream, each record writer reports 1 instead of writing.
  EXPECT_EQ(TevDxfWriteLine(nullptr, "0", 1, "CONTINUOUS", {0, 0}, {1, 1}), 1);
  EXPECT_EQ(TevDxfWriteArc(nullptr, "0", 1, "CONTINUOUS", {0, 0}, 1, 0, 90), 1);
  EXPECT_EQ(TevDxfWriteCircle(nullptr, "0", 1, "CONTINUOUS", {0, 0}, 1), 1);
  EXPECT_EQ(TevDxfWrite3DFace(nullptr, "0", 1, face, 0, 0), 1);
  EXPECT_EQ(TevDxfWriteLineType(nullptr, nullptr), 1);
  EXPECT_EQ(DxfWriteLayerRecord(nullptr, "0", true), 1);
}

TEST(DxfTableRecordsTest, LineTypeAndLayer) {
  // Group 73 gives the number of elements, 40 the total length, and one group 49 follows for each
  // element. Readers rely on the count matching those that follow.
  DxfLineType dashed;
  dashed.name = "DASHED";
  dashed.description = "Dashed";
  dashed.elements = {0.25, -0.125};
  dashed.totalLength = 0.375;
  EXPECT_EQ(CaptureDxf([&](std::FILE* f) { EXPECT_EQ(TevDxfWriteLineType(f, &dashed), 0); }),
            "0\nLTYPE\n70\n 64\n2\nDASHED\n3\nDashed\n72\n 65\n73\n  2\n40\n0.375000\n"
            "49\n0.250000\n49\n-0.125000\n");

  // Without a description, group 3 is left out completely instead of being written with an empty
  // value. No elements means a count of 0 and no group 49.
  DxfLineType bare;
  bare.description.clear();
  EXPECT_EQ(CaptureDxf([&](std::FILE* f) { TevDxfWriteLineType(f, &bare); }),
            "0\nLTYPE\n70\n 64\n2\nCONTINUOUS\n72\n 65\n73\n  0\n40\n0.000000\n");
  // A missing entry is refused before anything reaches the stream, so no half record is left.
  EXPECT_EQ(CaptureDxf([](std::FILE* f) { EXPECT_EQ(TevDxfWriteLineType(f, nullptr), 1); }), "");

  // DXF marks a layer as switched off by a negative colour, so the same colour is written as 4 or
  // -4.
  EXPECT_EQ(CaptureDxf([](std::FILE* f) { DxfWriteLayerRecord(f, "KOLON", true); }),
            "0\nLAYER\n70\n  0\n2\nKOLON\n62\n  4\n6\nCONTINUOUS\n");
  EXPECT_EQ(CaptureDxf([](std::FILE* f) { DxfWriteLayerRecord(f, "KIRIS", false); }),
            "0\nLAYER\n70\n  0\n2\nKIRIS\n62\n -4\n6\nCONTINUOUS\n");
}

class DxfTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(document_, nullptr); }
  void TearDown() override { DxfDestroyDocument(document_); }

  // One layer is on and one off, and the two grid steps differ, so a mixed-up switch or axis shows
  // in the text.
  DxfTablesInput Input() const {
    DxfTablesInput input;
    input.layers = {{"DUVAR", true}, {"KOLON", false}};
    input.gridX = 0.5;
    input.gridY = 0.25;
    input.gridOn = true;
    return input;
  }

  DxfDocument* document_ = DxfCreateDocument();
};

TEST_F(DxfTablesTest, SectionHoldsTheTablesInOrder) {
  // Snap is switched on in the document's header while the grid settings come from the input. The
  // viewport record has to bring both together.
  document_->header->snapMode = 1;
  std::string text = CaptureDxf([&](std::FILE* f) {
    EXPECT_EQ(TevDxfWriteTables(f, document_, Input()), 0);
  });
  ASSERT_TRUE(text.starts_with("  0\nSECTION\n  2\nTABLES\n"
                               "  0\nTABLE\n  2\nSTYLE\n 70\n1\n0\nSTYLE\n2\nTXTX\n70\n 64\n"));
  EXPECT_TRUE(text.ends_with("  0\nENDTAB\n  0\nENDSEC\n"));
  EXPECT_NE(text.find("  0\nTABLE\n  2\nAPPID\n0\nAPPID\n70\n 64\n2\nTEVNORVA\n  0\nENDTAB\n"),
            std::string::npos);
  // The number in a table's group 70 is its entry count, here the 15 standard line types.
  EXPECT_NE(text.find("  0\nTABLE\n  2\nLTYPE\n 70\n15\n0\nLTYPE\n70\n 64\n2\nCONTINUOUS\n"),
            std::string::npos);
  EXPECT_NE(text.find("  0\nTABLE\n  2\nLAYER\n 70\n2\n0\nLAYER\n"), std::string::npos);
  EXPECT_NE(text.find("2\nKOLON\n62\n -4\n"), std::string::npos);
  EXPECT_NE(text.find("  0\nTABLE\n  2\nVPORT\n 70\n1\n0\nVPORT\n"), std::string::npos);
  // The order: STYLE, APPID, LTYPE, LAYER, VPORT.
  size_t style = text.find("  2\nSTYLE"), appid = text.find("  2\nAPPID"),
         ltype = text.find("  2\nLTYPE"), layer = text.find("  2\nLAYER"),
         vport = text.find("  2\nVPORT");
  // The searches include the two spaces before the code, which table headings have and the records
  // do not, so they find the tables and not their entries.
  EXPECT_LT(style, appid);
  EXPECT_LT(appid, ltype);
  EXPECT_LT(ltype, layer);
  EXPECT_LT(layer, vport);

  // The viewport took the grid for snap and grid spacing and the switches.
  EXPECT_NE(text.find("13\n0.000000\n23\n0.000000\n14\n0.500000\n24\n0.250000\n"
                      "15\n0.500000\n25\n0.250000\n"),
            std::string::npos);
  // Groups 75 and 76 are the snap and grid switches, both on here.
  EXPECT_NE(text.find("75\n  1\n76\n  1\n77\n  0\n78\n  0\n  0\nENDTAB\n"), std::string::npos);
  // Writing the tables also changes the document: the grid spacing is stored in its active
  // viewport.
  EXPECT_EQ(document_->view->viewports[0]->snapSpacing.x, 0.5);

  EXPECT_EQ(TevDxfWriteTables(nullptr, document_, Input()), 1);
  EXPECT_EQ(CaptureDxf([&](std::FILE* f) { EXPECT_EQ(TevDxfWriteTables(f, nullptr, Input()), 1); }),
            "");
}

// A whole file as the export writes it: header, tables, a block and every
// kind of entity record.
void WriteSampleFile(std::FILE* f, DxfDocument* document, const DxfTablesInput& input) {
  // The calls must keep this order, as the writers go straight to the stream and each section has
  // to be closed before the next begins.
  DxfBeginHeader(f);
  DxfWriteGroup(f, 9, "$EXTMAX");
  DxfWriteGroup(f, 10, DxfFormatReal(40.5).c_str());
  DxfWriteGroup(f, 20, DxfFormatReal(-3.25).c_str());
  DxfWriteGroup(f, 9, "$SNAPMODE");
  DxfWriteGroup(f, 70, "  0");
  DxfWriteEndSec(f);
  TevDxfWriteTables(f, document, input);
  DxfBeginBlocks(f);
  DxfWriteBlock(f);
  // The block's name, layer, flags and base point are written by the caller, straight after the
  // block is opened.
  DxfWriteGroup(f, 2, "17");
  DxfWriteGroup(f, 8, "0");
  DxfWriteGroup(f, 70, "2");
  DxfWriteGroup(f, 10, "0");
  TevDxfWriteLine(f, "DUVAR", 7, "CONTINUOUS", {0, 0}, {1, 0});
  // The block is closed before its section, since the two are nested.
  DxfWriteEndBlk(f);
  DxfWriteEndSec(f);
  DxfBeginEntities(f);
  for (int i = 0; i < 3; ++i) {
    double d = i;
    // Uses awkward numbers on purpose: -1e-7 has no digit left at six decimals, and 1e6 is large.
    // The loop counter doubles as the colour, 0 to 2.
    TevDxfWriteLine(f, "DUVAR", i, "DASHED", {0.1 * d, -1e-7}, {1e6, 2.5});
    // Colour 500 goes through the replacement by 7, and the arc from 350 to 10 degrees passes
    // through zero.
    TevDxfWriteArc(f, "KOLON", 500, "CONTINUOUS", {d, 0}, 1.5, 350, 10);
    TevDxfWriteCircle(f, "KOLON", 12, "HIDDEN2", {-d, 1}, 0.3);
    TevDxfWrite3DFace(f, "0", 8, {{{0, 0, 0}, {1, 0, 0}, {1, 1, 3}, {0, 1, 3}}, 15}, d, -d);
  }
  DxfWriteEndSec(f);
  DxfWriteEof(f);
}

TEST_F(DxfTablesTest, AWrittenFileReadsCleanlyInAnIndependentReader) {
  std::string text = CaptureDxf([&](std::FILE* f) { WriteSampleFile(f, document_, Input()); });
  // The checker returns a list of complaints, so a failure prints all it found.
  std::vector<std::string> complaints = CheckDxfStructure(text);
  EXPECT_TRUE(complaints.empty()) << testing::PrintToString(complaints);
  EXPECT_TRUE(text.ends_with("  0\nEOF\n"));
  // Every standard line type made it into the LTYPE table.
  for (const char* name : {"CONTINUOUS", "BORDER2", "DASHDOT2", "PHANTOM2"}) {
    EXPECT_NE(text.find(std::string("\n2\n") + name + "\n"), std::string::npos) << name;
  }
}

TEST_F(DxfTablesTest, AFileWrittenUnderATurkishLocaleStillReads) {
  // Copied into a string because a later setlocale call may overwrite the text the pointer refers
  // to.
  std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  // Turkish numbers use a decimal comma, which would break each real value in a DXF file. The call
  // returns null and changes nothing where the locale is missing, so the test is skipped there.
  if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8")) GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
  TevTempFolder folder;
  std::string path = folder / "export.dxf";
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  WriteSampleFile(f, document_, Input());
  // Closing flushes the stream, so the file is complete before it is read back.
  std::fclose(f);
  // Only the writing is meant to run under the Turkish locale, so the old one returns before the
  // checker reads the numbers.
  std::setlocale(LC_NUMERIC, previous.c_str());
  std::vector<std::string> complaints = CheckDxfStructure(TevTempFolder::Read(path));
  EXPECT_TRUE(complaints.empty()) << testing::PrintToString(complaints);
}

// The file tests above pass when the checker has no complaints, which means something only if it
// does notice faults. Each text here is a small file broken in one way.
TEST(DxfStructureCheckerTest, FindsTheFaultsItLooksFor) {
  struct Case {
    const char* name;
    std::string text;
  } const cases[] = {
      {"no EOF", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n"},
      {"code without value", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n  8\n"},
      {"comma in a real",
       "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n1,5\n  0\nENDSEC\n  0\nEOF\n"},
      {"word for a code", "  0\nSECTION\n  2\nENTITIES\nLINE\n0\n  0\nENDSEC\n  0\nEOF\n"},
      {"open table", "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLTYPE\n  0\nENDSEC\n  0\nEOF\n"},
      {"stray ENDTAB", "  0\nSECTION\n  2\nTABLES\n  0\nENDTAB\n  0\nENDSEC\n  0\nEOF\n"},
      {"unclosed section", "  0\nSECTION\n  2\nENTITIES\n  0\nEOF\n"},
      {"text as integer",
       "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 62\nred\n  0\nENDSEC\n  0\nEOF\n"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(CheckDxfStructure(c.text).empty()) << c.name;
  }
  // The same frame without a fault must pass, or a checker that complains about everything would
  // satisfy the loop.
  EXPECT_TRUE(CheckDxfStructure("  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n").empty());
}

}  // namespace
