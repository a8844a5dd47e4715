/*
 * Checks how design results and reinforcement records are stored, which start values they take and
 * when a new result replaces a held one. Written runs a write callback on a file in the temporary
 * folder and returns its bytes; ReadFrom takes given bytes through a read callback. Expected bytes
 * are mostly built by hand, so a write and a read that share one mistake still show it. Records
 * filled beforehand show what a refused read leaves in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/binary_file.h"
#include "structure/design_extremes.h"
#include "structure/rebar_records.h"
#include "structure/result_arrays.h"
#include "tests/support/byte_builder.h"
#include "tests/support/temp_folder.h"

namespace {

class DesignRecordsTest : public ::testing::Test {
 protected:
  // The file is closed before it is read back, so that bytes the writer still holds have reached
  // it by then.
  std::string Written(const std::function<bool(TEV_FILE&)>& write) {
    std::string path = folder_ / "out.bin";
    TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
    EXPECT_TRUE(write(out));
    EXPECT_TRUE(out.Close());
    return TevTempFolder::Read(path);
  }
  // Reads bytes through read; whether it succeeded.
  bool ReadFrom(const std::string& bytes, const std::function<bool(TEV_FILE&)>& read) {
    TEV_FILE in(folder_.Write("in.bin", bytes), TEV_FILE_READ, nullptr);
    bool ok = read(in);
    // The callback's result and the state of the file have to agree both ways. A reader that turns
    // down a value it could read, such as a count of -1, must mark the file as failed too.
    EXPECT_EQ(ok, !in.Failed());
    return ok;
  }

  TevTempFolder folder_;
};

// -- station arrays of continuous foundations

TEST_F(DesignRecordsTest, ResultArraysAreStoredColumnByColumn) {
  TEV_RESULT_ARRAYS arrays;
  arrays.Resize(3);
  // Column, row and station can be read off the number: column 13, row 4, station 2 gives 1300 +
  // 40 + 2 = 1342. No two numbers are equal, so a misplaced array shows.
  for (int c = 0; c < 14; ++c)
    for (int r = 0; r < 5; ++r)
      for (int i = 0; i < 3; ++i) arrays.Array(r, c)[i] = c * 100 + r * 10 + i;
  std::string bytes = Written([&](TEV_FILE& f) { return arrays.Write(f); });
  // A four-byte count, then 70 arrays of 3 doubles: 4 + 1680 = 1684 bytes. Asserted, because
  // substr below throws when it starts past the end.
  ASSERT_EQ(bytes.size(), 4u + 70 * 3 * 8);
  // Array (row 2, column 1) is the 7th array: after column 0's five and row 0 and 1 of column 1.
  TevByteBuilder expected;
  expected.Double(120).Double(121).Double(122);
  EXPECT_EQ(bytes.substr(4 + 7 * 24, 24), expected.str());

  TEV_RESULT_ARRAYS back;
  ASSERT_TRUE(ReadFrom(bytes, [&](TEV_FILE& f) { return back.Read(f); }));
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back.Array(4, 13)[2], 1342);
  EXPECT_EQ(back.Array(2, 1)[0], 120);
}

TEST_F(DesignRecordsTest, EmptyResultArraysStoreTheCountAlone) {
  TEV_RESULT_ARRAYS arrays;
  EXPECT_EQ(Written([&](TEV_FILE& f) { return arrays.Write(f); }), TevByteBuilder().Int(0).str());
}

TEST_F(DesignRecordsTest, ResultArraysRefuseCountsTheFileCannotHold) {
  TEV_RESULT_ARRAYS arrays;
  arrays.Resize(1);
  arrays.Array(0, 0)[0] = 5;
  // One station takes 70 * 8 = 560 bytes. A count of 2 needs 1120 and finds 560, the cut case has
  // 559, and 0x7fffffff times 560 does not fit in 32 bits.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"negative count", TevByteBuilder().Int(-1).str()},
      {"count beyond the file", TevByteBuilder().Int(2).Zeros(70 * 8).str()},
      {"huge count", TevByteBuilder().Int(0x7fffffff).Zeros(64).str()},
      {"cut in the last array", TevByteBuilder().Int(1).Zeros(70 * 8 - 1).str()},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ReadFrom(c.bytes, [&](TEV_FILE& f) { return arrays.Read(f); })) << c.what;
    // The same object goes through the four cases, so a refused read that changed it would spoil
    // the next one too.
    ASSERT_EQ(arrays.Count(), 1) << c.what;
    EXPECT_EQ(arrays.Array(0, 0)[0], 5) << c.what;
  }
}

TEST_F(DesignRecordsTest, CopiedResultArraysAreTheirOwn) {
  TEV_RESULT_ARRAYS source, copy;
  source.Resize(2);
  source.Array(3, 7)[1] = 8.5;
  TEV_RESULT_ARRAYS::Copy(source, &copy);
  source.Array(3, 7)[1] = 1;
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Array(3, 7)[1], 8.5);
}

// -- design extremes

TEST_F(DesignRecordsTest, ExtremeKeepsOnlyAClearlyLargerCandidate) {
  struct Case {
    double held, offered;
    bool taken;
  } cases[] = {
      {5.0, 5.0000001, false},  // within the tolerance
      {5.0, 5.1, true},
      {0.0, -2.0, false},       // a negative never replaces an empty record
      {0.0, 1e-6, true},
      {-3.0, -2.5, true},
  };
  for (const Case& c : cases) {
    // In the braces the value comes first, force third and index last. Negatives compare by sign
    // and not by size: -2.5 replaces -3, while -2 does not replace 0.
    TEV_DESIGN_EXTREME record{c.held, 1, 2, 7};
    TEV_DESIGN_EXTREME candidate{c.offered, 11, 12, 17};
    record.KeepLarger(candidate);
    EXPECT_EQ(record.value, c.taken ? c.offered : c.held) << c.held << " / " << c.offered;
    EXPECT_EQ(record.index, c.taken ? 17 : 7) << "all four fields go together";
    EXPECT_EQ(record.force, c.taken ? 12 : 2);
  }
}

TEST_F(DesignRecordsTest, ExtremesUpdateThePairOfTheirPlace) {
  const TEV_DESIGN_EXTREME a{4, 4, 40, 3}, b{6, 6, 60, 5};
  for (int kind = 0; kind <= 4; ++kind) {
    TevDesignExtremes records;
    TevDesignExtremesInit(records);
    TevDesignExtremesUpdate(records, kind, a, b);
    for (int i = 0; i < TEV_EXTREME_COUNT; ++i) {
      // Kinds 1 to 3 pick a pair, a going to record kind - 1 and b to record kind + 2: kind 2
      // fills records 1 and 4. Kinds 0 and 4 lie just outside and leave the start values, value 0
      // and index -1.
      bool top = kind >= 1 && kind <= 3 && i == kind - 1;
      bool bottom = kind >= 1 && kind <= 3 && i == kind + 2;
      EXPECT_EQ(records[i].value, top ? 4 : bottom ? 6 : 0) << kind << " " << i;
      EXPECT_EQ(records[i].index, top ? 3 : bottom ? 5 : -1) << kind << " " << i;
    }
  }
}

TEST_F(DesignRecordsTest, ExtremesAreStoredAsTwentyEightByteRecords) {
  TevDesignExtremes records;
  TevDesignExtremesInit(records);
  records[TEV_EXTREME_BOTTOM_SPAN] = {2.5, 3.0, -12.0, 9};
  // As a member's field list stores them.
  std::string bytes = Written([&](TEV_FILE& f) {
    TevBinaryFieldWriter write(f);
    write(records, {});
    return write.Ok();
  });
  // Six records of three doubles and one int, without padding. The bottom span record is the last,
  // at 5 * 28 = 140.
  ASSERT_EQ(bytes.size(), 168u);
  EXPECT_EQ(bytes.substr(0, 28), TevByteBuilder().Double(0).Double(0).Double(0).Int(-1).str());
  EXPECT_EQ(bytes.substr(140, 28), TevByteBuilder().Double(2.5).Double(3).Double(-12).Int(9).str());

  TevDesignExtremes back;
  auto read = [&](TEV_FILE& f) {
    TevBinaryFieldReader reader(f);
    reader(back, {});
    return reader.Ok();
  };
  ASSERT_TRUE(ReadFrom(bytes, read));
  EXPECT_EQ(back[TEV_EXTREME_BOTTOM_SPAN].force, -12);
  EXPECT_EQ(back[TEV_EXTREME_TOP_END0].index, -1);
  // Differs from the stored -12, so a read that wrote the part it got of the last record would
  // show.
  back[TEV_EXTREME_BOTTOM_SPAN].force = 7;
  EXPECT_FALSE(ReadFrom(bytes.substr(0, 167), read));
  EXPECT_EQ(back[TEV_EXTREME_BOTTOM_SPAN].force, 7) << "a short read keeps the record it cuts";
}

TEST_F(DesignRecordsTest, ColumnExtremeTakesAnyRealCandidateButNeverItsShears) {
  TEV_COLUMN_DESIGN_EXTREME record;
  // The start value lies far below zero, so a negative result such as -20 still wins; the design
  // extremes above start at 0.
  EXPECT_EQ(record.value, -999999.0);
  EXPECT_EQ(record.end, 2);
  record.capacityShear = 14;
  record.secondShear = 15;
  TEV_COLUMN_DESIGN_EXTREME candidate{-20, 1, 2, 3, 8, 1, 99, 98};
  TevColumnExtremeKeepLarger(&record, candidate);
  EXPECT_EQ(record.value, -20);
  EXPECT_EQ(record.axialForce, 3);
  EXPECT_EQ(record.combination, 8);
  EXPECT_EQ(record.end, 1);
  EXPECT_EQ(record.capacityShear, 14);
  EXPECT_EQ(record.secondShear, 15);
  // Lies 1e-7 below the held -20. Its end is 2, so taking it would show in the next line.
  TevColumnExtremeKeepLarger(&record, TEV_COLUMN_DESIGN_EXTREME{-20.0000001, 0, 0, 0, 0, 2, 0, 0});
  EXPECT_EQ(record.end, 1) << "not clearly larger";

  std::string bytes = Written([&](TEV_FILE& f) { return record.Write(f); });
  EXPECT_EQ(bytes, TevByteBuilder().Double(-20).Double(1).Double(2).Double(3).Int(8).Int(1).Double(14).Double(15).str());
  TEV_COLUMN_DESIGN_EXTREME back;
  ASSERT_TRUE(ReadFrom(bytes, [&](TEV_FILE& f) { return back.Read(f); }));
  EXPECT_EQ(back.secondShear, 15);
  TevColumnExtremeClear(&back);
  EXPECT_EQ(back.value, -999999.0);
}

// -- reinforcement records

TEST_F(DesignRecordsTest, BeamRebarIsStoredRawAndClearsOnlyTheExtraTopBars) {
  TevBeamRebar rebar;
  std::array<int32_t, 22> fields;
  for (int i = 0; i < 22; ++i) fields[i] = 100 + i;
  rebar.SetFields(fields);
  TevByteBuilder expected;
  for (int32_t f : fields) expected.Int(f);
  EXPECT_EQ(Written([&](TEV_FILE& f) { return rebar.Write(f); }), expected.str());

  rebar.ClearGroups3And5();
  std::array<int32_t, 22> after = rebar.Fields();
  for (int i = 0; i < 22; ++i) {
    bool cleared = (i >= 8 && i <= 10) || (i >= 14 && i <= 16);  // bytes 32-40 and 56-64
    EXPECT_EQ(after[i], cleared ? 0 : 100 + i) << "field at byte " << 4 * i;
  }
  TevBeamRebar back;
  ASSERT_TRUE(ReadFrom(expected.str(), [&](TEV_FILE& f) { return back.Read(f); }));
  EXPECT_EQ(back.Fields(), fields);
}

TEST_F(DesignRecordsTest, RebarRecordsHaveTheirSizesAndStartValues) {
  TevFoundationRebar foundation;
  foundation.beam.stirrupSpacing = 15;
  foundation.slabMoment = 4.5;
  foundation.slabSpacing = 20;
  std::string bytes = Written([&](TEV_FILE& f) { return foundation.Write(f); });
  ASSERT_EQ(bytes.size(), 136u);
  EXPECT_EQ(bytes.substr(84, 4), TevByteBuilder().Int(15).str());
  EXPECT_EQ(bytes.substr(104, 8), TevByteBuilder().Double(4.5).str());
  EXPECT_EQ(bytes.substr(132, 4), TevByteBuilder().Int(20).str());
  foundation.Clear();
  EXPECT_EQ(foundation.slabMoment, 4.5) << "Clear keeps the footing-slab doubles";
  EXPECT_EQ(foundation.slabSpacing, 0);
  foundation.Init();
  EXPECT_EQ(foundation.slabMoment, 0);

  TevFootingRebar footing;
  // The first and the last element are dirtied, so Init has to reset the record from end to end.
  // It leaves zero bytes except in kind, the int at byte 44, which starts at 3.
  footing.fields[0] = 7;
  footing.tail[15] = 9;
  footing.Init();
  bytes = Written([&](TEV_FILE& f) { return footing.Write(f); });
  EXPECT_EQ(bytes, TevByteBuilder().Zeros(44).Int(3).Zeros(16).str());

  TevColumnRebar column{16, 4, 14, 2, 8, 15, 10, 10};
  bytes = Written([&](TEV_FILE& f) { return column.Write(f); });
  EXPECT_EQ(bytes, TevByteBuilder().Int(16).Int(4).Int(14).Int(2).Int(8).Int(15).Int(10).Int(10).str());
}

TEST_F(DesignRecordsTest, RebarRecordsRoundTripAndRefuseShortFiles) {
  TevByteBuilder footingBytes;
  for (int i = 0; i < 64; ++i) footingBytes.Byte(i + 1);
  TevFootingRebar footing;
  ASSERT_TRUE(ReadFrom(footingBytes.str(), [&](TEV_FILE& f) { return footing.Read(f); }));
  EXPECT_EQ(Written([&](TEV_FILE& f) { return footing.Write(f); }), footingBytes.str());

  TevByteBuilder foundationBytes;
  // Bytes from 0x40 to 0x46 form ordinary finite doubles whichever eight land in a double field,
  // so no NaN enters the round trip.
  for (int i = 0; i < 136; ++i) foundationBytes.Byte(0x40 + i % 7);
  TevFoundationRebar foundation;
  ASSERT_TRUE(ReadFrom(foundationBytes.str(), [&](TEV_FILE& f) { return foundation.Read(f); }));
  EXPECT_EQ(Written([&](TEV_FILE& f) { return foundation.Write(f); }), foundationBytes.str());

  TevColumnRebar column{1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_FALSE(ReadFrom(std::string(31, '\0'), [&](TEV_FILE& f) { return column.Read(f); }));
  EXPECT_EQ(column.jointSpacing, 8) << "a short read keeps the record";
  EXPECT_FALSE(ReadFrom(std::string(135, '\0'), [&](TEV_FILE& f) { return foundation.Read(f); }));
  EXPECT_FALSE(ReadFrom(std::string(63, '\0'), [&](TEV_FILE& f) { return footing.Read(f); }));
  // Byte n of the fixture holds n + 1, so these four are 2d 2e 2f 30, which read lowest byte first
  // give 0x302f2e2d.
  EXPECT_EQ(footing.kind, 0x302f2e2d) << "bytes 44 to 47 of the fixture, kept";
}

}  // namespace
