// The light and camera entity: its symbols and boxes by kind, its number,
// nothing printed, the settings it moves by kind (record offsets written
// out), its binary record byte for byte and the damaged records it refuses,
// and the light it adds to a render by day and by night.
#include "scene/light_source_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "output/render_scene.h"
#include "tests/support/byte_builder.h"
#include "tests/support/draw_log.h"
#include "tests/view/view_test_support.h"

namespace {

// Tolerance for results that pass through sines, cosines or sums. Values that are only stored and
// handed back are compared exactly with EXPECT_EQ instead.
constexpr double kEps = 1e-9;

// Each test builds its entity through Make or straight from the constructor. Binary tests send it
// through Bytes to a file in the test's temporary folder, and OwnRecord cuts off the common part.
// Read goes the other way, from bytes to a new entity on the same drawing.
class LightSource : public ViewTest {
 protected:
  // The constructor fills the entity from the settings record of its kind, so the setters must
  // come after it. ComputeExtents comes last because the box depends on position, angles and cone
  // opening.
  std::unique_ptr<TEV_LIGHT_SOURCE_ENTITY> Make(int32_t kind, double x, double y, double angle, double upward = 0,
                                                double cone = 45) {
    auto light = std::make_unique<TEV_LIGHT_SOURCE_ENTITY>(&drawing_, kind);
    light->SetPosition({x, y});
    // The light keeps its own position beside base point 0, and both are set so that they start
    // together. The move test later checks that they stay together.
    light->SetPointXY(0, x, y);
    light->SetPlanAngle(angle);
    light->SetUpwardAngle(upward);
    light->SetConeOpening(cone);
    light->ComputeExtents();
    return light;
  }

  // Writes a file with the given function and returns its bytes. The inner block ends the writer's
  // life before the file is read back, and the checked Close makes a failed write show here rather
  // than as a puzzling difference in bytes.
  std::string Bytes(const std::string& name, const std::function<void(TEV_FILE&)>& write) {
    std::string path = folder_ / name;
    {
      TEV_FILE out(path, TEV_FILE_WRITE, nullptr);
      write(out);
      EXPECT_TRUE(out.Close());
    }
    return TevTempFolder::Read(path);
  }
  // The kind's own record: what follows the common record.
  std::string OwnRecord(TEV_LIGHT_SOURCE_ENTITY& light) {
    std::string whole = Bytes("whole.bin", [&](TEV_FILE& f) { light.Write(&f, nullptr); });
    // Write must begin with exactly what WriteCommon gives. That prefix is compared first, since
    // cutting at common.size() would otherwise return bytes from the wrong place.
    std::string common = Bytes("common.bin", [&](TEV_FILE& f) { light.WriteCommon(f); });
    EXPECT_EQ(whole.compare(0, common.size(), common), 0);
    return whole.substr(common.size());
  }
  // Returns what Load gives, null for a refused record. The caller owns the entity, so tests that
  // expect one put it in a unique_ptr. The failed flag is taken after Load because reading is what
  // sets it.
  TEV_ENTITY* Read(const std::string& bytes, bool* failed) {
    std::string path = folder_.Write("read.bin", bytes);
    TEV_FILE in(path, TEV_FILE_READ, nullptr);
    TEV_ENTITY* e = TEV_LIGHT_SOURCE_ENTITY::Load(in, &drawing_);
    *failed = in.Failed();
    return e;
  }
};

// The expected boxes are written to three decimals, so the tolerance is 1e-3 and not kEps: a
// spot's right edge is 10.35355 and stands in the table as 10.354.
void ExpectBox(const GeoBox& box, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(box.x1, x1, 1e-3);
  EXPECT_NEAR(box.y1, y1, 1e-3);
  EXPECT_NEAR(box.x2, x2, 1e-3);
  EXPECT_NEAR(box.y2, y2, 1e-3);
}

}  // namespace

// The boxes of the four symbols, at (10, 20).
TEST_F(LightSource, TheBoxOfEachKindFollowsItsSymbol) {
  // A directed light reaches 0.3 + 1.2 * cos(upward) from its centre: 1.5 level, 0.9 raised 60,
  // 0.3 straight up. The left, lower and upper sides take this reach whatever the direction. The
  // right side takes it for 0 and 300 but stays at the circle's 0.3 for 90 and 180. The spot and
  // camera boxes turn with the symbol: the camera's x from -0.4 to 0.5 at angle 0 becomes its y at
  // angle 90.
  const struct {
    const char* what;
    int32_t kind;
    double angle, upward, cone;
    double x1, y1, x2, y2;
  } cases[] = {
      {"point light", TEV_LIGHT_POINT, 37, 0, 45, 9.7, 19.55, 10.3, 20.3},
      {"directed light ahead", TEV_LIGHT_DIRECTED, 0, 0, 45, 8.5, 18.5, 11.5, 21.5},
      {"directed light backwards", TEV_LIGHT_DIRECTED, 180, 0, 45, 8.5, 18.5, 10.3, 21.5},
      {"directed light at 90 keeps the right side", TEV_LIGHT_DIRECTED, 90, 0, 45, 8.5, 18.5, 10.3, 21.5},
      {"directed light straight up", TEV_LIGHT_DIRECTED, 0, 90, 45, 9.7, 19.7, 10.3, 20.3},
      {"directed light raised 60", TEV_LIGHT_DIRECTED, 300, 60, 45, 9.1, 19.1, 10.9, 20.9},
      {"spot of 45", TEV_LIGHT_SPOT, 0, 0, 45, 9.6, 19.496, 10.354, 20.504},
      {"spot of 45 turned", TEV_LIGHT_SPOT, 90, 0, 45, 9.496, 19.6, 10.504, 20.354},
      {"camera", TEV_LIGHT_CAMERA, 0, 0, 45, 9.6, 19.3, 10.5, 20.2},
      {"camera to +y", TEV_LIGHT_CAMERA, 90, 0, 45, 9.8, 19.6, 10.7, 20.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto light = Make(c.kind, 10, 20, c.angle, c.upward, c.cone);
    ExpectBox(light->box, c.x1, c.y1, c.x2, c.y2);
    // The probes lie 0.01 inside one corner and 0.01 beyond the right side, well over the table's
    // rounding, so a pick tolerance of 0 gives a clear answer.
    EXPECT_TRUE(light->HitTest({c.x1 + 0.01, c.y1 + 0.01}, 0));
    EXPECT_FALSE(light->HitTest({c.x2 + 0.01, c.y2}, 0));
    // Takes the corner from the box itself, because a rounded table value such as 10.354 would lie
    // just outside it and give the distance to the position instead.
    EXPECT_EQ(light->DistanceTo({light->box.x2, light->box.y2}), 0) << "on its box";
    // (13, 24) is outside every box in the table, and 3 across and 4 up from (10, 20) make 5.
    EXPECT_NEAR(light->DistanceTo({13, 24}), 5, kEps) << "else the distance to its position";
  }
}

// The lines of each symbol, at the origin; the directed light straight up
// is only its circle and an arrow of no length on it.
TEST_F(LightSource, EachKindDrawsItsSymbol) {
  // Builds an entry in the log's own text form, with the six decimals of std::to_string, so
  // computed coordinates can be compared as strings.
  auto line = [](double x1, double y1, double x2, double y2) {
    return "line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
           std::to_string(y2);
  };
  // End of the spot's upper edge: 0.5 long at 45 degrees from the housing corner (0, 0.15), which
  // gives (0.353553, 0.503553). The cone opening is thus measured from the axis to one edge, not
  // across the whole cone.
  const double c45 = 0.5 * std::cos(M_PI / 4), s45 = 0.15 + 0.5 * std::sin(M_PI / 4);
  // Foot of the camera's slanting legs, 0.5 long and 30 degrees off the vertical: 0.25 to the side
  // and 0.433 below the body's edge at -0.2, so about -0.633.
  const double leg = -0.2 - 0.5 * std::cos(M_PI / 6);
  // Entries are listed in drawing order, and both the order and the direction of each line count.
  // The directed light's barbs are 0.4 long and run back from the tip at 150 and 210 degrees.
  // Straight up, shaft and barbs shrink with the cosine of 90 degrees, and all three lines end as
  // the point (0.3, 0).
  const struct {
    const char* what;
    int32_t kind;
    double angle, upward;
    std::vector<std::string> entries;
  } cases[] = {
      {"point light",
       TEV_LIGHT_POINT,
       0,
       0,
       {"circle 0.000000 0.000000 0.300000", line(-0.075, -0.6, 0.075, -0.6), line(0.075, -0.6, 0.075, -0.3),
        line(0.075, -0.3, -0.075, -0.3), line(-0.075, -0.3, -0.075, -0.6), line(-0.075, -0.375, 0.075, -0.375),
        line(-0.075, -0.45, 0.075, -0.45), line(-0.075, -0.525, 0.075, -0.525)}},
      {"directed light",
       TEV_LIGHT_DIRECTED,
       0,
       0,
       {"circle 0.000000 0.000000 0.300000", line(0.3, 0, 1.5, 0),
        line(1.5, 0, 1.5 + 0.4 * std::cos(150 * M_PI / 180), 0.4 * std::sin(150 * M_PI / 180)),
        line(1.5, 0, 1.5 + 0.4 * std::cos(210 * M_PI / 180), 0.4 * std::sin(210 * M_PI / 180))}},
      {"directed light straight up",
       TEV_LIGHT_DIRECTED,
       0,
       90,
       {"circle 0.000000 0.000000 0.300000", line(0.3, 0, 0.3, 0), line(0.3, 0, 0.3, 0), line(0.3, 0, 0.3, 0)}},
      {"spot",
       TEV_LIGHT_SPOT,
       0,
       0,
       {line(0, 0, 0, 0.15), line(0, 0.15, -0.4, 0.15), line(-0.4, 0.15, -0.4, -0.15), line(-0.4, -0.15, 0, -0.15),
        line(0, -0.15, 0, 0), line(0, 0.15, c45, s45), line(0, -0.15, c45, -s45), line(c45, s45, c45, -s45)}},
      {"camera",
       TEV_LIGHT_CAMERA,
       0,
       0,
       {line(-0.4, -0.2, 0.4, -0.2), line(0.4, -0.2, 0.4, 0.2), line(0.4, 0.2, -0.4, 0.2), line(-0.4, 0.2, -0.4, -0.2),
        line(0.4, -0.1, 0.5, -0.1), line(0.5, -0.1, 0.5, 0.1), line(0.5, 0.1, 0.4, 0.1), line(0.4, 0.1, 0.4, -0.1),
        line(0, -0.2, 0, -0.7), line(0, -0.2, 0.25, leg), line(0, -0.2, -0.25, leg)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto light = Make(c.kind, 0, 0, c.angle, c.upward);
    TevDrawLog log;
    // DrawGeometry gives the symbol alone. Draw would add the layer, the pen and the number to the
    // log.
    light->DrawGeometry(log);
    // Stops here on a different count, because the loop indexes the log by the length of the
    // expected list.
    ASSERT_EQ(log.entries.size(), c.entries.size());
    for (size_t i = 0; i < c.entries.size(); ++i) {
      // "-0.000000" and "0.000000" are one place.
      std::string got = log.entries[i], want = c.entries[i];
      // Rounding noise such as the cosine of 90 degrees can print as a negative zero. Both strings
      // are changed alike, and the loop ends because the replacement has no minus sign left to
      // find.
      for (std::string* s : {&got, &want})
        for (size_t at; (at = s->find("-0.000000")) != std::string::npos;) s->replace(at, 9, "0.000000");
      EXPECT_EQ(got, want) << i;
    }
  }
}

// The number stands right of the box, half way up it, 0.6 high, in the
// text colour after the symbol in the drawing colour; a printed page gets
// nothing of it.
TEST_F(LightSource, TheNumberStandsBesideTheSymbolAndNothingIsPrinted) {
  auto light = Make(TEV_LIGHT_POINT, 10, 20, 0);
  light->SetNumber(7);
  light->SetDrawingColor(3);
  light->SetTextColor(9);

  struct NumberLog : TevDrawLog {
    void OutputText(const TevTextRecord& record) override {
      // The base call keeps the text in entries, where its order after the symbol is checked. The
      // full record is kept as well, for the place and height.
      TevDrawLog::OutputText(record);
      texts.push_back(record);
    }
    std::vector<TevTextRecord> texts;
  } log;
  light->Draw(log);
  ASSERT_GE(log.entries.size(), 3u);
  EXPECT_EQ(log.entries[0], "layer 0");
  EXPECT_EQ(log.entries[1], "pen 3");
  EXPECT_EQ(log.entries.back(), TevDrawLog::TextEntry("7", 9));
  ASSERT_EQ(log.texts.size(), 1u);
  // The box of this light is 9.7 to 10.3 by 19.55 to 20.3, which puts the number at x = 10.45 and
  // y = 19.925.
  EXPECT_NEAR(log.texts[0].x, 10.3 + 0.15, kEps);
  EXPECT_NEAR(log.texts[0].y, 0.5 * (19.55 + 20.3), kEps);
  EXPECT_EQ(log.texts[0].height, 0.6);

  struct PrintLog : TevDrawLog {
    bool Printing() const override { return true; }
  } page;
  light->Draw(page);
  EXPECT_TRUE(page.entries.empty());
}

// A new entity takes the record of its kind; the defaults of a first
// point light.
TEST_F(LightSource, ANewLightTakesTheDefaultsOfItsRecord) {
  // Built without Make, whose setters would cover the angles and cone opening that come from the
  // record.
  auto light = std::make_unique<TEV_LIGHT_SOURCE_ENTITY>(&drawing_, TEV_LIGHT_POINT);
  EXPECT_EQ(light->Height(), 2.5);
  EXPECT_EQ(light->Intensity(), 7);
  EXPECT_EQ(light->Number(), 1);
  EXPECT_EQ(light->DrawingColor(), 1);
  EXPECT_EQ(light->TextColor(), 500);
  EXPECT_EQ(light->LightColor(), 7);
  EXPECT_EQ(light->typeCode, TEV_TYPE_LIGHT);
  EXPECT_EQ(light->drawPass, 2);
  EXPECT_EQ(std::string(light->entityId), "IŞIK");
  EXPECT_EQ(light->planAngle, 0) << "a point light has no direction";
  auto camera = std::make_unique<TEV_LIGHT_SOURCE_ENTITY>(&drawing_, TEV_LIGHT_CAMERA);
  EXPECT_EQ(std::string(camera->entityId), "KAMERA");
  EXPECT_EQ(camera->planAngle, 90);
}

// Which fields of its record each kind moves, both ways, by the record's
// offsets: 0 intensity, 12 number, 24 height, 32 attenuation, 40 cone, 48
// upward, 56 direction, 68 light colour, 76 drawing colour, 84 text
// colour, 88 roll, 103 daytime.
TEST_F(LightSource, EachKindMovesItsOwnFieldsOfItsOwnRecord) {
  // One row per record field. The reader returns double for whole numbers and the flag too, so one
  // comparison serves all rows. The values set are exactly representable in binary and can be
  // compared without a tolerance.
  struct Field {
    size_t offset;
    bool isDouble;
    double set;
    double (*read)(const TEV_LIGHT_SOURCE_ENTITY&);
  };
  const Field fields[] = {
      {0, true, 3.25, [](const TEV_LIGHT_SOURCE_ENTITY& e) { return e.Intensity(); }},
      {12, false, 41, [](const TEV_LIGHT_SOURCE_ENTITY& e) { return double(e.Number()); }},
      {24, true, 1.75, [](const TEV_LIGHT_SOURCE_ENTITY& e) { return e.Height(); }},
      {32, true, 2.5, [](const TEV_LIGHT_SOURCE_ENTITY& e) { return e.Attenuation(); }},
      {40, true, 22.5, [](const TEV_LIGHT_SOURCE_ENTITY& e) { return e.ConeOpening(); }},
      {48, true, -12.5, [](const TEV_LIGHT_SOURCE_ENTITY& e) { return e.UpwardAngle(); }},
      {56, true, 135, [](const TEV_LIGHT_SOURCE_ENTITY& e) { return e.planAngle; }},
      {68, false, 12, [](const TEV_LIGHT_SOURCE_ENTITY& e) { return double(e.LightColor()); }},
      {76, false, 13, [](const TEV_LIGHT_SOURCE_ENTITY& e) { return double(e.DrawingColor()); }},
      {84, false, 14, [](const TEV_LIGHT_SOURCE_ENTITY& e) { return double(e.TextColor()); }},
      {88, true, 6.5, [](const TEV_LIGHT_SOURCE_ENTITY& e) { return e.RollAngle(); }},
      {103, false, 1, [](const TEV_LIGHT_SOURCE_ENTITY& e) { return e.ActiveInDaytime() ? 1.0 : 0.0; }},
  };
  // The offsets each kind moves.
  const struct {
    // A point light moves no attenuation, cone or angle. Only the spot moves the cone opening, and
    // only the camera the roll, while the camera leaves attenuation and cone alone.
    int32_t kind;
    std::vector<size_t> moved;
  } kinds[] = {
      {TEV_LIGHT_POINT, {0, 12, 24, 68, 76, 84, 103}},
      {TEV_LIGHT_DIRECTED, {0, 12, 24, 32, 48, 56, 68, 76, 84, 103}},
      {TEV_LIGHT_SPOT, {0, 12, 24, 32, 40, 48, 56, 68, 76, 84, 103}},
      {TEV_LIGHT_CAMERA, {0, 12, 24, 48, 56, 68, 76, 84, 88, 103}},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    // These are views, not copies: what is written through mine lands in the current settings that
    // the entity reads.
    TevByteView mine = k.kind == TEV_LIGHT_CAMERA ? TevGS().Camera() : TevGS().Light();
    TevByteView other = k.kind == TEV_LIGHT_CAMERA ? TevGS().Light() : TevGS().Camera();
    // The entity and its clone are made before the record changes, so the clone holds the old
    // value of every field. Comparing with it also frees the test from the defaults, which matters
    // because each pass leaves a changed record to the next kind.
    auto light = std::make_unique<TEV_LIGHT_SOURCE_ENTITY>(&drawing_, k.kind);
    auto before = light->Clone();
    std::vector<uint8_t> otherBefore(other.Data(), other.Data() + other.Size());
    for (const Field& f : fields) {
      // Each field is written at its own width. The daytime flag is one byte, and writing a whole
      // int at 103 would run over the bytes behind it.
      if (f.isDouble) mine.SetDouble(f.offset, f.set);
      else if (f.offset == 103) mine.SetByte(f.offset, 1);
      else mine.SetInt(f.offset, int32_t(f.set));
    }
    light->ApplyCurrentSettings();
    auto* was = static_cast<TEV_LIGHT_SOURCE_ENTITY*>(before);
    for (const Field& f : fields) {
      bool moved = std::find(k.moved.begin(), k.moved.end(), f.offset) != k.moved.end();
      // A field the kind does not move must keep its old value, even though the record now offers
      // another: a camera's cone opening stays as it was after 22.5 is written at offset 40.
      EXPECT_EQ(f.read(*light), moved ? f.set : f.read(*was)) << "offset " << f.offset;
    }
    delete before;
    // Back: a cleared record gets exactly the moved fields.
    for (size_t i = 0; i < TevLightSettings::kSize; ++i) mine.SetByte(i, 0);
    light->StoreAsCurrentSettings();
    for (const Field& f : fields) {
      bool moved = std::find(k.moved.begin(), k.moved.end(), f.offset) != k.moved.end();
      double stored = f.isDouble ? mine.Double(f.offset) : f.offset == 103 ? mine.Byte(f.offset) : mine.Int(f.offset);
      EXPECT_EQ(stored, moved ? f.set : 0) << "offset " << f.offset;
    }
    EXPECT_TRUE(std::equal(otherBefore.begin(), otherBefore.end(), other.Data())) << "the other record stays";
  }
}

// The binary record after the common one, field by field.
TEST_F(LightSource, TheBinaryRecordHoldsTheFieldsInTheirOrder) {
  auto light = Make(TEV_LIGHT_SPOT, 1.5, -2.25, 30, 12.5, 33);
  light->SetHeight(2.75);
  light->SetLightColor(21);
  light->SetIntensity(4.5);
  light->SetDrawingColor(6);
  light->SetActiveInDaytime(true);
  light->SetNumber(9);
  light->SetTextColor(17);
  // The fields follow one another without padding: kind at 0, x at 4, y at 12, height at 20, light
  // colour at 28, intensity at 32, upward angle at 40, attenuation at 48, cone at 56. The damage
  // test below relies on these offsets. Attenuation is asked of the light because the test does
  // not set it.
  TevByteBuilder want;
  want.Int(3).Double(1.5).Double(-2.25).Double(2.75).Int(21).Double(4.5).Double(12.5).Double(light->Attenuation());
  want.Double(33).Int(6).Byte(1).Int(9).Double(0).Int(17);
  EXPECT_EQ(OwnRecord(*light), want.str());

  light->AssignHandle();
  std::string whole = Bytes("spot.bin", [&](TEV_FILE& f) { light->Write(&f, nullptr); });
  bool failed = true;
  std::unique_ptr<TEV_ENTITY> back(Read(whole, &failed));
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(failed);
  auto* spot = dynamic_cast<TEV_LIGHT_SOURCE_ENTITY*>(back.get());
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(OwnRecord(*spot), want.str());
  // The direction is not among the kind's own fields, so the comparison of own records cannot
  // cover it. It travels in the common record and is checked apart.
  EXPECT_EQ(spot->planAngle, 30);
  EXPECT_EQ(spot->drawPass, 2);
}

// A record of a kind no symbol draws, with a number that is not finite,
// or cut short is a damaged file: nothing of it is kept.
TEST_F(LightSource, DamagedRecordsAreRefused) {
  auto light = Make(TEV_LIGHT_DIRECTED, 1, 2, 45);
  light->AssignHandle();
  std::string common = Bytes("common.bin", [&](TEV_FILE& f) { light->WriteCommon(f); });
  std::string good = OwnRecord(*light);
  // Both helpers overwrite bytes without changing the length, so a refusal comes from the value
  // and not from a record that ends early.
  auto withKind = [&](int32_t kind) {
    std::string own = good;
    TevByteBuilder k;
    k.Int(kind);
    own.replace(0, 4, k.str());
    return common + own;
  };
  auto withDouble = [&](size_t at, double v) {
    std::string own = good;
    TevByteBuilder d;
    d.Double(v);
    own.replace(at, 8, d.str());
    return common + own;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // Kinds run from 1 to 4, and the table tries the neighbours on both sides. The last case drops
  // two of the four bytes of the text colour, the final field, so everything before it still reads
  // whole.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"kind 0", withKind(0)},
      {"kind 5", withKind(5)},
      {"position not a number", withDouble(4, nan)},
      {"height infinite", withDouble(20, inf)},
      {"upward angle infinite", withDouble(40, -inf)},
      {"cone opening not a number", withDouble(56, nan)},
      {"cut short", (common + good).substr(0, common.size() + good.size() - 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool failed = false;
    EXPECT_EQ(Read(c.bytes, &failed), nullptr);
    EXPECT_TRUE(failed);
  }
  // The counterpart to the refusals: the same bytes with kind 4 load, which shows that changing
  // the kind is not in itself what spoils a record.
  bool failed = true;
  std::unique_ptr<TEV_ENTITY> kept(Read(withKind(4), &failed));
  EXPECT_NE(kept, nullptr) << "a camera's record is sound";
  EXPECT_FALSE(failed);
}

// A night render takes every light, a day render those lit in daytime; a
// camera adds none, and a render of the selection only the selected.
TEST_F(LightSource, LightsJoinTheRenderByDayAndByNight) {
  auto point = Make(TEV_LIGHT_POINT, 1, 2, 0);
  auto spot = Make(TEV_LIGHT_SPOT, 3, 4, 90, 30, 20);
  auto camera = Make(TEV_LIGHT_CAMERA, 5, 6, 0);
  spot->SetActiveInDaytime(true);
  spot->SetIntensity(5);
  spot->SetLightColor(1);  // pure red
  spot->SetHeight(2);
  // The expected kinds are the render's, one less than the record's: a spot is 3 in the file and 2
  // here. The spot is added after the point light, so it is the last light in both renders, with
  // number 1 at night and 0 by day.
  const struct {
    bool night;
    std::vector<int32_t> kinds;
  } cases[] = {{true, {0, 2}}, {false, {2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.night);
    TevRenderScene scene;
    scene.night = c.night;
    scene.baseElevation = 3;
    for (TEV_LIGHT_SOURCE_ENTITY* e : {point.get(), spot.get(), camera.get()}) e->Render3D(scene);
    ASSERT_EQ(scene.lights.size(), c.kinds.size());
    for (size_t i = 0; i < c.kinds.size(); ++i) {
      EXPECT_EQ(scene.lights[i].kind, c.kinds[i]);
      EXPECT_EQ(scene.lights[i].number, int32_t(i));
    }
    const TevRenderLight& s = scene.lights.back();
    EXPECT_EQ(s.position.x, 3);
    EXPECT_EQ(s.position.y, 4);
    // Base elevation 3 plus the light's height of 2.
    EXPECT_EQ(s.position.z, 5) << "its height above the story's elevation";
    EXPECT_EQ(s.intensity, 5);
    EXPECT_EQ(s.range, 9);
    EXPECT_EQ(s.red, 1);
    EXPECT_EQ(s.green, 0);
    EXPECT_EQ(s.blue, 0);
    // Direction 90 raised by 30 gives (cos 30 * cos 90, cos 30 * sin 90, sin 30), about (0, 0.866,
    // 0.5).
    EXPECT_NEAR(s.direction.x, 0, kEps);
    EXPECT_NEAR(s.direction.y, std::cos(M_PI / 6), kEps);
    EXPECT_NEAR(s.direction.z, 0.5, kEps);
    EXPECT_EQ(s.exponent, spot->Attenuation());
    // The cone opening of 20 degrees is pi / 9 in radians.
    EXPECT_NEAR(s.coneCosine, std::cos(M_PI / 9), kEps);
  }
  TevRenderScene selected;
  // Night is set so that the light would otherwise be taken, which leaves the missing selection as
  // the only reason for an empty scene.
  selected.night = true;
  selected.onlySelected = true;
  point->Render3D(selected);
  EXPECT_TRUE(selected.lights.empty()) << "not selected";
}

// The scene keeps at most 255 lights.
TEST_F(LightSource, TheSceneHoldsAtMost255Lights) {
  auto point = Make(TEV_LIGHT_POINT, 1, 2, 0);
  TevRenderScene scene;
  scene.night = true;
  // The scene does not mind the same entity being added again, so one light is enough to fill it.
  // The 45 calls past the limit add nothing, and since numbers start at 0 the last one kept is
  // 254.
  for (int i = 0; i < 300; ++i) point->Render3D(scene);
  EXPECT_EQ(scene.lights.size(), 255u);
  EXPECT_EQ(scene.lights.back().number, 254);
}

// A move carries the position with the base point; a rotation turns the
// direction with it; a clone is the same light.
TEST_F(LightSource, AMoveCarriesItsPositionAndARotationTurnsItsDirection) {
  auto spot = Make(TEV_LIGHT_SPOT, 2, 1, 10);
  spot->Move(3, -1);
  EXPECT_EQ(spot->Position().x, 5);
  EXPECT_EQ(spot->Position().y, 0);
  // The base point must follow as well: (2, 1) moved by (3, -1) is (5, 0) for both.
  EXPECT_EQ(spot->X[0], 5);
  EXPECT_EQ(spot->planAngle, 10);
  spot->Rotate(90, {0, 0});
  // A quarter turn about the origin takes (5, 0) to (0, 5) and the direction from 10 to 100. From
  // here on the values come through sines and cosines, hence the tolerance.
  EXPECT_NEAR(spot->Position().x, 0, kEps);
  EXPECT_NEAR(spot->Position().y, 5, kEps);
  EXPECT_NEAR(spot->planAngle, 100, kEps);
  spot->ComputeExtents();
  std::unique_ptr<TEV_ENTITY> copy(spot->Clone());
  auto* same = dynamic_cast<TEV_LIGHT_SOURCE_ENTITY*>(copy.get());
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(OwnRecord(*same), OwnRecord(*spot));
  EXPECT_EQ(same->planAngle, spot->planAngle);
}
