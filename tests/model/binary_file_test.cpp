#include "model/binary_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/save_faults.h"
#include "model/fixed_answers.h"

#include "platform/program_resources.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::string;

class BinaryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }

  // Writes with the given writer and returns the file's bytes.
  template <typename F> Bytes Written(F write, const std::string& header = "") {
    std::string path = folder_ / "out.bin";
    {
      TEV_FILE file(path, TEV_FILE_WRITE, nullptr);
      if (!header.empty()) file.OpenWithHeader(path, TEV_FILE_WRITE, header);
      EXPECT_FALSE(file.Failed());
      write(file);
      EXPECT_TRUE(file.Close());
    }
    return TevTempFolder::Read(path);
  }

  TevTempFolder folder_;
  TevScriptedUserInterface ui_;  // fails the test on any box: the file tells its policy
  TevFixedAnswers policy_;
};

TEST_F(BinaryFileTest, HeaderIsThreeCrLfLinesWithNul) {
  std::string header = TevFileHeader(TEV_KIND_STORY);
  EXPECT_EQ(header,
            "TEV KARDEVON PLESTRAM STORY FILE\r\nVer 2 Subver 101\r\n"
            "TevNorva binary data - do not edit\r\n");
  EXPECT_LE(TevFileHeader(TEV_KIND_POLYGON_COLUMNS).size() + 1, 128u);
  Bytes bytes = Written([](TEV_FILE&) {}, header);
  EXPECT_EQ(bytes, header + '\0');
}

TEST_F(BinaryFileTest, PrimitivesAreLittleEndianAndPacked) {
  Bytes bytes = Written([](TEV_FILE& f) {
    f.WriteInt(-2);
    f.WriteByte(0x1FF);
    f.WriteDouble(1.0);
    f.WriteString("abc");
    f.WriteString(static_cast<const char*>(nullptr));
    f.WriteString(std::string());
  });
  Bytes expected = Bytes("\xFE\xFF\xFF\xFF", 4) + "\xFF" + Bytes("\0\0\0\0\0\0\xF0\x3F", 8) +
                   Bytes("\0\4\0\0\0abc\0", 9) + "\x01" + Bytes("\0\1\0\0\0\0", 6);
  EXPECT_EQ(bytes, expected);
}

TEST_F(BinaryFileTest, FontRecordIsSixtyBytes) {
  TevLogFont font;
  TevInitLogFont(&font);
  Bytes bytes = Written([&](TEV_FILE& f) { f.WriteLogFont(font); });
  ASSERT_EQ(bytes.size(), 60u);
  EXPECT_EQ(bytes.substr(0, 4), Bytes("\x1A\0\0\0", 4));       // height 26
  EXPECT_EQ(bytes.substr(16, 4), Bytes("\x90\x01\0\0", 4));    // weight 400
  EXPECT_EQ(bytes.substr(20, 8), Bytes("\0\0\0\xA2\x04\0\x06\x12", 8));
  EXPECT_EQ(bytes.substr(28), Bytes("Times New Roman") + Bytes(17, '\0'));

  TEV_FILE in(folder_ / "out.bin", TEV_FILE_READ, nullptr);
  TevLogFont back;
  ASSERT_TRUE(in.ReadLogFont(back));
  EXPECT_EQ(back, font);
}

TEST_F(BinaryFileTest, RoundTripOfEveryPrimitive) {
  struct P2 { double x, y; };
  struct P3 { double x, y, z; };
  struct Box { double x1, y1, x2, y2; };
  struct Seg { P2 p1, p2; };
  Written([](TEV_FILE& f) {
    f.WriteInt(INT32_MIN);
    f.WriteDouble(-0.1);
    f.WriteByte(1);
    f.WritePoint2(P2{1, 2});
    f.WritePoint3(P3{3, 4, 5});
    double t[3] = {6, 7, 8};
    f.WriteTriple(t);
    f.WriteBox(Box{9, 10, 11, 12});
    f.WriteRecord32(Seg{{13, 14}, {15, 16}});
    f.WriteBytes("xyz", 3);
    f.WriteString("kiriş");
  });
  TEV_FILE in(folder_ / "out.bin", TEV_FILE_READ, nullptr);
  int32_t i;
  double d;
  bool b;
  P2 p2;
  P3 p3;
  double t[3];
  Box box;
  Seg seg;
  char raw[3];
  std::string s;
  ASSERT_TRUE(in.ReadInt(i) && in.ReadDouble(d) && in.ReadBool(b) && in.ReadPoint2(p2) &&
              in.ReadPoint3(p3) && in.ReadTriple(t) && in.ReadBox(box) && in.ReadRecord32(seg) &&
              in.ReadBytes(raw, 3) && in.ReadString(s));
  EXPECT_EQ(i, INT32_MIN);
  EXPECT_EQ(d, -0.1);
  EXPECT_TRUE(b);
  EXPECT_EQ(p2.y, 2);
  EXPECT_EQ(p3.z, 5);
  EXPECT_EQ(t[2], 8);
  EXPECT_EQ(box.y2, 12);
  EXPECT_EQ(seg.p2.x, 15);
  EXPECT_EQ(Bytes(raw, 3), "xyz");
  EXPECT_EQ(s, "kiriş");
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_FALSE(in.ReadByte(*reinterpret_cast<uint8_t*>(raw)));
  EXPECT_TRUE(in.Failed()) << "reading past the end is an error the caller sees";
}

TEST_F(BinaryFileTest, HeaderChecks) {
  const std::string header = TevFileHeader(TEV_KIND_PROJECT);
  std::string otherNotice = header;
  otherNotice.replace(otherNotice.find("TevNorva"), 8, "Someone!");
  struct Case {
    const char* what;
    Bytes content;
    bool opens;
  } cases[] = {
      {"only the header", header + '\0', true},
      {"header of another kind", TevFileHeader(TEV_KIND_STORY) + '\0', false},
      {"header without its NUL", header, false},
      {"shorter than the header", header.substr(0, 10), false},
      {"other notice line", otherNotice + '\0', false},
      {"empty file", "", false},
  };
  for (const Case& c : cases) {
    std::string path = folder_.Write("case.prj", c.content);
    size_t told = policy_.Notices().size();
    TEV_FILE file(path, TEV_FILE_READ, header, &policy_);
    EXPECT_EQ(!file.Failed(), c.opens) << c.what;
    ASSERT_EQ(policy_.Notices().size(), told + (c.opens ? 0 : 1)) << c.what;
    if (!c.opens) {
      EXPECT_EQ(policy_.Notices().back().text, "Dosya " + path + "\ntanınamayan bir formatta, okunamıyor.");
      EXPECT_EQ(policy_.Notices().back().kind, TevNoticeKind::kInformation);
    }
  }
  // Without reports a mismatch is silent.
  TEV_FILE quiet(folder_.Write("q.prj", "nonsense"), TEV_FILE_READ, header, nullptr);
  EXPECT_TRUE(quiet.Failed());
  // A missing file fails without a message.
  size_t told = policy_.Notices().size();
  TEV_FILE missing(folder_ / "missing.prj", TEV_FILE_READ, header, &policy_);
  EXPECT_TRUE(missing.Failed());
  EXPECT_EQ(policy_.Notices().size(), told);
}

TEST_F(BinaryFileTest, BadStringsAndCountsFailWithoutTouchingTheTarget) {
  struct Case {
    const char* what;
    Bytes content;
  } cases[] = {
      {"length zero", Bytes("\0\0\0\0\0", 5)},
      {"negative length", Bytes("\0\xFF\xFF\xFF\xFF", 5)},
      {"length beyond the file", Bytes("\0\x10\0\0\0ab\0", 8)},
      {"text without its NUL", Bytes("\0\3\0\0\0abc", 8)},
      {"cut inside the length", Bytes("\0\3\0", 3)},
      {"nothing at all", Bytes()},
  };
  for (const Case& c : cases) {
    TEV_FILE in(folder_.Write("s.bin", c.content), TEV_FILE_READ, nullptr);
    std::string text = "unchanged";
    EXPECT_FALSE(in.ReadString(text)) << c.what;
    EXPECT_TRUE(in.Failed()) << c.what;
    EXPECT_EQ(text, "unchanged") << c.what;
  }

  TEV_FILE in(folder_.Write("c.bin", Bytes("\3\0\0\0", 4) + Bytes(20, 'x')), TEV_FILE_READ, nullptr);
  int32_t count = -5;
  EXPECT_FALSE(in.ReadCount(count, 8)) << "three records of 8 bytes do not fit in 20";
  EXPECT_EQ(count, -5);
  TEV_FILE neg(folder_.Write("n.bin", Bytes("\xFF\xFF\xFF\xFF", 4)), TEV_FILE_READ, nullptr);
  EXPECT_FALSE(neg.ReadCount(count, 0));
  TEV_FILE fits(folder_.Write("f.bin", Bytes("\2\0\0\0", 4) + Bytes(16, 'x')), TEV_FILE_READ, nullptr);
  EXPECT_TRUE(fits.ReadCount(count, 8));
  EXPECT_EQ(count, 2);
}

TEST_F(BinaryFileTest, StringIntoFixedField) {
  Written([](TEV_FILE& f) {
    f.WriteString("K12");
    f.WriteString(static_cast<const char*>(nullptr));
    f.WriteString("çok uzun bir ad");
  });
  TEV_FILE in(folder_ / "out.bin", TEV_FILE_READ, nullptr);
  char field[8];
  ASSERT_TRUE(in.ReadStringInto(field, sizeof field));
  EXPECT_STREQ(field, "K12");
  ASSERT_TRUE(in.ReadStringInto(field, sizeof field)) << "an absent string reads as empty";
  EXPECT_STREQ(field, "");
  EXPECT_FALSE(in.ReadStringInto(field, sizeof field)) << "a text too long for its field";
  EXPECT_TRUE(in.Failed());
}

TEST_F(BinaryFileTest, FailedSaveKeepsTheOldFile) {
  std::string path = folder_.Write("keep.set", "good old content");
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    out.WriteInt(7);
    out.Fail();  // the caller found a value it cannot store
    EXPECT_FALSE(out.Close());
  }
  EXPECT_EQ(TevTempFolder::Read(path), "good old content");
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    out.WriteInt(7);
    out.Abandon();
    EXPECT_TRUE(out.Failed());
  }
  EXPECT_EQ(TevTempFolder::Read(path), "good old content");
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    out.WriteInt(7);
  }  // an end of scope without the commit (an early return) saves nothing
  EXPECT_EQ(TevTempFolder::Read(path), "good old content");
  {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    out.WriteInt(7);
    EXPECT_TRUE(out.Close());
  }
  EXPECT_EQ(TevTempFolder::Read(path), Bytes("\7\0\0\0", 4));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()),
                          std::filesystem::directory_iterator()),
            1) << "no temporary file is left behind";
}

TEST_F(BinaryFileTest, UnwritableFolderFailsTheOpen) {
  TEV_FILE out(folder_ / "no/such/folder/x.blk", TEV_FILE_WRITE, nullptr);
  EXPECT_TRUE(out.Failed());
  EXPECT_FALSE(out.WriteInt(1));
  EXPECT_FALSE(out.Close());
}

TEST_F(BinaryFileTest, ReportFailureNamesTheFile) {
  TEV_FILE in(folder_.Write("d.blk", "ab"), TEV_FILE_READ, nullptr);
  int32_t v;
  EXPECT_FALSE(in.ReadInt(v));
  in.ReportFailure(policy_);
  ASSERT_EQ(policy_.Notices().size(), 1u);
  EXPECT_EQ(policy_.Notices()[0].text, "Dosya " + (folder_ / "d.blk") + "\nbozuk ya da eksik, okunamıyor.");
  EXPECT_EQ(policy_.Notices()[0].kind, TevNoticeKind::kError);
}

TEST_F(BinaryFileTest, ReadingAcrossTheBufferGivesEveryValue) {
  // Values of every size, strings and a block larger than the read-ahead,
  // so many of them straddle the edge of what was read ahead.
  const Bytes block(150 * 1024, 'b');
  Written([&](TEV_FILE& f) {
    for (int i = 0; i < 30000; ++i) {
      f.WriteInt(i);
      f.WriteByte(i);
      f.WriteDouble(i * 0.5);
      f.WriteString(std::string(static_cast<size_t>(i % 37), 'k'));
      if (i == 20000) f.WriteBytes(block.data(), block.size());
    }
  });
  TEV_FILE in(folder_ / "out.bin", TEV_FILE_READ, nullptr);
  for (int i = 0; i < 30000; ++i) {
    int32_t n = 0;
    uint8_t b = 0;
    double d = 0;
    std::string s;
    ASSERT_TRUE(in.ReadInt(n) && in.ReadByte(b) && in.ReadDouble(d) && in.ReadString(s)) << i;
    ASSERT_EQ(n, i);
    ASSERT_EQ(b, static_cast<uint8_t>(i));
    ASSERT_EQ(d, i * 0.5);
    ASSERT_EQ(s, std::string(static_cast<size_t>(i % 37), 'k'));
    if (i == 20000) {
      Bytes back(block.size(), '\0');
      ASSERT_TRUE(in.ReadBytes(back.data(), back.size()));
      ASSERT_EQ(back, block);
    }
  }
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_FALSE(in.Failed());
}

TEST_F(BinaryFileTest, ListsLargerThanTheReadAheadComeBackWhole) {
  // Each list starts at an odd offset and spans several read-aheads.
  constexpr size_t kPoints = 9000, kInts = 40000;
  std::vector<double> xs(kPoints), ys(kPoints), zs(kPoints);
  std::vector<int32_t> ints(kInts);
  for (size_t i = 0; i < kPoints; ++i) xs[i] = i * 0.5, ys[i] = -1.0 * i, zs[i] = i + 0.25;
  for (size_t i = 0; i < kInts; ++i) ints[i] = static_cast<int32_t>(i * 7 - 3);
  Written([&](TEV_FILE& f) {
    f.WriteByte(9);
    f.WriteTriples(xs.data(), ys.data(), zs.data(), kPoints);
    f.WriteIntList(ints);
    f.WriteDoubles(xs.data(), kPoints);
  });
  TEV_FILE in(folder_ / "out.bin", TEV_FILE_READ, nullptr);
  std::vector<double> x(kPoints), y(kPoints), z(kPoints), d(kPoints);
  std::vector<int32_t> back;
  ASSERT_TRUE(in.SkipByte());
  ASSERT_TRUE(in.ReadTriples(x.data(), y.data(), z.data(), kPoints));
  ASSERT_TRUE(in.ReadIntList(back));
  ASSERT_TRUE(in.ReadDoubles(d.data(), kPoints));
  EXPECT_EQ(x, xs);
  EXPECT_EQ(y, ys);
  EXPECT_EQ(z, zs);
  EXPECT_EQ(back, ints);
  EXPECT_EQ(d, xs);
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST_F(BinaryFileTest, ListsThatDoNotFitChangeNothing) {
  // Two ints stored where a list of three is asked for or counted.
  const Bytes stored = Bytes("\3\0\0\0", 4) + Bytes("\1\0\0\0\2\0\0\0", 8);
  struct Case {
    const char* what;
    bool (*read)(TEV_FILE&, std::vector<int32_t>&);
  } cases[] = {
      {"counted list", [](TEV_FILE& f, std::vector<int32_t>& v) { return f.ReadIntList(v); }},
      {"ints", [](TEV_FILE& f, std::vector<int32_t>& v) { return f.SkipByte() && f.ReadInts(v.data(), 3); }},
      {"triples",
       [](TEV_FILE& f, std::vector<int32_t>&) {
         double x[1], y[1], z[1];
         return f.ReadTriples(x, y, z, 1);
       }},
  };
  for (const Case& c : cases) {
    TEV_FILE in(folder_.Write("l.bin", stored), TEV_FILE_READ, nullptr);
    std::vector<int32_t> list = {7, 7, 7};
    EXPECT_FALSE(c.read(in, list)) << c.what;
    EXPECT_TRUE(in.Failed()) << c.what;
    EXPECT_EQ(list, std::vector<int32_t>({7, 7, 7})) << c.what;
  }
}

TEST_F(BinaryFileTest, AStringEndsAtItsFirstNulBothWays) {
  // Stored whole by another writer: the reader keeps what a writer would
  // store, so writing back what was read changes nothing a reader sees.
  TEV_FILE in(folder_.Write("nul.bin", Bytes("\0\6\0\0\0ab\0cd\0", 11)), TEV_FILE_READ, nullptr);
  std::string text;
  ASSERT_TRUE(in.ReadString(text));
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(in.Remaining(), 0u);

  Bytes bytes = Written([](TEV_FILE& f) { f.WriteString(std::string("ab\0cd", 5)); });
  EXPECT_EQ(bytes, Bytes("\0\3\0\0\0ab\0", 8));
  TEV_FILE back(folder_ / "out.bin", TEV_FILE_READ, nullptr);
  ASSERT_TRUE(back.ReadString(text));
  EXPECT_EQ(text, "ab");
}

TEST_F(BinaryFileTest, AFailedSaveStepIsNamedInTheMessage) {
  struct Case {
    TevSaveStep step;
    const char* detail;
  } cases[] = {
      {TevSaveStep::Write, "yazma"},
      {TevSaveStep::Sync, "diske eşitleme"},
      {TevSaveStep::Rename, "yeniden adlandırma"},
  };
  std::string path = folder_.Write("ev.set", "good old content");
  for (const Case& c : cases) {
    TevFailSaveStepAt(c.step, 1);
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    EXPECT_TRUE(out.WriteInt(7));
    EXPECT_FALSE(out.Close()) << c.detail;
    TevClearSaveFaults();
    out.ReportFailure(policy_);
    EXPECT_EQ(policy_.Notices().back().text, "Dosya " + path + "\nyazılamadı.\n(" + c.detail +
                                                ": Input/output error)");
    EXPECT_EQ(TevTempFolder::Read(path), "good old content");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(BinaryFileTest, AnExceptionDuringASaveKeepsTheOldFile) {
  std::string path = folder_.Write("ev.set", "good old content");
  try {
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    out.WriteInt(7);
    throw std::runtime_error("no memory for the next record");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(TevTempFolder::Read(path), "good old content");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
