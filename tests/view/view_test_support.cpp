/*
 * Gives the drawing window tests their common state and builds the window on first use. The
 * constructor saves the settings and the prompt sink and puts in one that collects texts; the
 * destructor restores both. In between, tests add lines directly or as an undo step.
 */
#include "tests/view/view_test_support.h"

#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "model/edit_transaction.h"
#include "model/node.h"
#include "model/undo_action.h"

ViewTest::ViewTest() {
  std::string error;
  EXPECT_TRUE(TevLoadProgramResources(&error)) << error;
  TevRegisterLineEntity();
  general_ = TevGS();
  previousSink_ = TevSetPromptSink([this](const std::string& text) { prompts_.push_back(text); });
}

ViewTest::~ViewTest() {
  // Goes while the test's sink and settings are still in force, ahead of the restoring below.
  window_.reset();
  TevSetPromptSink(previousSink_);
  TevGS() = general_;
}

CTevGraphWindow& ViewTest::Window() {
  if (!window_) {
    // StartAtLimits relies on both the limits and the client size, so they are set before it.
    DxfSetLimits(drawing_.Document(), {0, 0}, {100, 50});
    window_ = std::make_unique<CTevGraphWindow>(drawing_, nullptr);
    window_->Viewport().Resize(100, 50);
    window_->Viewport().StartAtLimits();
  }
  return *window_;
}

TEV_LINE_ENTITY* ViewTest::AddLine(double x0, double y0, double x1, double y1) {
  return AddLine(drawing_, x0, y0, x1, y1);
}

TEV_LINE_ENTITY* ViewTest::RecordLine(double y) {
  TevEditTransaction edit(Window().Drawing(), TEV_STR_UNDO_CREATE);
  // Nodes the line joins are noted before it attaches to them.
  for (double x : {0.0, 10.0})
    if (TEV_NODE* node = drawing_.FindNodeAt(x, y)) edit.Touch(*node);
  TEV_LINE_ENTITY* line = AddLine(0, y, 10, y);
  edit.Commit();
  return line;
}

TEV_LINE_ENTITY* ViewTest::AddLine(TevDrawing& drawing, double x0, double y0, double x1, double y1) {
  TEV_LINE_ENTITY* line = TevAddLineEntity(drawing, {x0, y0}, {x1, y1});
  line->color = kLineColor;
  return line;
}
