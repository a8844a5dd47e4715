// Sections on the desktop: a room of four walls drawn with the mouse, a
// section line drawn across it (its feedback kept as section_mode.png),
// the side clicked and the section stored with its marks in the plan
// (section_marks.png); the list of sections (section_list.png) makes it
// into a new general drawing (section_drawing.png), which is exported to
// DXF and read by the strict reader; the project saved keeps the section.
// The section's dialog is kept on its first page (section_dialog.png) and,
// opened from the list to change the section, on its last
// (section_dialog_section_page.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "annotation/block_entity.h"
#include "annotation/line_entity.h"
#include "elements/wall_entity.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "output/render_window.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/qt_pictures.h"
#include "scene/light_source_entity.h"
#include "scene/section_dialog.h"
#include "scene/section_mode.h"
#include "scene/section_render_dialog.h"
#include "scene/take_section_dialog.h"
#include "shell/document_windows.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/render_child.h"
#include "structure/beam_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/shipped_symbols.h"
#include "tests/app/test_application.h"
#include "view/dxf_dialog.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace section_desktop_test {

constexpr int kWallCommand = 1043, kDoorCommand = 1053, kCameraCommand = 1148, kBeamCommand = 1045;
constexpr int kMarkColour = 31;  // nothing else of the window uses it

class SectionDesktop : public TevDesktopTest {
 protected:
  void Click(double x, double y) {
    TevMouseTo(area_, *graph_, x, y);
    TevClickAt(area_, *graph_, x, y);
    QApplication::processEvents();
  }

  // The room (0, 0)-(6, 4), one chain of walls drawn with the mouse.
  void DrawRoom() {
    area_ = TevDrawingArea(*graph_);
    ASSERT_NE(area_, nullptr);
    ChooseFromMenu(kWallCommand);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {6.0, 4.0}, {0.0, 4.0}, {0.0, 0.0}}) Click(x, y);
    TevRightClickAt(area_, *graph_, 0, 0);
    QApplication::processEvents();
    if (graph_->Modes().Main() != graph_->Modes().Default()) TevRightClickAt(area_, *graph_, 0, 0);
    QApplication::processEvents();
  }
  size_t Walls() const {
    size_t walls = 0;
    for (TEV_WALL_ENTITY* w : TevEntitiesOf<TEV_WALL_ENTITY>(graph_->Drawing().Entities())) walls += w != nullptr;
    return walls;
  }
  // The story's window in front again, as a click on it makes it.
  void Activate(CTevGraphWindow& graph) {
    TevActivateDrawingWindow(graph);
  }
  static int Lit(const TevImage& image, uint32_t background) {
    int n = 0;
    for (uint32_t p : image.pixels) n += (p & 0xFFFFFF) != (background & 0xFFFFFF);
    return n;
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
  DrawRoom();
  ASSERT_EQ(Walls(), 4u);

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
  // The side clicked opens the section's dialog on its first page, named
  // by the counter.
  CTevSectionDialog::SelectedTab() = 0;
  AnswerDialogs({{TEV_DLG_SECTION, [](TevQtDialogWindow& d) {
                    EXPECT_EQ(d.ItemText(TEV_IDC_SECTION_NAME), "1");
                    d.SetItemText(TEV_IDC_SECTION_DESIGNATION, "A");
                    TevSaveScreenshot(d.grab().toImage(), "section_dialog.png");
                    d.ClickItem(TEV_IDOK);
                  }}});
  Click(3, 3);  // above the line: looking towards +y
  ui_.SetModalHook(nullptr);
  TevProject* project = frame_->CurrentProject();
  ASSERT_NE(project, nullptr);
  ASSERT_EQ(project->sections.size(), 1u);
  EXPECT_EQ(project->sections[0].settings.View().Int(TevSectionSettings::SideFlag), 1);
  EXPECT_EQ(project->sections[0].settings.View().Text(TevSectionSettings::Name, TevSectionSettings::NameSize), "1");
  QApplication::processEvents();
  EXPECT_GT(TevPaintedPixels(*graph_, kMarkColour), 50) << "the mark in the plan";
  TevSaveScreenshot(window_->Screenshot(), "section_marks.png");

  // The list changes it on the section dialog's "Kesit" page (a far
  // distance of 3 m, so the back wall turns far), then makes it into a new
  // general drawing.
  CTevSectionDialog::SelectedTab() = 2;
  AnswerDialogs({{TEV_DLG_TAKE_SECTION,
                  [](TevQtDialogWindow& d) {
                    TevSaveScreenshot(d.grab().toImage(), "section_list.png");
                    d.ClickItem(TEV_IDC_TS_CHANGE);
                    d.ClickItem(TEV_IDC_TS_VIEW);
                  }},
                 {TEV_DLG_SECTION, [](TevQtDialogWindow& d) {
                    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_SECTION_FAR_DISTANCE)) << "opened on its last page";
                    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_SECTION_NAME));
                    d.SetItemText(TEV_IDC_SECTION_FAR_DISTANCE, "3");
                    QApplication::processEvents();
                    TevSaveScreenshot(d.grab().toImage(), "section_dialog_section_page.png");
                    d.ClickItem(TEV_IDOK);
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
  EXPECT_EQ(project->sections[0].settings.View().Double(TevSectionSettings::FarDistance), 3) << "changed in the list";
  size_t far = 0;
  for (TEV_LINE_ENTITY* l : TevEntitiesOf<TEV_LINE_ENTITY>(section->Drawing().Entities())) far += l->color == 8;
  EXPECT_GT(far, 0u) << "the back wall 4 m away is far now";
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

// A stored section through a door seen from a camera: the section line
// drawn across the room through the door in its front wall, looked at
// towards +x (to the line's right, the model turned by 270), its dialog
// kept on the "Plan" page (section_dialog_plan_page.png), a camera west
// of the room looking east; the perspective-section dialog
// (section_render_dialog.png) shows the view as lines
// (section_perspective.png) and ray-cast (section_render.png, its picture
// section_render_picture.png). Then the
// structural section block from the "Çiz" menu fills the copy buffer.
// Last the two section windows are closed as the user closes them: each,
// its picture not saved, asks whether to save it (the question kept as
// section_render_close_question.png); Cancel keeps it, No lets it go.
TEST_F(SectionDesktop, ASectionThroughADoorIsSeenFromACameraAndItsBlockIsCopiedScreenshot) {
  TevCopyShippedSymbols(dir_.Path());
  TevInstallQtPictures();
  graph_ = NewProjectWindow([] {
    TevSetShippedRoomSettings();
    TevGS().Camera().SetDouble(TevLightSettings::Height, 1.6);
    TevGS().Camera().SetDouble(TevLightSettings::Direction, 0);  // east
    TevGS().Section().SetInt(TevSectionSettings::SectionColor, kMarkColour);
    TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::NextSectionNumber, 1);
    TevGS().View3D().SetInt(TevSettings3D::ImageWidth, 240);
    TevGS().View3D().SetInt(TevSettings3D::ImageHeight, 180);
  });
  ASSERT_NE(graph_, nullptr);
  graph_->Viewport().ZoomWindow(-8, -4, 9, 8);
  DrawRoom();
  ASSERT_EQ(Walls(), 4u);
  ChooseFromMenu(kDoorCommand);
  Click(2, 0);
  Click(2, 1);
  ChooseFromMenu(kCameraCommand);
  Click(-6, 2);
  Click(-4, 2);
  std::vector<TEV_LIGHT_SOURCE_ENTITY*> cameras;
  for (auto* c : TevEntitiesOf<TEV_LIGHT_SOURCE_ENTITY>(graph_->Drawing().Entities())) cameras.push_back(c);
  ASSERT_EQ(cameras.size(), 1u);
  ASSERT_TRUE(cameras[0]->IsCamera());
  EXPECT_EQ(cameras[0]->planAngle, 0);

  // The section line north through the door; looking to its right.
  ChooseFromMenu(TEV_CMD_SECTION);
  Click(2, -2);
  Click(2, 6);
  TevPressKey(area_, Qt::Key_Return);
  QApplication::processEvents();
  // Its dialog on the "Plan" page: the filled arrow chosen.
  CTevSectionDialog::SelectedTab() = 1;
  AnswerDialogs({{TEV_DLG_SECTION, [](TevQtDialogWindow& d) {
                    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_SECTION_MARKER_FILLED));
                    d.ClickItem(TEV_IDC_SECTION_MARKER_FILLED);
                    QApplication::processEvents();
                    TevSaveScreenshot(d.grab().toImage(), "section_dialog_plan_page.png");
                    d.ClickItem(TEV_IDOK);
                  }}});
  Click(4, 2);
  ui_.SetModalHook(nullptr);
  TevProject* project = frame_->CurrentProject();
  ASSERT_NE(project, nullptr);
  ASSERT_EQ(project->sections.size(), 1u);
  EXPECT_EQ(project->sections[0].settings.View().Int(TevSectionSettings::SideFlag), 0);
  EXPECT_EQ(project->sections[0].settings.View().Double(TevSectionSettings::LineAngle), 90);
  EXPECT_EQ(project->sections[0].settings.View().Int(TevSectionSettings::MarkerForm), 2);

  // As perspective lines, through the dialog.
  std::string storyName = graph_->Document().Story()->Name();
  AnswerDialogs({{TEV_DLG_SECTION_RENDER, [&](TevQtDialogWindow& d) {
                    EXPECT_EQ(d.ListBox(TEV_IDC_SR_SECTIONS)->GetText(0), "1");
                    ASSERT_EQ(d.ListBox(TEV_IDC_SR_CAMERAS)->GetCount(), 1);
                    EXPECT_EQ(d.ListBox(TEV_IDC_SR_CAMERAS)->GetText(0), "1 - " + storyName);
                    TevSaveScreenshot(d.grab().toImage(), "section_render_dialog.png");
                    d.ClickItem(TEV_IDOK);
                  }}});
  ChooseFromMenu(TEV_CMD_SECTION_PERSPECTIVE);
  ui_.SetModalHook(nullptr);
  QApplication::processEvents();
  const auto& renders = app_->DocumentWindows()->Renders();
  ASSERT_EQ(renders.size(), 1u);
  CTev3DWindow& lines = renders[0]->View();
  EXPECT_EQ(lines.Kind(), TEV_RENDER_PERSPECTIVE_LINES);
  EXPECT_EQ(lines.Title(), "KESİT - 1");
  ASSERT_TRUE(lines.HasPicture());
  EXPECT_GT(Lit(lines.Picture(), lines.background), 300) << "the cut room in front of the camera";
  TevSaveScreenshot(window_->Screenshot(), "section_perspective.png");

  // Ray-cast at the settings' picture size.
  AnswerDialogs({{TEV_DLG_SECTION_RENDER, [](TevQtDialogWindow& d) { d.ClickItem(TEV_IDOK); }}});
  ChooseFromMenu(TEV_CMD_SECTION_RENDER);
  ui_.SetModalHook(nullptr);
  QApplication::processEvents();
  ASSERT_EQ(renders.size(), 2u);
  CTev3DWindow& picture = renders[1]->View();
  EXPECT_EQ(picture.Kind(), TEV_RENDER_RAY_CAST);
  ASSERT_TRUE(picture.HasPicture());
  EXPECT_EQ(picture.Picture().width, 240);
  EXPECT_GT(Lit(picture.Picture(), picture.background), 240 * 180 / 4);
  TevSaveScreenshot(window_->Screenshot(), "section_render.png");
  TevSaveScreenshot(TevImageToQImage(picture.Picture()), "section_render_picture.png");

  // The structural section block of a beam across the room, drawn in the
  // formwork plan: the line drawn, its side clicked, no dialog, the block
  // in the copy buffer and nothing stored.
  Activate(*graph_);
  Trigger(TEV_CMD_WORKING_MODE);
  ASSERT_EQ(graph_->Drawing().WorkingMode(), TEV_MODE_FORMWORK);
  ChooseFromMenu(kBeamCommand);
  Click(3, 0);
  TevMouseTo(area_, *graph_, 3, 4);
  Click(3, 4);
  TevPressKey(area_, Qt::Key_Return, "\r");
  QApplication::processEvents();
  size_t beams = 0;
  for (TEV_BEAM_ENTITY* b : TevEntitiesOf<TEV_BEAM_ENTITY>(graph_->Drawing().Entities())) beams += b != nullptr;
  ASSERT_EQ(beams, 1u);
  ChooseFromMenu(TEV_CMD_STRUCTURAL_SECTION_BLOCK);
  EXPECT_EQ(frame_->PromptText(), "Kesit hattının noktalarını verin.");
  Click(-1, 2);
  Click(7, 2);
  TevPressKey(area_, Qt::Key_Return);
  QApplication::processEvents();
  Click(3, 3);
  EXPECT_EQ(project->sections.size(), 1u);
  std::vector<TEV_BLOCK_ENTITY*> blocks;
  for (TEV_BLOCK_ENTITY* b : TevEntitiesOf<TEV_BLOCK_ENTITY>(TevProgramCopyBuffer().Drawing().Entities()))
    blocks.push_back(b);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0]->Segments().size(), 4u) << "the beam's cut outline";

  // The windows closed by the user, the picture first.
  ASSERT_EQ(renders.size(), 2u);
  ASSERT_FALSE(renders[1]->View().Saved());
  auto close = [](CTevRenderChild& child, int answer, QImage* question) {
    return TevRunAnsweringBoxes([&child] { child.Window()->Close(); }, answer, question);
  };
  QImage question;
  std::vector<QString> asked = close(*renders[1], QMessageBox::Cancel, &question);
  ASSERT_EQ(asked.size(), 1u) << "the ray-cast section asks";
  EXPECT_EQ(asked[0].toStdString(), "KESİT - 1 \n Kaydedilsin mi?");
  ASSERT_EQ(renders.size(), 2u) << "Cancel keeps it";
  TevSaveScreenshot(question, "section_render_close_question.png");
  asked = close(*renders[1], QMessageBox::No, nullptr);
  EXPECT_EQ(asked.size(), 1u);
  ASSERT_EQ(renders.size(), 1u) << "No lets it go";
  asked = close(*renders[0], QMessageBox::No, nullptr);
  ASSERT_EQ(asked.size(), 1u) << "the section as lines asks too";
  EXPECT_EQ(asked[0].toStdString(), "KESİT - 1 \n Kaydedilsin mi?");
  EXPECT_TRUE(renders.empty());
}

}  // namespace section_desktop_test
