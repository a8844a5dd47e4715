// Texts on the desktop as a user makes them: placed with two clicks and
// typed into the drawing in two lines, given another font through the
// object edit's font button, changed again in the text change dialog, each
// step undone and redone as it is made, saved and opened again, and kept
// as pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QMouseEvent>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "annotation/text_change_dialog.h"
#include "annotation/text_defaults_dialog.h"
#include "annotation/text_entity.h"
#include "controls/text_settings_dialog.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

// Follows a single text entity through typing, two dialogs, undo and redo, and a reload. Input
// goes in as key and mouse events, dialogs are answered by handlers registered before the command
// that opens them, and results are read from the entity in the drawing. Each stage starts from
// what the one before left, so the face, weight, string and height expected at the end are the sum
// of the edits. The entity is fetched again after each change, and its handle shows that redo
// restores the same one.
constexpr int kText = 1012, kChangeText = 1036, kObjectEdit = 1126;

// Sends a press and a release straight to the widget, then lets the events they caused run. A
// release reports no button as still held, which is why its buttons argument differs from that of
// the press.
void TextDesktopClick(QWidget* widget, QPoint at) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
  QApplication::processEvents();
}

class TextDesktop : public TevDesktopTest {
 protected:
  static std::vector<TEV_TEXT_ENTITY*> Texts(CTevGraphWindow& graph) {
    std::vector<TEV_TEXT_ENTITY*> found;
    for (TEV_TEXT_ENTITY* t : TevEntitiesOf<TEV_TEXT_ENTITY>(graph.Drawing().Entities())) found.push_back(t);
    return found;
  }
  // Characters go in as key text with key code 0, which suits letters such as ı and Ö. Return has
  // a key code of its own and is sent separately.
  void Type(QWidget* area, const QString& text) {
    for (QChar c : text) TevPressKey(area, 0, QString(c));
  }
};

TEST_F(TextDesktop, ATextTypedInPlaceGetsAFontIsChangedUndoneAndReopenedScreenshot) {
  CTevGraphWindow* graph = NewProjectWindow();
  ASSERT_NE(graph, nullptr);
  TevInstallQtPictures();  // the OK and Cancel pictures, as the program has them
  graph->Viewport().ZoomWindow(0, 0, 20, 14);
  window_->FloatBar(TEV_BAR_INPUT, 960, 660);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  // Placed along +x at (3, 9), typed in two lines.
  ChooseFromMenu(kText);
  EXPECT_EQ(frame_->PromptText(), "Yazının yerleştirileceği noktayı belirleyin.");
  TevClickAt(area, *graph, 3, 9);
  TevMouseTo(area, *graph, 8, 9);
  // The second click gives the direction: from (3, 9) to (8, 9) the text runs level.
  TevClickAt(area, *graph, 8, 9);
  EXPECT_EQ(frame_->PromptText(), "Yazının yüksekliğini belirleyin ve yazıyı girin.");
  area->setFocus();
  Type(area, "Kat planı");
  TevPressKey(area, Qt::Key_Return);
  Type(area, "Ölçek 1/50");
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "text_typed_in_place.png");
  // The first Return closes the second line and the next one, on an empty line, ends the typing.
  // The stored text has a single line break, so the empty line is not kept.
  TevPressKey(area, Qt::Key_Return);
  TevPressKey(area, Qt::Key_Return);
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  ASSERT_EQ(Texts(*graph).size(), 1u);
  TEV_TEXT_ENTITY* text = Texts(*graph)[0];
  // Kept to check that redo brings the text back under the same handle, not as a new entity.
  int32_t handle = text->handle;
  EXPECT_EQ(text->Text(), "Kat planı\rÖlçek 1/50");
  EXPECT_GT(TevPaintedPixels(*graph, text->color), 50) << "the text shows";
  Trigger(TEV_CMD_UNDO);
  EXPECT_TRUE(Texts(*graph).empty());
  Trigger(TEV_CMD_REDO);
  ASSERT_EQ(Texts(*graph).size(), 1u);
  EXPECT_EQ(Texts(*graph)[0]->handle, handle);

  // Another face and bold through the font button of its object edit.
  std::string chosenFace;
  // The dialogs nest: the click on the font button in the first handler opens the font chooser,
  // whose handler finishes before the first one presses OK.
  AnswerDialogs({
      {TEV_DLG_TEXT_DEFAULTS,
       [&](TevQtDialogWindow& d) {
         TextDesktopClick(d.ItemWidget(TEV_IDC_TEXT_DEFAULT_FONT), QPoint(10, 5));
         d.ClickItem(TEV_IDOK);
       }},
      {TEV_DLG_TEXT_SETTINGS,
       [&](TevQtDialogWindow& d) {
         auto* faces = qobject_cast<QListWidget*>(d.ItemWidget(TEV_IDC_FONT_FACE));
         ASSERT_NE(faces, nullptr);
         ASSERT_GT(faces->count(), 0);
         // Row 0 is the fallback where DejaVu Sans is not installed. The face actually taken is
         // kept in chosenFace, so the later checks hold with either.
         int row = 0;
         for (int i = 0; i < faces->count(); ++i)
           if (faces->item(i)->text() == "DejaVu Sans") row = i;
         QListWidgetItem* item = faces->item(row);
         faces->scrollToItem(item);
         chosenFace = item->text().toStdString();
         faces->setCurrentItem(item);  // as a click on it selects it
         QApplication::processEvents();
         d.ClickItem(TEV_IDC_FONT_BOLD);
         QApplication::processEvents();
         TevSaveScreenshot(d.grab().toImage(), "text_font_chooser.png");
         d.ClickItem(TEV_IDOK);
       }},
  });
  ChooseFromMenu(kObjectEdit);
  // A little right of and above the start point (3, 9), so the click lands on the text.
  TevClickAt(area, *graph, 3.5, 9.2);
  ui_.SetModalHook(nullptr);
  text = Texts(*graph)[0];
  EXPECT_EQ(std::string(text->Font().faceName), chosenFace);
  // Bold is weight 700 and normal 400; the undo below must return to 400.
  EXPECT_EQ(text->Font().weight, 700);
  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(Texts(*graph)[0]->Font().weight, 400);
  Trigger(TEV_CMD_REDO);
  EXPECT_EQ(Texts(*graph)[0]->Font().weight, 700);

  // The string and height changed in the text change dialog.
  AnswerDialogs({{TEV_DLG_TEXT_CHANGE, [](TevQtDialogWindow& d) {
                    EXPECT_EQ(TevTextFromEditLines(d.ItemText(TEV_IDC_TEXT_CHANGE_STRING)), "Kat planı\rÖlçek 1/50");
                    // One text is picked, so there is no next one to go to.
                    EXPECT_FALSE(d.IsItemEnabled(TEV_IDC_TEXT_CHANGE_NEXT));
                    // The box separates lines with a newline and the entity with a carriage
                    // return, so these three lines must come back with two breaks.
                    d.SetItemText(TEV_IDC_TEXT_CHANGE_STRING, "Zemin kat\nplanı\nÖlçek 1/100");
                    // Typed with a decimal comma, the height must be read as 0.75.
                    d.SetItemText(TEV_IDC_TEXT_CHANGE_HEIGHT, "0,75");
                    d.ClickItem(TEV_IDOK);
                  }}});
  ChooseFromMenu(kChangeText);
  EXPECT_EQ(frame_->PromptText(), "Değiştirilecek yazı objelerini seçin.");
  TevClickAt(area, *graph, 3.5, 9.2);
  // The right click ends the picking and brings up the dialog, so the handler may be removed only
  // after it.
  TevRightClickAt(area, *graph, 15, 2);
  ui_.SetModalHook(nullptr);
  text = Texts(*graph)[0];
  EXPECT_EQ(text->Text(), "Zemin kat\rplanı\rÖlçek 1/100");
  EXPECT_EQ(text->LineBreaks(), 2);
  // Exact comparison works because 0.75, like the earlier 0.5, has an exact binary form.
  EXPECT_EQ(text->Height(), 0.75);

  // String and height were changed by one OK, so one Undo must take both back.
  Trigger(TEV_CMD_UNDO);
  EXPECT_EQ(Texts(*graph)[0]->Text(), "Kat planı\rÖlçek 1/50");
  EXPECT_EQ(Texts(*graph)[0]->Height(), 0.5);
  Trigger(TEV_CMD_REDO);
  EXPECT_EQ(Texts(*graph)[0]->handle, handle);
  EXPECT_EQ(Texts(*graph)[0]->Text(), "Zemin kat\rplanı\rÖlçek 1/100");

  // Saved with the project, closed and opened again.
  graph = SaveAndReopenFirstStory("yazilar");
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(Texts(*graph).size(), 1u);
  text = Texts(*graph)[0];
  EXPECT_EQ(text->Text(), "Zemin kat\rplanı\rÖlçek 1/100");
  EXPECT_EQ(std::string(text->Font().faceName), chosenFace);
  EXPECT_EQ(text->Font().weight, 700);
  EXPECT_EQ(text->Height(), 0.75);
  // The reopened window gets the same view as before, and its events are handled so that the text
  // is painted before its pixels are counted.
  graph->Viewport().ZoomWindow(0, 0, 20, 14);
  QApplication::processEvents();
  EXPECT_GT(TevPaintedPixels(*graph, text->color), 50) << "the text read back shows";
}

}  // namespace
