/*
 * Tests what entities have in common: the binary and keyword records, points and heights, parents
 * and nodes, cloning, duplicates, selection, grips and the clipping of outlines. A bare kind is
 * registered under the wall code while a fixture test runs, so the list reader builds it through
 * its own loader. Entities made with Add belong to the fixture's drawing, while those built on the
 * stack or deleted by hand never enter it. Record tests write to a temporary folder, close the
 * file and then check the bytes or read them into a fresh entity.
 */
#include "model/entity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "core/segment_record.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "model/node.h"
#include "platform/program_resources.h"
#include "tests/model/model_doubles.h"
#include "tests/support/scoped_kind.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace {

// A kind for the base's tests: no fields of its own beyond the common record.
class PlainEntity : public TEV_ENTITY {
 public:
  PlainEntity(TevDrawing* drawing, int code, int points) : TEV_ENTITY(drawing, points) { InitType(code); }
  TEV_ENTITY* Clone() const override {
    // Starts without points, because CopyCommonTo brings the points over along with the other
    // common fields. The count of draws is not copied and begins at 0.
    auto* copy = new PlainEntity(drawing, typeCode, 0);
    CopyCommonTo(copy);
    return copy;
  }
  void Draw(TevDrawingView&) override { ++draws; }
  // Either target may be null, and only the ones given are written.
  void Write(TEV_FILE* file, GPD_FILE* gpd) override {
    if (file) WriteCommon(*file);
    if (gpd) WriteGpdCommon(*gpd);
  }
  int draws = 0;
};

// With the wall code, nodes file these entities among their walls, which is what CountWalls counts
// in the tests below.
constexpr int kPlainCode = TEV_TYPE_WALL;

class EntityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    plainKind_.emplace(kPlainCode, [](TevKindRecord& record) {
      record.load = [](TEV_FILE& file, TevDrawing* drawing, int code) -> TEV_ENTITY* {
        auto* e = new PlainEntity(drawing, code, 0);
        // An entity that fails halfway is freed here and null goes back to the list reader, so
        // nobody else has to clean it up.
        if (e->ReadCommon(file)) return e;
        delete e;
        return nullptr;
      };
    });
  }
  void TearDown() override { plainKind_.reset(); }
  // Optional so that the kind can be registered in SetUp, after the resources have loaded, and
  // given up in TearDown.
  std::optional<TevScopedKind> plainKind_;

  // Builds the entity point by point and gives it a handle before it enters the drawing, which
  // owns it from then on. The pointer returned is for the test's use and must not be deleted.
  PlainEntity* Add(int code, std::initializer_list<std::pair<double, double>> points) {
    auto* e = new PlainEntity(&drawing_, code, 0);
    for (auto [x, y] : points) {
      e->AddPoints(1);
      e->SetPointXY(e->PointCount() - 1, x, y);
    }
    e->AssignHandle();
    drawing_.AddEntity(e);
    return e;
  }

  std::string WrittenList() {
    std::string path = folder_ / "list.bin";
    {
      // The block ends the writer before the file is read back, and Close tells whether the
      // writing went well.
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      EXPECT_TRUE(TevWriteEntityList(drawing_.Entities(), out));
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }

  // The common keys of the entity in a WALL record of a keyword file of
  // the test's folder; the file's path.
  std::string WrittenKeywordRecord(const TEV_ENTITY& e, const char* name) {
    std::string path = folder_ / name;
    EXPECT_TRUE(WriteKeywordRecord(e, path));
    return path;
  }
  // The same, false when the file refused the record (and was not written).
  static bool WriteKeywordRecord(const TEV_ENTITY& e, const std::string& path) {
    GPD_FILE out(path, GPD_FILE_WRITE);
    out.WriteBegin("WALL");
    e.WriteGpdCommon(out);
    out.WriteEnd("WALL");
    // A value the record cannot hold, such as a NaN height, shows here as false.
    return out.Close();
  }

  TevDrawing drawing_;
  TevTempFolder folder_;
  TevScriptedUserInterface ui_;
};

TEST_F(EntityTest, CommonRecordLayout) {
  PlainEntity* e = Add(kPlainCode, {{1, 2}});
  e->handle = 7;
  e->color = 3;
  e->nodeIds = {11};
  e->children = {8, 9};
  e->SetEntityId("K1");
  e->optionFlags = TEV_OPT_PLASTER;
  std::string bytes = WrittenList();
  // A point takes 24 bytes, three doubles, and a node number or a child handle takes 4 after its
  // count. With one point, one node, two children and the name K1 the sum is 160.
  size_t expected = 4 /*count*/ + 4 /*code*/ + 4 + 24 + 4 + 8 + 8 + 4 + (4 + 4) + 8 + (4 + 8) + 4 +
                    8 + 4 + 4 + 32 + (1 + 4 + 3) + 4 + 4 + 4;
  // The offsets below are only valid for this size, so a wrong one stops the test.
  ASSERT_EQ(bytes.size(), expected);
  auto int32At = [&](size_t at) {
    int32_t v;
    // Copied rather than read through a cast pointer, since the bytes of a string are not int32_t
    // objects.
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  };
  EXPECT_EQ(int32At(0), 1);
  EXPECT_EQ(int32At(4), kPlainCode);
  EXPECT_EQ(int32At(8), 1) << "point count";
  EXPECT_EQ(int32At(36), 7) << "handle after the points";
  EXPECT_EQ(int32At(56), 3) << "colour after elevation and thickness";
  EXPECT_EQ(int32At(60), 1) << "node count";
  EXPECT_EQ(int32At(64), 11);
  EXPECT_EQ(int32At(76), 2) << "child count after the plan angle";
  // The name starts 20 bytes before the end: a zero byte, a four-byte length of 3 that counts the
  // closing zero, then K1 and that zero. The explicit length of 8 keeps the string from ending at
  // its first zero.
  EXPECT_EQ(bytes.substr(bytes.size() - 12 - 8, 8), std::string("\0\3\0\0\0K1\0", 8));
  EXPECT_EQ(int32At(bytes.size() - 4), TEV_OPT_PLASTER);
}

TEST_F(EntityTest, ReadingRaisesTheNextHandleAndKeepsTwentyCharacters) {
  PlainEntity* e = Add(kPlainCode, {{0, 0}, {1, 0}});
  e->handle = 57;
  // Assigned straight to the field, since the test needs a name longer than the reader gives back:
  // 19 of the 25 characters return.
  e->entityId = std::string(25, 'x');  // stored as is, read back cut
  WrittenList();
  // Reading handle 57 must leave the next handle above it: 10 rises to 58, while 100 is already
  // beyond it and stays.
  struct Case {
    int32_t next, expected;
  } cases[] = {{10, 58}, {100, 100}};
  for (const Case& c : cases) {
    TevDrawing other;
    other.Counters().nextHandle = c.next;
    TevList* list = ListCreate();
    TEV_FILE in(folder_ / "list.bin", TEV_FILE_READ, nullptr);
    ASSERT_TRUE(TevReadEntityList(list, in, &other));
    EXPECT_EQ(other.Counters().nextHandle, c.expected);
    // Taken out of the list, the entity is the test's to free, and the list is then destroyed
    // empty.
    auto* back = static_cast<TEV_ENTITY*>(ListRemove(list, TEV_LIST_HEAD, TEV_LIST_HEAD));
    EXPECT_EQ(back->entityId, std::string(19, 'x'));
    delete back;
    ListDestroy(list);
  }
  e->SetEntityId(std::string(19, 'y'));
  EXPECT_EQ(e->entityId.size(), 19u);
}

TEST_F(EntityTest, BadEntityListsFailCleanly) {
  Add(kPlainCode, {{0, 0}, {1, 0}})->SetEntityId("A");
  Add(kPlainCode, {{2, 0}, {3, 0}});
  std::string good = WrittenList();
  // Overwrites four bytes in a copy of the good list. Byte 0 holds the entry count, byte 4 the
  // code of the first entry and byte 8 its point count.
  auto patched = [&](size_t at, int32_t v) {
    std::string b = good;
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  struct Case {
    const char* what;
    std::string bytes;
    int message;
  } cases[] = {
      {"negative count", patched(0, -1), 23291},
      {"count beyond the file", patched(0, 1000), 23291},
      {"unknown type code", patched(4, 99), 23296},
      {"negative point count", patched(8, -3), 23291},
      {"huge point count", patched(8, 1 << 30), 23291},
      {"truncated", good.substr(0, good.size() - 5), 23291},
      {"empty", std::string(), 23291},
  };
  for (const Case& c : cases) {
    TevDrawing other;
    TevList* list = ListCreate();
    TEV_FILE in(folder_.Write("bad.bin", c.bytes), TEV_FILE_READ, nullptr);
    EXPECT_FALSE(TevReadEntityList(list, in, &other)) << c.what;
    EXPECT_TRUE(in.Failed()) << c.what;
    // In the truncated case the first entity is whole and only the second is cut short, yet the
    // list must stay empty: a failed read gives back nothing at all.
    EXPECT_EQ(ListCount(list), 0) << c.what << ": nothing half-read is added";
    TevFixedAnswers policy;
    in.ReportFailure(policy);
    // Exactly one notice is expected, and the lines below read the first, so the test stops here
    // if there is none.
    ASSERT_EQ(policy.Notices().size(), 1u) << c.what;
    EXPECT_EQ(policy.Notices()[0].textId, c.message) << c.what;
    // An unknown kind is named with its place: the first entry, its code at byte 4.
    const char* said = c.message == 23296 ? "obje listesinin 1. kaydında (bayt konumu 4) tanınmayan bir obje türü (99)"
                                          : "bozuk";
    EXPECT_NE(policy.Notices()[0].text.find(said), std::string::npos) << c.what << ": " << policy.Notices()[0].text;
    ListDestroy(list);
  }
}

TEST_F(EntityTest, DuplicateRule) {
  Add(kPlainCode, {{0, 0}, {4, 0}});
  PlainEntity reversed(&drawing_, kPlainCode, 0);
  reversed.AddPoints(2);
  reversed.SetPointXY(0, 4, 0);
  // A hair off zero, so the ends match only if the comparison allows a small tolerance.
  reversed.SetPointXY(1, 0, 1e-8);
  EXPECT_NE(reversed.FindDuplicate(&drawing_), nullptr) << "same ends in reverse order";

  PlainEntity* beam = Add(TEV_TYPE_BEAM, {{0, 0}, {4, 0}});
  // Only the second point is set below, because new points stand at 0 and the first is already
  // where the beam begins.
  PlainEntity upper(&drawing_, TEV_TYPE_BEAM, 2);
  upper.SetPointXY(1, 4, 0);
  upper.elevation = 3;
  EXPECT_EQ(upper.FindDuplicate(&drawing_), nullptr) << "beams at other elevations";
  upper.elevation = 0;
  // The wall added first has the same ends and elevation, but the beam is the one found.
  EXPECT_EQ(upper.FindDuplicate(&drawing_), beam);
  // The entity is a local of the test, so inserting it would leave the drawing with a pointer to
  // an object that is about to go.
  EXPECT_EQ(upper.AddToDrawing(&drawing_), beam) << "a duplicate is returned, not inserted";
}

TEST_F(EntityTest, PointsNodesAndLinks) {
  PlainEntity* e = Add(kPlainCode, {{0, 0}, {1, 1}, {2, 2}});
  EXPECT_EQ(e->RemovePoints(3), 0);
  EXPECT_TRUE(e->X.empty() && e->Y.empty() && e->Z.empty());

  PlainEntity* p = Add(kPlainCode, {});
  // The true also enters the entity among the parent's children, which is why both sides are
  // counted below.
  EXPECT_EQ(e->AddParent(p, true), 0);
  EXPECT_EQ(e->AddParent(p, true), 0) << "a listed parent changes neither side";
  EXPECT_EQ(e->parents.size(), 1u);
  EXPECT_EQ(p->children.size(), 1u);
  EXPECT_EQ(e->GetParent(0), p);
  EXPECT_EQ(e->GetParent(1), nullptr);

  e->parents.push_back(999);  // a handle of nothing
  // Drops the handle that leads to no entity and keeps the one that does.
  e->RebuildParents();
  EXPECT_EQ(e->parents, std::vector<int32_t>{p->handle});

  TEV_NODE* node = drawing_.FindOrAddNode(0, 0);
  EXPECT_TRUE(e->AddNode(node, true));
  EXPECT_FALSE(e->AddNode(node, true));
  // The second AddNode was refused, so the node counts the entity once, and among its walls
  // because of its code.
  EXPECT_EQ(node->CountWalls(), 1);
  e->nodeIds.push_back(12345);
  EXPECT_EQ(e->PurgeMissingNodes(), 1);
}

// The heights are kept only when one is not +0.0: a -0.0 or a NaN a file
// held is still written back bit for bit in the binary record, the keyword
// record reads back what it writes (and refuses a NaN, which it cannot
// hold), and heights follow points added and taken away.
TEST_F(EntityTest, HeightsComeBackBitForBit) {
  // A NaN with extra bits set, so that a reader or writer that swapped it for a standard NaN would
  // be noticed.
  const double nan = std::bit_cast<double>(uint64_t{0x7ff8000000000123});
  struct Case {
    const char* name;
    std::vector<double> zs;
  } cases[] = {
      {"flat", {0, 0, 0}},
      {"minus zero", {0, -0.0, 0}},
      {"a NaN", {nan, 0, 0}},
      {"the last high", {0, 0, 3.5}},
  };
  // Heights are compared as bit patterns because comparing doubles would mislead both ways: -0.0
  // equals 0.0, so a lost sign would pass, and a NaN never equals itself, so a kept one would
  // fail.
  auto bits = [](const TEV_ENTITY& e) {
    std::vector<uint64_t> out;
    for (int i = 0; i < e.PointCount(); ++i) out.push_back(std::bit_cast<uint64_t>(e.Z[i]));
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TevDrawing drawing;
    auto* e = new PlainEntity(&drawing, kPlainCode, 3);
    for (int i = 0; i < 3; ++i) e->SetPoint(i, i, 1, c.zs[i]);
    std::vector<uint64_t> wanted;
    for (double z : c.zs) wanted.push_back(std::bit_cast<uint64_t>(z));
    EXPECT_EQ(bits(*e), wanted);

    std::string path = folder_ / "heights.bin";
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      ASSERT_TRUE(e->WriteCommon(out));
      ASSERT_TRUE(out.Close());
    }
    for (int i = 0; i < 3; ++i) {
      uint64_t written;
      // WriteCommon starts with the point count, without the list's count and code. Past those 4
      // bytes each point takes 24, with z after x and y: the height of point 2 is at 4 + 48 + 16 =
      // 68.
      std::memcpy(&written, TevTempFolder::Read(path).data() + 4 + 24 * i + 16, 8);
      EXPECT_EQ(written, wanted[i]) << "point " << i;
    }
    PlainEntity back(&drawing, kPlainCode, 0);
    TEV_FILE in(path, TEV_FILE_READ, nullptr);
    ASSERT_TRUE(back.ReadCommon(in));
    EXPECT_EQ(bits(back), wanted) << "binary record";

    // A keyword record cannot hold a NaN as the number it is: the file is
    // refused rather than read back with another height.
    const std::string gpdPath = folder_ / "heights.gpd";
    // Clears away the file of the previous case, so that its existence below tells about this
    // write alone.
    std::filesystem::remove(gpdPath);
    bool hasNaN = std::any_of(c.zs.begin(), c.zs.end(), [](double z) { return std::isnan(z); });
    EXPECT_EQ(WriteKeywordRecord(*e, gpdPath), !hasNaN);
    EXPECT_EQ(std::filesystem::exists(gpdPath), !hasNaN);
    if (!hasNaN) {
      GPD_FILE gpdIn(gpdPath, GPD_FILE_READ);
      // Loads the record's keys, from which ReadGpdCommon then takes its values.
      ASSERT_TRUE(gpdIn.ReadRecord());
      PlainEntity fromText(&drawing, kPlainCode, 0);
      fromText.ReadGpdCommon(gpdIn);
      // Compared as numbers and not as bits, so here 0.0 and -0.0 count as equal.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(fromText.Z[i], c.zs[i]) << "keyword record, point " << i;
    }

    e->AddPoints(2);
    EXPECT_EQ(e->Z[3], 0.0) << "an added point stands at 0";
    e->SetPoint(4, 0, 0, 7);
    EXPECT_EQ(e->Z[4], 7.0);
    EXPECT_EQ(e->Z[2], c.zs[2]) << "the earlier heights stay";
    // Takes away all five points, the three of the case and the two added. The two new ones must
    // then start at +0.0, even where a NaN or -0.0 stood before.
    e->RemovePoints(5);
    e->AddPoints(2);
    EXPECT_EQ(bits(*e), (std::vector<uint64_t>{0, 0})) << "no height outlives its point";
    // Never added to the drawing, so the test has to free it.
    delete e;
  }
}

// A clone holds every common field as its own copy, whether the points and
// node numbers sit inside the entity or spilled out of it: changing or
// freeing the original leaves the clone as it was.
TEST_F(EntityTest, CloneKeepsEveryCommonFieldAsItsOwn) {
  // Few points and many, to cover both the storage inside the entity and the spilled one.
  for (int count : {0, 1, 2, 5}) {
    SCOPED_TRACE(count);
    auto* e = new PlainEntity(&drawing_, kPlainCode, count);
    for (int i = 0; i < count; ++i) e->SetPoint(i, i + 0.5, -i, 2 * i);
    for (int i = 0; i < count; ++i) e->nodeIds.push_back(100 + i);
    e->children = {7, 8};
    e->parents = {9};
    e->SetEntityId("K12");
    e->box = {1, 2, 3, 4};
    // Nearly all the values differ from each other, so a field copied into the wrong place would
    // show.
    e->delta = 0.1, e->thickness = 0.2, e->elevation = 0.3, e->planAngle = 45;
    e->notAllowedWorkingMode = 5, e->layer = 3, e->handle = 44, e->color = 6;
    e->stateFlags = TEV_STATE_HIDDEN, e->optionFlags = TEV_OPT_PLASTER;
    std::unique_ptr<TEV_ENTITY> copy(e->Clone());
    // The expected values are taken before the original changes and are held apart from it,
    // because it is gone by the time they are compared.
    const std::vector<double> xs(e->X.begin(), e->X.end()), ys(e->Y.begin(), e->Y.end()),
        zs(e->Z.begin(), e->Z.end());
    const std::vector<int32_t> nodes(e->nodeIds.begin(), e->nodeIds.end());
    e->SetPoint(0, 99, 99, 99);
    e->AddPoints(3);
    e->nodeIds.push_back(1);
    e->children.push_back(1);
    e->parents.clear();
    e->SetEntityId("X");
    // Freed before the comparisons, so a clone that still leaned on the original's storage would
    // be caught reading freed memory.
    delete e;

    EXPECT_EQ(copy->X, xs);
    EXPECT_EQ(copy->Y, ys);
    EXPECT_EQ(copy->Z, zs);
    EXPECT_EQ(copy->nodeIds, nodes);
    EXPECT_EQ(copy->children, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(copy->parents, std::vector<int32_t>{9});
    EXPECT_EQ(copy->entityId, "K12");
    EXPECT_EQ(copy->drawing, &drawing_);
    EXPECT_TRUE(copy->box.x1 == 1 && copy->box.y1 == 2 && copy->box.x2 == 3 && copy->box.y2 == 4);
    EXPECT_EQ(copy->delta, 0.1);
    EXPECT_EQ(copy->thickness, 0.2);
    EXPECT_EQ(copy->elevation, 0.3);
    EXPECT_EQ(copy->planAngle, 45);
    EXPECT_EQ(copy->notAllowedWorkingMode, 5);
    EXPECT_EQ(copy->layer, 3);
    EXPECT_EQ(copy->handle, 44);
    EXPECT_EQ(copy->color, 6);
    EXPECT_EQ(copy->stateFlags, TEV_STATE_HIDDEN);
    EXPECT_EQ(copy->optionFlags, TEV_OPT_PLASTER);
    EXPECT_EQ(copy->typeCode, kPlainCode);
  }
}

TEST(EntityGrip, APointFarOffOrOfNoNumberShowsNoGrip) {
  // The grip is a square 1.5 node radii about the point (1:1 pixels); a
  // point no pixel can hold draws nothing rather than overflow the pixels.
  RecordingView view;
  const int h = view.NodeRadius() + view.NodeRadius() / 2;
  TEV_ENTITY::DrawGrip(view, {10, 20});
  ASSERT_EQ(view.polylines.size(), 1u);
  // Five corners, the last equal to the first, because a polyline does not close itself.
  EXPECT_EQ(view.polylines[0].xy, (std::vector<int>{10 - h, 20 - h, 10 + h, 20 - h, 10 + h, 20 + h, 10 - h, 20 + h,
                                                     10 - h, 20 - h}));
  // Converting a double that is NaN or outside the range of int is undefined in C++, so such
  // points have to be turned away before the conversion.
  for (const GeoPoint2& far : {GeoPoint2{std::nan(""), 0}, GeoPoint2{0, std::nan("")}, GeoPoint2{1e300, 0},
                               GeoPoint2{0, -std::numeric_limits<double>::infinity()}}) {
    view.polylines.clear();
    TEV_ENTITY::DrawGrip(view, far);
    EXPECT_TRUE(view.polylines.empty()) << far.x << " " << far.y;
  }
}

TEST_F(EntityTest, SelectionRespectsLayersWorkingModeAndStairEdges) {
  PlainEntity* e = Add(kPlainCode, {{0, 0}, {1, 0}});
  e->layer = 3;
  drawing_.Layers().SetOn(3, false);
  // An entity on a layer that is off cannot be selected, and the call simply has no effect.
  e->Select();
  EXPECT_FALSE(e->Selected());
  RecordingView view;
  e->DrawIfVisible(view);
  EXPECT_EQ(e->draws, 0) << "a switched-off layer hides the entity";
  drawing_.Layers().SetOn(3, true);

  e->notAllowedWorkingMode = TEV_MODE_FORMWORK;
  // The mode barred to the entity is now the current one, which blocks selection even with the
  // layer back on. In another mode the same call succeeds.
  drawing_.Counters().workingMode = TEV_MODE_FORMWORK;
  e->Select();
  EXPECT_FALSE(e->Selected());
  drawing_.Counters().workingMode = TEV_MODE_ARCHITECTURAL;
  e->Select();
  EXPECT_TRUE(e->Selected());
  EXPECT_EQ(drawing_.Selection().Count(), 1);

  PlainEntity* edge = Add(TEV_TYPE_STAIR_EDGE, {});
  edge->Select();
  EXPECT_FALSE(edge->Selected());
  // The edge was never selected, so letting it go must not lower the count of 1 that the wall
  // holds.
  edge->Deselect(true);
  EXPECT_EQ(drawing_.Selection().Count(), 1);
  e->Deselect(false);
  e->Deselect(false);
  EXPECT_EQ(drawing_.Selection().Count(), 0) << "never below zero";
}

TEST_F(EntityTest, BoxOverlap) {
  PlainEntity* e = Add(kPlainCode, {});
  // The box spans 0 to 10 in x and 0 to 2 in y. Borders count as part of it: a rectangle starting
  // at (10, 2) touches it, while one starting at x = 11 misses it.
  e->box = {0, 0, 10, 2};
  struct Case {
    double x1, y1, x2, y2;
    bool crosses;
  } cases[] = {
      {1, 1, 3, 3, true},     // corner of the rectangle inside
      {-1, -1, 11, 3, true},  // box inside the rectangle
      {4, -1, 6, 3, true},    // plus-shaped crossing, no corner inside
      {11, 0, 12, 2, false},
      {10, 2, 12, 4, true},   // touching corner
  };
  for (const Case& c : cases) EXPECT_EQ(e->BoxCrossesRect(c.x1, c.y1, c.x2, c.y2), c.crosses);
}

TEST_F(EntityTest, KeywordCommonKeys) {
  PlainEntity* e = Add(kPlainCode, {{1, 0}});
  e->optionFlags = TEV_OPT_LTRIM | TEV_OPT_SHORTCOL;
  e->parents = {4};
  std::string path = WrittenKeywordRecord(*e, "c.gpd");
  std::string text = TevTempFolder::Read(path);
  // The text is matched byte for byte, order and line ends included. Zero values are left out, so
  // the point (1, 0) writes X0 but neither Y0 nor Z0, while an empty name still gets its key. The
  // working mode and the colour are what a new entity starts with.
  EXPECT_EQ(text,
            "@BEGIN WALL\r\nHANDLE=" + std::to_string(e->handle) +
                "\r\nENTITYID=\r\nNOT_ALLOWED_WORKING_MODE=2\r\nCOLOR=4\r\nPCOUNT=1\r\nX0=1\r\n"
                "PARENTCOUNT=1\r\nPARENT0=4\r\nLTRIM=1\r\nSHORTCOL=1\r\n@END WALL\r\n");
  GPD_FILE in(path, GPD_FILE_READ);
  ASSERT_TRUE(in.ReadRecord());
  PlainEntity back(&drawing_, kPlainCode, 0);
  back.ReadGpdCommon(in);
  EXPECT_EQ(back.optionFlags, TEV_OPT_LTRIM | TEV_OPT_SHORTCOL);
  EXPECT_EQ(back.X, std::vector<double>{1});
  EXPECT_EQ(back.parents, std::vector<int32_t>{4});
}

TEST(NodeOrder, EqualAnglesKeepArrivalOrder) {
  TevDrawing drawing;
  TEV_NODE* node = drawing.FindOrAddNode(0, 0);
  std::vector<PlainEntity*> walls;
  for (double angle : {90.0, 0.0, 90.0, 270.0}) {
    auto* w = new PlainEntity(&drawing, TEV_TYPE_WALL, 0);
    w->AssignHandle();
    // This node is the first of the wall, so planAngle counts as it stands in the node's order.
    w->nodeIds = {node->number, 0};
    w->planAngle = angle;
    drawing.AddEntity(w);
    walls.push_back(w);
    node->Attach(w);
    node->Attach(w);  // twice: one record
  }
  auto* reversed = new PlainEntity(&drawing, TEV_TYPE_WALL, 0);
  reversed->AssignHandle();
  reversed->nodeIds = {0, node->number};  // this node is its second node: 10 + 180
  reversed->planAngle = 10;
  drawing.AddEntity(reversed);
  node->Attach(reversed);

  // Sorted by angle as seen from the node: 0, 90, 90, 190, 270. The two at 90 keep the order in
  // which they were attached, walls[0] before walls[2].
  EXPECT_EQ(node->HandlesCopy(TEV_NODE_WALLS), (std::vector<int32_t>{walls[1]->handle, walls[0]->handle, walls[2]->handle,
                                          reversed->handle, walls[3]->handle}));
  node->Detach(walls[0]);
  // Five records less one: the other wall at 90 degrees must survive the removal of its twin.
  EXPECT_EQ(node->CountWalls(), 4);
}

}  // namespace

namespace {

TEST(EntityOutline, ClipOutlinesDropsKeepsAndSplits) {
  TevList* pieces = ListCreate();
  TevListAddSegment(pieces, 0.2, 0.5, 0.8, 0.5, 1);   // inside the unit square: dropped
  TevListAddSegment(pieces, 2, 0, 3, 0, 2);           // outside: kept
  TevListAddSegment(pieces, -1, 0.5, 2, 0.5, 3);      // through: split in two
  const GeoPoint2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Cuts away whatever lies inside the polygon and changes the list in place. The third segment
  // meets the square at x = 0 and x = 1, which leaves -1 to 0 and 1 to 2.
  TEV_ENTITY::ClipOutlines(square, 4, pieces);
  ASSERT_EQ(ListCount(pieces), 3);
  std::vector<std::pair<double, double>> spans;
  for (TevListNode* n = pieces->head; n; n = n->next) {
    auto* r = static_cast<TevSegmentRecord*>(n->item);
    // Ordered by x, so the check does not depend on the direction in which a piece was stored.
    spans.emplace_back(std::min(r->x1, r->x2), std::max(r->x1, r->x2));
  }
  EXPECT_EQ(spans[0], std::make_pair(2.0, 3.0));
  EXPECT_EQ(spans[1], std::make_pair(-1.0, 0.0));
  EXPECT_EQ(spans[2], std::make_pair(1.0, 2.0));
  // The segment records are freed first, while the list still leads to them.
  TevListFreeSegments(pieces);
  ListDestroy(pieces);
}

}  // namespace
