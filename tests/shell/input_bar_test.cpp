// The coordinate input bar on the frame, typed into as a user would: Enter
// locks and unlocks a box's value for the active drawing window, at most
// two at a time; editing keys unlock; letters are commands, not text.
#include "shell/input_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "annotation/line_draw_mode.h"
#include "annotation/line_entity.h"
#include "controls/input_menu_dialog.h"
#include "core/dxf_document.h"
#include "core/input_dialog.h"
#include "elements/wall_draw_mode.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/memory_dialog_window.h"
#include "platform/popup_menu.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/input_script.h"
#include "tests/support/recording_canvas.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/story_windows.h"

namespace {

// Runs the app with its main frame and reaches the input bar as an in-memory dialog window, so
// that keys, clicks and item texts are handled by control id. A drawing window exists after
// OpenGround has been called; until then the bar has none to lock values for.
class InputBarTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartApp();
    frame_ = app_->MainFrame();
    bar_ = dynamic_cast<TevMemoryDialogWindow*>(frame_->InputBar());
    // A null bar ends SetUp here, because the helpers below dereference bar_ without a check.
    ASSERT_NE(bar_, nullptr);
    project_ = std::make_unique<TevProject>("Ev");
  }
  // The project goes before the base fixture is torn down, the reverse of the order in SetUp.
  void TearDown() override {
    project_.reset();
    ShellTest::TearDown();
  }
  // Opens the window of the project's first story and returns the one the app has registered for
  // it. The reference is to the app's window, so changes made through it are what the bar sees.
  CTevGraphWindow& OpenGround() {
    TevStory& story = *project_->GetStory(0);
    EXPECT_TRUE(story.OpenWindow(false));
    return *app_->StoryWindows()->WindowOf(story);
  }
  // Keys typed where the focus is, one by one, as on the desktop.
  void Type(int box, const std::string& keys) {
    bar_->FocusItem(box);
    // The focused item is asked for again before each key, since a letter can move the focus:
    // "12abc.5" started in the X box ends with ".5" in the angle box. Typing adds to what the box
    // holds, so a box with old text needs its letter first, or clearing.
    for (char c : keys) bar_->TypeKeys(bar_->FocusedItem(), std::string(1, c));
  }
  // Return goes to the box named here, whichever has the focus. On an unlocked box it tries to
  // lock the text, on a locked one it unlocks.
  void Enter(int box) { bar_->PressEditKey(box, TEV_VK_RETURN); }
  // The flag says that the box has a background colour of its own; it must be set and the colour
  // must be the locked one.
  bool Red(int box) const { return bar_->ItemBackground(box) == std::pair<bool, TevColor>{true, TEV_LOCKED_BOX_COLOR}; }

  CTevMainFrame* frame_ = nullptr;
  TevMemoryDialogWindow* bar_ = nullptr;
  std::unique_ptr<TevProject> project_;
};

}  // namespace

TEST_F(InputBarTest, EnterLocksTheTypedValueAndMovesTheCursorPoint) {
  CTevGraphWindow& window = OpenGround();
  ASSERT_EQ(frame_->InputDialog().Active(), &window) << "the bar shows the active window";
  Type(TEV_IDC_INPUT_X, "2.5");
  Enter(TEV_IDC_INPUT_X);
  // A reference to the window's own locks, so the checks further down see what later keys have
  // changed.
  const TevInputLocks& locks = window.Input().InputLocks();
  EXPECT_TRUE(locks.locked[TEV_INPUT_X]);
  EXPECT_EQ(locks.value[TEV_INPUT_X], 2.5);
  EXPECT_EQ(locks.LockedCount(), 1);
  EXPECT_TRUE(Red(TEV_IDC_INPUT_X));
  // With X alone locked, x is the typed 2.5 while y still follows the cursor, which is why the Y
  // box reads 0.000 below.
  EXPECT_EQ(window.Input().CursorPoint().x, 2.5);
  EXPECT_EQ(bar_->ItemText(TEV_IDC_INPUT_Y), "0.000") << "an unlocked box shows the cursor's value";
  Type(TEV_IDC_INPUT_Y, "y1.25");  // the letter blanks the box first
  Enter(TEV_IDC_INPUT_Y);
  EXPECT_EQ(window.Input().CursorPoint().y, 1.25) << "both locked: the point is typed whole";

  Enter(TEV_IDC_INPUT_X);
  EXPECT_FALSE(locks.locked[TEV_INPUT_X]) << "Enter again unlocks";
  EXPECT_FALSE(Red(TEV_IDC_INPUT_X));
  // Y is still locked after X is released, so the count falls from two to one.
  EXPECT_EQ(locks.LockedCount(), 1);
}

TEST_F(InputBarTest, ADecimalCommaIsTheDecimalPoint) {
  CTevGraphWindow& window = OpenGround();
  // The letter x blanks the box to thirteen spaces and the rest is typed behind them. The comma
  // stays in the text; it becomes a decimal point when Enter reads the number, giving -2.5.
  Type(TEV_IDC_INPUT_X, "x-2,5");
  EXPECT_EQ(bar_->ItemText(TEV_IDC_INPUT_X), std::string(13, ' ') + "-2,5");
  Enter(TEV_IDC_INPUT_X);
  EXPECT_TRUE(window.Input().InputLocks().locked[TEV_INPUT_X]);
  EXPECT_EQ(window.Input().InputLocks().value[TEV_INPUT_X], -2.5);
  EXPECT_EQ(window.Input().CursorPoint().x, -2.5);
}

TEST_F(InputBarTest, WhatIsNoNumberIsRefusedAndTheBoxKeepsTheFocus) {
  CTevGraphWindow& window = OpenGround();
  // Two commas, a sign without digits, a comma without digits, a point mixed with a comma, and
  // signs after the digit: each can be typed, since no letter is involved, but none reads as one
  // number.
  for (const char* typed : {"1,2,3", "-", ",", "1.2,5", "2--"}) {
    SCOPED_TRACE(typed);
    // The refused text of the round before is still in the box, and Type would add to it.
    bar_->SetItemText(TEV_IDC_INPUT_L, "");
    Type(TEV_IDC_INPUT_L, typed);
    // The answer to the message has to be in place before Enter, because the box is shown and
    // answered inside that key press.
    ui_.ExpectBox(TEV_IDOK);
    size_t shown = ui_.Boxes().size();
    Enter(TEV_IDC_INPUT_L);
    // Exactly one message more than before this Enter, so that back() below is the message of this
    // round and not an older one.
    ASSERT_EQ(ui_.Boxes().size(), shown + 1);
    EXPECT_EQ(ui_.Boxes().back().text, "Geçerli bir sayı girin.");
    EXPECT_FALSE(window.Input().InputLocks().locked[TEV_INPUT_L]);
    EXPECT_FALSE(Red(TEV_IDC_INPUT_L));
    EXPECT_EQ(bar_->FocusedItem(), TEV_IDC_INPUT_L);
    EXPECT_TRUE(frame_->InputDialog().HasFocus()) << "still typing in the box";
  }
  // An empty box locks nothing either.
  bar_->SetItemText(TEV_IDC_INPUT_L, "   ");
  ui_.ExpectBox(TEV_IDOK);
  Enter(TEV_IDC_INPUT_L);
  EXPECT_FALSE(window.Input().InputLocks().locked[TEV_INPUT_L]);
}

TEST_F(InputBarTest, TheLocalSwitchesAreReachedFromTheMenusThroughTheFrame) {
  CTevGraphWindow& window = OpenGround();
  // The same id serves as the menu command and as the check box on the bar, so one constant is
  // used both to send the command and to read the check state.
  EXPECT_TRUE(frame_->OnCommand(TEV_CMD_LOCAL_X));
  EXPECT_TRUE(window.Input().InputLocks().localX);
  EXPECT_EQ(bar_->CheckState(TEV_CMD_LOCAL_X), TEV_BST_CHECKED);
  EXPECT_TRUE(frame_->OnCommand(TEV_CMD_LOCAL_Y));
  EXPECT_TRUE(window.Input().InputLocks().localY);
  // Y was switched on in between, and the second X command still finds and clears the X switch:
  // the two are kept apart.
  EXPECT_TRUE(frame_->OnCommand(TEV_CMD_LOCAL_X));
  EXPECT_FALSE(window.Input().InputLocks().localX) << "a second time switches it off";
}

TEST_F(InputBarTest, AThirdLockIsRefusedUntilOneIsLetGo) {
  CTevGraphWindow& window = OpenGround();
  Type(TEV_IDC_INPUT_X, "1");
  Enter(TEV_IDC_INPUT_X);
  Type(TEV_IDC_INPUT_Y, "2");
  Enter(TEV_IDC_INPUT_Y);
  Type(TEV_IDC_INPUT_L, "3");
  // X and Y hold the two locks allowed, so this Enter must leave L unlocked and the count at two.
  Enter(TEV_IDC_INPUT_L);
  const TevInputLocks& locks = window.Input().InputLocks();
  EXPECT_FALSE(locks.locked[TEV_INPUT_L]);
  EXPECT_EQ(locks.LockedCount(), 2);
  // Enter on the locked Y box lets it go and makes room for the length.
  Enter(TEV_IDC_INPUT_Y);
  Type(TEV_IDC_INPUT_L, "l3");  // the unlock showed the cursor's length there
  Enter(TEV_IDC_INPUT_L);
  EXPECT_TRUE(locks.locked[TEV_INPUT_L]);
  EXPECT_EQ(locks.value[TEV_INPUT_L], 3);
}

TEST_F(InputBarTest, EditingALockedBoxUnlocksItAndTypes) {
  CTevGraphWindow& window = OpenGround();
  Type(TEV_IDC_INPUT_X, "4");
  Enter(TEV_IDC_INPUT_X);
  // The first key does two things: it unlocks the box and is typed behind the old text, so "4"
  // becomes "47" and not "7".
  Type(TEV_IDC_INPUT_X, "7");
  EXPECT_FALSE(window.Input().InputLocks().locked[TEV_INPUT_X]);
  EXPECT_EQ(window.Input().InputLocks().LockedCount(), 0);
  EXPECT_EQ(bar_->ItemText(TEV_IDC_INPUT_X), "47");
  EXPECT_FALSE(Red(TEV_IDC_INPUT_X));
}

TEST_F(InputBarTest, LettersAreCommandsNotText) {
  CTevGraphWindow& window = OpenGround();
  // The keys 1 and 2 land in X, a moves the focus and blanks the angle box, b and c leave no text
  // there, and .5 is typed into the angle box.
  Type(TEV_IDC_INPUT_X, "12abc.5");
  EXPECT_EQ(bar_->ItemText(TEV_IDC_INPUT_X), "12") << "no letter stays in the box";
  EXPECT_EQ(bar_->FocusedItem(), TEV_IDC_INPUT_A) << "A moved to the angle box";
  EXPECT_EQ(bar_->ItemText(TEV_IDC_INPUT_A), std::string(13, ' ') + ".5") << "blanked, then typed";
  // G works on both local switches at once, and in either case: the small letter sets them here,
  // the capital clears them below.
  Type(TEV_IDC_INPUT_X, "g");
  EXPECT_TRUE(window.Input().InputLocks().localX && window.Input().InputLocks().localY);
  EXPECT_EQ(bar_->CheckState(TEV_CMD_LOCAL_X), TEV_BST_CHECKED);
  Type(TEV_IDC_INPUT_X, "G");
  EXPECT_FALSE(window.Input().InputLocks().localX || window.Input().InputLocks().localY) << "G twice: both off";
  // A click on the check box turns its own switch, unlike G.
  bar_->ClickItem(TEV_CMD_LOCAL_Y);
  EXPECT_TRUE(window.Input().InputLocks().localY);
}

TEST_F(InputBarTest, CentimetresAreKeptAsTypedAndBindInMetres) {
  CTevGraphWindow& window = OpenGround();
  // The unit is set on the window's locks before anything is typed. It changes what Metres gives,
  // not the stored value: 250 stays 250 and is read as 2.5 metres.
  window.Input().InputLocks().centimetres = true;
  Type(TEV_IDC_INPUT_L, "250");
  Enter(TEV_IDC_INPUT_L);
  EXPECT_DOUBLE_EQ(window.Input().InputLocks().value[TEV_INPUT_L], 250);
  EXPECT_DOUBLE_EQ(window.Input().InputLocks().Metres(TEV_INPUT_L), 2.5);
  // The readout is written as it is given, 50 as "50.000", with no conversion for the centimetre
  // setting.
  frame_->InputDialog().ShowReadout(TEV_INPUT_X, 50);
  EXPECT_EQ(bar_->ItemText(TEV_IDC_INPUT_X), "50.000");
  EXPECT_EQ(bar_->ItemText(TEV_IDC_INPUT_L), "250") << "a locked box keeps its text";
}

TEST_F(InputBarTest, WithoutADrawingWindowTheKeysLockNothing) {
  // No window has been opened yet, so the dialog works on placeholder locks. Enter must neither
  // lock these nor colour the box.
  Type(TEV_IDC_INPUT_X, "3");
  Enter(TEV_IDC_INPUT_X);
  EXPECT_FALSE(frame_->InputDialog().Locks().locked[TEV_INPUT_X]);
  EXPECT_FALSE(Red(TEV_IDC_INPUT_X));

  CTevGraphWindow& window = OpenGround();
  // Comparing addresses shows that the dialog uses the window's own locks and not a copy, so both
  // sides see a change at once.
  EXPECT_EQ(&frame_->InputDialog().Locks(), &window.Input().InputLocks());
  frame_->UnbindInputBar(&window);
  EXPECT_EQ(frame_->InputDialog().Active(), nullptr) << "a window that goes leaves the placeholders";
}

TEST_F(InputBarTest, TheUserMenuComesFromTheActiveMenuDefinition) {
  CTevGraphWindow& window = OpenGround();
  // ACTIVEMENU names the section that holds the entries, and an entry finds its command by its
  // text. "Y lokal" and the separator give two items; "Bilinmeyen" matches no command and is
  // dropped.
  dir_.Write("custnrv.ini",
             "[ACTIVEMENU]\nITEMNAME=MENUbenim\n[MENUbenim]\nITEMNAME0=Y lokal\nITEMNAME1=SEPARATOR\n"
             "ITEMNAME3=Bilinmeyen\n");
  frame_->InputDialog().BuildMenus();
  ASSERT_EQ(frame_->InputDialog().UserMenu().size(), 2u) << "an unknown text is skipped";
  EXPECT_EQ(frame_->InputDialog().UserMenu()[0].command, TEV_CMD_LOCAL_Y);
  std::vector<std::pair<int, int>> shownAt;
  // Stands in for the pop-up menu: it notes where the menu would appear and answers as if the user
  // had chosen the Y switch.
  TevPopupMenuHandler previous = TevSetPopupMenuHandler([&](const std::vector<TevMenuItem>&, int x, int y) {
    shownAt.push_back({x, y});
    return TEV_CMD_LOCAL_Y;
  });
  bar_->ClickItem(TEV_CMD_USER_MENU);
  // The handler holds a reference to the local shownAt, so the previous one must be back before
  // this function returns.
  TevSetPopupMenuHandler(previous);
  ASSERT_EQ(shownAt.size(), 1u);
  TevRect button = bar_->ItemRect(TEV_CMD_USER_MENU);
  EXPECT_EQ(shownAt[0], (std::pair<int, int>{button.right, button.top})) << "at the top-right corner";
  EXPECT_TRUE(window.Input().InputLocks().localY) << "the chosen command ran";

  dir_.Write("custnrv.ini", "[ACTIVEMENU]\nITEMNAME=benim\n[benim]\nITEMNAME0=Y lokal\n");
  frame_->InputDialog().BuildMenus();
  EXPECT_TRUE(frame_->InputDialog().UserMenu().empty()) << "a definition not named MENU... gives nothing";
}

TEST_F(InputBarTest, WithoutAMenuFileTheButtonOffersTheCustomisationThatMakesTheMenu) {
  CTevGraphWindow& window = OpenGround();
  ASSERT_FALSE(std::filesystem::exists(dir_.Path() / "custnrv.ini"));
  std::vector<std::vector<TevMenuItem>> shown;
  // One answer for each time the menu is shown: first the customisation, then the user's own
  // entry. A third showing would make at() throw.
  std::vector<int> answers = {TEV_CMD_CUSTOMISE_USER_MENU, TEV_CMD_LOCAL_Y};
  TevPopupMenuHandler previous = TevSetPopupMenuHandler([&](const std::vector<TevMenuItem>& items, int, int) {
    shown.push_back(items);
    return answers.at(shown.size() - 1);
  });
  // The script is queued before the click, since the dialog opens and closes inside ClickItem. The
  // name dialog is queued in the same way before the New button that opens it.
  ui_.ExpectDialog(TEV_DLG_INPUT_MENU, [&](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ListBox(TEV_IDC_MENU_SAVED)->GetCount(), 0) << "no definitions yet";
    ui_.ExpectDialog(TEV_DLG_INPUT, [](TevMemoryDialogWindow& name) {
      name.TypeText(TEV_IDC_INPUT_EDIT, "benim");
      name.ClickItem(TEV_IDOK);
    });
    w.ClickItem(TEV_IDC_MENU_NEW);
    TevListBox* available = w.ListBox(TEV_IDC_MENU_AVAILABLE);
    // The start index -1 searches the list from its beginning.
    w.SelectItem(TEV_IDC_MENU_AVAILABLE, available->FindStringExact(-1, "Y lokal"));
    w.ClickItem(TEV_IDC_MENU_ADD);
    w.ClickItem(TEV_IDOK);
  });
  bar_->ClickItem(TEV_CMD_USER_MENU);
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_EQ(shown[0].size(), 1u) << "an empty menu but for its customisation";
  EXPECT_EQ(shown[0][0].text, "Özel menüyü düzenle...");
  EXPECT_EQ(shown[0][0].command, TEV_CMD_CUSTOMISE_USER_MENU);
  // The menu was rebuilt within the first click, so the entry is there without a call to
  // BuildMenus. The customisation is added when the menu is shown and is not part of UserMenu.
  ASSERT_EQ(frame_->InputDialog().UserMenu().size(), 1u) << "built again after OK";

  bar_->ClickItem(TEV_CMD_USER_MENU);
  TevSetPopupMenuHandler(previous);
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_EQ(shown[1].size(), 3u) << "the user's entry, a separator, the customisation";
  EXPECT_EQ(shown[1][0].command, TEV_CMD_LOCAL_Y);
  EXPECT_TRUE(shown[1][1].separator);
  EXPECT_EQ(shown[1][2].command, TEV_CMD_CUSTOMISE_USER_MENU);
  EXPECT_TRUE(window.Input().InputLocks().localY) << "the user's entry ran";
}

// A line drawn by the user with the length typed negative: the first click,
// then L = -3 and A = 0 in the bar, the mouse to the right of the first
// point and a click. The line goes the way the sign says, to the left.
TEST_F(InputBarTest, ATypedNegativeLengthDrawsTheLineTheOtherWay) {
  TevRegisterLineEntity();
  TevRegisterLineDrawMode();
  CTevGraphWindow& window = OpenGround();
  TevRecordingCanvas canvas;
  TevPlayInput(window.Input(), "p", canvas);
  // Locking to nodes and snapping are switched off so that neither can move the points away from
  // what is typed and clicked.
  window.Aids().lockToNodes = 0;
  window.Drawing().Document()->header->snapMode = 0;
  ASSERT_TRUE(frame_->OnCommand(1002));
  TevUnregisterModeClass("TEV_DRAW_LINE");  // the mode runs already
  TevPlayInput(window.Input(), "m 200 200;l 200 200", canvas);
  // Kept as a copy, because the reference point may change with the second click.
  const GeoPoint2 first = window.Input().ReferencePoint();
  Type(TEV_IDC_INPUT_L, "l-3");
  Enter(TEV_IDC_INPUT_L);
  Type(TEV_IDC_INPUT_A, "a0");
  Enter(TEV_IDC_INPUT_A);
  TevPlayInput(window.Input(), "m 300 200", canvas);
  // The mouse is at 300, to the right of the first click at 200, yet the length -3 at angle 0 puts
  // the cursor at x - 3 with y unchanged: the typed sign decides, not the side the mouse is on.
  EXPECT_NEAR(window.Input().CursorPoint().x, first.x - 3, 1e-9);
  EXPECT_NEAR(window.Input().CursorPoint().y, first.y, 1e-9);
  TevPlayInput(window.Input(), "l 300 200", canvas);
  std::vector<TEV_LINE_ENTITY*> lines;
  for (TEV_LINE_ENTITY* line : TevEntitiesOf<TEV_LINE_ENTITY>(window.Drawing().Entities())) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0]->X[1] - lines[0]->X[0], -3, 1e-9) << "three metres to the left of the first point";
  EXPECT_NEAR(lines[0]->Y[1] - lines[0]->Y[0], 0, 1e-9);
}

// A wall drawn from (20, 15) with its length and angle typed into the bar,
// as a user types them: the length plain, with a sign, with a decimal comma,
// huge but inside the drawing, and beyond the drawing's ten thousand
// kilometres. A length the drawing cannot hold is refused with a message
// and locks nothing: no wall goes elsewhere, none is drawn backwards.
TEST_F(InputBarTest, TypedWallLengthsAreDrawnOrRefused) {
  TevRegisterWallEntity();
  TevRegisterWallDrawMode();
  // The far end is 20 plus the typed length: "-5" gives 15 and "9000000" gives 9000020. In
  // "1,5e12" the e is dropped, leaving 1,512 and an end at 21.512. The refused lengths are beyond
  // 10000000 in size, "10000000,5" by just a half, and their endX is not used.
  struct Case {
    const char* typed;
    bool refused;
    double endX;    // the wall's far end, when drawn
    double mouseX;  // where the mouse goes for the second click
  };
  // The mouse goes a little to the right of the first point: the wall goes
  // the way the sign says, however long it is.
  const Case cases[] = {
      {"5", false, 25, 23},
      {"-5", false, 15, 23},
      {"2,5", false, 22.5, 23},
      {"9000000", false, 9000020, 20.3},
      {"-9000000", false, -8999980, 20.3},
      {"10000001", true, 0, 23},
      {"1000000000000", true, 0, 23},
      {"-1000000000000", true, 0, 23},
      {"1,5e12", false, 21.512, 23},  // no letter reaches the box: 1,512 m
      {"10000000,5", true, 0, 23},
  };
  CTevGraphWindow& window = OpenGround();
  TevRecordingCanvas canvas;
  TevPlayInput(window.Input(), "p", canvas);
  window.Aids().lockToNodes = 0;
  window.Drawing().Document()->header->snapMode = 0;
  window.Viewport().Resize(400, 300);
  // The middle of this view is (20, 15), the point where the walls start.
  window.Viewport().ZoomWindow(0, 0, 40, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(frame_->OnCommand(1044));  // a single wall
    // The click below is at (200, 200), below the middle of the view, so the exact (20, 15) must
    // come from the two locked boxes and not from the mouse.
    Type(TEV_IDC_INPUT_X, "x20");
    Enter(TEV_IDC_INPUT_X);
    Type(TEV_IDC_INPUT_Y, "y15");
    Enter(TEV_IDC_INPUT_Y);
    TevPlayInput(window.Input(), "m 200 200;l 200 200", canvas);
    ASSERT_EQ(window.Input().ReferencePoint().x, 20);
    ASSERT_EQ(window.Input().ReferencePoint().y, 15);
    size_t boxes = ui_.Boxes().size();
    if (c.refused) ui_.ExpectBox(TEV_IDOK);
    // X and Y must have been let go by the first click, since no more than two locks can stand and
    // the length and the angle are locked next.
    Type(TEV_IDC_INPUT_L, std::string("l") + c.typed);
    Enter(TEV_IDC_INPUT_L);
    if (c.refused) {
      EXPECT_EQ(bar_->FocusedItem(), TEV_IDC_INPUT_L) << "the user mends the box";
    }
    Type(TEV_IDC_INPUT_A, "a0");
    Enter(TEV_IDC_INPUT_A);
    const TevInputLocks& locks = window.Input().InputLocks();
    if (c.refused) {
      ASSERT_EQ(ui_.Boxes().size(), boxes + 1) << "a message tells why";
      const std::string& said = ui_.Boxes().back().text;
      EXPECT_EQ(said, "Geçerli bir sayı girin: değer -10000000 ile 10000000 arasında olmalı.");
      EXPECT_FALSE(locks.locked[TEV_INPUT_L]);
    } else {
      EXPECT_EQ(ui_.Boxes().size(), boxes);
      EXPECT_TRUE(locks.locked[TEV_INPUT_L]);
    }
    // Collects the walls afresh at each call, so the count taken before the second click can be
    // compared with the one after it.
    auto walls = [&] {
      std::vector<const TEV_WALL_ENTITY*> all;
      for (const TEV_WALL_ENTITY* wall : TevEntitiesOf<TEV_WALL_ENTITY>(window.Drawing().Entities()))
        all.push_back(wall);
      return all;
    };
    size_t before = walls().size();
    double px, py;
    window.Screen().WorldToScreen(c.mouseX, 15, &px, &py);
    // The input script takes whole pixels, so the world point is rounded. That does no harm here,
    // as length and angle are both locked when the wall's end is checked.
    std::string at = std::to_string(std::lround(px)) + " " + std::to_string(std::lround(py));
    TevPlayInput(window.Input(), "m " + at + ";l " + at + ";r " + at, canvas);
    // The walls of the earlier rounds are looked at again too, and a refused length must not have
    // produced a wall that reaches past the limit either.
    for (const TEV_WALL_ENTITY* wall : walls())
      for (int end = 0; end < 2; ++end) {
        ASSERT_NE(wall->GetNode(end), nullptr);
        EXPECT_LE(std::fabs(wall->GetNode(end)->x), 1e7) << "no wall reaches beyond the drawing";
      }
    if (c.refused) continue;  // the second click was the mouse's own: no test of where it went
    ASSERT_EQ(walls().size(), before + 1);
    const TEV_WALL_ENTITY* wall = walls().back();
    double x0 = wall->GetNode(0)->x, x1 = wall->GetNode(1)->x;
    // Compared as smaller and larger x, because the order of a wall's two nodes is not taken for
    // granted: "-5" must span 15 to 20.
    EXPECT_NEAR(std::min(x0, x1), std::min(20.0, c.endX), 1e-6);
    EXPECT_NEAR(std::max(x0, x1), std::max(20.0, c.endX), 1e-6);
    EXPECT_NEAR(wall->GetNode(0)->y, 15, 1e-6);
    EXPECT_NEAR(wall->GetNode(1)->y, 15, 1e-6);
  }
}
