/*
 * Checks the DXF writers against literal text, byte for byte. Each writer runs inside CaptureDxf,
 * which supplies the stream and returns what was written, while the writer's own result is checked
 * beside it: 0 for success, 1 for a null stream, a null record or an unknown table kind. The last
 * tests compare number formatting with the C library's and repeat a record under a locale with a
 * decimal comma.
 */
#include "core/dxf_writer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <functional>
#include <string>

#include "tests/core/dxf_capture.h"

namespace {

struct MarkerCase {
  const char* name;
  // A std::function lets plain writers and lambdas that bind a table kind or a group share one
  // table.
  std::function<int(std::FILE*)> write;
  const char* expected;
};

TEST(DxfMarkersTest, WriteCodeInThreeColumnsAndTheKeyword) {
  // Codes are right-aligned in three columns: 8 becomes "  8", while 1001 is wider and stays
  // whole. Null text still writes an empty value line, so the pair keeps its two lines.
  const MarkerCase cases[] = {
      {"header", DxfBeginHeader, "  0\nSECTION\n  2\nHEADER\n"},
      {"tables", DxfBeginTables, "  0\nSECTION\n  2\nTABLES\n"},
      {"blocks", DxfBeginBlocks, "  0\nSECTION\n  2\nBLOCKS\n"},
      {"entities", DxfBeginEntities, "  0\nSECTION\n  2\nENTITIES\n"},
      {"endsec", DxfWriteEndSec, "  0\nENDSEC\n"},
      {"endtab", DxfWriteEndTab, "  0\nENDTAB\n"},
      {"block", DxfWriteBlock, "  0\nBLOCK\n"},
      {"endblk", DxfWriteEndBlk, "  0\nENDBLK\n"},
      {"eof", DxfWriteEof, "  0\nEOF\n"},
      {"layer table", [](std::FILE* f) { return DxfBeginTable(f, DXF_TABLE_LAYER); },
       "  0\nTABLE\n  2\nLAYER\n"},
      {"vport table", [](std::FILE* f) { return DxfBeginTable(f, DXF_TABLE_VPORT); },
       "  0\nTABLE\n  2\nVPORT\n"},
      {"ltype table", [](std::FILE* f) { return DxfBeginTable(f, DXF_TABLE_LTYPE); },
       "  0\nTABLE\n  2\nLTYPE\n"},
      {"style table", [](std::FILE* f) { return DxfBeginTable(f, DXF_TABLE_STYLE); },
       "  0\nTABLE\n  2\nSTYLE\n"},
      {"ucs table", [](std::FILE* f) { return DxfBeginTable(f, DXF_TABLE_UCS); },
       "  0\nTABLE\n  2\nUCS\n"},
      {"group", [](std::FILE* f) { return DxfWriteGroup(f, 8, "WALLS"); }, "  8\nWALLS\n"},
      {"wide group", [](std::FILE* f) { return DxfWriteGroup(f, 1001, "TEVNORVA"); },
       "1001\nTEVNORVA\n"},
      {"null text", [](std::FILE* f) { return DxfWriteGroup(f, 1, nullptr); }, "  1\n\n"},
  };
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at a value no writer is expected to return, so the 0 below proves that the writer
    // ran.
    int result = -1;
    EXPECT_EQ(CaptureDxf([&](std::FILE* f) { result = c.write(f); }), c.expected);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(c.write(nullptr), 1);
  }
}

TEST(DxfMarkersTest, UnknownTableKindWritesNothing) {
  // Starts at the success value, so the 1 must come from the call.
  int result = 0;
  EXPECT_EQ(CaptureDxf([&](std::FILE* f) { result = DxfBeginTable(f, 7); }), "");
  EXPECT_EQ(result, 1);
}

TEST(DxfMarkersTest, LineBreaksInsideAValueCannotSplitThePair) {
  // A raw break would shift every later line between code and value; each one becomes a space
  // instead.
  EXPECT_EQ(CaptureDxf([](std::FILE* f) { DxfWriteGroup(f, 8, "A\nB\rC"); }), "  8\nA B C\n");
}

TEST(DxfStyleTest, RecordWithAndWithoutFontFile) {
  // Unlike the markers above, these records write their codes without padding. Integer values take
  // three columns, as in " 64", and reals have six decimals.
  DxfStyle style{"TXTX", 64, "TXTX"};
  EXPECT_EQ(CaptureDxf([&](std::FILE* f) { EXPECT_EQ(DxfWriteStyle(f, &style), 0); }),
            "0\nSTYLE\n2\nTXTX\n70\n 64\n40\n0.000000\n41\n1.000000\n50\n0.000000\n71\n  0\n"
            "42\n1.000000\n3\nTXTX\n");
  style.fontFile.clear();
  std::string text = CaptureDxf([&](std::FILE* f) { DxfWriteStyle(f, &style); });
  // Without a font file group 3 is left out altogether, not written empty, and the record ends
  // with group 42.
  EXPECT_EQ(text.find("\n3\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\n42\n1.000000\n")) << text;

  // A style without a name counts as success but writes nothing, whereas a null style is refused
  // with 1.
  DxfStyle unnamed{"", 0, "font"};
  EXPECT_EQ(CaptureDxf([&](std::FILE* f) { EXPECT_EQ(DxfWriteStyle(f, &unnamed), 0); }), "");
  EXPECT_EQ(CaptureDxf([](std::FILE* f) { EXPECT_EQ(DxfWriteStyle(f, nullptr), 1); }), "");
  EXPECT_EQ(DxfWriteStyle(nullptr, &style), 1);
}

TEST(DxfVportTest, ActiveViewportRecord) {
  // Only two fields are set, so the other expected numbers pin the defaults of DxfViewport. The
  // grid spacing comes out as groups 15 and 25, the second coordinate's code being ten higher than
  // the first's.
  DxfViewport viewport;
  viewport.snapOn = 1;
  viewport.gridSpacing = {0.5, 0.25};
  EXPECT_EQ(CaptureDxf([&](std::FILE* f) { EXPECT_EQ(DxfWriteVport(f, &viewport), 0); }),
            "0\nVPORT\n70\n  0\n2\n*ACTIVE\n"
            "10\n0.000000\n20\n0.000000\n11\n1.000000\n21\n1.000000\n"
            "12\n6.243341\n22\n4.500000\n13\n0.000000\n23\n0.000000\n"
            "14\n1.000000\n24\n1.000000\n15\n0.500000\n25\n0.250000\n"
            "16\n0.000000\n26\n0.000000\n36\n1.000000\n17\n0.000000\n27\n0.000000\n37\n0.000000\n"
            "40\n9.000000\n41\n1.387409\n"
            "42\n50.000000\n43\n0.000000\n44\n0.000000\n50\n0.000000\n51\n0.000000\n"
            "71\n  0\n72\n100\n73\n  1\n74\n  1\n75\n  1\n76\n  0\n77\n  0\n78\n  0\n");
  EXPECT_EQ(DxfWriteVport(nullptr, &viewport), 1);
  EXPECT_EQ(CaptureDxf([](std::FILE* f) { EXPECT_EQ(DxfWriteVport(f, nullptr), 1); }), "");
}

TEST(DxfRealTest, SameDigitsAsTheCFormat) {
  // Covers negative zero, negatives that round to zero, values close to half of the last digit,
  // and very large and very small magnitudes.
  const double values[] = {0,       -0.0,      1,         -1.5,         6.243341, 1.387409,
                           0.0625,  -0.03125,  2.5e-7,    -2.5e-7,      0.0000005, 0.0000015,
                           1e20,    -1e20,     123456.789, 1.7e200,     1e-300,   4.0000005};
  for (double v : values) {
    // The longest value, 1.7e200, needs 201 digits, a point and six decimals, 208 characters in
    // all.
    char expected[512];
    std::snprintf(expected, sizeof expected, "%.6f", v);
    EXPECT_EQ(DxfFormatReal(v), expected) << v;
  }
}

// The program sets the C numeric locale at start; the writers must not
// depend on it.
TEST(DxfRealTest, DecimalPointUnderATurkishNumericLocale) {
  // Copied into a string because a later setlocale call may overwrite the text it points to.
  std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8")) GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
  char probe[32];
  // Shows that the comma is really in force; otherwise the checks on the record would prove
  // nothing.
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  DxfViewport viewport;
  std::string text = CaptureDxf([&](std::FILE* f) { DxfWriteVport(f, &viewport); });
  // Put back before the checks, since the locale belongs to the whole process.
  std::setlocale(LC_NUMERIC, previous.c_str());
  EXPECT_STREQ(probe, "1,5") << "the locale did not take effect";
  EXPECT_NE(text.find("\n41\n1.387409\n"), std::string::npos);
  EXPECT_EQ(text.find(','), std::string::npos);
}

}  // namespace
