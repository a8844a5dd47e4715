/*
 * Builds symbol files in memory, writes them to a temporary folder and checks which of them
 * TevReadDioFile accepts. Each test starts from a valid set of parts and changes only what it is
 * about, so a refusal can be put down to that change. A file that is damaged, cut short or missing
 * gives an empty result and not a partly filled definition. The scale tests go further and refuse
 * files that are well formed but whose extents or records could not be scaled to a finite size.
 */
#include "model/dio_definition.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "tests/support/dio_file_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(DioDefinition, ReadsTheThreeDrawingsAndTheTitle) {
  TevTempFolder dir;
  TevDioFileBytes parts;
  parts.drawings[0].extent = {0.9, 0.2, 0, -0.1};
  std::string path = dir.Write("p.dio", parts.Bytes());
  auto definition = TevReadDioFile(path, "p.dio");
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->name, "p.dio");
  EXPECT_EQ(definition->title, "Pencere 1");
  EXPECT_EQ(definition->drawings[0].records.size(), 2u);
  // A drawing without records is valid; only a negative count or one larger than the file can fill
  // is refused.
  EXPECT_EQ(definition->drawings[1].records.size(), 0u);
  ASSERT_EQ(definition->drawings[2].records.size(), 3u);
  EXPECT_EQ(definition->drawings[2].records[2].p1.x, 2.0);
  EXPECT_EQ(definition->drawings[2].records[2].p2.y, 1.0);
  // The four numbers are taken over in file order without sorting, so x1 and y1 are the larger
  // values here. Code that treats x1 as the left edge would be wrong.
  const GeoBox& plan = definition->drawings[0].extent;
  EXPECT_EQ(plan.x1, 0.9) << "maximum x as the file holds it";
  EXPECT_EQ(plan.y1, 0.2) << "maximum y";
  EXPECT_EQ(plan.x2, 0.0) << "minimum x";
  EXPECT_EQ(plan.y2, -0.1) << "minimum y";
}

TEST(DioDefinition, LooseHeaderAndMarkerChecks) {
  TevTempFolder dir;
  TevDioFileBytes parts;
  // The first 20 bytes end with the "V", so the version digits are not compared.
  parts.header = "TevNorvai DIO File V2.17";  // only the first 20 bytes count
  parts.markers[0] = "SECTIxx";                // the first two markers: 5 bytes
  parts.markers[1] = "SECTIyy";
  parts.markers[2] = "SECTIOz";                // the third: 6 bytes
  EXPECT_TRUE(TevReadDioFile(dir.Write("p.dio", parts.Bytes()), "p.dio"));
}

TEST(DioDefinition, DamagedFilesGiveNothing) {
  TevTempFolder dir;
  // Applies one change to a fresh valid file, so the cases do not build on each other.
  auto with = [](auto change) {
    TevDioFileBytes parts;
    change(parts);
    return parts.Bytes();
  };
  std::string good = TevDioFileBytes().Bytes();
  // The counts lie just past what is allowed: a title of 257 bytes is one over the limit, and a
  // stored count of 4 promises one record more than the third drawing has. The cut cases are
  // beginnings of the valid file; five bytes less ends it inside its last record.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"header", with([](TevDioFileBytes& p) { p.header[3] = 'x'; })},
      {"first marker", with([](TevDioFileBytes& p) { p.markers[0] = "SECxION"; })},
      {"third marker", with([](TevDioFileBytes& p) { p.markers[2] = "SECTIxN"; })},
      {"negative title length", with([](TevDioFileBytes& p) { p.titleLength = -1; })},
      {"title longer than its field",
       with([](TevDioFileBytes& p) { p.title = std::string(257, 't'); })},
      {"title length beyond the title", with([](TevDioFileBytes& p) { p.titleLength = 250; })},
      {"negative record count", with([](TevDioFileBytes& p) { p.drawings[1].storedCount = -1; })},
      {"more records than the file holds",
       with([](TevDioFileBytes& p) { p.drawings[2].storedCount = 4; })},
      {"cut in the header", good.substr(0, 10)},
      {"cut in a record", good.substr(0, good.size() - 5)},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(TevReadDioFile(dir.Write("bad.dio", c.bytes), "bad.dio")) << c.what;
  EXPECT_FALSE(TevReadDioFile(dir / "missing.dio", "missing.dio"));
}

TEST(DioDefinition, TitleOfTheLargestLengthIsKept) {
  TevTempFolder dir;
  TevDioFileBytes parts;
  parts.title = std::string(256, 't');
  auto definition = TevReadDioFile(dir.Write("p.dio", parts.Bytes()), "p.dio");
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->title.size(), 256u);
}

// A symbol of 0.9 by 0.2 in plan and 2.1 high, with one drawing changed.
struct DioScaleCase {
  const char* what;
  int drawing;
  std::array<double, 4> extent;  // max x, max y, min x, min y
  // A harmless finite record, so a case that names none tests the extent alone.
  std::array<double, 4> record{0, 0, 0.1, 0.1};
};

// Fills all three drawings with sizes that agree, then overwrites one of them with the case's
// extent and single record. The other two stay valid, so the outcome depends on the changed
// drawing.
std::string DioWithDrawing(const DioScaleCase& c) {
  TevDioFileBytes parts;
  parts.drawings[TEV_DIO_PLAN] = TevDioDrawingBytes::Ladder(1, {0.9, 0.2, 0, 0});
  parts.drawings[TEV_DIO_SECTION] = TevDioDrawingBytes::Ladder(1, {0.2, 2.1, 0, 0});
  parts.drawings[TEV_DIO_ELEVATION] = TevDioDrawingBytes::Ladder(1, {0.9, 2.1, 0, 0});
  parts.drawings[c.drawing].extent = c.extent;
  parts.drawings[c.drawing].records = {c.record};
  return parts.Bytes();
}

TEST(DioDefinition, SymbolsWithoutAFiniteScaleAreRefused) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  // The plan is judged by the difference between its largest and smallest values: 0.50000005 - 0.5
  // is 5e-8, too narrow. Section and elevation are judged by the largest value alone, so a section
  // from -0.2 to 0 is refused although it is 0.2 wide. A record of 1e300 is finite and still
  // refused.
  const DioScaleCase cases[] = {
      {"plan without width", TEV_DIO_PLAN, {0.5, 0.2, 0.5, 0}},
      {"plan without depth", TEV_DIO_PLAN, {0.9, 0.1, 0, 0.1}},
      {"plan narrower than the tolerance", TEV_DIO_PLAN, {0.50000005, 0.2, 0.5, 0}},
      {"all-zero plan", TEV_DIO_PLAN, {0, 0, 0, 0}},
      {"section of zero largest x", TEV_DIO_SECTION, {0, 2.1, -0.2, 0}},
      {"section of zero largest y", TEV_DIO_SECTION, {0.2, 0, 0, -2.1}},
      {"elevation of zero largest x", TEV_DIO_ELEVATION, {0, 2.1, -0.9, 0}},
      {"elevation of zero largest y", TEV_DIO_ELEVATION, {0.9, 0, 0, -2.1}},
      {"extent not a number", TEV_DIO_PLAN, {nan, 0.2, 0, 0}},
      {"infinite extent", TEV_DIO_SECTION, {0.2, inf, 0, 0}},
      {"record not a number", TEV_DIO_PLAN, {0.9, 0.2, 0, 0}, {0, nan, 0.1, 0.1}},
      {"infinite record", TEV_DIO_ELEVATION, {0.9, 2.1, 0, 0}, {0, 0, -inf, 0.1}},
      {"record too large to scale", TEV_DIO_PLAN, {0.9, 0.2, 0, 0}, {0, 0, 1e300, 0.1}},
  };
  TevTempFolder dir;
  for (const DioScaleCase& c : cases)
    EXPECT_FALSE(TevReadDioFile(dir.Write("z.dio", DioWithDrawing(c)), "z.dio")) << c.what;
}

TEST(DioDefinition, SymbolsWithAScaleAreRead) {
  // The other side of the same rules: the sign of the plan's width does not matter, a negative
  // largest value will do for a section, and an elevation may have equal largest and smallest
  // values, because only zero in the largest is refused.
  const DioScaleCase cases[] = {
      {"plan away from the origin", TEV_DIO_PLAN, {1.4, 0.3, 0.5, 0.1}},
      {"plan extents stored the other way round", TEV_DIO_PLAN, {0, 0.2, 0.9, 0}},
      {"section below the origin", TEV_DIO_SECTION, {-0.2, -2.1, -0.4, -3}},
      {"elevation with an empty minimum", TEV_DIO_ELEVATION, {0.9, 2.1, 0.9, 2.1}},
  };
  TevTempFolder dir;
  for (const DioScaleCase& c : cases)
    EXPECT_TRUE(TevReadDioFile(dir.Write("s.dio", DioWithDrawing(c)), "s.dio")) << c.what;
}

}  // namespace
