// The fast copy on the desktop: a new project's story with a line, two
// more stories open beside it, and the dialog, built from its template with
// real widgets, listing them; both ticked, each gets the line in one step.
// The dialog's picture is kept in the build folder.
#include <gtest/gtest.h>

#include <QApplication>

#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_pictures.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tools/fast_copy_dialog.h"
#include "view/graph_window.h"
#include "view/story_windows.h"
#include "view/window_document.h"

namespace {

using FastCopyDesktop = TevDesktopTest;

int LineCount(TevDrawing& drawing) {
  int n = 0;
  for (TEV_LINE_ENTITY* line : TevEntitiesOf<TEV_LINE_ENTITY>(drawing.Entities())) n += line != nullptr;
  return n;
}

TEST_F(FastCopyDesktop, TheDialogListsTheOtherStoriesAndCopiesIntoTheTickedOnesScreenshot) {
  TevInstallQtPictures();  // the dialog's OK and Cancel pictures
  CTevGraphWindow* source = NewProjectWindow();
  ASSERT_NE(source, nullptr);
  TevStory* story = source->Document().Story();
  ASSERT_TRUE(story && story->Project());
  TevProject& project = *story->Project();
  TevStory* first = project.InsertStory(0);
  first->SetName("1. KAT");
  TevStory* second = project.InsertStory(0);
  second->SetName("2. KAT");
  ASSERT_TRUE(first->OpenWindow(false));
  ASSERT_TRUE(second->OpenWindow(false));
  TevAddLineEntity(source->Drawing(), {1, 1}, {6, 1});

  bool shown = false;
  ui_.SetModalHook([&](TevDialogWindow& w) {
    auto& dialog = dynamic_cast<TevQtDialogWindow&>(w);
    dialog.show();
    QApplication::processEvents();
    TevTableControl* table = w.Table(TEV_IDC_FAST_COPY_TABLE);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->RowCount(), 2);
    table->SetCellText(0, 1, "1");
    table->SetCellText(1, 1, "1");
    QApplication::processEvents();
    EXPECT_TRUE(dialog.IsItemVisible(TEV_IDOK));
    EXPECT_TRUE(dialog.IsItemVisible(TEV_IDCANCEL));
    TevSaveScreenshot(dialog.grab().toImage(), "fast_copy_dialog.png");
    shown = true;
    w.ClickItem(TEV_IDOK);
    if (!w.Ended()) w.EndDialog(TEV_IDCANCEL);
  });
  CTevFastCopyDialog dialog(nullptr, *source);
  EXPECT_EQ(dialog.RunModal(), TEV_IDOK);
  ui_.SetModalHook(nullptr);
  EXPECT_TRUE(shown);
  for (TevStory* target : {first, second}) {
    TevDrawing& drawing = *target->Drawing();
    EXPECT_EQ(LineCount(drawing), 1) << target->Name();
  }
}

}  // namespace
