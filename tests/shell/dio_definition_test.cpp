/*
 * Checks TevReadDioFile on files composed in memory and written to a temporary folder. Drawing
 * packs one section and DioParts joins header, title and three sections, so a test changes a
 * single part and leaves the rest good. Files with tolerated differences must still be read, while
 * each damaged one must give an empty result and not a partly filled definition.
 */
#include "shell/dio_definition.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/temp_folder.h"

namespace {

// Low byte first: 250 becomes FA 00 and -1 becomes FF FF.
void PutInt16(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void PutDouble(std::string& out, double value) {
  char b[8];
  std::memcpy(b, &value, 8);
  out.append(b, 8);
}

// A drawing of `count` records: extent (0, 0)-(1, 2), record i from (i, 0) to (i, 1).
std::string Drawing(int count, int stored) {
  // The stored count is separate from the records written, so a section can misstate its size:
  // Drawing(3, 4) announces four and holds three.
  std::string out;
  PutInt16(out, stored);
  for (double v : {0.0, 0.0, 1.0, 2.0}) PutDouble(out, v);
  for (int i = 0; i < count; ++i)
    for (double v : {double(i), 0.0, double(i), 1.0}) PutDouble(out, v);
  return out;
}

struct DioParts {
  std::string header = "TevNorvai DIO File V1.00";
  std::string title = "Pencere 1";
  // The marker is -2 because -1 is itself a damaged length under test.
  int titleLength = -2;  // -2: the title's own length
  std::string markers[3] = {"SECTION", "SECTION", "SECTION"};
  std::string drawings[3] = {Drawing(2, 2), Drawing(0, 0), Drawing(3, 3)};

  std::string Bytes() const {
    std::string out = header;
    PutInt16(out, titleLength == -2 ? static_cast<int>(title.size()) : titleLength);
    // The closing zero byte is not counted: "Pencere 1" stores 9 and takes 10 bytes.
    out += title + '\0';
    for (int i = 0; i < 3; ++i) out += markers[i] + drawings[i];
    return out;
  }
};

TEST(DioDefinition, ReadsTheThreeDrawingsAndTheTitle) {
  TevTempFolder dir;
  std::string path = dir.Write("p.dio", DioParts().Bytes());
  auto definition = TevReadDioFile(path, "p.dio");
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->name, "p.dio");
  EXPECT_EQ(definition->title, "Pencere 1");
  EXPECT_EQ(definition->drawings[0].records.size(), 2u);
  EXPECT_EQ(definition->drawings[1].records.size(), 0u);
  ASSERT_EQ(definition->drawings[2].records.size(), 3u);
  EXPECT_EQ(definition->drawings[2].records[2].p1.x, 2.0);
  EXPECT_EQ(definition->drawings[2].records[2].p2.y, 1.0);
  EXPECT_EQ(definition->drawings[0].extent.y2, 2.0);
}

TEST(DioDefinition, LooseHeaderAndMarkerChecks) {
  TevTempFolder dir;
  DioParts parts;
  // The 20th byte is the V, so the version digits may differ.
  parts.header = "TevNorvai DIO File V2.17";  // only the first 20 bytes count
  parts.markers[0] = "SECTIxx";                // the first two markers: 5 bytes
  parts.markers[1] = "SECTIyy";
  parts.markers[2] = "SECTIOz";                // the third: 6 bytes
  EXPECT_TRUE(TevReadDioFile(dir.Write("p.dio", parts.Bytes()), "p.dio"));
}

TEST(DioDefinition, DamagedFilesGiveNothing) {
  TevTempFolder dir;
  // Starts from a fresh good file each time, so each case has one fault only.
  auto with = [](auto change) {
    DioParts parts;
    change(parts);
    return parts.Bytes();
  };
  std::string good = DioParts().Bytes();
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"header", with([](DioParts& p) { p.header[3] = 'x'; })},
      {"first marker", with([](DioParts& p) { p.markers[0] = "SECxION"; })},
      {"third marker", with([](DioParts& p) { p.markers[2] = "SECTIxN"; })},
      {"negative title length", with([](DioParts& p) { p.titleLength = -1; })},
      {"title longer than its field", with([](DioParts& p) {
         // One more than the 256 accepted by the last test.
         p.title = std::string(257, 't');
       })},
      {"title length beyond the title", with([](DioParts& p) { p.titleLength = 250; })},
      {"negative record count", with([](DioParts& p) { p.drawings[1] = Drawing(0, -1); })},
      {"more records than the file holds",
       with([](DioParts& p) { p.drawings[2] = Drawing(3, 4); })},
      {"cut in the header", good.substr(0, 10)},
      {"cut in a record", good.substr(0, good.size() - 5)},
  };
  // One damaged byte in "SECTIxN" is the sixth, which only the third marker checks.
  for (const Case& c : cases)
    EXPECT_FALSE(TevReadDioFile(dir.Write("bad.dio", c.bytes), "bad.dio")) << c.what;
  EXPECT_FALSE(TevReadDioFile(dir / "missing.dio", "missing.dio"));
}

TEST(DioDefinition, TitleOfTheLargestLengthIsKept) {
  TevTempFolder dir;
  DioParts parts;
  // The upper limit itself, which must not be cut or refused.
  parts.title = std::string(256, 't');
  auto definition = TevReadDioFile(dir.Write("p.dio", parts.Bytes()), "p.dio");
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->title.size(), 256u);
}

}  // namespace
