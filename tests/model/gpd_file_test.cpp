#include "model/gpd_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include <locale.h>

#include "core/number_text.h"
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

// The text of a double as the keyword file has always written it: printf's
// "%9.20f" in the C locale, then trimmed. The formatter must match it for
// every double, whatever the process locale.
std::string PrintfDoubleText(double value) {
  if (value > 3e50) value = 3e50;
  if (value < -3e50) value = -3e50;
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  locale_t previous = uselocale(c);
  char text[128];
  std::snprintf(text, sizeof text, "%9.20f", value);
  uselocale(previous);
  std::string trimmed = text;
  TevTrimNumberText(trimmed);
  return trimmed;
}

TEST_F(GpdFileTest, DoubleTextsMatchPrintfForEveryKindOfValue) {
  std::vector<double> values = {
      0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 1e-7, -1e-7, 1e-20, 4.9e-21, 5e-21, 5.1e-21, 1e-21,
      std::ldexp(1.0, -21), std::ldexp(3.0, -22), std::ldexp(1.0, -70), 123456.789,
      1e15 + 0.3, 9007199254740993.0, 1e22, 1e23, 3e50, -3e50, 3.0000000000000001e50, 1e300,
      -1e300, std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
      std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
      0.30000000000000004, 2.675, 1.005, 0.125, 0.0000000000000000000049999999999,
      // Either side of 2^-12, where the fraction stops fitting 64 bits after
      // the point, and ties of the 21st decimal on both sides.
      std::ldexp(1.0, -12), std::nextafter(std::ldexp(1.0, -12), 0.0), std::ldexp(3.0, -13),
      std::nextafter(std::ldexp(1.0, -11), 0.0), -std::ldexp(1.0, -11), std::ldexp(5.0, -13) + std::ldexp(1.0, -21),
      std::ldexp(1.0, -12) + std::ldexp(1.0, -21), 0.5 + std::ldexp(1.0, -21), 0.5 + std::ldexp(3.0, -21)};
  std::mt19937_64 random(2024);
  for (int i = 0; i < 200000; ++i) values.push_back(std::bit_cast<double>(random()));
  // Values a drawing holds: decimals of metres and degrees, halves of ties.
  std::uniform_int_distribution<int> scale(-25, 52);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 200000; ++i) values.push_back(unit(random) * std::pow(10.0, scale(random)));
  for (int i = -20000; i <= 20000; ++i) values.push_back(i / 1000.0);
  for (int e = -80; e <= 0; ++e) values.push_back(std::ldexp(1.0, e) * 5);
  int wrong = 0;
  for (double v : values) {
    std::string expected = PrintfDoubleText(v);
    if (GpdDoubleText(v) != expected && ++wrong <= 10)
      ADD_FAILURE() << std::hexfloat << v << ": " << GpdDoubleText(v) << " instead of " << expected;
  }
  EXPECT_EQ(wrong, 0);
}

// Written numbers read back as their texts say, in a record of thousands
// of keys.
TEST_F(GpdFileTest, DoublesReadBackAsWritten) {
  std::mt19937_64 random(99);
  std::vector<double> values;
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 3000; ++i) values.push_back(unit(random) * std::pow(10.0, i % 40 - 6));
  Written([&](GPD_FILE& f) {
    f.WriteBegin("V");
    for (size_t i = 0; i < values.size(); ++i) f.WriteDouble("V" + std::to_string(i), values[i]);
    f.WriteEnd("V");
  });
  GPD_FILE in(folder_ / "t.gpd", GPD_FILE_READ);
  ASSERT_TRUE(in.ReadRecord());
  for (size_t i = 0; i < values.size(); ++i) {
    double v = values[i];
    double expected = std::fabs(v) > 1e-7 ? std::strtod(GpdDoubleText(v).c_str(), nullptr) : 0.0;
    EXPECT_EQ(in.GetDouble("V" + std::to_string(i)), expected) << v;
    // From 1e-4 on, 20 decimals hold every double exactly enough.
    if (std::fabs(v) >= 1e-4 && std::fabs(v) <= 3e50) {
      EXPECT_EQ(in.GetDouble("V" + std::to_string(i)), v);
    }
  }
}

// Lines are read from a buffer: a line may cross its end anywhere, also
// between CR and LF, and may be longer than the buffer.
TEST_F(GpdFileTest, LinesAcrossTheReadBuffer) {
  std::string text;
  std::vector<std::string> lines;
  std::mt19937 random(3);
  std::uniform_int_distribution<int> length(0, 300);
  while (text.size() < 400000) {
    std::string line(length(random), 'a' + lines.size() % 26);
    if (lines.size() % 97 == 5) line.assign(70000 + lines.size(), 'L');
    lines.push_back(line);
    text += line + (lines.size() % 2 ? "\r\n" : "\n");
  }
  std::string path = folder_.Write("lines.gpd", text + "last");
  lines.push_back("last");
  GPD_FILE in(path, GPD_FILE_READ);
  std::string line;
  for (size_t i = 0; i < lines.size(); ++i) {
    ASSERT_TRUE(in.ReadLine(line)) << i;
    ASSERT_EQ(line, lines[i]) << i;
  }
  EXPECT_FALSE(in.ReadLine(line));
  EXPECT_FALSE(in.Failed());
}

// Records of every size one after another: each finds its own keys only,
// the first of repeated keys, and nothing of the record before.
TEST_F(GpdFileTest, ManyRecordsFindOnlyTheirOwnKeys) {
  std::mt19937 random(8);
  std::uniform_int_distribution<int> size(0, 400);
  std::vector<int> sizes;
  for (int r = 0; r < 300; ++r) sizes.push_back(r % 50 == 0 ? 5000 : size(random));
  std::string text = "GPD2\r\n";
  for (size_t r = 0; r < sizes.size(); ++r) {
    text += "@BEGIN R" + std::to_string(r) + "\r\n";
    for (int k = 0; k < sizes[r]; ++k) text += "K" + std::to_string(k) + "=" + std::to_string(r * 7 + k) + "\r\n";
    text += "K0=-1\r\n@END R" + std::to_string(r) + "\r\n";
  }
  std::string path = folder_.Write("records.gpd", text);
  GPD_FILE in(path, GPD_FILE_READ);
  std::string line;
  ASSERT_TRUE(in.ReadLine(line));
  for (size_t r = 0; r < sizes.size(); ++r) {
    SCOPED_TRACE(r);
    ASSERT_TRUE(in.ReadRecord());
    EXPECT_EQ(in.RecordType(), "R" + std::to_string(r));
    EXPECT_EQ(in.Pairs().size(), size_t(sizes[r]) + 1);
    EXPECT_EQ(in.GetInt("K0"), sizes[r] > 0 ? int(r * 7) : -1);
    for (int k = 1; k < sizes[r]; k += 13) EXPECT_EQ(in.GetInt("K" + std::to_string(k)), int(r * 7 + k));
    EXPECT_EQ(in.Find("K" + std::to_string(sizes[r] + 1)), nullptr) << "no key of an earlier record";
    if (sizes[r] > 0) {
      EXPECT_EQ(in.Find("K" + std::to_string(sizes[r])), nullptr);
    }
  }
  EXPECT_FALSE(in.ReadRecord());
}

// In a record of a few keys, read in the order it was written as readers
// mostly do, a key asked for after any other still finds its first pair,
// never a repeat that follows the pair found last.
TEST_F(GpdFileTest, FirstOfRepeatedKeysCountsWhateverWasAskedBefore) {
  std::string path = folder_.Write("repeats.gpd", "@BEGIN R\nA=1\nB=2\nA=3\nC=4\nB=5\nA=6\nC=7\n@END R\n");
  const char* keys[] = {"A", "B", "C", "D"};
  const int first[] = {1, 2, 4, 0};
  for (int order = 0; order < 4 * 4 * 4; ++order) {
    int asked[] = {order % 4, order / 4 % 4, order / 16};
    GPD_FILE in(path, GPD_FILE_READ);
    ASSERT_TRUE(in.ReadRecord());
    for (int k : asked) EXPECT_EQ(in.GetInt(keys[k]), first[k]) << keys[k] << " in order " << order;
  }
}

// Keys of any length that differ from another in a single byte, wherever
// it stands, are told apart: each finds its own value, and a key the
// record lacks finds none.
TEST_F(GpdFileTest, KeysDifferingInOneByteAreToldApart) {
  struct Key {
    std::string text;
    int value;
  };
  std::vector<Key> keys;
  for (size_t length = 1; length <= 24; ++length) {
    std::string base;
    for (size_t i = 0; i < length; ++i) base += char('A' + i % 26);
    keys.push_back({base, int(1000 * length)});
    for (size_t at = 0; at < length; ++at) {
      std::string other = base;
      other[at] = '_';
      keys.push_back({other, int(1000 * length + at + 1)});
    }
  }
  std::string text = "GPD2\r\n@BEGIN K\r\n";
  for (const Key& key : keys) text += key.text + "=" + std::to_string(key.value) + "\r\n";
  text += "@END K\r\n";
  GPD_FILE in(folder_.Write("keys.gpd", text), GPD_FILE_READ);
  std::string line;
  ASSERT_TRUE(in.ReadLine(line));
  ASSERT_TRUE(in.ReadRecord());
  for (const Key& key : keys) EXPECT_EQ(in.GetInt(key.text), key.value) << key.text;
  for (size_t length = 1; length <= 24; ++length) {
    std::string missing(length, 'A');
    missing.back() = '#';
    EXPECT_EQ(in.Find(missing), nullptr) << missing;
  }
}

// A written file larger than the pieces the text is handed over in comes
// out whole and in order.
TEST_F(GpdFileTest, LargeFilesAreWrittenWhole) {
  std::string expected;
  std::string text = Written([&](GPD_FILE& f) {
    for (int i = 1; i <= 200000; ++i) {
      f.WriteInt("N", i);
      expected += "N=" + std::to_string(i) + "\r\n";
    }
  });
  EXPECT_EQ(text, expected);
}


// A record's keys and values stay views into the read buffer: a record
// that straddles a refill at any of its bytes, or is longer than the
// buffer, keeps every value of its own and none of the record before.
TEST_F(GpdFileTest, RecordsAcrossARefillKeepTheirValues) {
  const std::string record =
      "@BEGIN LINE\r\nHANDLE=41\r\nENTITYID=çizgi\\n1\r\nX0=1.25\r\nY0=-2.5\r\nX1=3.82500000000000017764\r\n"
      "Y1=-11.30000000000000071054\r\nLINETYPE=DASHED\r\n@END LINE\r\n";
  const size_t block = size_t(1) << 16;
  for (size_t shift = 0; shift <= record.size(); shift += 7) {
    SCOPED_TRACE(shift);
    std::string filler = "@BEGIN PAD\r\nP=" + std::string(block - shift - 20, 'p') + "\r\n@END PAD\r\n";
    std::string path = folder_.Write("refill.gpd", filler + record + record);
    GPD_FILE in(path, GPD_FILE_READ);
    ASSERT_TRUE(in.ReadRecord());
    EXPECT_EQ(in.RecordType(), "PAD");
    for (int copy = 0; copy < 2; ++copy) {
      ASSERT_TRUE(in.ReadRecord());
      EXPECT_EQ(in.RecordType(), "LINE");
      EXPECT_EQ(in.Find("P"), nullptr);
      EXPECT_EQ(in.GetInt("HANDLE"), 41);
      EXPECT_EQ(in.GetString("ENTITYID"), "çizgi\n1");
      EXPECT_EQ(in.GetIndexedDouble(0, "X"), 1.25);
      EXPECT_EQ(in.GetIndexedDouble(0, "Y"), -2.5);
      EXPECT_EQ(in.GetIndexedDouble(1, "X"), 3.825);
      EXPECT_EQ(in.GetIndexedDouble(1, "Y"), -11.3);
      EXPECT_EQ(in.GetString("LINETYPE"), "DASHED");
    }
    EXPECT_FALSE(in.ReadRecord());
    EXPECT_FALSE(in.Failed());
  }
}

// Damaged records read as far as they go: what a record lacks or cannot
// say reads as zero, a number stops at its first stray character, and a
// file cut short ends the record it cuts.
TEST_F(GpdFileTest, DamagedRecordsReadAsFarAsTheyGo) {
  struct Case {
    const char* name;
    const char* text;
    const char* type;
    int32_t handle;
    double x0, y0;
    size_t pairs;
  } cases[] = {
      {"whole", "@BEGIN LINE\r\nHANDLE=7\r\nX0=1.5\r\nY0=2\r\n@END LINE\r\n", "LINE", 7, 1.5, 2, 3},
      {"cut in a value", "@BEGIN LINE\r\nHANDLE=7\r\nX0=1.5\r\nY0=2.7", "LINE", 7, 1.5, 2.7, 3},
      {"cut in a key", "@BEGIN LINE\r\nHANDLE=7\r\nX0=1.5\r\nY", "LINE", 7, 1.5, 0, 2},
      {"cut after the begin", "@BEGIN LINE", "LINE", 0, 0, 0, 0},
      {"cut in the type", "@BEGIN LI", "LI", 0, 0, 0, 0},
      {"bad numbers", "@BEGIN LINE\nHANDLE=x7\nX0=1.5abc\nY0=--2\n@END LINE\n", "LINE", 0, 1.5, 0, 3},
      {"comma for a point", "@BEGIN LINE\nHANDLE=7.9\nX0=1,5\nY0=2e\n@END LINE\n", "LINE", 7, 1, 2, 3},
      {"out of range", "@BEGIN LINE\nHANDLE=99999999999\nX0=1e999\nY0=-1e999\n@END LINE\n", "LINE", INT32_MAX,
       HUGE_VAL, -HUGE_VAL, 3},
      {"missing keys", "@BEGIN LINE\nCOLOR=3\n@END LINE\n", "LINE", 0, 0, 0, 1},
      {"empty values", "@BEGIN LINE\nHANDLE=\nX0=\nY0= \n@END LINE\n", "LINE", 0, 0, 0, 3},
      {"no equals", "@BEGIN LINE\nHANDLE 7\nX0=4\n@END LINE\n", "LINE", 0, 4, 0, 1},
      {"blanks before numbers", "@BEGIN LINE\nHANDLE= 7\nX0=\t4\n@END LINE\n", "LINE", 7, 4, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = folder_.Write("damaged.gpd", c.text);
    GPD_FILE in(path, GPD_FILE_READ);
    ASSERT_TRUE(in.ReadRecord());
    EXPECT_EQ(in.RecordType(), c.type);
    EXPECT_EQ(in.GetInt("HANDLE"), c.handle);
    EXPECT_EQ(in.GetIndexedDouble(0, "X"), c.x0);
    EXPECT_EQ(in.GetIndexedDouble(0, "Y"), c.y0);
    EXPECT_EQ(in.Pairs().size(), c.pairs);
    EXPECT_FALSE(in.ReadRecord());
    EXPECT_FALSE(in.Failed()) << "a damaged text is no read fault";
  }
}

// Awkward doubles through every way a value is keyed (plain, indexed,
// point, three-part point): the text is printf's, and it reads back as the
// text says; what is within 1e-7 of zero (negative zero too) is left out.
TEST_F(GpdFileTest, AwkwardDoublesRoundTripUnderEveryKeyForm) {
  const double values[] = {-0.0,   1e-7,          -1e-7,         1.0000001e-7, 2.675,   1.005,
                           0.125,  -1234.5678e-3, 9007199254740993.0, 1e22,   123456789.123456789,
                           3e50,   -4e60,         0.1 + 0.2,     5e-5,         1 / 3.0, -2 / 3.0};
  std::string expected;
  std::string text = Written([&](GPD_FILE& f) {
    for (size_t i = 0; i < std::size(values); ++i) {
      double v = values[i];
      f.WriteDouble("D", v);
      f.WriteIndexedDouble(int(i), "I", v);
      f.WritePoint2("P", {v, -v});
      struct P3 { double x, y, z; } q{v, v, v};
      f.WritePoint3("Q", q);
      if (std::fabs(v) > 1e-7) {
        std::string t = PrintfDoubleText(v), n = PrintfDoubleText(-v);
        expected += "D=" + t + "\r\nI" + std::to_string(i) + "=" + t + "\r\nPX=" + t + "\r\nPY=" + n +
                    "\r\nQA=" + t + "\r\nQB=" + t + "\r\nQC=" + t + "\r\n";
      }
    }
  });
  EXPECT_EQ(text, expected);
  for (size_t i = 0; i < std::size(values); ++i) {
    SCOPED_TRACE(values[i]);
    std::string one = Written([&](GPD_FILE& f) {
      f.WriteBegin("V");
      f.WriteIndexedDouble(int(i), "I", values[i]);
      f.WritePoint2("P", {values[i], -values[i]});
      f.WriteEnd("V");
    });
    GPD_FILE in(folder_ / "t.gpd", GPD_FILE_READ);
    ASSERT_TRUE(in.ReadRecord());
    double back = std::fabs(values[i]) > 1e-7 ? std::strtod(GpdDoubleText(values[i]).c_str(), nullptr) : 0.0;
    EXPECT_EQ(in.GetIndexedDouble(int(i), "I"), back);
    GeoPoint2 p;
    in.GetPoint("P", &p);
    EXPECT_EQ(p.x, back);
    EXPECT_EQ(p.y, -back);
  }
}

}  // namespace
