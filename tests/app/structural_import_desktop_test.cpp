// The structural text import on the desktop: the command's question
// answered Yes in its message box, a three-story frame of axes, columns and
// beams built from the text files of the program directory, each story in
// its window, kept through a save; answered No, nothing changes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>

#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_window.h"
#include "view/story_windows.h"
#include "view/viewport.h"

namespace structural_import_desktop_test {

// Builds a small structural model from generated text files and checks the import by counting
// entities by type code in each story's drawing. One case goes through the frame's command and a
// real message box, the other calls the import directly with a prepared refusal. Both write the
// same input first, so the answer to the question decides whether the project changes.
int CountOf(TevDrawing& drawing, int typeCode) {
  int count = 0;
  for (TEV_ENTITY* e : TevEntitiesOf<TEV_ENTITY>(drawing.Entities())) count += e->typeCode == typeCode;
  return count;
}

class StructuralImportDesktop : public TevDesktopTest {
 protected:
  // Two rows of three columns on axes A, B and 1 to 3 in each of three
  // stories, beams along both rows and across each column pair.
  void WriteFrameFiles() {
    // Three levels make three stories. The top one is later expected at elevation 6, the level
    // below its own 9.
    dir_.Write("_kot.txt", "3\r\n6\r\n9\r\n");
    // The sixth and seventh fields place the axes: A and B at y 0 and 5, and 1 to 3 at x 0, 6 and
    // 12. The list names no story, yet each story must receive all five.
    dir_.Write("_aks.txt", "A,,,1,,0,0,0,0\r\nB,,,1,,0,5,0,0\r\n1,,,2,,0,0,0,0\r\n2,,,2,,6,0,0,0\r\n3,,,2,,12,0,0,0\r\n");
    std::string columns, beams;
    for (int story = 1; story <= 3; ++story) {
      const std::string n = std::to_string(story);
      // Numbering restarts in each story, so S1 to S6 repeat and the story number in the fifth
      // field tells them apart. Row A gets S1 to S3 and row B S4 to S6, the names the beams refer
      // to.
      int k = 1;
      for (const char* row : {"A", "B"})
        for (const char* axis : {"1", "2", "3"})
          columns += "S" + std::to_string(k++) + ",40,40,," + n + ",,,,0,0,," + row + "," + axis + ",20,20\r\n";
      auto beam = [&](const std::string& name, const char* axis, const char* from, const char* to) {
        std::string line = name + "," + axis + ",0,25,50," + from + "," + to + ",-50,,-50,,750";
        // The text so far fills fields 0 to 11. The loop adds empty fields 12 to 63 and puts the
        // story number in field 64, so a beam line has 65 fields.
        for (int f = 12; f <= 64; ++f) line += f == 64 ? "," + n : ",";
        beams += line + "\r\n";
      };
      beam("K1", "A", "S1", "S2");
      beam("K2", "A", "S2", "S3");
      beam("K3", "B", "S4", "S5");
      beam("K4", "B", "S5", "S6");
      // K1 to K4 run along the two rows; K5 to K7 join a column of row A to the one of row B on
      // the same numbered axis.
      beam("K5", "1", "S1", "S4");
      beam("K6", "2", "S2", "S5");
      beam("K7", "3", "S3", "S6");
    }
    dir_.Write("_kolon.txt", columns);
    dir_.Write("_kiris.txt", beams);
  }
};

TEST_F(StructuralImportDesktop, AThreeStoryFrameIsBuiltFromTheTextFilesScreenshot) {
  ASSERT_NE(NewProjectWindow(), nullptr);
  WriteFrameFiles();
  QString asked;
  // The command blocks while its message box is open, so the answer is scheduled beforehand and
  // runs in the box's own event loop.
  QTimer::singleShot(300, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // The text is copied out because the box is gone by the time it is checked.
    asked = box->text();
    TevSaveScreenshot(box->grab().toImage(), "structural_import_question.png");
    box->button(QMessageBox::Yes)->click();
  });
  frame_->OnCommand(1325);  // no menu item carries it
  QApplication::processEvents();
  // The Turkish words mean "cannot be undone": the question has to warn of that before the project
  // is replaced.
  EXPECT_NE(asked.toStdString().find("geri alınamaz"), std::string::npos) << asked.toStdString();

  TevProject* project = frame_->CurrentProject();
  ASSERT_NE(project, nullptr);
  ASSERT_EQ(project->StoryCount(), 3);
  for (int i = 0; i < 3; ++i) {
    TevStory& story = *project->GetStory(i);
    // Asserted before the counts below dereference the drawing.
    ASSERT_TRUE(story.HasDrawing()) << story.Name();
    EXPECT_NE(app_->StoryWindows()->WindowOf(story), nullptr);
    EXPECT_EQ(CountOf(*story.Drawing(), TEV_TYPE_AXIS), 5) << story.Name();
    EXPECT_EQ(CountOf(*story.Drawing(), TEV_TYPE_COLUMN), 6) << story.Name();
    EXPECT_EQ(CountOf(*story.Drawing(), TEV_TYPE_BEAM), 7) << story.Name();
  }
  // Stories are ordered from the top down, so index 0 is the third story.
  EXPECT_EQ(project->GetStory(0)->Name(), "3. KAT");
  EXPECT_DOUBLE_EQ(project->GetStory(0)->Elevation(), 6);

  CTevGraphWindow* top = app_->StoryWindows()->WindowOf(*project->GetStory(0));
  ASSERT_NE(top, nullptr);
  top->Viewport().ZoomWindow(-3, -3, 15, 8);
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "structural_import_frame.png");

  CTevGraphWindow* reopened = SaveAndReopenFirstStory("YAPI");
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(CountOf(reopened->Drawing(), TEV_TYPE_COLUMN), 6) << "kept in the project";
  EXPECT_EQ(CountOf(reopened->Drawing(), TEV_TYPE_BEAM), 7);
}

TEST_F(StructuralImportDesktop, AnsweredNoNothingChanges) {
  CTevGraphWindow* graph = NewProjectWindow();
  ASSERT_NE(graph, nullptr);
  // The files are in place, so it is the refusal, not a lack of input, that keeps the project as
  // it was.
  WriteFrameFiles();
  TevProject* before = frame_->CurrentProject();
  TevFixedAnswers no(TevFixedAnswers::Rule::kAlwaysNo);
  EXPECT_FALSE(frame_->ImportStructuralText(no));
  // The import must ask exactly once and stop at the refusal.
  ASSERT_EQ(no.Questions().size(), 1u);
  EXPECT_EQ(no.Questions()[0].textId, 24690);
  // Comparing pointers shows that the project object itself was kept, not replaced by an equal
  // one.
  EXPECT_EQ(frame_->CurrentProject(), before);
  EXPECT_EQ(before->StoryCount(), 1);
  EXPECT_EQ(app_->StoryWindows()->WindowOf(*before->GetStory(0)), graph) << "its window stays open";
}

}  // namespace structural_import_desktop_test
