#pragma once
// Shared by the drawing window tests: the resources, a scripted user
// interface, a temporary folder, the line kind, prompt texts caught, and
// the program-wide settings put back afterwards; a story window of a
// drawing of its own, at a known client size, with lines to show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "annotation/line_entity.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"
#include "view/graph_window.h"

// The colour of the lines AddLine makes: none of the window's own.
constexpr int kLineColor = 4;

class ViewTest : public ::testing::Test {
 protected:
  ViewTest();
  ~ViewTest() override;

  // A story window over drawing_ with limits (0, 0)-(100, 50) in a client
  // area of 100 x 50 pixels: one metre a pixel, the world origin at the
  // lower-left corner.
  CTevGraphWindow& Window();
  // A line with a handle, on nodes, measured, in the drawing, in kLineColor.
  TEV_LINE_ENTITY* AddLine(double x0, double y0, double x1, double y1);
  TEV_LINE_ENTITY* AddLine(TevDrawing& drawing, double x0, double y0, double x1, double y1);
  // A line from (0, y) to (10, y) recorded as one undo step of the window,
  // as a drawing mode records it.
  TEV_LINE_ENTITY* RecordLine(double y);

  std::vector<std::string> prompts_;
  TevScriptedUserInterface ui_;
  TevTempFolder folder_;
  TevDrawing drawing_;

 private:
  TevGeneralSettings general_;
  TevPromptSink previousSink_;
  std::unique_ptr<CTevGraphWindow> window_;
};
