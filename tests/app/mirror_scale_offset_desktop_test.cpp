// Mirror, scale and offset on the desktop: a furnished corner (two walls'
// lines, a table, the room's name and a hatched floor) in a new project's
// story, a line and the hatch's outline offset, undone and redone, the
// story saved and opened again; then the same corner in a general drawing
// (where the mirror and the scale are offered) mirrored across an upright
// axis with its name readable and the mirrored table halved by typed
// lengths, each undone and redone. The mirrored corner kept as a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "annotation/entity_factories.h"
#include "annotation/hatch_entity.h"
#include "annotation/library_entity.h"
#include "annotation/line_entity.h"
#include "annotation/text_entity.h"
#include "core/input_dialog.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "shell/main_frame.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tools/mirror_mode.h"
#include "tools/offset_mode.h"
#include "tools/scale_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace mirror_scale_offset_desktop_test {

// Written to the library settings before the corner is built and looked for again in the painted
// window, so pixels of this colour can be put down to the tables.
constexpr int kCornerTableColour = 30;  // nothing else of the window uses it

// The helpers all work on graph_, and the mouse events go to area_. The test moves from a new
// story to the reopened one and then to a general drawing, so graph_ is set again at each move,
// and area_ must be fetched anew before the next click.
class MirrorScaleOffsetDesktop : public TevDesktopTest {
 protected:
  // The walk's entities are gathered in a vector so that they can be counted and indexed. The
  // order is the walk's own, and the test relies on it: after the mirror, index 0 is the original
  // and index 1 its image.
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> found;
    for (T* e : TevEntitiesOf<T>(graph_->Drawing().Entities())) found.push_back(e);
    return found;
  }
  // The order is lines, texts, library entities, hatches, so a fresh corner gives {2, 1, 1, 1} and
  // index 0 is the number of lines.
  std::vector<size_t> Counts() {
    return {All<TEV_LINE_ENTITY>().size(), All<TEV_TEXT_ENTITY>().size(), All<TEV_LIBRARY_ENTITY>().size(),
            All<TEV_HATCH_ENTITY>().size()};
  }
  // Must run straight after the edit, because the state to be redone is read on entry; before has
  // to be taken ahead of the command. Scaling leaves the counts equal, and there the prompts tell
  // the two steps apart.
  void UndoRedo(const std::vector<size_t>& before, const char* undone, const char* redone) {
    const std::vector<size_t> after = Counts();
    Trigger(TEV_CMD_UNDO);
    EXPECT_EQ(frame_->PromptText(), undone);
    EXPECT_EQ(Counts(), before);
    Trigger(TEV_CMD_REDO);
    EXPECT_EQ(frame_->PromptText(), redone);
    EXPECT_EQ(Counts(), after);
  }
  static bool Near(double a, double b) { return std::fabs(a - b) < 1e-6; }
  // The corner: two lines, the floor hatched, a table, the room's name,
  // in one edit.
  void BuildCorner() {
    TevDrawing& drawing = graph_->Drawing();
    TevEditTransaction edit(drawing);
    TevNewLineEntity(drawing, 0, 1, "", {1, 1}, {8, 1});
    TevNewLineEntity(drawing, 0, 1, "", {1, 1}, {1, 7});
    const GeoPoint2 floor[] = {{1.5, 1.5}, {7, 1.5}, {7, 6}, {1.5, 6}};
    TevNewHatchEntityFromPoints(drawing, floor, 4, 25005, 3, 0);
    auto* table = new TEV_LIBRARY_ENTITY(&drawing);
    // A failed ASSERT leaves only this function, not the test, and the edit is then not committed.
    // That is why the callers compare Counts() straight after building.
    ASSERT_FALSE(table->NoGeometry());
    table->AssignHandle();
    table->SetPointXY(0, 4, 4);
    table->AttachToReference(0);
    edit.Add(table);
    TEV_ENTITY* name = TevNewTextEntity(drawing, "Salon");
    name->SetPointXY(0, 2, 2);
    name->ComputeExtents();
    edit.Commit();
  }

  CTevGraphWindow* graph_ = nullptr;
  QWidget* area_ = nullptr;
};

TEST_F(MirrorScaleOffsetDesktop, AFurnishedCornerMirroredScaledAndOffsetUndoneAndReopenedScreenshot) {
  TevInstallQtPictures();
  std::filesystem::create_directories(dir_.Path() / "KTP");
  // The library files have to be in the test's own folder before the project opens and the table
  // is made, since BuildCorner stops at a table with no geometry.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TEV_BUILD_DIR) / "KTP"))
    std::filesystem::copy_file(entry.path(), dir_.Path() / "KTP" / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  graph_ = NewProjectWindow([] {
    TevByteView library = TevGS().Library();
    library.SetText(TevLibrarySettings::ObjectFile, TevLibrarySettings::ObjectFileSize, "MASA1.IDK");
    library.SetText(TevLibrarySettings::GroupFile, TevLibrarySettings::GroupFileSize, "3DMOBLY.KTP");
    library.SetInt(TevLibrarySettings::Color, kCornerTableColour);
    // With this off the mirror keeps the originals, which is why every count doubles later on.
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::MirrorDeletes, false);
    TevGS().DrawingAids().SetDouble(TevDrawingAidsSettings::OffsetDistance, 0.5);
  });
  ASSERT_NE(graph_, nullptr);
  // Wide enough for the corner and its later image: x = 1 mirrored across x = 10 lands on 19, and
  // the empty spot (15, 8) used for right clicks is in view too.
  graph_->Viewport().ZoomWindow(-1, -2, 21, 10);
  area_ = TevDrawingArea(*graph_);
  ASSERT_NE(area_, nullptr);

  BuildCorner();
  QApplication::processEvents();
  ASSERT_EQ(Counts(), (std::vector<size_t>{2, 1, 1, 1}));
  // The wall line along y = 1 offset 0.5 down, the hatched floor's outline
  // 0.5 out: one step.
  std::vector<size_t> before = Counts();
  ChooseFromMenu(TEV_CMD_OFFSET);
  EXPECT_EQ(frame_->PromptText(), "Objeyi seçin (Offset mesafesi = 0.500000)");
  // Clicks go in pairs, first the object and then the side. (5, 1) lies on the wall line and (5,
  // -1) below it, so the copy runs along y = 0.5.
  TevClickAt(area_, *graph_, 5, 1);
  EXPECT_EQ(frame_->PromptText(), "Öteleme yönünü belirleyin.");
  TevClickAt(area_, *graph_, 5, -1);
  // (3, 3) is inside the hatch, which spans 1.5 to 7 by 1.5 to 6, and (3, 7) is above its top
  // edge, so the outline grows outwards.
  TevClickAt(area_, *graph_, 3, 3);
  TevClickAt(area_, *graph_, 3, 7);
  TevRightClickAt(area_, *graph_, 15, 8);
  QApplication::processEvents();
  EXPECT_EQ(graph_->Modes().Main(), graph_->Modes().Default());
  // One line from the wall and four from the sides of the hatch's outline: 2 + 5 = 7.
  ASSERT_EQ(Counts()[0], before[0] + 5);
  bool below = false;
  // Only the wall's copy can match: the outline's lower side goes from y = 1.5 to y = 1, not 0.5.
  // The length is taken without sign, so the line may run either way.
  for (TEV_LINE_ENTITY* l : All<TEV_LINE_ENTITY>())
    below = below || (Near(l->Y[0], 0.5) && Near(l->Y[1], 0.5) && Near(std::fabs(l->X[1] - l->X[0]), 7));
  EXPECT_TRUE(below);
  UndoRedo(before, "Offset geri alındı.", "Offset ileri alındı.");
  // Read after the redo, so the saved story is expected to hold the offset lines as well.
  const std::vector<size_t> counts = Counts();

  graph_ = SaveAndReopenFirstStory("kose");
  ASSERT_NE(graph_, nullptr);
  EXPECT_EQ(Counts(), counts);

  // The same corner in a general drawing.
  Trigger(TEV_CMD_NEW_GENERAL_DRAWING);
  graph_ = frame_->ActiveGraphWindow();
  ASSERT_NE(graph_, nullptr);
  ASSERT_FALSE(graph_->Drawing().IsStory());
  graph_->Viewport().ZoomWindow(-1, -2, 21, 10);
  area_ = TevDrawingArea(*graph_);
  ASSERT_NE(area_, nullptr);
  BuildCorner();
  QApplication::processEvents();
  ASSERT_EQ(Counts(), (std::vector<size_t>{2, 1, 1, 1}));
  TevDrawing& drawing = graph_->Drawing();
  auto* text = All<TEV_TEXT_ENTITY>()[0];
  std::vector<GeoPoint2> mirroredName;
  // Worked out before the mirror runs. Across x = 10 a point goes to 2 * 10 - x, so x = 2 becomes
  // 18 while y stays.
  for (const GeoPoint2& p : text->Corners()) mirroredName.push_back({20 - p.x, p.y});

  // Mirrored across x = 10, the originals kept.
  for (TEV_ENTITY* e : TevEntities(drawing.Entities())) e->Select();
  before = Counts();
  ChooseFromMenu(TEV_CMD_MIRROR);
  EXPECT_EQ(frame_->PromptText(), "Simetrisi alınacak objeleri seçin.");
  // Everything was selected beforehand, so the right click only closes the selection and the
  // prompt goes on to the axis.
  TevRightClickAt(area_, *graph_, 15, 8);
  EXPECT_EQ(frame_->PromptText(), "Simetri ekseninin ilk noktasını seçin.");
  TevClickAt(area_, *graph_, 10, 0);
  TevMouseTo(area_, *graph_, 10, 5);
  TevClickAt(area_, *graph_, 10, 8);
  QApplication::processEvents();
  EXPECT_EQ(graph_->Modes().Main(), graph_->Modes().Default());
  ASSERT_EQ(Counts(), (std::vector<size_t>{4, 2, 2, 2}));
  TEV_TEXT_ENTITY* image = All<TEV_TEXT_ENTITY>()[1];
  EXPECT_NEAR(image->planAngle, 0, 1e-9) << "the mirrored name reads left to right";
  // A readable name is not flipped, so its corners may come in another order than the mirrored
  // ones. Each expected corner is therefore looked for among all of the image's.
  for (const GeoPoint2& p : mirroredName) {
    bool found = false;
    for (const GeoPoint2& q : image->Corners()) found = found || (Near(p.x, q.x) && Near(p.y, q.y));
    EXPECT_TRUE(found) << "over the mirror image of the name's box";
  }
  TEV_LIBRARY_ENTITY* mirroredTable = All<TEV_LIBRARY_ENTITY>()[1];
  // The table stood at (4, 4), and 20 - 4 = 16.
  EXPECT_TRUE(Near(mirroredTable->EffectivePoint().x, 16) && Near(mirroredTable->EffectivePoint().y, 4));
  window_->FloatBar(TEV_BAR_INPUT, 960, 640);
  QApplication::processEvents();
  EXPECT_GT(TevPaintedPixels(*graph_, kCornerTableColour), 100) << "both tables drawn";
  TevSaveScreenshot(window_->Screenshot(), "mirrored_corner.png");
  UndoRedo(before, "Simetri alma geri alındı.", "Simetri alma ileri alındı.");

  // The mirrored table halved about its own place by typed lengths 2 and 1.
  mirroredTable = All<TEV_LIBRARY_ENTITY>()[1];
  const double width = mirroredTable->box.x2 - mirroredTable->box.x1;
  mirroredTable->Select();
  int asked = 0;
  // The dialog opens twice, and the counter picks the answer: 2 for the first length, 1 for the
  // second, a factor of 1 / 2. The answers must be in place before the base point is clicked, and
  // the hook is cleared afterwards.
  AnswerDialogs({{TEV_DLG_INPUT, [&](TevQtDialogWindow& d) {
                    d.SetItemText(TEV_IDC_INPUT_EDIT, asked++ == 0 ? "2" : "1");
                    d.ClickItem(TEV_IDOK);
                  }}});
  before = Counts();
  ChooseFromMenu(TEV_CMD_SCALE_REFERENCE);
  EXPECT_EQ(frame_->PromptText(), "Scale edilecek objeleri seçin");
  TevRightClickAt(area_, *graph_, 15, 8);
  EXPECT_EQ(frame_->PromptText(), "Baz noktanın yerini belirleyin");
  // The base point is the table's own place, so it shrinks where it stands.
  TevClickAt(area_, *graph_, 16, 4);
  ui_.SetModalHook(nullptr);
  QApplication::processEvents();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(graph_->Modes().Main(), graph_->Modes().Default());
  ASSERT_EQ(All<TEV_LIBRARY_ENTITY>().size(), 2u);
  TEV_LIBRARY_ENTITY* halved = All<TEV_LIBRARY_ENTITY>()[1];
  EXPECT_NEAR(halved->box.x2 - halved->box.x1, width / 2, 1e-9);
  UndoRedo(before, "Scale geri alındı.", "Scale ileri alındı.");

}

}  // namespace mirror_scale_offset_desktop_test
