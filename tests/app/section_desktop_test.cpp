// Sections on the desktop: a room of four walls drawn with the mouse, a
// section line drawn across it (its feedback kept as section_mode.png),
// the side clicked and the section stored with its marks in the plan
// (section_marks.png); the list of sections (section_list.png) makes it
// into a new general drawing (section_drawing.png), which is exported to
// DXF and read by the strict reader; the project saved keeps the section.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "annotation/line_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/project.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "scene/section_mode.h"
#include "scene/take_section_dialog.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/dxf_dialog.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace section_desktop_test {

constexpr int kWallCommand = 1043;
constexpr int kMarkColour = 31;  // nothing else of the window uses it

class SectionDesktop : public TevDesktopTest {
 protected:
  void Click(double x, double y) {
    TevMouseTo(area_, *graph_, x, y);
    TevClickAt(area_, *graph_, x, y);
    QApplication::processEvents();
  }

  CTevGraphWindow* graph_ = nullptr;
  QWidget* area_ = nullptr;
};

TEST_F(SectionDesktop, ASectionLineIsDrawnListedMadeIntoADrawingExportedAndSavedScreenshot) {
  graph_ = NewProjectWindow([] {
    TevByteView wall = TevGS().Wall();
    wall.SetDouble(TevWallSettings::Thickness, 0.2);
    wall.SetDouble(TevWallSettings::Offset, 0.1);
    TevByteView s = TevGS().Section();
    s.SetInt(TevSectionSettings::SectionColor, kMarkColour);
    s.SetDouble(TevSectionSettings::MarkerHeight, 0.6);
    s.SetDouble(TevSectionSettings::TextHeight, 0.3);
    s.SetInt(TevSectionSettings::MarkerForm, 2);
    TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::NextSectionNumber, 1);
  });
  ASSERT_NE(graph_, nullptr);
  graph_->Viewport().ZoomWindow(-3, -3, 11, 7);
  area_ = TevDrawingArea(*graph_);
  ASSERT_NE(area_, nullptr);

  // The room, one chain of walls.
  ChooseFromMenu(kWallCommand);
  for (auto [x, y] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {6.0, 4.0}, {0.0, 4.0}, {0.0, 0.0}}) Click(x, y);
  TevRightClickAt(area_, *graph_, 0, 0);
  QApplication::processEvents();
  if (graph_->Modes().Main() != graph_->Modes().Default()) TevRightClickAt(area_, *graph_, 0, 0);
  QApplication::processEvents();
  std::vector<TEV_WALL_ENTITY*> walls;
  for (TEV_WALL_ENTITY* w : TevEntitiesOf<TEV_WALL_ENTITY>(graph_->Drawing().Entities())) walls.push_back(w);
  ASSERT_EQ(walls.size(), 4u);

  // The section line across the room; Enter ends its points.
  ChooseFromMenu(TEV_CMD_SECTION);
  EXPECT_EQ(frame_->PromptText(), "Kesit hattının noktalarını verin.");
  Click(-2, 2);
  Click(8, 2);
  TevMouseTo(area_, *graph_, 8, 3);
  QApplication::processEvents();
  TevPressKey(area_, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(frame_->PromptText(), "Kesit hattının bakış yönünü belirleyin.");
  TevSaveScreenshot(window_->Screenshot(), "section_mode.png");
  Click(3, 3);  // above the line: looking towards +y
  TevProject* project = frame_->CurrentProject();
  ASSERT_NE(project, nullptr);
  ASSERT_EQ(project->sections.size(), 1u);
  EXPECT_EQ(project->sections[0].settings.View().Int(TevSectionSettings::SideFlag), 1);
  EXPECT_EQ(project->sections[0].settings.View().Text(TevSectionSettings::Name, TevSectionSettings::NameSize), "1");
  QApplication::processEvents();
  EXPECT_GT(TevPaintedPixels(*graph_, kMarkColour), 50) << "the mark in the plan";
  TevSaveScreenshot(window_->Screenshot(), "section_marks.png");

  // The list makes it into a new general drawing.
  AnswerDialogs({{TEV_DLG_TAKE_SECTION, [](TevQtDialogWindow& d) {
                    TevSaveScreenshot(d.grab().toImage(), "section_list.png");
                    d.ClickItem(TEV_IDC_TS_VIEW);
                  }}});
  ChooseFromMenu(TEV_CMD_TAKE_SECTION);
  ui_.SetModalHook(nullptr);
  QApplication::processEvents();
  CTevGraphWindow* section = frame_->ActiveGraphWindow();
  ASSERT_NE(section, nullptr);
  ASSERT_NE(section, graph_);
  EXPECT_EQ(section->Title(), "KESİT - 1");
  size_t lines = 0;
  for (TEV_LINE_ENTITY* l : TevEntitiesOf<TEV_LINE_ENTITY>(section->Drawing().Entities())) lines += l != nullptr;
  EXPECT_GT(lines, 8u) << "the cut walls, the back wall and the ground";
  section->Viewport().ZoomWindow(-3, -1, 10, 4);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "section_drawing.png");

  // Exported as DXF and read by the strict reader.
  std::filesystem::path dxf = dir_.Path() / "kesit.dxf";
  AnswerDialogs({{TEV_DLG_DXF_OPTIONS, [](TevQtDialogWindow& d) {
                    d.ClickItem(TEV_IDC_DXF_AS_LINES);
                    d.ClickItem(TEV_IDOK);
                  }}});
  ChooseFiles(dxf);
  ChooseFromMenu(TEV_CMD_EXPORT_DXF);
  ui_.SetModalHook(nullptr);
  ui_.SetFileDialogHook(nullptr);
  ASSERT_TRUE(std::filesystem::exists(dxf));
  std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  std::string audit = (dir_.Path() / "kesit.txt").string();
  std::string command = python + " " + std::string(TEV_DXF_READER_SCRIPT) + " --version AC1009 '" + dxf.string() +
                        "' > '" + audit + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << TevTempFolder::Read(audit);

  // Saved with the project and read back.
  ChooseFiles(dir_.Path() / "KESIT.PRJ");
  bool cancelled = false;
  EXPECT_TRUE(graph_->Document().SaveProject(&cancelled));
  ui_.SetFileDialogHook(nullptr);
  TevProject read("");
  ASSERT_TRUE(read.Load((dir_.Path() / "KESIT.PRJ").string(), graph_->UserPolicy()));
  ASSERT_EQ(read.sections.size(), 1u);
  EXPECT_EQ(read.sections[0], project->sections[0]);
}

}  // namespace section_desktop_test
