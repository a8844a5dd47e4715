#include "model/gpd_file.h"

#include <gtest/gtest.h>

#include <clocale>

#include "tests/support/temp_folder.h"

namespace {

class GpdFileTest : public ::testing::Test {
 protected:
  template <typename F> std::string Written(F write) {
    std::string path = folder_ / "t.gpd";
    {
      GPD_FILE out(path, GPD_FILE_WRITE);
      EXPECT_TRUE(out.IsOpen());
      write(out);
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }
  TevTempFolder folder_;
};

TEST_F(GpdFileTest, ZeroValuesAreLeftOutAndLinesEndInCrLf) {
  std::string text = Written([](GPD_FILE& f) {
    f.WriteLine("GPD2");
    f.WriteBegin("STORY");
    f.WriteInt("A", 0);
    f.WriteBool("B", 0x100);  // low byte 0
    f.WriteDouble("C", 5e-8);
    f.WriteDouble("D", -5e-8);
    f.WriteInt("E", -3);
    f.WriteBool("F", 1);
    f.WriteString("G", "");
    f.WriteEnd("STORY");
  });
  EXPECT_EQ(text, "GPD2\r\n@BEGIN STORY\r\nE=-3\r\nF=1\r\nG=\r\n@END STORY\r\n");
}

TEST_F(GpdFileTest, DoubleTexts) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {2.5, "2.5"}, {100, "100"}, {-0.25, "-0.25"}, {0.1, "0.10000000000000000555"},
      {1e60, "299999999999999981350934654997039981640924279078912"},
      {-1e60, "-299999999999999981350934654997039981640924279078912"},
  };
  for (const Case& c : cases) EXPECT_EQ(GpdDoubleText(c.value), c.text) << c.value;
}

TEST_F(GpdFileTest, CompoundValues) {
  std::string text = Written([](GPD_FILE& f) {
    f.WritePoint2("P", {2.5, 0});
    f.WriteSegment("S", {{1, 2}, {3, 4}});
    f.WriteIndexedSegment(2, "N", {{1, 0}, {0, 1}});
    f.WriteIndexedInt(0, "PARENT", 57);
    struct P3 { double x, y, z; } q{0, 1, 2};
    f.WritePoint3("Q", q);
  });
  EXPECT_EQ(text,
            "PX=2.5\r\nS1X=1\r\nS1Y=2\r\nS2X=3\r\nS2Y=4\r\nN21X=1\r\nN22Y=1\r\nPARENT0=57\r\n"
            "QB=1\r\nQC=2\r\n");
}

TEST_F(GpdFileTest, RecordsReadBack) {
  std::string path = folder_.Write(
      "r.gpd",
      "GPD2\nstray=1\n@BEGIN LINE\nNOTE=a=b\nP X\nPX=2.5\nHANDLE=12abc\nHANDLE=99\n@END LINE\r\n"
      "@BEGIN\n@BEGIN SLAB\nT=çok\\\\uzun\\nmetin\n@END\n@BEGIN DUMMY\n@END DUMMY\n");
  GPD_FILE in(path, GPD_FILE_READ);
  std::string line;
  ASSERT_TRUE(in.ReadLine(line));
  EXPECT_EQ(line, "GPD2");
  ASSERT_TRUE(in.ReadRecord());
  EXPECT_EQ(in.RecordType(), "LINE");
  EXPECT_EQ(in.GetString("stray"), "1") << "pairs before the first @BEGIN belong to the record";
  EXPECT_EQ(in.GetString("NOTE"), "a=b");
  GeoPoint2 p;
  in.GetPoint("P", &p);
  EXPECT_EQ(p.x, 2.5);
  EXPECT_EQ(p.y, 0.0);
  EXPECT_EQ(in.GetInt("HANDLE"), 12) << "the first of two keys counts; the leading digits are read";
  EXPECT_EQ(in.Find("MISSING"), nullptr);
  EXPECT_EQ(in.GetDouble("MISSING"), 0.0);

  ASSERT_TRUE(in.ReadRecord());
  EXPECT_EQ(in.RecordType(), "SLAB") << "a second @BEGIN replaces the type word";
  EXPECT_EQ(in.GetString("T"), "çok\\uzun\nmetin");
  char field[6];
  in.GetStringInto("T", field, sizeof field);
  EXPECT_STREQ(field, "çok\\") << "cut at a character boundary";
  ASSERT_TRUE(in.ReadRecord());
  EXPECT_EQ(in.RecordType(), "DUMMY");
  EXPECT_FALSE(in.ReadRecord());
}

TEST_F(GpdFileTest, EndOfFileEndsTheRecordAndLongLinesAreWhole) {
  std::string longText(5000, 'x');
  std::string path = folder_.Write("e.gpd", "@BEGIN WALL\nK=" + longText + "\nH=3");
  GPD_FILE in(path, GPD_FILE_READ);
  ASSERT_TRUE(in.ReadRecord());
  EXPECT_EQ(in.RecordType(), "WALL");
  EXPECT_EQ(in.GetString("K"), longText);
  EXPECT_EQ(in.GetInt("H"), 3);
  EXPECT_FALSE(in.ReadRecord()) << "no endless loop at the end of the file";
}

TEST_F(GpdFileTest, TextsWithLineBreaksAndBackslashesRoundTrip) {
  const std::string texts[] = {"satır 1\nsatır 2", "C:\\proje\\new", "a\r\nb", "\\n literal", ""};
  Written([&](GPD_FILE& f) {
    f.WriteBegin("TEXT");
    for (size_t i = 0; i < std::size(texts); ++i) f.WriteString("T" + std::to_string(i), texts[i]);
    f.WriteEnd("TEXT");
  });
  GPD_FILE in(folder_ / "t.gpd", GPD_FILE_READ);
  ASSERT_TRUE(in.ReadRecord());
  for (size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(in.GetString("T" + std::to_string(i)), texts[i]);
}

TEST_F(GpdFileTest, TurkishLocaleChangesNoNumber) {
  std::string restore = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8")) GTEST_SKIP() << "no Turkish locale";
  std::string text = Written([](GPD_FILE& f) { f.WriteDouble("V", 1.75); });
  EXPECT_EQ(text, "V=1.75\r\n");
  GPD_FILE in(folder_ / "t.gpd", GPD_FILE_READ);
  ASSERT_TRUE(in.ReadRecord());
  EXPECT_EQ(in.GetDouble("V"), 1.75);
  std::setlocale(LC_NUMERIC, restore.c_str());
}

TEST_F(GpdFileTest, FailedWriteKeepsTheOldFile) {
  std::string path = folder_.Write("old.gpd", "GPD2\r\n");
  {
    GPD_FILE out(path, GPD_FILE_WRITE);
    out.WriteLine("GPD2");
    std::string line;
    EXPECT_FALSE(out.ReadLine(line)) << "a file being written is not read";
  }
  EXPECT_EQ(TevTempFolder::Read(path), "GPD2\r\n");
  GPD_FILE missing(folder_ / "nope/x.gpd", GPD_FILE_WRITE);
  EXPECT_FALSE(missing.IsOpen());
  missing.WriteLine("x");
  EXPECT_FALSE(missing.Close());
}

}  // namespace
