#pragma once
// Shared by the tests of the interaction modes and the input routing: the
// view test's window (100 x 50 pixels, a metre a pixel, the origin at the
// lower-left corner) on a widget stand-in that draws on a recording
// canvas, painted once (mouse input waits for that), with a main frame
// that records what modes ask of it, keys pressed by hand, the entity pane
// caught, and a two-point mode that draws a rubber band.
#include <memory>
#include <string>
#include <vector>

#include "tests/support/recording_canvas.h"
#include "tests/support/scripted_key_state.h"
#include "tests/view/canvas_host.h"
#include "tests/view/view_test_support.h"
#include "model/drawing_change.h"
#include "model/entity.h"
#include "view/base_mode.h"
#include "view/mode_frame.h"

// The shell's part: it hears of the changes of the test's drawing, as the
// program's frame does, and marks them.
class RecordingFrame final : public TevModeFrame, public TevDrawingListener {
 public:
  void ShowModeButtons(const std::vector<TevModeButton>& buttons) override;
  void PrepareSettingsBar() override { log.push_back("prepare bar"); }
  void ShowSettingsBar() override { log.push_back("show bar"); }
  void HideSettingsBar() override { log.push_back("hide bar"); }
  void SetSettingsBarButtons(const std::vector<TEV_GADGET>& buttons) override;
  // Starts the command through the hook when one is set.
  void StartCommand(int command) override;
  void RunPrimitiveObjectSettings() override { log.push_back("primitive objects"); }
  // A general drawing window of the frame's own, kept until the frame goes.
  CTevGraphWindow* OpenGeneralDrawing(const std::string& title) override;
  void OnDrawingChanged(const TevDrawingChange&) override { drawingChanged = true; }

  std::vector<std::unique_ptr<CTevGraphWindow>> generals;
  bool drawingChanged = false;
  std::vector<std::string> log;
  std::vector<int> started;
  std::function<void(int)> onStart;
};

// Two clicks give a segment; a rubber band follows the mouse between them.
class TwoPointMode : public TEV_BASE_MODE {
 public:
  TwoPointMode(CTevGraphWindow* view, const std::string& keyword = "LINE SINGLE");
  void FirstPoint() override;
  void Track() override;
  void NextPoint() override;
  void DrawFeedback() override;

  GeoPoint2 first{0, 0}, end{0, 0};
  std::vector<GeoSegment2> made;
};

// A column stand-in: a kind of its own whose plan points are its corners,
// on a node at its centre when asked for.
class TestColumn final : public TEV_ENTITY {
 public:
  TestColumn(TevDrawing* drawing, double x1, double y1, double x2, double y2, bool onNode = false);
  TEV_ENTITY* Clone() const override { return nullptr; }
};

class ModeTest : public ViewTest {
 protected:
  ModeTest();
  ~ModeTest() override;

  // The window, painted once, on the host, with the frame.
  CTevGraphWindow& Ready();
  void Play(const std::string& script);
  // A move to and a click at an exact world point, passed on as the window
  // does (a mode that finished is ended).
  void ClickAtPoint(double x, double y);
  // The world point of a pixel of the window.
  static GeoPoint2 World(int x, int y) { return {double(x), double(50 - y)}; }
  // Lines drawn on the canvas since the last Clear, in the inverting mode.
  std::vector<TevRecordingCanvas::PenShape> InvertedLines() const;
  // The undo steps recorded in the window's drawing (the last action of
  // each step has place 0).
  int Steps();
  std::string LastPrompt() const { return prompts_.empty() ? "" : prompts_.back(); }

  TevRecordingCanvas canvas_;
  TevCanvasHost host_;
  RecordingFrame frame_;
  TevScriptedKeyState keys_;
  std::vector<std::string> entityInfo_;

 private:
  TevPromptSink previousInfo_;
};
