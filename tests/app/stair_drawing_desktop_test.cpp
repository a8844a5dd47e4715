// Drawing stairs on the desktop: a straight flight placed with the mouse,
// its side switched with a key while it follows the cursor, and a stair
// with a half landing; the straight one edited in its dialog; each step
// undone and redone, the settings dialog opened, the story saved and
// opened again; both stairs seen in the OpenGL view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <vector>

#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/render_settings_dialog.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/document_windows.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/render_child.h"
#include "platform/qt/qt_pictures.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_edit_mode.h"
#include "stairs_roofs/stair_settings_dialog.h"
#include "stairs_roofs/stair_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/gl_leak_check.h"
#include "tests/app/test_application.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace stair_drawing_desktop_test {

constexpr int kStair = 1114, kStairEdit = 1115, kStairSettings = 1116, kCamera = 1148, kOpenGlView = 1316;

template <class Kind>
std::vector<Kind*> All(CTevGraphWindow& graph) {
  std::vector<Kind*> all;
  for (Kind* e : TevEntitiesOf<Kind>(graph.Drawing().Entities())) all.push_back(e);
  return all;
}

// Straight flights 1.2 wide and 4 long; half-landing stairs of flights 1
// wide and 2.5 long with a landing 1.2 deep round a well of 0.2; no story
// landing; railings on both sides.
void StairSettings() {
  TevByteView s = TevGS().Stair();
  using S = TevStairSettings;
  s.SetInt(S::Type, 1);
  s.SetFlag(S::StoryLanding, false);
  s.SetFlag(S::InnerRailing, true);
  s.SetFlag(S::OuterRailing, true);
  const double dims[13] = {1.2, 4, 1, 2.5, 1.2, 0.2, 1, 2.5, 1.2, 0.2, 1, 1, 1};
  for (int i = 0; i < 13; ++i) s.SetDouble(S::TypeDimensions + 8 * i, dims[i]);
}

class StairDrawingDesktop : public TevDesktopTest {
 protected:
  void Undo() {
    Trigger(TEV_CMD_UNDO);
    QApplication::processEvents();
  }
  void Redo() {
    Trigger(TEV_CMD_REDO);
    QApplication::processEvents();
  }
  // Both stairs drawn with the mouse: the straight flight switched to its
  // other side with Y while it follows the cursor.
  void DrawBoth(bool screenshot) {
    ChooseFromMenu(kStair);
    EXPECT_EQ(frame_->PromptText(), "Merdivenin yerleştirileceği noktayı verin.");
    TevMouseTo(area_, *graph_, 2, 1);
    TevMouseTo(area_, *graph_, 3, 1);
    TevPressKey(area_, Qt::Key_Y, "y");
    TevMouseTo(area_, *graph_, 3, 0);
    QApplication::processEvents();
    if (screenshot) TevSaveScreenshot(window_->Screenshot(), "stair_being_drawn.png");
    TevClickAt(area_, *graph_, 3, 0);
    QApplication::processEvents();
    TevGS().Stair().SetInt(TevStairSettings::Type, 3);
    ChooseFromMenu(kStair);
    TevMouseTo(area_, *graph_, 6, 0);
    TevClickAt(area_, *graph_, 6, 0);
    QApplication::processEvents();
  }

  CTevGraphWindow* graph_ = nullptr;
  QWidget* area_ = nullptr;
  TevFixedAnswers answers_;
};

TEST_F(StairDrawingDesktop, AStraightStairAndAHalfLandingStairAreDrawnEditedUndoneAndSavedScreenshot) {
  TevInstallQtPictures();  // the dialogs' OK and Cancel pictures
  graph_ = NewProjectWindow(StairSettings);
  ASSERT_NE(graph_, nullptr);
  graph_->SetUserPolicy(answers_);
  graph_->Viewport().ZoomWindow(-2, -1, 11, 6);
  QApplication::processEvents();
  area_ = TevDrawingArea(*graph_);
  ASSERT_NE(area_, nullptr);

  DrawBoth(true);
  std::vector<TEV_STAIR_ENTITY*> stairs = All<TEV_STAIR_ENTITY>(*graph_);
  ASSERT_EQ(stairs.size(), 2u);
  EXPECT_EQ(stairs[0]->stairType, TEV_STAIR_STRAIGHT);
  EXPECT_EQ(stairs[0]->mirroredLeftRight, 1) << "Y switched its side";
  EXPECT_NEAR(stairs[0]->Point(2).x, 3 - 1.2, 1e-9) << "the flight runs left of the click";
  EXPECT_EQ(stairs[1]->stairType, TEV_STAIR_LANDING);
  EXPECT_EQ(All<TEV_STAIR_EDGE_ENTITY>(*graph_).size(), 4u + 12u);
  EXPECT_TRUE(stairs[0]->HasLayout());
  EXPECT_TRUE(stairs[1]->HasLayout());
  TevSaveScreenshot(window_->Screenshot(), "stairs_in_plan.png");

  // Each placement one step, its edges with it.
  Undo();
  EXPECT_EQ(All<TEV_STAIR_ENTITY>(*graph_).size(), 1u);
  EXPECT_EQ(All<TEV_STAIR_EDGE_ENTITY>(*graph_).size(), 4u);
  Redo();
  EXPECT_EQ(All<TEV_STAIR_ENTITY>(*graph_).size(), 2u);
  EXPECT_EQ(All<TEV_STAIR_EDGE_ENTITY>(*graph_).size(), 16u);
  Undo();
  Undo();
  EXPECT_TRUE(All<TEV_STAIR_ENTITY>(*graph_).empty());
  EXPECT_TRUE(All<TEV_STAIR_EDGE_ENTITY>(*graph_).empty());
  Redo();
  EXPECT_EQ(All<TEV_STAIR_ENTITY>(*graph_).size(), 1u);
  EXPECT_EQ(All<TEV_STAIR_EDGE_ENTITY>(*graph_).size(), 4u);
  // The half-landing stair drawn again.
  ChooseFromMenu(kStair);
  TevMouseTo(area_, *graph_, 6, 0);
  TevClickAt(area_, *graph_, 6, 0);
  QApplication::processEvents();
  EXPECT_EQ(All<TEV_STAIR_EDGE_ENTITY>(*graph_).size(), 16u);

  // The straight flight edited in its dialog: a lower tread, more steps.
  stairs = All<TEV_STAIR_ENTITY>(*graph_);
  ASSERT_EQ(stairs.size(), 2u);
  size_t lines = stairs[0]->stepLines.size();
  stairs[0]->Select();
  bool editShown = false;
  AnswerDialogs({{TEV_DLG_STAIR_EDIT, [&](TevQtDialogWindow& d) {
                    EXPECT_EQ(d.CheckState(TEV_IDC_SE_TREAD_MODE), TEV_BST_CHECKED);
                    d.SetItemText(TEV_IDC_SE_TREAD, "20");
                    QApplication::processEvents();
                    TevSaveScreenshot(d.grab().toImage(), "stair_edit_dialog.png");
                    editShown = true;
                    d.ClickItem(TEV_IDOK);
                  }}});
  ChooseFromMenu(kStairEdit);
  ui_.SetModalHook(nullptr);
  EXPECT_TRUE(editShown);
  EXPECT_GT(stairs[0]->stepLines.size(), lines) << "the plan follows the narrower treads";
  TevSaveScreenshot(window_->Screenshot(), "stair_edited.png");
  Undo();
  stairs = All<TEV_STAIR_ENTITY>(*graph_);
  EXPECT_EQ(stairs[0]->stepLines.size(), lines);
  Redo();
  stairs = All<TEV_STAIR_ENTITY>(*graph_);
  EXPECT_GT(stairs[0]->stepLines.size(), lines);

  // The settings dialog as its command opens it, before a stair is placed.
  bool settingsShown = false;
  AnswerDialogs({{TEV_DLG_STAIR_SETTINGS, [&](TevQtDialogWindow& d) {
                    EXPECT_EQ(d.ItemText(10160), "1.2");
                    QApplication::processEvents();
                    TevSaveScreenshot(d.grab().toImage(), "stair_settings_dialog.png");
                    settingsShown = true;
                    d.ClickItem(TEV_IDOK);
                  }}});
  Trigger(kStairSettings);
  TevPressKey(area_, Qt::Key_Escape);
  ui_.SetModalHook(nullptr);
  EXPECT_TRUE(settingsShown);

  // Saved and opened again: both stairs laid out again from their edges.
  graph_ = SaveAndReopenFirstStory("merdiven");
  ASSERT_NE(graph_, nullptr);
  stairs = All<TEV_STAIR_ENTITY>(*graph_);
  ASSERT_EQ(stairs.size(), 2u);
  EXPECT_EQ(All<TEV_STAIR_EDGE_ENTITY>(*graph_).size(), 16u);
  EXPECT_EQ(stairs[0]->mirroredLeftRight, 1);
  EXPECT_TRUE(stairs[0]->HasLayout());
  EXPECT_TRUE(stairs[1]->HasLayout());
}

// The edit dialog of a flight whose tread gives long decimals (a rise of
// 280 cm over 4 m of 20 cm treads): each box too narrow for its number
// shows the number's start, its sign and whole part, not its last
// decimals.
TEST_F(StairDrawingDesktop, TheEditDialogsBoxesShowTheStartOfLongNumbersScreenshot) {
  TevInstallQtPictures();  // the dialogs' OK and Cancel pictures
  graph_ = NewProjectWindow(StairSettings);
  ASSERT_NE(graph_, nullptr);
  graph_->SetUserPolicy(answers_);
  graph_->Viewport().ZoomWindow(-2, -1, 11, 6);
  QApplication::processEvents();
  area_ = TevDrawingArea(*graph_);
  ASSERT_NE(area_, nullptr);
  DrawBoth(false);
  std::vector<TEV_STAIR_ENTITY*> stairs = All<TEV_STAIR_ENTITY>(*graph_);
  ASSERT_EQ(stairs.size(), 2u);
  stairs[0]->Select();
  int tooLong = 0;
  AnswerDialogs({{TEV_DLG_STAIR_EDIT, [&](TevQtDialogWindow& d) {
                    d.SetItemText(TEV_IDC_SE_TREAD, "23");  // 4 m in 17 treads, 280 cm in 17 risers
                    QApplication::processEvents();
                    for (QLineEdit* edit : d.findChildren<QLineEdit*>()) {
                      if (!edit->isVisible() || edit->hasFocus()) continue;
                      const QString text = edit->text();
                      QRect inside = edit->contentsRect();
                      if (edit->fontMetrics().horizontalAdvance(text) + 8 <= inside.width()) continue;
                      ++tooLong;
                      // A line edit scrolls to keep its cursor in view: at the
                      // first character, the number's start is what shows.
                      EXPECT_EQ(edit->cursorPosition(), 0) << text.toStdString();
                      EXPECT_LE(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), inside.left() + 4)
                          << text.toStdString();
                    }
                    TevSaveScreenshot(d.grab().toImage(), "stair_edit_dialog_long_numbers.png");
                    d.ClickItem(TEV_IDCANCEL);
                  }}});
  ChooseFromMenu(kStairEdit);
  ui_.SetModalHook(nullptr);
  EXPECT_GT(tooLong, 0) << "the riser and the measures after it are long decimals";
}

TEST_F(StairDrawingDesktop, BothStairsInTheOpenGLViewScreenshot) {
  TevSkipLeakCheckAfterOpenGl();
  graph_ = NewProjectWindow([] {
    StairSettings();
    TevByteView camera = TevGS().Camera();
    camera.SetDouble(TevLightSettings::Height, 6);
    camera.SetDouble(TevLightSettings::UpwardAngle, -30);
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
  });
  ASSERT_NE(graph_, nullptr);
  graph_->SetUserPolicy(answers_);
  graph_->Viewport().ZoomWindow(-2, -10, 11, 6);
  QApplication::processEvents();
  area_ = TevDrawingArea(*graph_);
  ASSERT_NE(area_, nullptr);
  DrawBoth(false);
  ASSERT_EQ(All<TEV_STAIR_ENTITY>(*graph_).size(), 2u);

  // A camera in front of both, looking north and down at them.
  ChooseFromMenu(kCamera);
  TevClickAt(area_, *graph_, 4, -7);
  TevClickAt(area_, *graph_, 4, -5);
  QApplication::processEvents();
  AnswerDialogs({{TEV_DLG_RENDER_SETTINGS, [](TevQtDialogWindow& d) { d.ClickItem(TEV_IDC_RS_SHOW); }}});
  ChooseFromMenu(kOpenGlView);
  ui_.SetModalHook(nullptr);
  const auto& renders = app_->DocumentWindows()->Renders();
  ASSERT_EQ(renders.size(), 1u);
  CTevRenderChild& gl = *renders[0];
  ASSERT_TRUE(gl.View().HasPicture());
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "stairs_in_opengl_view.png");
}

}  // namespace stair_drawing_desktop_test
