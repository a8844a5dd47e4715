// Importing a text file on the desktop: the command from the menu, the
// file chosen in the file dialog, the text placed by two clicks on the
// drawing surface and kept through a save.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "annotation/text_entity.h"
#include "annotation/text_import_mode.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_frame_window.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "view/graph_window.h"

namespace text_import_desktop_test {

class TextImportDesktop : public TevDesktopTest {
 protected:
  static std::vector<std::string> Texts(CTevGraphWindow& graph) {
    std::vector<std::string> texts;
    for (TEV_TEXT_ENTITY* text : TevEntitiesOf<TEV_TEXT_ENTITY>(graph.Drawing().Entities()))
      texts.push_back(text->Text());
    return texts;
  }
};

TEST_F(TextImportDesktop, ADosTurkishFileIsPlacedAsOneTextAndKeptScreenshot) {
  CTevGraphWindow* graph = NewProjectWindow([] {
    TevGS().DrawingAids().SetDouble(TevDrawingAidsSettings::TextHeight, 0.6);
  });
  ASSERT_NE(graph, nullptr);
  graph->Viewport().ZoomWindow(-1, -6, 20, 6);
  QWidget* area = TevDrawingArea(*graph);
  ASSERT_NE(area, nullptr);

  // Three lines written by an old DOS program: its Turkish letters and a tab.
  ChooseFiles(dir_.Write("NOTLAR.TXT", "Zemin kat\x87\xA7 plan\x8D\r\nDUVARLAR:\t20 cm tu\xA7la\r\n\x99L\x80\x9F \x9E\x99YLE\r\n"));
  ChooseFromMenu(1306);
  ASSERT_NE(dynamic_cast<TEV_IMPORT_TEXT*>(graph->Modes().Main()), nullptr);
  EXPECT_EQ(frame_->PromptText(), "Yazının yerleştirileceği noktayı belirleyin.");
  TevClickAt(area, *graph, 1, 3);
  EXPECT_EQ(frame_->PromptText(), "Yazının açısını belirleyin.");
  TevClickAt(area, *graph, 10, 3);
  QApplication::processEvents();
  EXPECT_EQ(graph->Modes().Main(), graph->Modes().Default());
  const std::vector<std::string> expected{"Zemin katçğ planı\rDUVARLAR: 20 cm tuğla\rÖLÇş ŞÖYLE"};
  EXPECT_EQ(Texts(*graph), expected);
  TevSaveScreenshot(window_->Screenshot(), "text_import_placed.png");

  graph = SaveAndReopenFirstStory("METIN");
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(Texts(*graph), expected) << "kept in the project";
}

}  // namespace text_import_desktop_test
