// The full analysis run on the desktop: a two-story frame of two bays by
// one drawn in the formwork plan, the modal method chosen from the "Analiz"
// menu, the full run chosen from it and confirmed; Escape pressed while the
// "Dinamik analiz" window works, its question answered No, so the run goes
// on to the frame. The modal records, floor sways and result tables are
// then read back from the saved project. The pictures of the window, the
// question and the bending moments of one frame line under E1, drawn from
// the stored tables, are kept in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "analysis/analysis_context.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_key_state.h"
#include "shell/analysis_commands.h"
#include "shell/main_frame.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/structure/placed_members.h"
#include "view/graph_window.h"
#include "view/window_document.h"

namespace frame_analysis_desktop_test {

using FrameAnalysisDesktop = TevDesktopTest;

// Columns at x = 0, 5, 10 on the lines y = 0 and y = 4, beams between them.
void DrawFrameStory(TevDrawing& drawing) {
  for (double y : {0.0, 4.0})
    for (double x : {0.0, 5.0, 10.0}) TevPlaceColumn(drawing, x, y);
  for (double y : {0.0, 4.0})
    for (double x : {0.0, 5.0}) TevPlaceBeam(drawing, x, y, x + 5, y);
  for (double x : {0.0, 5.0, 10.0}) TevPlaceBeam(drawing, x, 0, x, 4);
}

QWidget* VisibleTopLevel(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->windowTitle() == title) return widget;
  return nullptr;
}

template <class Visit>
void ForEachEntity(TevDrawing& drawing, Visit visit) {
  for (TevListNode* item = drawing.Entities()->head; item; item = item->next)
    if (item->item) visit(*static_cast<TEV_ENTITY*>(item->item));
}

// Every member result table of a drawing by handle.
std::map<int32_t, TevMemberResultTable> Tables(TevDrawing& drawing) {
  std::map<int32_t, TevMemberResultTable> tables;
  ForEachEntity(drawing, [&](TEV_ENTITY& entity) {
    if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(&entity)) tables[entity.handle] = column->results;
    if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(&entity)) tables[entity.handle] = beam->results;
  });
  return tables;
}

// The bending moments of the frame line y = 0 under E1 (case 0), from the
// stored tables: columns bend about their axis 3 (rows 5 and 11), beams
// about their horizontal axis (rows 3 and 9, whose signs the tables turn).
// Each member's moment runs straight between its ends (no span load in an
// earthquake case), drawn on the side of its sign.
QImage MomentPicture(TevProject& project) {
  const double scale = 50;  // pixels per metre
  double largest = 1e-9;
  for (int i = 0; i < project.StoryCount(); ++i)
    if (TevDrawing* drawing = project.GetStory(i)->Drawing())
      for (auto& [handle, table] : Tables(*drawing))
        for (int row : {3, 5, 9, 11}) largest = std::max(largest, std::fabs(table.GetResult(row, 0)));
  const double momentScale = 60 / largest;  // the largest moment 60 pixels out
  QImage image(760, 520, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  auto at = [&](double x, double z) { return QPointF(130 + x * scale, 470 - z * scale); };
  auto diagram = [&](QPointF a, QPointF b, double mi, double mj) {
    // The normal to the left of a -> b.
    const double dx = b.x() - a.x(), dy = b.y() - a.y(), length = std::hypot(dx, dy);
    const QPointF normal(-dy / length, dx / length);
    QPolygonF area;
    area << a << a + normal * mi * momentScale << b + normal * mj * momentScale << b;
    const bool vertical = std::fabs(dx) < std::fabs(dy);
    painter.setPen(QPen(vertical ? QColor(200, 40, 40) : QColor(40, 40, 200), 1));
    painter.setBrush(vertical ? QColor(240, 120, 120, 120) : QColor(120, 120, 240, 120));
    painter.drawPolygon(area);
    painter.setPen(Qt::black);
    painter.drawText(a + normal * mi * momentScale + QPointF(3, -3), QString::number(mi, 'f', 2));
    painter.drawText(b + normal * mj * momentScale + QPointF(3, -3), QString::number(mj, 'f', 2));
  };
  for (int i = 0; i < project.StoryCount(); ++i) {
    TevStory& story = *project.GetStory(i);
    if (!story.Drawing()) continue;
    const double bottom = story.Elevation(), top = bottom + story.Height();
    ForEachEntity(*story.Drawing(), [&](TEV_ENTITY& entity) {
      if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(&entity)) {
        if (std::fabs(column->origin.y) > 1e-9) return;
        const QPointF a = at(column->origin.x, bottom), b = at(column->origin.x, top);
        painter.setPen(QPen(Qt::darkGray, 3));
        painter.drawLine(a, b);
        diagram(a, b, -column->results.GetResult(5, 0), column->results.GetResult(11, 0));
      } else if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(&entity)) {
        GeoSegment2 axis;
        if (!beam->GetSegment(&axis) || std::fabs(axis.p1.y) > 1e-9 || std::fabs(axis.p2.y) > 1e-9) return;
        const QPointF a = at(axis.p1.x, top), b = at(axis.p2.x, top);
        painter.setPen(QPen(Qt::darkGray, 3));
        painter.drawLine(a, b);
        diagram(a, b, beam->results.GetResult(3, 0), -beam->results.GetResult(9, 0));
      }
    });
  }
  painter.setPen(Qt::black);
  painter.drawText(QPointF(10, 20), "E1, frame y = 0, bending moments (t.m): columns red, beams blue");
  return image;
}

TEST_F(FrameAnalysisDesktop, FullRunWithTheModalMethodGoesOnAfterEscapeAndNoScreenshot) {
  CTevGraphWindow* ground = NewProjectWindow();
  ASSERT_NE(ground, nullptr);
  TevProject& project = *ground->Document().Story()->Project();
  project.SetFormworkMode();
  DrawFrameStory(ground->Drawing());
  TevStory& upper = *project.InsertStory(0);
  upper.SetName("1. KAT");
  project.UpdateElevations();  // as the stories dialog leaves them
  ASSERT_TRUE(upper.LoadDrawing());
  DrawFrameStory(*upper.Drawing());
  // Saved, so that the upper story opens in a window of the program.
  ASSERT_NE(SaveAndReopenFirstStory("CERCEVE.PRJ"), nullptr);
  frame_->Window().UpdateCommandStates();
  QApplication::processEvents();
  ChooseFromMenu(TEV_CMD_ANALYSIS_METHOD_MODAL);
  ASSERT_EQ(project.analysisMethod, TEV_ANALYSIS_MODAL);

  // The boxes answered as they come: Yes to the run, No to the stop.
  // Escape goes on being pressed while the modal window works until its
  // question shows (the press before the mode search does not count).
  TevQtKeyState keys;
  std::vector<std::string> asked;
  QImage modalWindow, stopQuestion;
  bool stopAsked = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      const std::string text = box->text().toStdString();
      asked.push_back(text);
      if (text == "İşlemden Vazgeçilsin mi ?") {
        stopAsked = true;
        stopQuestion = box->grab().toImage();
        box->button(QMessageBox::No)->click();
      } else if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
        yes->click();
      } else {
        box->accept();
      }
      return;
    }
    QWidget* modal = VisibleTopLevel(QString::fromUtf8("Dinamik analiz"));
    if (!modal || stopAsked) return;
    modalWindow = modal->grab().toImage();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window_, &press);
    QApplication::sendEvent(window_, &release);
  });
  timer.start(0);
  ChooseFromMenu(TEV_CMD_ANALYSIS_FULL);
  timer.stop();

  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0], "Analiz yapmak istiyor musunuz ?");
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "İşlemden Vazgeçilsin mi ?"), 1);
  ASSERT_FALSE(modalWindow.isNull()) << "no modal progress window";
  TevSaveScreenshot(modalWindow, "frame_analysis_modal_window.png");
  ASSERT_FALSE(stopQuestion.isNull()) << "Escape was not asked about";
  TevSaveScreenshot(stopQuestion, "frame_analysis_stop_question.png");

  // No went on: both directions have both modes; the frame stage ran.
  EXPECT_EQ(project.analysisFlags[TevAnalysisState::kEarthquakeLoads], 1);
  EXPECT_EQ(project.analysisFlags[TevAnalysisState::kFrame], 1);
  ASSERT_EQ(project.modalX.modeCount, 2);
  ASSERT_EQ(project.modalY.modeCount, 2);
  EXPECT_GT(project.modalX.period[0], project.modalX.period[1]);
  EXPECT_GT(project.modalX.period[1], 0);
  const TevStory& top = *project.GetStory(0);
  const TevStory& first = *project.GetStory(1);
  EXPECT_GT(top.modalX.combinedModalForce, 0);
  EXPECT_GT(top.loadCaseValues[0][0], first.loadCaseValues[0][0]) << "the top sways more under E1";
  EXPECT_GT(first.loadCaseValues[0][0], 0);
  std::map<int32_t, TevMemberResultTable> upperTables = Tables(*upper.Drawing());
  std::map<int32_t, TevMemberResultTable> groundTables = Tables(*project.GetStory(1)->Drawing());
  ASSERT_EQ(upperTables.size(), 13u);
  ASSERT_EQ(groundTables.size(), 13u);
  for (auto& [handle, table] : groundTables)
    EXPECT_FALSE(table.GetResult(3, 4) == 0 && table.GetResult(5, 0) == 0 && table.GetResult(3, 0) == 0)
        << "member " << handle << " has no forces";

  // Saved and read back: the same records and tables.
  ASSERT_NE(SaveAndReopenFirstStory("CERCEVE.PRJ"), nullptr);
  TevProject read("x");
  TevFixedAnswers policy;
  ASSERT_TRUE(read.Load((dir_.Path() / "CERCEVE.PRJ").string(), policy));
  ASSERT_EQ(read.StoryCount(), 2);
  EXPECT_EQ(read.modalX.period, project.modalX.period);
  EXPECT_EQ(read.modalY.eigenvalue, project.modalY.eigenvalue);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(read.GetStory(i)->modalX.storyForce, project.GetStory(i)->modalX.storyForce);
    for (int c = 0; c < TEV_STORY_LOAD_CASES; ++c)
      EXPECT_EQ(read.GetStory(i)->loadCaseValues[0][c], project.GetStory(i)->loadCaseValues[0][c]) << i << " " << c;
    ASSERT_TRUE(read.GetStory(i)->LoadDrawing());
    std::map<int32_t, TevMemberResultTable> again = Tables(*read.GetStory(i)->Drawing());
    const std::map<int32_t, TevMemberResultTable>& before = i == 0 ? upperTables : groundTables;
    ASSERT_EQ(again.size(), before.size());
    for (auto& [handle, table] : before)
      for (int row = 0; row < TEV_MEMBER_RESULT_ROWS; ++row)
        for (int c = 0; c < TEV_RESULT_COLUMNS; ++c)
          ASSERT_EQ(again[handle].GetResult(row, c), table.GetResult(row, c)) << handle << " " << row << " " << c;
    read.GetStory(i)->DropDrawing();
  }

  TevSaveScreenshot(MomentPicture(project), "frame_analysis_moments_e1.png");
}

}  // namespace frame_analysis_desktop_test
