// While a member's name is typed its mode takes the old name off the
// screen: the member drawn as ever, only its name (a beam's and a
// foundation's size and combined labels too) in the background colour, and
// the member itself left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "structure/axis_entity.h"
#include "structure/foundation_entity.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/draw_log.h"
#include "tests/support/drawing_bytes.h"

namespace {

// The pen in which erased labels are expected. Both logs get it as their background, so the
// background itself makes no difference between them.
constexpr int kBackground = 250;

class TypedNameEraseTest : public StoryFixture {};

TEST_F(TypedNameEraseTest, OnlyTheNameLabelsTakeTheBackgroundAndTheMemberStaysAsItWas) {
  TevDrawing& drawing = Drawing();
  TEV_COLUMN_ENTITY* column = Column(0, 0);
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  // With combined 0 the name and the size are two texts, with 1 they are the single combinedText;
  // both forms are covered for beams and foundations.
  beam->combined = 0;
  TEV_BEAM_ENTITY* together = Beam(0, 0, 0, 5);
  together->combined = 1;
  // Places a foundation 6 long, parallel to the x axis at the given y, so the two made below lie
  // apart from each other and from the beams.
  auto foundationAt = [&](double y, uint8_t combined) {
    auto* foundation = new TEV_FOUNDATION_ENTITY(&drawing, TEV_TYPE_FOUNDATION);
    foundation->SetPointXY(0, 0, y);
    foundation->SetPointXY(1, 6, y);
    foundation->combined = combined;
    foundation->AssignHandle();
    foundation->AddToDrawing(&drawing);
    return foundation;
  };
  TEV_FOUNDATION_ENTITY* foundation = foundationAt(8, 0);
  TEV_FOUNDATION_ENTITY* joined = foundationAt(12, 1);
  auto* axis = new TEV_AXIS_ENTITY(&drawing);
  axis->SetPointXY(0, -2, 3);
  axis->SetPointXY(1, 8, 3);
  axis->AssignHandle();
  axis->SetEntityId("A");
  drawing.AddEntity(axis);
  Regenerate();

  constexpr int kFormwork = TEV_MODE_FORMWORK, kArchitectural = TEV_MODE_ARCHITECTURAL;
  // The texts are copies taken when the table is built, which is after Regenerate; a label that
  // changed later would not reach them.
  struct Case {
    const char* what;
    int mode;  // one that shows the labels
    TEV_ENTITY* entity;
    std::function<void(TevDrawingView&)> drawErased;
    std::set<std::string> texts;
  } cases[] = {
      {"column", kFormwork, column, [&](TevDrawingView& out) { column->DrawNameErased(out); }, {column->entityId.str()}},
      {"beam", kFormwork, beam, [&](TevDrawingView& out) { beam->DrawLabelsErased(out); },
       {beam->entityId.str(), beam->sizeText}},
      {"beam, name and size as one", kFormwork, together, [&](TevDrawingView& out) { together->DrawLabelsErased(out); },
       {together->combinedText}},
      {"foundation", kArchitectural, foundation, [&](TevDrawingView& out) { foundation->DrawLabelsErased(out); },
       {foundation->entityId.str(), foundation->sizeText}},
      {"foundation, name and size as one", kArchitectural, joined,
       [&](TevDrawingView& out) { joined->DrawLabelsErased(out); }, {joined->combinedText}},
      {"axis", kFormwork, axis, [&](TevDrawingView& out) { axis->DrawNameErased(out); }, {axis->entityId.str()}},
  };
  // Taken after Regenerate and before the first Draw, so a change left behind by either way of
  // drawing shows up in the last check.
  const std::string before = TevDrawingBytes(drawing);
  for (const Case& c : cases) {
    drawing.Counters().workingMode = c.mode;
    TevDrawLog drawn, erased;
    drawn.SetBackgroundColor(kBackground);
    erased.SetBackgroundColor(kBackground);
    c.entity->Draw(drawn);
    c.drawErased(erased);
    for (const std::string& text : c.texts) {
      bool shown = false;
      // rfind at position 0 is a prefix test. The " pen " after the text keeps a label such as K1
      // from being found in an entry for K10.
      for (const std::string& entry : drawn.entries) shown = shown || entry.rfind("text " + text + " pen ", 0) == 0;
      // Without this check a label that the mode does not show would pass unnoticed, as there
      // would be nothing to recolour in the comparison below.
      EXPECT_TRUE(shown) << c.what << ": draws " << text;
    }
    // The expected log is made from the normal one, so the erased drawing must match it entry for
    // entry and in the same order, with only the listed texts in another pen.
    EXPECT_EQ(erased.entries, TevTextsInPen(drawn.entries, c.texts, kBackground)) << c.what;

  }
  EXPECT_EQ(TevDrawingBytes(drawing), before) << "the members as they were";
}

}  // namespace
