// The mirror (1183, 1184) and the scale (1304, 1305) with clicks at world
// points on the curve tools' window: per case an entity of each kind the
// two take, the clicks or typed lengths, what stands after, and the one
// undo step whose undo and redo give the drawing's bytes from before and
// after. Expected places are reflections and scalings worked out by hand
// from the entities' own points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "annotation/arc_entity.h"
#include "annotation/dimension_entity.h"
#include "annotation/entity_factories.h"
#include "annotation/library_entity.h"
#include "annotation/line_entity.h"
#include "annotation/text_entity.h"
#include "core/input_dialog.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "tests/annotation/library_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/tools/curve_tool_fixture.h"
#include "tools/mirror_dialog.h"
#include "tools/mirror_mode.h"
#include "tools/scale_mode.h"
#include "view/mode_stack.h"
#include "view/text_record.h"

namespace mirror_scale_modes_test {

using F = TevDrawingAidsSettings;

bool Near(double u, double v) { return std::fabs(u - v) <= 1e-6; }
bool NearPoint(const GeoPoint2& p, const GeoPoint2& q) { return Near(p.x, q.x) && Near(p.y, q.y); }

// The corners as an unordered set, each found once in the other.
bool SameCorners(std::vector<GeoPoint2> a, std::vector<GeoPoint2> b) {
  if (a.size() != b.size()) return false;
  for (const GeoPoint2& p : a) {
    auto found = std::find_if(b.begin(), b.end(), [&](const GeoPoint2& q) { return NearPoint(p, q); });
    if (found == b.end()) return false;
    b.erase(found);
  }
  return true;
}

// Across the vertical line x = 3, and across the horizontal line y = 1.

class MirrorScaleTest : public CurveToolTest, public TevLibraryTestFolder {
 protected:
  MirrorScaleTest() {
    TevGS().DrawingAids().SetFlag(F::MirrorDeletes, false);
  }
  TEV_TEXT_ENTITY* AddText(const std::string& s, double x, double y, double angle) {
    TEV_ENTITY* e = TevNewTextEntity(drawing_, s);
    auto* text = static_cast<TEV_TEXT_ENTITY*>(e);
    text->SetPointXY(0, x, y);
    text->planAngle = angle;
    text->ComputeExtents();
    return text;
  }
  std::vector<TEV_ENTITY*> Entities() {
    std::vector<TEV_ENTITY*> all;
    for (TEV_ENTITY* e : TevEntities(drawing_.Entities())) all.push_back(e);
    return all;
  }
  // The selection ended by a right click, then the axis's two points.
  void Mirror(TEV_ENTITY* chosen, GeoPoint2 a, GeoPoint2 b) {
    chosen->Select();
    Start(TEV_CMD_MIRROR);
    EXPECT_EQ(LastPrompt(), "Simetrisi alınacak objeleri seçin.");
    Play("r 50 25;");
    EXPECT_EQ(LastPrompt(), "Simetri ekseninin ilk noktasını seçin.");
    ClickAtPoint(a.x, a.y);
    EXPECT_EQ(LastPrompt(), "Simetri ekseninin ikinci noktasını seçin.");
    ClickAtPoint(b.x, b.y);
  }
  // The last entity of the list: the image, as the copies go to the tail.
  TEV_ENTITY* Last() { return Entities().back(); }
  // One step; its undo gives before, its redo after.
  void ExpectOneStepReplayed(const std::string& before, const char* undone, const char* redone) {
    const std::string after = TevDrawingBytes(drawing_);
    EXPECT_EQ(Steps(), 1);
    Window().Document().Undo();
    EXPECT_EQ(LastPrompt(), undone);
    EXPECT_TRUE(TevDrawingBytes(drawing_) == before) << "undo gives the bytes before";
    Window().Document().Redo();
    EXPECT_EQ(LastPrompt(), redone);
    EXPECT_TRUE(TevDrawingBytes(drawing_) == after) << "redo gives the bytes after";
  }
};

// Texts on both sides of the reading boundary, mirrored across a vertical
// and a horizontal axis: the image reads upright at the angle given, its
// insertion point the reflected one moved along by the text's width w or
// across by its height h, so that it covers the mirror image of the
// original's place. The insertion point (-4, 2) reflects to (10, 2) across
// x = 3 and to (-4, 0) across y = 1.
TEST_F(MirrorScaleTest, AMirroredTextReadsUprightOverTheMirrorImageOfItsPlace) {
  const double s80 = std::sin(80 * M_PI / 180), c80 = std::cos(80 * M_PI / 180);
  const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;
  const struct {
    const char* what;
    double angle;
    bool vertical;  // the axis x = 3, else y = 1
    double imageAngle;
    GeoPoint2 reflected, alongWidth, acrossHeight;  // the insertion point: reflected + w along + h across
  } cases[] = {
      {"level, across an upright axis: turned back and moved by its width", 0, true, 0, {10, 2}, {-1, 0}, {0, 0}},
      {"level, across a level axis: moved down by its height", 0, false, 0, {-4, 0}, {0, 0}, {0, -1}},
      {"at 30, across an upright axis: 150 would read backwards", 30, true, 330, {10, 2}, {-c30, s30}, {0, 0}},
      {"at 100, reversed already, across a level axis: stays reversed at 260", 100, false, 260, {-4, 0}, {0, 0},
       {std::sin(260 * M_PI / 180), -std::cos(260 * M_PI / 180)}},
      {"at 90, on the boundary: reads upright, across a level axis to 270", 90, false, 270, {-4, 0}, {0, 0}, {-1, 0}},
      {"at 80, across an upright axis: 100 is turned to 280", 80, true, 280, {10, 2}, {-c80, s80}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearDrawing();
    TEV_TEXT_ENTITY* text = AddText("Salon", -4, 2, c.angle);
    const double h = text->Height();
    const double w = TevTextWidth(text->Font(), h, "Salon", c.angle, -1);
    const std::string before = TevDrawingBytes(drawing_);
    Mirror(text, c.vertical ? GeoPoint2{3, -2} : GeoPoint2{-8, 1}, c.vertical ? GeoPoint2{3, 4} : GeoPoint2{8, 1});
    ASSERT_TRUE(Idle());
    ASSERT_EQ(Entities().size(), 2u) << "the original kept";
    auto* image = dynamic_cast<TEV_TEXT_ENTITY*>(Last());
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(image->planAngle, c.imageAngle, 1e-6);
    EXPECT_EQ(image->Text(), "Salon");
    EXPECT_DOUBLE_EQ(image->Height(), h);
    const GeoPoint2 expected{c.reflected.x + w * c.alongWidth.x + h * c.acrossHeight.x,
                             c.reflected.y + w * c.alongWidth.y + h * c.acrossHeight.y};
    EXPECT_NEAR(image->X[0], expected.x, 1e-6);
    EXPECT_NEAR(image->Y[0], expected.y, 1e-6);
    ExpectOneStepReplayed(before, "Simetri alma geri alındı.", "Simetri alma ileri alındı.");
  }
}

// An arc, a free dimension and a library object across x = 3, each with
// the selection kept and erased.
TEST_F(MirrorScaleTest, ArcsDimensionsAndLibraryObjectsAreMirroredWithTheOriginalsKeptOrErased) {
  Use("SEMBOL.IDK");
  struct Kind {
    const char* what;
    std::function<TEV_ENTITY*()> make;
    std::function<void(const TEV_ENTITY& original, const TEV_ENTITY& image)> check;
  };
  const Kind kinds[] = {
      {"arc about (-2, 0) of radius 2 from 0 to 90: about (8, 0) from 90 to 180",
       [&] { return TevNewArcEntity(drawing_, 0, 1, "", {-2, 0, 2, GEO_ARC_DEGREES, 0, 90}); },
       [](const TEV_ENTITY&, const TEV_ENTITY& image) {
         const auto& arc = dynamic_cast<const TEV_ARC_ENTITY&>(image);
         EXPECT_NEAR(arc.Radius(), 2, 1e-9);
         EXPECT_TRUE(NearPoint(arc.Centre(), {8, 0}));
         EXPECT_NEAR(std::fmod(arc.StartAngle() + 360, 360), 90, 1e-6);
         EXPECT_NEAR(std::fmod(arc.EndAngle() + 360, 360), 180, 1e-6);
       }},
      {"free dimension from (-4, 0) to (0, 0): from (6, 0) to (10, 0)",
       [&] {
         auto* d = new TEV_DIMENSION_ENTITY(&drawing_, TEV_TYPE_FREE_DIMENSION);
         d->AssignHandle();
         d->SetPointXY(0, -4, 0);
         d->SetPointXY(1, 0, 0);
         d->detail = {{-4, -1}, {0, -1}};
         d->textSide = 1;
         drawing_.AddEntity(d);
         d->ComputeExtents();
         return static_cast<TEV_ENTITY*>(d);
       },
       [](const TEV_ENTITY&, const TEV_ENTITY& image) {
         const auto& d = dynamic_cast<const TEV_DIMENSION_ENTITY&>(image);
         std::vector<GeoPoint2> ends = {{d.X[0], d.Y[0]}, {d.X[1], d.Y[1]}};
         EXPECT_TRUE(SameCorners(ends, {{6, 0}, {10, 0}}));
         std::vector<GeoPoint2> detail(d.detail.begin(), d.detail.end());
         EXPECT_TRUE(SameCorners(detail, {{6, -1}, {10, -1}}));
       }},
      {"library object at (-3, 1): at (9, 1), its plan turned over",
       [&] { return static_cast<TEV_ENTITY*>(TevPlaceLibraryObject(drawing_, -3, 1, nullptr)); },
       [](const TEV_ENTITY& original, const TEV_ENTITY& image) {
         const auto& o = dynamic_cast<const TEV_LIBRARY_ENTITY&>(original);
         const auto& c = dynamic_cast<const TEV_LIBRARY_ENTITY&>(image);
         EXPECT_TRUE(NearPoint(c.EffectivePoint(), {9, 1}));
         ASSERT_EQ(c.geometry.lines.size(), o.geometry.lines.size());
         ASSERT_FALSE(o.geometry.lines.empty());
         for (size_t i = 0; i < o.geometry.lines.size(); ++i) {
           EXPECT_NEAR(c.geometry.lines[i].start.x, -o.geometry.lines[i].start.x, 1e-9);
           EXPECT_NEAR(c.geometry.lines[i].start.y, o.geometry.lines[i].start.y, 1e-9);
           EXPECT_NEAR(c.geometry.lines[i].end.x, -o.geometry.lines[i].end.x, 1e-9);
           EXPECT_NEAR(c.geometry.lines[i].end.z, o.geometry.lines[i].end.z, 1e-9);
         }
         ASSERT_EQ(c.geometry.circles.size(), 1u);
         EXPECT_NEAR(c.geometry.circles[0].centre.x, -o.geometry.circles[0].centre.x, 1e-9);
         EXPECT_NE(c.handle, o.handle);
       }},
  };
  for (const Kind& kind : kinds) {
    for (bool erase : {false, true}) {
      SCOPED_TRACE(std::string(kind.what) + (erase ? ", erased" : ", kept"));
      ClearDrawing();
      TevGS().DrawingAids().SetFlag(F::MirrorDeletes, erase);
      TEV_ENTITY* original = kind.make();
      // Built as a drawing's regeneration leaves it, as its undo gives it back.
      if (drawing_.IsStory()) TevRegenerateStory(drawing_);
      else TevRegenerateGeneralDrawing(drawing_);
      drawing_.UndoList().Clear();
      std::unique_ptr<TEV_ENTITY> kept(original->Clone());
      const std::string before = TevDrawingBytes(drawing_);
      Mirror(original, {3, -2}, {3, 4});
      ASSERT_TRUE(Idle());
      ASSERT_EQ(Entities().size(), erase ? 1u : 2u);
      kind.check(*kept, *Last());
      EXPECT_EQ(Last()->typeCode, kept->typeCode);
      ExpectOneStepReplayed(before, "Simetri alma geri alındı.", "Simetri alma ileri alındı.");
    }
  }
}

TEST_F(MirrorScaleTest, EqualAxisPointsAreRefusedAndOnlyTheKindsOfTheMirrorAreTaken) {
  TEV_ENTITY* line = TevNewLineEntity(drawing_, 0, 1, "", {0, 0}, {2, 0});
  TEV_ENTITY* circle = TevNewCircleEntity(drawing_, 0, 1, "", {5, 0}, 1);
  line->Select();
  Start(TEV_CMD_MIRROR);
  EXPECT_EQ(Window().Modes().Main()->acceptedTypes,
            (std::vector<int>{TEV_TYPE_LINE, TEV_TYPE_CIRCLE, TEV_TYPE_ARC, TEV_TYPE_TEXT, TEV_TYPE_HATCH,
                              TEV_TYPE_FREE_DIMENSION, TEV_TYPE_LIBRARY}));
  Play("r 50 25;");
  ClickAtPoint(1, 1);
  ClickAtPoint(1, 1);
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  EXPECT_FALSE(Idle()) << "the mode waits for another point";
  EXPECT_EQ(Steps(), 0);
  ClickAtPoint(1, 3);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(Entities().size(), 3u) << "the line's image beside it, the circle left alone";
  EXPECT_EQ(Steps(), 1);
  (void)circle;
}

// 1184 shows the options, keeps what OK says (the text choice is kept and
// read by nothing) and then mirrors as 1183, which repeats.
TEST_F(MirrorScaleTest, TheMirrorSettingsKeepTheOptionsAndContinueAsTheMirror) {
  TevGS().DrawingAids().SetFlag(F::MirrorTurnsTexts, true);
  TevGS().DrawingAids().SetFlag(F::MirrorDeletes, false);
  ui_.ExpectDialog(TEV_DLG_MIRROR, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.CheckState(TEV_IDC_MIRROR_TURN_TEXTS), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_MIRROR_KEEP_TEXTS), TEV_BST_UNCHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_MIRROR_ERASE), TEV_BST_UNCHECKED);
    w.SetCheck(TEV_IDC_MIRROR_TURN_TEXTS, TEV_BST_UNCHECKED);
    w.SetCheck(TEV_IDC_MIRROR_KEEP_TEXTS, TEV_BST_CHECKED);
    w.SetCheck(TEV_IDC_MIRROR_ERASE, TEV_BST_CHECKED);
    w.ClickItem(TEV_IDOK);
  });
  TEV_TEXT_ENTITY* text = AddText("Salon", -4, 2, 0);
  const double w = TevTextWidth(text->Font(), text->Height(), "Salon", 0, -1);
  text->Select();
  Start(TEV_CMD_MIRROR_SETTINGS);
  EXPECT_EQ(Window().Modes().Main()->commandId, TEV_CMD_MIRROR);
  EXPECT_EQ(Window().Modes().LastCommand(), TEV_CMD_MIRROR);
  EXPECT_FALSE(TevGS().DrawingAids().Flag(F::MirrorTurnsTexts));
  EXPECT_TRUE(TevGS().DrawingAids().Flag(F::MirrorDeletes));
  Play("r 50 25;");
  ClickAtPoint(3, -2);
  ClickAtPoint(3, 4);
  ASSERT_EQ(Entities().size(), 1u) << "the original erased";
  auto* image = dynamic_cast<TEV_TEXT_ENTITY*>(Last());
  ASSERT_NE(image, nullptr);
  EXPECT_NEAR(image->planAngle, 0, 1e-9) << "still written to read upright";
  EXPECT_NEAR(image->X[0], 10 - w, 1e-9);
  EXPECT_NEAR(image->Y[0], 2, 1e-9);
}

// The scale by the cursor's distance: a click 2 from the base point
// doubles a text's height, a circle's radius and every point about it.
TEST_F(MirrorScaleTest, TheCursorsDistanceScalesAboutTheBasePointInOneStep) {
  TEV_TEXT_ENTITY* text = AddText("Salon", 1, 1, 0);
  text->SetHeight(0.5);
  text->ComputeExtents();
  TEV_ENTITY* circle = TevNewCircleEntity(drawing_, 0, 1, "", {2, -1}, 1);
  TEV_ENTITY* line = TevNewLineEntity(drawing_, 0, 1, "", {-1, 0}, {-1, 2});
  const std::string before = TevDrawingBytes(drawing_);
  for (TEV_ENTITY* e : {static_cast<TEV_ENTITY*>(text), circle, line}) e->Select();
  Start(TEV_CMD_SCALE);
  EXPECT_EQ(LastPrompt(), "Scale edilecek objeleri seçin");
  Play("r 50 25;");
  EXPECT_EQ(LastPrompt(), "Baz noktanın yerini belirleyin");
  ClickAtPoint(0, 0);
  ClickAtPoint(0, 2);
  ASSERT_TRUE(Idle());
  std::vector<TEV_ENTITY*> all = Entities();
  ASSERT_EQ(all.size(), 3u) << "the originals replaced";
  int found = 0;
  for (TEV_ENTITY* e : all) {
    if (auto* t = dynamic_cast<TEV_TEXT_ENTITY*>(e)) {
      EXPECT_TRUE(NearPoint({t->X[0], t->Y[0]}, {2, 2}));
      EXPECT_NEAR(t->Height(), 1.0, 1e-12);
      ++found;
    } else if (e->typeCode == TEV_TYPE_CIRCLE) {
      TevCurve curve;
      ASSERT_TRUE(e->GetCurve(&curve));
      EXPECT_TRUE(NearPoint({curve.arc.cx, curve.arc.cy}, {4, -2}));
      EXPECT_NEAR(curve.arc.radius, 2, 1e-12);
      ++found;
    } else if (e->typeCode == TEV_TYPE_LINE) {
      EXPECT_TRUE(NearPoint({e->X[0], e->Y[0]}, {-2, 0}));
      EXPECT_TRUE(NearPoint({e->X[1], e->Y[1]}, {-2, 4}));
      ++found;
    }
  }
  EXPECT_EQ(found, 3);
  ExpectOneStepReplayed(before, "Scale geri alındı.", "Scale ileri alındı.");
}

// The scale by typed lengths: 4 then 2 halves at once, a library object in
// height as in plan. A length cancelled or typed as zero ends the mode with
// nothing made: no copy of the selection replaces it.
TEST_F(MirrorScaleTest, TypedLengthsScaleAtOnceAndACancelledOrZeroLengthMakesNothing) {
  Use("MASA.IDK");
  const struct {
    const char* what;
    const char* reference;  // null: cancelled
    const char* length;
    bool made;
  } cases[] = {
      {"4 then 2: halved", "4", "2", true},
      {"the reference cancelled", nullptr, nullptr, false},
      {"the new length cancelled", "4", nullptr, false},
      {"a reference of zero", "0", "2", false},
      {"a new length of zero", "4", "0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearDrawing();
    TEV_LIBRARY_ENTITY* table = TevPlaceLibraryObject(drawing_, 2, 2, nullptr);
    const TevLibraryData original = table->geometry;
    const int32_t handle = table->handle;
    drawing_.UndoList().Clear();
    const std::string before = TevDrawingBytes(drawing_);
    auto answer = [](const char* text) {
      return [text](TevMemoryDialogWindow& w) {
        if (!text) {
          w.ClickItem(TEV_IDCANCEL);
          return;
        }
        w.SetItemText(TEV_IDC_INPUT_EDIT, text);
        w.ClickItem(TEV_IDOK);
      };
    };
    ui_.ExpectDialog(TEV_DLG_INPUT, answer(c.reference));
    if (c.reference && std::string(c.reference) != "0") ui_.ExpectDialog(TEV_DLG_INPUT, answer(c.length));
    table->Select();
    Start(TEV_CMD_SCALE_REFERENCE);
    Play("r 50 25;");
    ClickAtPoint(0, 0);
    EXPECT_TRUE(Idle()) << "made or given up at once";
    if (!c.made) {
      EXPECT_EQ(Steps(), 0);
      EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
      ASSERT_NE(drawing_.GetEntityById(handle), nullptr) << "the same object stays";
      continue;
    }
    ASSERT_EQ(Entities().size(), 1u);
    auto* image = dynamic_cast<TEV_LIBRARY_ENTITY*>(Last());
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->handle, handle);
    EXPECT_TRUE(NearPoint(image->EffectivePoint(), {1, 1}));
    EXPECT_NEAR(image->geometry.size.maxZ, original.size.maxZ / 2, 1e-12) << "halved in height too";
    ASSERT_FALSE(original.faces.empty());
    EXPECT_NEAR(image->geometry.faces[0].corners[2].z, original.faces[0].corners[2].z / 2, 1e-12);
    EXPECT_NEAR(image->geometry.faces[0].corners[2].x, original.faces[0].corners[2].x / 2, 1e-12);
    ExpectOneStepReplayed(before, "Scale geri alındı.", "Scale ileri alındı.");
  }
}

// A click on the base point gives no factor: nothing is made.
TEST_F(MirrorScaleTest, AClickOnTheBasePointScalesNothing) {
  TEV_ENTITY* line = TevNewLineEntity(drawing_, 0, 1, "", {-1, 0}, {-1, 2});
  const std::string before = TevDrawingBytes(drawing_);
  line->Select();
  Start(TEV_CMD_SCALE);
  Play("r 50 25;");
  ClickAtPoint(0, 0);
  ClickAtPoint(0, 0);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(Steps(), 0);
  EXPECT_TRUE(TevDrawingBytes(drawing_) == before);
}

}  // namespace mirror_scale_modes_test
