/*
 * Checks the default structural settings block against a hand-written table of offsets and values,
 * then its reset, rebuild and file round trip. DefaultFields is the shared source: one test reads
 * each listed field back, while PaddingBytes takes the bytes the table leaves out as padding. A
 * field missing from the table therefore counts as padding and must read zero. Built supplies a
 * fresh default block, which the later tests alter, save or compare with.
 */
#include "model/structural_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/binary_file.h"
#include "model/pen_table.h"
#include "tests/support/temp_folder.h"

namespace {

enum class StructKind { Double, Int, Byte, Diameters, Text };

// One default of the block: sub-record offset, field offset in it, kind and
// expected value. Offsets are written as plain numbers so the named
// constants are checked too.
struct StructField {
  size_t sub;
  size_t offset;
  StructKind kind;
  // Carries the expected value for Int and Byte fields as well; a double holds a 32-bit integer
  // exactly, so the comparisons stay exact.
  double number = 0;
  std::vector<int> diameters = {};
  const char* text = "";
};

StructField D(size_t sub, size_t offset, double v) { return {sub, offset, StructKind::Double, v}; }
StructField I(size_t sub, size_t offset, int v) { return {sub, offset, StructKind::Int, double(v)}; }
StructField B(size_t sub, size_t offset, int v) { return {sub, offset, StructKind::Byte, double(v)}; }
StructField S(size_t sub, size_t offset, std::vector<int> d) {
  return {sub, offset, StructKind::Diameters, 0, d};
}
StructField T(size_t sub, size_t offset, const char* t) { return {sub, offset, StructKind::Text, 0, {}, t}; }

// Bytes a field occupies, from which PaddingBytes works out coverage. A bar set takes one byte for
// each diameter from 0 to 22, hence 23, and sets can follow each other directly, as at 77, 100 and
// 123 in a beam.
size_t Width(StructKind kind) {
  switch (kind) {
    case StructKind::Double:
      return 8;
    case StructKind::Int:
      return 4;
    case StructKind::Byte:
      return 1;
    case StructKind::Diameters:
      return 23;
    case StructKind::Text:
      return 50;
  }
  return 0;
}

const std::vector<int> kLong{12, 14, 16, 18};
const std::vector<int> kStirrup{8, 10, 12};
const std::vector<int> kAllBut8And10{0,  1,  2,  3,  4,  5,  6,  7,  9,  11, 12,
                                     13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

// Beam layout as the beam, tie-beam and rib resets leave it.
void AddBeam(std::vector<StructField>& f, size_t s, double d0, double d32, double d40,
             std::vector<int> bars) {
  // Parameters are named after the offsets they fill, the three places where the beam records
  // differ. The four sets from 77 to 168 share the same bars, and the stirrup set ends at 169 + 23
  // = 192, exactly where the next record starts.
  f.insert(f.end(), {D(s, 0, d0), D(s, 8, 0.003), D(s, 16, 0.0063), D(s, 24, 0.6), D(s, 32, d32),
                     D(s, 40, d40), D(s, 48, 0.02), D(s, 56, 0.4), D(s, 64, 25), I(s, 72, 12),
                     B(s, 76, 1), S(s, 77, bars), S(s, 100, bars), S(s, 123, bars), S(s, 146, bars),
                     S(s, 169, kStirrup)});
}

// Both slab records have the same defaults, so only the start varies. The bar set ends at 56 + 23
// = 79, which leaves one padding byte in the 80-byte record.
void AddSlab(std::vector<StructField>& f, size_t s) {
  f.insert(f.end(),
           {D(s, 0, 1.5), D(s, 8, 0.0025), D(s, 16, 0.0025), D(s, 24, 0.0025), D(s, 32, 0.0005),
            I(s, 40, 10), I(s, 44, 20), D(s, 48, 1.5), S(s, 56, {8, 10, 12, 14, 16, 18})});
}

// Also fills the first 120 bytes of the record at 856, which begins with the column layout and
// adds its own fields behind it. Here too the parameters carry the offsets they fill.
void AddColumn(std::vector<StructField>& f, size_t s, double d8, int i28, double d32, double d40) {
  f.insert(f.end(), {D(s, 0, 2.5), D(s, 8, d8), D(s, 16, 0.03), I(s, 24, 10), I(s, 28, i28),
                     D(s, 32, d32), D(s, 40, d40), B(s, 48, 1), S(s, 49, {16, 18}),
                     S(s, 72, {16, 18}), S(s, 95, {8, 10, 12, 14, 16, 18})});
}

std::vector<StructField> DefaultFields() {
  std::vector<StructField> f;
  AddBeam(f, 0, 3, 5, 10, kLong);
  AddBeam(f, 192, 3, 10, 20, kAllBut8And10);
  AddSlab(f, 384);
  AddBeam(f, 464, 1.5, 10, 20, {10, 12, 14, 16, 18});
  AddSlab(f, 656);
  AddColumn(f, 736, 0.01, 20, 0, 100);
  AddColumn(f, 856, 0.0025, 25, 10, 25);
  // The first start repeats the 856 of the last AddColumn call, because the fields added from
  // offset 120 on continue that same record.
  const size_t g = 856, h = 1056, i = 1320, m = 1376, k = 1688, t = 1864;
  f.insert(f.end(), {D(g, 120, 0.001), D(g, 128, 0.0025), I(g, 136, 0), I(g, 140, 50), I(g, 144, 7),
                     S(g, 148, {10, 12, 14, 16, 18}), S(g, 171, {14, 16, 18})});
  f.insert(f.end(), {D(h, 0, 5), D(h, 8, 0.003), D(h, 16, 0.063), I(h, 24, 10), I(h, 28, 20),
                     D(h, 32, 0.08), D(h, 40, 0.6), D(h, 48, 0.4), D(h, 56, 0.002), I(h, 64, 10),
                     I(h, 68, 25), D(h, 72, 20), I(h, 80, 6), I(h, 84, 1), D(h, 88, 25)});
  f.insert(f.end(), {S(h, 96, kLong), S(h, 119, {16, 18}), S(h, 142, {16, 18})});
  f.insert(f.end(), {S(h, 165, {10, 12, 14, 16, 18}), S(h, 188, kLong), S(h, 211, kStirrup)});
  f.push_back(S(h, 234, {8, 10, 12, 14, 16, 18}));
  f.insert(f.end(), {D(i, 0, 5), D(i, 8, 0.002), I(i, 16, 25), I(i, 20, 10), B(i, 24, 1),
                     B(i, 25, 1), S(i, 26, {16, 18})});
  f.insert(f.end(), {I(m, 0, 20), I(m, 4, 20), I(m, 8, 16), I(m, 12, 16), I(m, 16, 20),
                     I(m, 20, 16), I(m, 24, 20)});
  // Sixteen ints from offset 28 to 91. The double that follows sits at 96, so bytes 92 to 95 are
  // padding.
  for (size_t n = 0; n < 16; ++n) f.push_back(I(m, 28 + 4 * n, 220));
  f.insert(f.end(),
           {D(m, 96, 1),      D(m, 104, 1),   D(m, 112, 0.25), D(m, 120, 1.15), D(m, 128, 1.5),
            D(m, 136, 1.4),   D(m, 144, 1.6), D(m, 152, 2.5),  D(m, 160, 2.1),  D(m, 168, 1.3),
            D(m, 176, 1),     D(m, 184, 8),   D(m, 192, 1),    I(m, 200, 1),    I(m, 204, 4),
            D(m, 208, 0.1),   D(m, 216, 0.3), I(m, 224, 4),    D(m, 232, 0.01), D(m, 240, 2000),
            D(m, 248, 0.025), I(m, 256, 0),   I(m, 260, 4),    B(m, 264, 1),    B(m, 265, 1),
            D(m, 272, 1),     D(m, 280, 20),  B(m, 288, 0),    B(m, 289, 0),    B(m, 290, 0),
            B(m, 291, 1),     I(m, 292, 0),   I(m, 296, 3),    I(m, 300, 0),    I(m, 304, -1),
            B(m, 308, 1),     B(m, 309, 1)});
  f.insert(f.end(),
           {I(k, 0, 1),   I(k, 4, 5),   I(k, 8, 10),    I(k, 12, 6),   I(k, 16, 1),  I(k, 20, 500),
            I(k, 24, 5),  I(k, 28, 5),  D(k, 32, 1189), D(k, 40, 841), D(k, 48, 20), D(k, 56, 2),
            D(k, 64, 2),  D(k, 72, 4),  D(k, 80, 2),    D(k, 88, 2),   D(k, 96, 5),  D(k, 104, 50),
            B(k, 112, 0), B(k, 113, 1), B(k, 114, 0),   D(k, 120, 1),  D(k, 128, 1), D(k, 136, 1),
            D(k, 144, 1), I(k, 152, 1), I(k, 156, 500), D(k, 160, 1),  D(k, 168, 1)});
  // The 26 bytes before the flag are zero, as padding is.
  f.insert(f.end(), {B(t, 26, 1), T(t, 27, " "), T(t, 77, " ")});
  return f;
}

// Bytes of the block that no default covers.
std::vector<size_t> PaddingBytes() {
  // Offsets here are absolute in the block, the record's start plus the field's offset, so they
  // can index the block's data directly.
  std::set<size_t> covered;
  for (const StructField& f : DefaultFields())
    for (size_t b = 0; b < Width(f.kind); ++b) covered.insert(f.sub + f.offset + b);
  std::vector<size_t> padding;
  // Runs to the end of the block: the last text field ends at 1864 + 77 + 50 = 1991, so byte 1991
  // is the final padding byte.
  for (size_t b = 0; b < TEV_STRUCT_SETTINGS_SIZE; ++b)
    if (!covered.count(b)) padding.push_back(b);
  return padding;
}

TevStructSettings Built() {
  TevStructSettings block;
  TevBuildStructSettings(block);
  return block;
}

TEST(StructSettings, SubRecordsTileTheBlock) {
  size_t end = 0;
  // Each record must start where the one before ended, which rules out both gaps and overlaps; the
  // final end must then equal the block size.
  for (const TevSubRecord& sub : TevStructSub::kAll) {
    EXPECT_EQ(sub.offset, end);
    end = sub.offset + sub.size;
  }
  EXPECT_EQ(std::size(TevStructSub::kAll), 12u);
  EXPECT_EQ(end, TEV_STRUCT_SETTINGS_SIZE);
  EXPECT_EQ(TevStructSub::kMaterials.offset, 1376u);
  EXPECT_EQ(TevStructSub::kTexts.offset, 1864u);
}

TEST(StructSettings, DefaultsFieldByField) {
  TevStructSettings block = Built();
  const TevByteView v = block.View();
  for (const StructField& f : DefaultFields()) {
    size_t at = f.sub + f.offset;
    // All fields share the same few expectations, so the trace is what tells which one failed.
    SCOPED_TRACE(testing::Message() << "sub-record " << f.sub << " offset " << f.offset);
    switch (f.kind) {
      case StructKind::Double:
        EXPECT_EQ(v.Double(at), f.number);
        break;
      case StructKind::Int:
        EXPECT_EQ(v.Int(at), f.number);
        break;
      case StructKind::Byte:
        EXPECT_EQ(v.Byte(at), f.number);
        break;
      case StructKind::Diameters:
        EXPECT_EQ(TevAllowedDiameters(v, at), f.diameters);
        break;
      case StructKind::Text:
        EXPECT_EQ(v.Text(at, 50), f.text);
        break;
    }
  }
}

TEST(StructSettings, PaddingStaysZero) {
  TevStructSettings block = Built();
  std::vector<size_t> padding = PaddingBytes();
  // The last record alone has 26 padding bytes before its flag, so a larger count shows that gaps
  // elsewhere were found too and the loop below is not run on an empty list.
  EXPECT_GT(padding.size(), 26u);
  for (size_t b : padding) EXPECT_EQ(block.Data()[b], 0) << "byte " << b;
  // Text fields are cleared behind their text.
  EXPECT_EQ(block.Data()[1864 + 28], 0);
}

TEST(StructSettings, NamedOffsetsMatchTheLayout) {
  const TevStructSettings block = Built();
  const TevByteView materials = TevStructSubView(block, TevStructSub::kMaterials);
  EXPECT_EQ(materials.Int(TevMaterials::kConcreteColumns), 20);
  EXPECT_EQ(materials.Int(TevMaterials::kEquivalentLoadStoryLimit), -1);
  EXPECT_EQ(materials.Double(TevMaterials::kConcreteUnitWeight), 2.5);
  const TevByteView panel = TevStructSubView(block, TevStructSub::kColumnPanel);
  EXPECT_EQ(panel.Int(TevColumnPanelDesign::kWallLikeRatio), 7);
  // A column constant applied to the panel record: it works because that record starts with the
  // column layout.
  EXPECT_EQ(panel.Double(TevColumnDesign::kMinLongRatio), 0.0025);
  const TevByteView sheets = TevStructSubView(block, TevStructSub::kSheets);
  EXPECT_EQ(sheets.Double(TevSheets::kWidth), 1189);
  const TevByteView tie = TevStructSubView(block, TevStructSub::kTieBeam);
  EXPECT_FALSE(TevDiameterAllowed(tie, TevBeamDesign::kLongBars3, 10));
  EXPECT_TRUE(TevDiameterAllowed(tie, TevBeamDesign::kLongBars3, 22));
  // The set ends at index 22, so 23 and -1 would touch bytes belonging to neighbouring fields;
  // both must be refused.
  EXPECT_FALSE(TevDiameterAllowed(tie, TevBeamDesign::kLongBars3, 23)) << "beyond the set";
  EXPECT_FALSE(TevDiameterAllowed(tie, TevBeamDesign::kLongBars3, -1));
}

TEST(StructSettings, ResetsLeaveUnnamedBytesAlone) {
  TevStructSettings block;
  TevByteView slab = TevStructSubView(block, TevStructSub::kSlab1);
  // A non-zero fill makes visible which bytes the reset writes and which it leaves.
  std::memset(slab.Data(), 0xEE, slab.Size());
  TevStructSettingsInitC(slab);
  EXPECT_EQ(slab.Byte(79), 0xEE) << "padding after the bar set";
  EXPECT_EQ(slab.Double(0), 1.5);
  EXPECT_EQ(TevAllowedDiameters(slab, 56), (std::vector<int>{8, 10, 12, 14, 16, 18}))
      << "a bar set is written whole";
}

TEST(StructSettings, BuildingAgainRestoresEveryField) {
  TevStructSettings block = Built();
  TevStructSubView(block, TevStructSub::kMaterials).SetInt(TevMaterials::kConcreteBeams, 30);
  // Byte 1990 is the last one of the second text field, far behind its one-character text, so the
  // rebuild has to clear the field's tail as well.
  block.Data()[1990] = 0x5A;
  TevBuildStructSettings(block);
  EXPECT_EQ(block, Built());
}

class StructSettingsFileTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so the tests do not share a folder
  // object.
  TevTempFolder folder_;
};

TEST_F(StructSettingsFileTest, RoundTripKeepsEveryByte) {
  TevStructSettings block = Built();
  int odd = 1;
  // Gives the padding 3, 5, 7 and so on. Odd values stay non-zero even when cut to a byte, so lost
  // padding cannot pass for kept padding.
  for (size_t b : PaddingBytes()) block.Data()[b] = static_cast<uint8_t>(odd += 2);
  TevPenTable pens;
  pens.SetWidth(7, 0.35);
  std::string path = folder_ / "settings.bin";
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    ASSERT_TRUE(TevSaveStructSettings(block, out));
    ASSERT_TRUE(pens.Save(out));
    // Closed before the file is read back, so the size and content checks see everything written.
    ASSERT_TRUE(out.Close());
  }
  std::string bytes = TevTempFolder::Read(path);
  ASSERT_EQ(bytes.size(), 1992u + 4008u);
  EXPECT_EQ(std::memcmp(bytes.data(), block.Data(), 1992), 0) << "stored raw";

  // Starts with zero padding, so it can equal the saved block only if loading brings the padding
  // bytes across too.
  TevStructSettings read = Built();
  TevPenTable readPens;
  TEV_FILE in(path, TEV_FILE_READ, nullptr);
  ASSERT_TRUE(TevLoadStructSettings(read, in));
  // The pens follow the settings in the file, so loading must keep the saving order; this also
  // shows that the settings load consumes exactly its 1992 bytes.
  ASSERT_TRUE(readPens.Load(in));
  EXPECT_EQ(read, block);
  EXPECT_EQ(readPens.Width(7), 0.35);
  EXPECT_EQ(readPens.Width(6), 0.5);
  EXPECT_EQ(readPens, pens);
}

TEST_F(StructSettingsFileTest, ShortFileChangesNothing) {
  // Empty, a single byte, and one byte short of the full 1992.
  for (size_t size : {size_t(0), size_t(1), size_t(1991)}) {
    TEV_FILE in(folder_.Write("short.bin", std::string(size, '\x7F')), TEV_FILE_READ, nullptr);
    TevStructSettings block = Built();
    EXPECT_FALSE(TevLoadStructSettings(block, in)) << size;
    EXPECT_TRUE(in.Failed()) << size;
    // Loading is all or nothing: the 0x7F filler differs from the defaults, so a partial copy
    // would show here.
    EXPECT_EQ(block, Built()) << size;
  }
}

}  // namespace
