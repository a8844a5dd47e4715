// The door and window symbols the program ships: each reads, scales from a
// zero origin (the mirrors flip about the extents' far side), keeps its
// section and elevation inside their extents and has a picture that reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/dib.h"
#include "model/dio_definition.h"

namespace {

const std::filesystem::path kFolder = std::filesystem::path(TEV_SOURCE_DIR) / "data" / "WINDOW";

std::set<std::string> ShippedSymbols() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kFolder))
    if (entry.path().extension() == ".dio") names.insert(entry.path().filename().string());
  return names;
}

bool Inside(const GeoPoint2& p, const GeoBox& e) {
  constexpr double kSlack = 1e-9;
  return p.x >= e.x2 - kSlack && p.x <= e.x1 + kSlack && p.y >= e.y2 - kSlack && p.y <= e.y1 + kSlack;
}

}  // namespace

TEST(ShippedWindowSymbols, TheDefaultSymbolAndDoorsAndWindowsAreShipped) {
  std::set<std::string> names = ShippedSymbols();
  EXPECT_TRUE(names.count("pen2.dio")) << "the settings' default symbol";
  EXPECT_TRUE(names.count("kapi.dio"));
  EXPECT_GE(names.size(), 4u);
}

TEST(ShippedWindowSymbols, EachReadsWithItsDrawingsInsideTheirExtentsAndHasAPicture) {
  for (const std::string& name : ShippedSymbols()) {
    SCOPED_TRACE(name);
    auto symbol = TevReadDioFile((kFolder / name).string(), name);
    ASSERT_TRUE(symbol);
    EXPECT_FALSE(symbol->title.empty());
    for (const TevDioDrawing& drawing : symbol->drawings) {
      EXPECT_FALSE(drawing.records.empty());
      EXPECT_EQ(drawing.extent.x2, 0.0);
      EXPECT_EQ(drawing.extent.y2, 0.0);
    }
    // A door's leaf swings beyond the wall's face, so only the plan's width
    // bounds its lines.
    for (const GeoSegment2& line : symbol->drawings[TEV_DIO_PLAN].records)
      for (const GeoPoint2& p : {line.p1, line.p2}) EXPECT_TRUE(p.x >= -1e-9 && p.x <= symbol->drawings[0].extent.x1 + 1e-9);
    for (int view : {TEV_DIO_SECTION, TEV_DIO_ELEVATION})
      for (const GeoSegment2& line : symbol->drawings[view].records)
        EXPECT_TRUE(Inside(line.p1, symbol->drawings[view].extent) && Inside(line.p2, symbol->drawings[view].extent));
    // The section is as deep as the plan and as high as the elevation.
    EXPECT_DOUBLE_EQ(symbol->drawings[TEV_DIO_SECTION].extent.x1, symbol->drawings[TEV_DIO_PLAN].extent.y1);
    EXPECT_DOUBLE_EQ(symbol->drawings[TEV_DIO_SECTION].extent.y1, symbol->drawings[TEV_DIO_ELEVATION].extent.y1);

    TEV_DIB picture((kFolder / (name.substr(0, name.find('.')) + ".bmp")).string());
    ASSERT_FALSE(picture.Failed());
    EXPECT_GT(picture.Width(), 0);
    EXPECT_GT(picture.Height(), 0);
  }
}
