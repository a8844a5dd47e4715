/*
 * Plays input to modes on a window that paints to a recording canvas, and keeps what they draw,
 * ask of the frame and report. Ready does the attaching and first paint once, and Play goes
 * through it; ClickAtPoint does not, so it needs Ready called before and a main mode running.
 */
#include "tests/view/mode_test_support.h"

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "tests/support/input_script.h"
#include "view/graph_window.h"

// Logs one entry a call with a command:image pair for each button, such as "buttons 1002:3".
void RecordingFrame::ShowModeButtons(const std::vector<TevModeButton>& buttons) {
  std::string entry = "buttons";
  for (const TevModeButton& b : buttons) entry += " " + std::to_string(b.command) + ":" + std::to_string(b.image);
  log.push_back(entry);
}

void RecordingFrame::SetSettingsBarButtons(const std::vector<TEV_GADGET>& buttons) {
  std::string entry = "bar buttons";
  for (const TEV_GADGET& b : buttons) entry += " " + std::to_string(b.command) + ":" + std::to_string(b.image);
  log.push_back(entry);
}

void RecordingFrame::StartCommand(int command) {
  started.push_back(command);
  if (onStart) onStart(command);
}

CTevGraphWindow* RecordingFrame::OpenGeneralDrawing(const std::string& title) {
  generals.push_back(std::make_unique<CTevGraphWindow>());
  generals.back()->SetTitle(title);
  return generals.back().get();
}

TestColumn::TestColumn(TevDrawing* drawing, double x1, double y1, double x2, double y2, bool onNode)
    : TEV_ENTITY(drawing, 4) {
  InitType(TEV_TYPE_COLUMN);
  SetPointXY(0, x1, y1);
  SetPointXY(1, x2, y1);
  SetPointXY(2, x2, y2);
  SetPointXY(3, x1, y2);
  box = {x1, y1, x2, y2};
  if (!onNode) return;
  // The slot has to exist before nodeIds[0] is written.
  AddNodeSlots(1);
  nodeIds[0] = drawing->FindOrAddNode((x1 + x2) / 2, (y1 + y2) / 2)->number;
}

TwoPointMode::TwoPointMode(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  inputConstrained = true;
}

void TwoPointMode::FirstPoint() {
  first = end = current;
  pointCount = 1;
  feedbackHidden = true;
}

void TwoPointMode::Track() {
  // Drawing an inverted line twice removes it, so the old band is redrawn before end moves.
  DrawFeedbackIf(!feedbackHidden);
  end = current;
  DrawFeedback();
  feedbackHidden = false;
}

void TwoPointMode::NextPoint() {
  // Takes the band away while first still holds its old value. Each end then starts the next
  // segment: clicks A, B, C give A-B and B-C.
  DrawFeedbackIf(!feedbackHidden);
  made.push_back({first, current});
  first = current;
  feedbackHidden = true;
}

void TwoPointMode::DrawFeedback() { DrawInvertedLine(first, end); }

ModeTest::ModeTest() {
  previousInfo_ = TevSetEntityInfoSink([this](const std::string& text) { entityInfo_.push_back(text); });
  host_.canvas = &canvas_;
  drawing_.AddListener(&frame_);
}

// The frame and the host are destroyed before the base that holds the drawing, so both are
// detached here.
ModeTest::~ModeTest() {
  drawing_.RemoveListener(&frame_);
  TevSetActiveGraphWindow(nullptr);
  Window().AttachHost(nullptr);
  TevSetEntityInfoSink(previousInfo_);
}

CTevGraphWindow& ModeTest::Ready() {
  CTevGraphWindow& w = Window();
  if (w.Host() != &host_) {
    w.AttachHost(&host_);
    w.Modes().SetFrame(&frame_);
    w.Paint(canvas_);
    canvas_.Clear();
  }
  return w;
}

void ModeTest::Play(const std::string& script) { TevPlayInput(Ready().Input(), script, canvas_, &keys_); }

void ModeTest::ClickAtPoint(double x, double y) {
  GeoPoint2 p{x, y};
  CTevGraphWindow& w = Window();
  w.Screen().BeginDraw();
  TEV_BASE_MODE* mode = w.Modes().Main();
  mode->OnMouseMove(p);
  mode->SnapPoint(true);
  // The click is given the captured point, not the raw one.
  p = mode->current;
  mode->OnLButton(&p);
  w.Screen().EndDraw();
  if (w.Modes().Main()->finished) w.Modes().EndFinished();
}

std::vector<TevRecordingCanvas::PenShape> ModeTest::InvertedLines() const {
  std::vector<TevRecordingCanvas::PenShape> lines;
  for (const auto& s : canvas_.PenShapes())
    if (s.rop == TEV_ROP_INVERT) lines.push_back(s);
  return lines;
}

int ModeTest::Steps() {
  TevUndoList& list = drawing_.UndoList();
  int steps = 0;
  // Adds one for each action at place 0, so places 2, 1, 0, 1, 0 count as two steps.
  for (int i = 0; i < list.Size(); ++i) steps += list.At(i)->place == 0;
  return steps;
}
