// The camera path: the curve sampled through its keys (point counts, ends
// on the end keys, joints where a uniform cubic B-spline puts them), its
// binary record byte for byte with the keys stored position first, a path
// read back unchanged and never sampled again, the damaged records it
// refuses, its drawing, picking and extents.
#include "scene/camera_path_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "tests/support/byte_builder.h"
#include "tests/support/draw_log.h"
#include "tests/view/view_test_support.h"

namespace camera_path_entity_test {

class CameraPath : public ViewTest {
 protected:
  std::unique_ptr<TEV_CAMERA_PATH_ENTITY> Make(const std::vector<TevCameraKey>& keys) {
    auto path = std::make_unique<TEV_CAMERA_PATH_ENTITY>(&drawing_);
    for (const TevCameraKey& key : keys) path->AddKey(key);
    return path;
  }
  std::string Bytes(const std::string& name, const std::function<void(TEV_FILE&)>& write) {
    std::string file = folder_ / name;
    {
      TEV_FILE out(file, TEV_FILE_WRITE, nullptr);
      write(out);
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(file);
  }
  std::string Common(TEV_CAMERA_PATH_ENTITY& path) {
    return Bytes("common.bin", [&](TEV_FILE& f) { path.WriteCommon(f); });
  }
  TEV_ENTITY* Read(const std::string& bytes, bool* failed) {
    std::string file = folder_.Write("read.bin", bytes);
    TEV_FILE in(file, TEV_FILE_READ, nullptr);
    TEV_ENTITY* e = TEV_CAMERA_PATH_ENTITY::Load(in, &drawing_);
    *failed = in.Failed();
    return e;
  }
};

TevCameraKey At(double x, double y, double z) { return {0, 0, 90, x, y, z}; }

std::vector<TevCameraKey> Keys(int m) {
  const TevCameraKey all[] = {At(0, 0, 1.8), At(4, 0, 1.8), At(4, 4, 2.2), At(8, 4, 2.6), At(8, 9, 2.6), At(2, 9, 1.0)};
  return {all, all + m};
}

GeoPoint3 Pos(const TevCameraKey& k) { return {k.x, k.y, k.z}; }

void ExpectPoint(const GeoPoint3& got, const GeoPoint3& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-12) << what;
  EXPECT_NEAR(got.y, want.y, 1e-12) << what;
  EXPECT_NEAR(got.z, want.z, 1e-12) << what;
}

}  // namespace camera_path_entity_test

using namespace camera_path_entity_test;

// The count asked is raised to a multiple of the keys and split evenly over
// the M - 1 spans; the curve begins on the first key and ends on the last.
TEST_F(CameraPath, SamplingGivesItsPointCountsAndRunsFromTheFirstKeyToTheLast) {
  const struct {
    int keys, requested, points;
  } cases[] = {
      {4, 20, 19},  // a recording's 5 M: e = 6
      {5, 25, 25},  // e = 6
      {4, 50, 52},  // an animation of 50 frames: raised to 52, e = 17
      {4, 19, 19},  // raised to 20
      {2, 10, 11},  // two keys: one span of 10 steps
      {3, 1, 3},    // raised to 3, one step per span
  };
  for (const auto& c : cases) {
    auto path = Make(Keys(c.keys));
    std::vector<GeoPoint3> points = path->SamplePath(c.requested);
    std::string what = std::to_string(c.keys) + " keys, " + std::to_string(c.requested) + " asked";
    ASSERT_EQ(static_cast<int>(points.size()), c.points) << what;
    ExpectPoint(points.front(), Pos(path->Keys().front()), what + ": first");
    ExpectPoint(points.back(), Pos(path->Keys().back()), what + ": last");
  }
}

// Inner joints lie where the cubic B-spline puts them, (K(i-1) + 4 K(i) +
// K(i+1)) / 6, near and not on the inner keys; halfway along the first span
// it is the spline's value at t = 1/2 with the mirror point before the start.
TEST_F(CameraPath, TheCurvePassesNearTheInnerKeysAsTheBSplineDoes) {
  auto path = Make(Keys(4));
  std::vector<GeoPoint3> points = path->SamplePath(20);  // six steps a span
  ASSERT_EQ(points.size(), 19u);
  const std::vector<TevCameraKey>& k = path->Keys();
  auto joint = [&](int i) {
    GeoPoint3 a = Pos(k[i - 1]), b = Pos(k[i]), c = Pos(k[i + 1]);
    return GeoPoint3{(a.x + 4 * b.x + c.x) / 6, (a.y + 4 * b.y + c.y) / 6, (a.z + 4 * b.z + c.z) / 6};
  };
  ExpectPoint(points[6], joint(1), "first joint");
  ExpectPoint(points[12], joint(2), "second joint");
  // t = 1/2 in the first span: (A + 23 B + 23 C + D) / 48 with A = 2 K0 - K1.
  GeoPoint3 a = {2 * k[0].x - k[1].x, 2 * k[0].y - k[1].y, 2 * k[0].z - k[1].z};
  GeoPoint3 b = Pos(k[0]), c = Pos(k[1]), d = Pos(k[2]);
  GeoPoint3 half = {(a.x + 23 * b.x + 23 * c.x + d.x) / 48, (a.y + 23 * b.y + 23 * c.y + d.y) / 48,
                    (a.z + 23 * b.z + 23 * c.z + d.z) / 48};
  ExpectPoint(points[3], half, "halfway along the first span");
}

// A path read from a file may hold fewer than the two keys the mirror points
// need: it gives no curve instead of reading past its keys.
TEST_F(CameraPath, FewerThanTwoKeysOrNothingAskedGiveNoPoints) {
  const struct {
    int keys, requested;
  } cases[] = {{0, 20}, {1, 20}, {4, 0}, {4, -5}};
  for (const auto& c : cases) {
    auto path = Make(Keys(c.keys));
    EXPECT_TRUE(path->SamplePath(c.requested).empty()) << c.keys << " keys, " << c.requested << " asked";
    path->Resample(c.requested);
    EXPECT_TRUE(path->Points().empty());
  }
}

TEST_F(CameraPath, ANewPathStandsOnLayerZeroInColourOneDrawnLast) {
  auto path = Make({});
  EXPECT_EQ(path->typeCode, TEV_TYPE_CAMERA_PATH);
  EXPECT_EQ(path->color, 1);
  EXPECT_EQ(path->drawPass, 2);
  EXPECT_EQ(path->layer, drawing_.Layers().FindByName("0"));
  EXPECT_TRUE(path->Keys().empty());
  EXPECT_TRUE(path->Points().empty());
}

// After the common record: n, the n points, M, then each key as position
// x, y, z, upward, roll, direction (memory keeps the angles first).
TEST_F(CameraPath, TheBinaryRecordHoldsThePointsThenTheKeysPositionFirst) {
  auto path = Make({{10, 20, 30, 1, 2, 3}, {11, 21, 31, 4, 5, 6}});
  path->Resample(1);  // two keys, one span of two steps
  ASSERT_EQ(path->Points().size(), 3u);
  std::string whole = Bytes("whole.bin", [&](TEV_FILE& f) { path->Write(&f, nullptr); });
  std::string common = Common(*path);
  ASSERT_EQ(whole.compare(0, common.size(), common), 0);
  TevByteBuilder own;
  own.Int(3);
  for (const GeoPoint3& p : path->Points()) own.Double(p.x).Double(p.y).Double(p.z);
  own.Int(2).Double(1).Double(2).Double(3).Double(10).Double(20).Double(30);
  own.Double(4).Double(5).Double(6).Double(11).Double(21).Double(31);
  EXPECT_EQ(whole.substr(common.size()), own.str());
  EXPECT_EQ(Bytes("none.bin", [&](TEV_FILE&) { path->Write(nullptr, nullptr); }), "") << "no keyword record";
}

// A loaded path keeps its keys and its stored points exactly: the curve is
// not sampled again (here it holds points no sampling would give).
TEST_F(CameraPath, APathReadBackKeepsItsKeysAndStoredPoints) {
  auto path = Make(Keys(5));
  path->Resample(25);
  std::string common = Common(*path);
  TevByteBuilder own;
  own.Int(3).Double(1.5).Double(-2).Double(0.25).Double(7).Double(8).Double(9).Double(-1).Double(0).Double(1e-9);
  own.Int(5);
  for (const TevCameraKey& k : path->Keys()) own.Double(k.x).Double(k.y).Double(k.z).Double(17.5).Double(359).Double(k.direction);
  bool failed = true;
  std::unique_ptr<TEV_ENTITY> read(Read(common + own.str(), &failed));
  ASSERT_FALSE(failed);
  auto* back = dynamic_cast<TEV_CAMERA_PATH_ENTITY*>(read.get());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->Points().size(), 3u);
  EXPECT_EQ(back->Points()[0].x, 1.5);
  EXPECT_EQ(back->Points()[2].z, 1e-9);
  ASSERT_EQ(back->Keys().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(back->Keys()[i].x, path->Keys()[i].x);
    EXPECT_EQ(back->Keys()[i].z, path->Keys()[i].z);
    EXPECT_EQ(back->Keys()[i].upward, 17.5);
    EXPECT_EQ(back->Keys()[i].roll, 359);
  }
  // And written again, byte for byte.
  std::string again = Bytes("again.bin", [&](TEV_FILE& f) { back->Write(&f, nullptr); });
  EXPECT_EQ(again, common + own.str());
}

TEST_F(CameraPath, DamagedRecordsAreRefusedWithTheFileMarkedFailed) {
  auto path = Make({});
  std::string common = Common(*path);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    std::string own;
  } cases[] = {
      {"more points than the file holds", TevByteBuilder().Int(1000).Double(1).Double(2).Double(3).Int(0).str()},
      {"a negative point count", TevByteBuilder().Int(-1).Int(0).str()},
      {"more keys than the file holds", TevByteBuilder().Int(0).Int(3).Zeros(48 * 2).str()},
      {"a key count cut short", TevByteBuilder().Int(0).Byte(2).Byte(0).str()},
      {"a point that is no number", TevByteBuilder().Int(1).Double(nan).Double(0).Double(0).Int(0).str()},
      {"a key angle that is no number",
       TevByteBuilder().Int(0).Int(1).Double(0).Double(0).Double(0).Double(0).Double(nan).Double(0).str()},
  };
  for (const auto& c : cases) {
    bool failed = false;
    std::unique_ptr<TEV_ENTITY> read(Read(common + c.own, &failed));
    EXPECT_EQ(read, nullptr) << c.what;
    EXPECT_TRUE(failed) << c.what;
  }
}

// Lines between the curve's points, a small ring of fixed screen size at
// every key the window shows, and nothing on a printed page.
TEST_F(CameraPath, ItDrawsItsCurveAndItsKeysOnScreenOnly) {
  auto path = Make({At(1, 1, 1), At(2, 1, 1), At(-5, 1, 1), At(3, 2, 1)});
  path->Resample(4);  // one step a span: the curve's points are the spans' joints
  TevDrawLog log;
  path->Draw(log);
  int lines = 0, rings = 0;
  for (const std::string& entry : log.entries) {
    lines += entry.rfind("line ", 0) == 0;
    rings += entry.rfind("polyline ", 0) == 0;
  }
  EXPECT_EQ(lines, static_cast<int>(path->Points().size()) - 1);
  EXPECT_EQ(rings, 3) << "the key at x = -5 lies left of the client area";
  EXPECT_EQ(log.entries.front(), "layer " + std::to_string(path->layer));
  EXPECT_EQ(log.entries[1], "pen 1");

  struct PrintLog : TevDrawLog {
    bool Printing() const override { return true; }
  } printed;
  path->Draw(printed);
  EXPECT_TRUE(printed.entries.empty());
}

TEST_F(CameraPath, ItIsPickedAlongItsCurveAndBoxedByItsPoints) {
  auto path = Make({At(0, 0, 1), At(10, 0, 1), At(20, 0, 1), At(30, 0, 1)});
  path->Resample(20);
  path->ComputeExtents();
  EXPECT_DOUBLE_EQ(path->box.x1, 0);
  EXPECT_DOUBLE_EQ(path->box.x2, 30);
  EXPECT_DOUBLE_EQ(path->box.y1, 0);
  EXPECT_DOUBLE_EQ(path->box.y2, 0);
  EXPECT_NEAR(path->DistanceTo({15, 2}), 2, 1e-12);
  EXPECT_TRUE(path->HitTest({15, 0.5}, 0.5));
  EXPECT_FALSE(path->HitTest({15, 0.6}, 0.5));
  const GeoSegment2 across[4] = {{{14, -1}, {16, -1}}, {{16, -1}, {16, 1}}, {{16, 1}, {14, 1}}, {{14, 1}, {14, -1}}};
  const GeoSegment2 aside[4] = {{{14, 2}, {16, 2}}, {{16, 2}, {16, 3}}, {{16, 3}, {14, 3}}, {{14, 3}, {14, 2}}};
  EXPECT_TRUE(path->IntersectsPolygon(across));
  EXPECT_FALSE(path->IntersectsPolygon(aside));
}

// The copy tool asks the record, and a clone keeps keys and curve.
TEST_F(CameraPath, ItsRecordMarksItAsAnAnimationPathAndAClonesKeepsAll) {
  auto path = Make(Keys(4));
  path->Resample(20);
  EXPECT_TRUE(TevKindFact(*path, &TevKindCode::animationPath, false));
  EXPECT_FALSE(TevKindFact(*path, &TevKindCode::inExtents, true));
  std::unique_ptr<TEV_ENTITY> copy(path->Clone());
  auto* same = dynamic_cast<TEV_CAMERA_PATH_ENTITY*>(copy.get());
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(same->Keys().size(), 4u);
  EXPECT_EQ(same->Points().size(), 19u);
  EXPECT_EQ(same->Points()[7].y, path->Points()[7].y);
}
