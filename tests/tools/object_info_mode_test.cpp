// An entity's information (command 1210) on the view tests' window (a metre
// a pixel, pixel y = 50 - world y): the selection's dialogs one after
// another in list order, a cancel skipping the rest, clicks on entities
// without a selection, and clicks on the dialog's face closing it as its
// buttons do. Nothing changes in the drawing.
#include "tools/object_info_mode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/drawing.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "tests/view/mode_test_support.h"
#include "tools/tool_registration.h"
#include "view/mode_factory.h"

namespace object_info_mode_test {

// Runs the information command with scripted mouse steps and dialogs that live in memory. Each
// test queues its answers with Expect before the step that opens the dialogs; as a dialog comes up
// its text goes into shown_ and the queued answer closes it. The tests then compare shown_ with
// the entities' own InfoLines and ask Running whether the command is still the main mode or has
// ended.
class ObjectInfoModeTest : public ModeTest {
 protected:
  ObjectInfoModeTest() {
    TevRegisterTools();
    CTevGraphWindow& w = Ready();
    w.Aids().lockToNodes = 0;
    w.Drawing().Document()->header->snapMode = 0;
  }
  // Takes the mode's class out of the registry again, under its class name, so the registration
  // does not outlive the test.
  ~ObjectInfoModeTest() override { TevUnregisterModeClass("TEV_OBJECT_INFO_MODE"); }

  TEV_ENTITY* Column(double x, double y, const char* name) {
    TEV_ENTITY* column = TevPlaceColumn(drawing_, x, y, 2, 2);
    column->SetEntityId(name);
    return column;
  }
  // The cast checks that the command number yields this mode before the stack takes ownership of
  // it. With a selection the dialogs run inside this call, so their answers must be queued first.
  void Start() {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(TEV_CMD_OBJECT_INFO, Window());
    ASSERT_NE(dynamic_cast<TEV_OBJECT_INFO_MODE*>(mode.get()), nullptr);
    Window().Modes().Start(std::move(mode));
  }
  bool Running() { return dynamic_cast<TEV_OBJECT_INFO_MODE*>(Window().Modes().Main()) != nullptr; }
  void Select(std::initializer_list<TEV_ENTITY*> entities) {
    Window().Screen().BeginDraw();
    for (TEV_ENTITY* e : entities) e->Select();
    Window().Screen().EndDraw();
  }
  // The next dialog: its lines are noted, then it is closed by how.
  void Expect(std::function<void(TevMemoryDialogWindow&)> how) {
    // The answer is captured by value because the handler runs after Expect has returned. The text
    // is read before the answer closes the dialog.
    ui_.ExpectDialog(TEV_DLG_OBJECT_INFO, [this, how](TevMemoryDialogWindow& w) {
      shown_.push_back(w.ItemText(TEV_IDC_OBJECT_INFO_TEXT));
      EXPECT_EQ(w.Title(), "Obje Bilgileri");
      how(w);
    });
  }
  static void Ok(TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDOK); }
  static void Cancel(TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDCANCEL); }
  static std::string Click(double x, double y) {
    // World y is flipped to pixel y: Click(70, 40) gives "m 70 10;l 70 10;". The casts drop
    // fractions, so tests use whole metres.
    const std::string at = std::to_string(int(x)) + " " + std::to_string(int(50 - y)) + ";";
    return "m " + at + "l " + at;
  }
  static std::string Lines(TEV_ENTITY& e) {
    std::string text;
    e.InfoLines(text);
    return text;
  }
  // Whether the lines name the entity.
  static bool Names(const std::string& lines, const char* name) { return lines.find(name) != std::string::npos; }

  std::vector<std::string> shown_;
};

TEST_F(ObjectInfoModeTest, TheSelectionIsShownInListOrderAndDeselected) {
  TEV_ENTITY* a = Column(10, 10, "S101");
  TEV_ENTITY* b = Column(30, 10, "S102");
  TEV_WALL_ENTITY* wall = TevPlaceWall(drawing_, 50, 30, 80, 30);
  wall->SetEntityId("D7");
  // The column between them stays unselected, so it must get no dialog.
  Select({wall, a});  // selected out of list order
  // Taken while two entities are selected and compared once none is, so the check also needs
  // selection to be no part of the bytes.
  const std::string before = TevDrawingBytes(drawing_);
  Expect(Ok);
  Expect(Ok);
  Start();
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_TRUE(Names(shown_[0], "S101")) << shown_[0];
  EXPECT_EQ(shown_[0], Lines(*a));
  EXPECT_TRUE(Names(shown_[1], "D7")) << shown_[1];
  EXPECT_EQ(shown_[1], Lines(*wall));
  EXPECT_FALSE(a->Selected() || wall->Selected() || b->Selected());
  EXPECT_FALSE(Running()) << "with a selection the command ends after its dialogs";
  EXPECT_EQ(TevDrawingBytes(drawing_), before);
  EXPECT_EQ(Steps(), 0);
}

TEST_F(ObjectInfoModeTest, CancelOnTheSecondOfThreeSkipsTheThird) {
  struct Case {
    const char* what;
    std::function<void(TevMemoryDialogWindow&)> second;
  };
  const Case cases[] = {
      {"İptal", Cancel},
      {"a right click on the face", [](TevMemoryDialogWindow& w) { w.ClickFace(true); }},
  };
  TEV_ENTITY* a = Column(10, 10, "K1");
  TEV_ENTITY* b = Column(30, 10, "K2");
  TEV_ENTITY* c = Column(50, 10, "K3");
  // Both cases share the three columns. The command deselects them as it ends, so each round
  // selects them anew and empties shown_.
  for (const Case& k : cases) {
    shown_.clear();
    Select({a, b, c});
    Expect([](TevMemoryDialogWindow& w) { w.ClickFace(false); });  // a left click is TAMAM
    Expect(k.second);
    Start();
    // Three were selected and two dialogs shown: the third is skipped, yet it is deselected like
    // the others.
    ASSERT_EQ(shown_.size(), 2u) << k.what;
    EXPECT_TRUE(Names(shown_[0], "K1"));
    EXPECT_TRUE(Names(shown_[1], "K2"));
    EXPECT_FALSE(a->Selected() || b->Selected() || c->Selected()) << k.what;
    EXPECT_FALSE(Running());
  }
}

TEST_F(ObjectInfoModeTest, WithoutASelectionEachClickShowsTheEntityUntilACancel) {
  Column(10, 10, "K1");
  Column(30, 10, "K2");
  Start();
  EXPECT_EQ(LastPrompt(), "Objeyi seçin.");
  Play(Click(70, 40));  // empty space: no dialog
  EXPECT_TRUE(shown_.empty());
  Expect([](TevMemoryDialogWindow& w) { w.ClickFace(false); });
  Play(Click(30, 10));
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_TRUE(Names(shown_[0], "K2"));
  EXPECT_TRUE(Running()) << "TAMAM waits for the next click";
  Expect(Cancel);
  Play(Click(10, 10));
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_TRUE(Names(shown_[1], "K1"));
  EXPECT_FALSE(Running()) << "İptal ends the command";
  // The cancel ended the first run, so the right click needs a new one. No dialog is queued for
  // it.
  Start();
  Play("m 70 10;r 70 10;");
  EXPECT_FALSE(Running()) << "a right click in the window ends it";
  EXPECT_EQ(Steps(), 0);
}

}  // namespace object_info_mode_test
