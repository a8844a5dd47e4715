// The pen file: every one of the 501 widths goes out and comes back; a file
// of another length or header is refused whole and changes nothing; a
// failed save leaves the old file.
#include "model/pen_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "tests/support/temp_folder.h"

namespace {

// Gives every colour its own width, 0.01 for colour 0 up to 5.01 for colour 500, so a width stored
// in the wrong place cannot pass for the right one.
TevPenTable Distinct() {
  TevPenTable pens;
  for (int colour = 0; colour < TevPenTable::kCount; ++colour) pens.SetWidth(colour, 0.01 * (colour + 1));
  return pens;
}

std::string Double(double value) {
  std::string bytes(8, '\0');
  std::memcpy(bytes.data(), &value, 8);
  return bytes;
}

}  // namespace

TEST(PenFile, EveryWidthGoesOutAndComesBackWithTheHeaderFirst) {
  TevTempFolder folder;
  std::string path = folder / "kalem.klm";
  TevPenTable written = Distinct();
  ASSERT_TRUE(TevWritePenFile(path, written));
  std::string bytes = TevTempFolder::Read(path);
  // 20 header bytes and 501 widths of 8 bytes make 4028.
  ASSERT_EQ(bytes.size(), 4028u);
  // The explicit length keeps the NUL, which a string built from the bare literal would drop.
  EXPECT_EQ(bytes.substr(0, 20), std::string("TEV PEN THICKNESS 1\0", 20));
  EXPECT_EQ(bytes.substr(20 + 8 * 500, 8), Double(5.01)) << "the last colour, which no swatch shows";

  TevPenTable read;
  ASSERT_EQ(TevReadPenFile(path, &read), TevPenFileResult::Ok);
  EXPECT_EQ(read, written);
}

TEST(PenFile, AnythingButAHeaderAnd501WidthsIsRefusedAndChangesNothing) {
  TevTempFolder folder;
  // sizeof counts the terminating NUL, so the header fills bytes 0 to 19 with its last visible
  // character at 18.
  std::string good(TEV_PEN_FILE_HEADER, sizeof TEV_PEN_FILE_HEADER);
  for (int i = 0; i < TevPenTable::kCount; ++i) good += Double(0.7);
  std::string wrongLast = good;
  wrongLast[18] = '2';  // "TEV PEN THICKNESS 2"
  std::string noNul = good;
  noNul[19] = ' ';
  std::string nan = good;
  // Colour 3's width lies at bytes 44 to 51. Length and header stay right, so only a check of the
  // value itself can refuse this one.
  nan.replace(20 + 8 * 3, 8, Double(std::numeric_limits<double>::quiet_NaN()));
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"header only", good.substr(0, 20)},
      {"one width short", good.substr(0, good.size() - 8)},
      {"one byte short", good.substr(0, good.size() - 1)},
      {"one byte long", good + "x"},
      {"header's last character", wrongLast},
      {"header without its NUL", noNul},
      {"a width that is no number", nan},
  };
  for (const Case& c : cases) {
    std::string path = folder.Write("bad.klm", c.bytes);
    // The widths in good are all 0.7, so one copied before the refusal would show against these.
    TevPenTable pens = Distinct();
    EXPECT_EQ(TevReadPenFile(path, &pens), TevPenFileResult::NotAPenFile) << c.name;
    EXPECT_EQ(pens, Distinct()) << c.name;
  }
  TevPenTable pens = Distinct();
  EXPECT_EQ(TevReadPenFile(folder / "yok.klm", &pens), TevPenFileResult::CannotOpen);
  EXPECT_EQ(pens, Distinct());
}

TEST(PenFile, AFailedSaveLeavesTheOldFile) {
  TevTempFolder folder;
  std::string path = folder.Write("kalem.klm", "eski");
  // The folder still allows a new file to be renamed over this one, so the refusal has to come
  // from the file's own mode.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  EXPECT_FALSE(TevWritePenFile(path, Distinct()));
  EXPECT_EQ(TevTempFolder::Read(path), "eski");
  EXPECT_FALSE(TevWritePenFile(folder / "yok/kalem.klm", Distinct())) << "a folder that is not there";
}
