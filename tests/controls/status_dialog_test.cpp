// The progress box and the information box of long computations: the bar
// through phases and steps, the texts they paint, the input held back
// while a task runs, and the Escape question.
#include "controls/status_dialog.h"

#include <gtest/gtest.h>

#include "controls/message_dialog.h"
#include "platform/key_state.h"
#include "platform/memory_dialog_window.h"
#include "platform/system_colors.h"
#include "tests/controls/controls_fixture.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scripted_key_state.h"

namespace {

constexpr TevColor kBlue = TevArgb(0, 0, 255);

// The dialog must have been created already, since its window is dereferenced. The cast to a
// reference throws std::bad_cast if the window is not the in-memory kind.
TevMemoryDialogWindow& MemoryWindow(CTevDialog& dialog) {
  return dynamic_cast<TevMemoryDialogWindow&>(*dialog.Window());
}

// The blue fills a paint of the box made.
std::vector<TevRecordingCanvas::Shape> BlueFills(const TevRecordingCanvas& canvas) {
  std::vector<TevRecordingCanvas::Shape> fills;
  for (const auto& shape : canvas.Shapes())
    if (shape.kind == TevRecordingCanvas::ShapeKind::Fill && shape.color == kBlue) fills.push_back(shape);
  return fills;
}

using StatusDialogTest = ControlsTest;

TEST_F(StatusDialogTest, TheBarEndsWhereThePhasesAndStepsDoneReach) {
  CTevStatusDialog status(nullptr);
  ASSERT_TRUE(status.CreateModeless());
  const TevRect bar = status.BarRect();
  TevRect area = MemoryWindow(status).ItemRect(TEV_IDC_STATUS_AREA);
  EXPECT_EQ(bar, (TevRect{1, 1, area.Width() - 1, area.Height() - 1}));
  // The share done is (phase + position / steps) / phases: for 2, 1, 10, 5 that is (1 + 0.5) / 2 =
  // 0.75, and for 4, 2, 3, 1 it is (2 + 1/3) / 4 = 0.5 + 1/12.
  struct Case {
    int phases, phase, steps, position;
    double done;
  } cases[] = {
      {2, 1, 10, 5, 0.75}, {1, 0, 10, 0, 0.0}, {1, 0, 10, 10, 1.0},
      {4, 2, 3, 1, 0.5 + 1.0 / 12}, {1, 0, 0, 3, 0.0},  // no steps yet: nothing drawn
  };
  for (const Case& c : cases) {
    status.phaseCount = c.phases;
    status.currentPhase = c.phase;
    status.stepsInPhase = c.steps;
    status.SetPosition(c.position);
    // The share is taken of bar.right, not of the bar's width, and the fraction is cut off. So the
    // case 1, 0, 10, 0 ends at 0, while a phase without steps ends at bar.left, which is 1.
    EXPECT_EQ(status.BarEnd(), c.steps ? static_cast<int>(bar.right * c.done) : bar.left)
        << c.phases << " " << c.phase << " " << c.steps << " " << c.position;
  }
}

TEST_F(StatusDialogTest, PaintsTheShadowedStepTextAndTheLowerHalfOfTheBar) {
  CTevStatusDialog status(nullptr);
  ASSERT_TRUE(status.CreateModeless());
  status.SetTextId(TEV_STR_STOP_TASK);
  status.phaseCount = 2;
  status.currentPhase = 1;
  status.stepsInPhase = 10;
  status.SetPosition(4);
  status.Step(1);
  EXPECT_EQ(status.Position(), 5);
  // Three calls can ask for a redraw here: SetTextId, SetPosition and Step. The counts assigned in
  // between are plain fields, so new values there show with the next such call.
  EXPECT_GE(MemoryWindow(status).Redraws(TEV_IDC_STATUS_AREA), 3) << "every change is painted at once";

  TevRecordingCanvas canvas;
  ASSERT_TRUE(MemoryWindow(status).PaintItem(TEV_IDC_STATUS_AREA, canvas));
  const TevRect bar = status.BarRect();
  auto fills = BlueFills(canvas);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].x1, bar.left);
  EXPECT_EQ(fills[0].y1, bar.bottom / 2 + 5);
  EXPECT_EQ(fills[0].x2, bar.right * 3 / 4);
  EXPECT_EQ(fills[0].y2, bar.bottom);

  ASSERT_EQ(canvas.Texts().size(), 2u);
  // The shadow is painted first, one pixel right and down, so the black text lands on top of it;
  // the other order would lay grey over the letters.
  const auto& shadow = canvas.Texts()[0];
  const auto& text = canvas.Texts()[1];
  EXPECT_EQ(text.text, "İşlemden Vazgeçilsin mi ?");
  EXPECT_EQ(std::make_pair(shadow.x, shadow.y), std::make_pair(2, 7));
  EXPECT_EQ(shadow.color, TevArgb(128, 128, 128));
  EXPECT_EQ(std::make_pair(text.x, text.y), std::make_pair(1, 6));
  EXPECT_EQ(text.color, TEV_COLOR_BLACK);
  int d = bar.Height() / 3;
  // The cast cuts toward zero and the factor is a little under 4/3: with d = 30 the product less 5
  // is 34.999999999, so the height is -34, not -35. Writing 4.0 / 3 here could miss by one.
  EXPECT_EQ(text.font.height, -static_cast<int>(d * 1.3333333333 - 5));
}

TEST_F(StatusDialogTest, InputIsHeldBackWhileTheBoxExistsAndEventsRunBetweenSteps) {
  {
    CTevStatusDialog status(nullptr);
    // The hold starts in the constructor, before there is a window, and is gone after the
    // destructor. The inner block destroys the box so that the release can be seen.
    EXPECT_EQ(ui_.HoldDepth(), 1);
    ASSERT_TRUE(status.CreateModeless());
    status.stepsInPhase = 2;
    int runs = ui_.TaskEventRuns();
    status.Step(1);
    EXPECT_EQ(ui_.TaskEventRuns(), runs + 1);
  }
  EXPECT_EQ(ui_.HoldDepth(), 0);
}

TEST_F(StatusDialogTest, EscapeAsksWhetherToStop) {
  TevScriptedKeyState keys;
  EXPECT_FALSE(TevAskStopTask()) << "no Escape: no question";
  EXPECT_TRUE(ui_.Boxes().empty());

  struct Case {
    int answer;
    bool stop;
  } cases[] = {{TEV_IDYES, true}, {TEV_IDNO, false}};
  for (const Case& c : cases) {
    keys.Tap(TEV_VK_ESCAPE);
    // The answer has to be queued before the call, as the question is put and answered inside
    // TevAskStopTask.
    ui_.ExpectBox(c.answer);
    EXPECT_EQ(TevAskStopTask(), c.stop);
    EXPECT_EQ(ui_.Boxes().back().text, "İşlemden Vazgeçilsin mi ?");
    EXPECT_EQ(ui_.Boxes().back().style, TEV_MB_YESNO | TEV_MB_ICONQUESTION);
    EXPECT_FALSE(TevAskStopTask()) << "the press was taken by the question";
  }
}

using MessageDialogTest = ControlsTest;

TEST_F(MessageDialogTest, TheBoxGrowsByALinePerLineAndIs520Wide) {
  const TevDialogTemplate* dialog = TevRes().FindDialog(TEV_DLG_MESSAGE);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->caption, "Bilgi...");
  int templateHeight = 0;
  struct Case {
    int asked, lines;
  } cases[] = {{1, 1}, {3, 3}, {0, 1}, {7, 3}};
  for (const Case& c : cases) {
    CTevMessageDialog box(nullptr, c.asked);
    TevDialogHandler plain;
    // A bare window from the same template, with a plain handler, gives the height to measure
    // from. The difference is then what the box added: asked for 7 lines it keeps 3 and grows by
    // 63.
    auto bare = ui_.CreateDialogWindow(TEV_DLG_MESSAGE, nullptr, plain);
    templateHeight = bare->WindowRect().Height();
    ASSERT_TRUE(box.CreateModeless());
    EXPECT_EQ(box.LineCount(), c.lines);
    TevRect r = box.Window()->WindowRect();
    EXPECT_EQ(r.Width(), CTevMessageDialog::kWidth);
    EXPECT_EQ(r.Height() - templateHeight, 21 * c.lines) << c.asked;
  }
}

TEST_F(MessageDialogTest, LinesAreKeptShortAndPaintedInTheirPlaces) {
  CTevMessageDialog box(nullptr, 3);
  ASSERT_TRUE(box.CreateModeless());
  box.SetLine(0, "Analiz");
  box.SetLine(2, std::string(150, 'x'));
  // Written last, between two lines already set, so that a write spilling into a neighbour would
  // show in the checks below.
  box.SetLine(1, "Kiriş 12");
  EXPECT_EQ(box.Line(0), "Analiz") << "setting line 1 leaves the others";
  EXPECT_EQ(box.Line(2).size(), CTevMessageDialog::kLineChars);
  box.SetLine(5, "nowhere");  // no such line: ignored
  box.SetTitleId(TEV_STR_STOP_TASK);

  TevRecordingCanvas canvas;
  ASSERT_TRUE(dynamic_cast<TevMemoryDialogWindow&>(*box.Window()).PaintItem(TEV_IDC_MESSAGE_AREA, canvas));
  ASSERT_EQ(canvas.Texts().size(), 6u);
  for (int line = 0; line < 3; ++line) {
    const auto& shadow = canvas.Texts()[2 * line];
    const auto& text = canvas.Texts()[2 * line + 1];
    int top = 21 * line + 1;
    EXPECT_EQ(std::make_pair(shadow.x, shadow.y), std::make_pair(2, top + 1));
    EXPECT_EQ(std::make_pair(text.x, text.y), std::make_pair(1, top));
    EXPECT_EQ(text.text, box.Line(line));
    EXPECT_EQ(text.font.height, 15);
  }
  EXPECT_EQ(CTevMessageDialog::LineRect(1), (TevRect{1, 22, 521, 43}));
}

}  // namespace
