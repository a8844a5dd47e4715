// The story list, driven by control id: adding above and below with the
// default names following the numbers and the user's own names kept,
// deleting (refused for the ground story; an open window's close question
// asked first), cell edits, and the open project changed by OK and the
// open buttons only, its stories keeping their objects and windows.
#include "shell/story_settings_dialog.h"

#include <gtest/gtest.h>

#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "tests/shell/shell_fixture.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

// The project belongs to the test and is not handed to the application. The dialog works on it
// directly and gets the application's story windows beside it, so stories can still have real
// windows.
class StorySettings : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartApp();
    project_ = std::make_unique<TevProject>("Ev");  // the ground story named from the resources
  }
  void TearDown() override {
    // The stories may have windows kept by the application, so the project goes first, while the
    // application still exists.
    project_.reset();
    ShellTest::TearDown();
  }

  // Stories by number from the top, default-named, 2.8 high.
  void Make(int above, int below) {
    // Each story goes in at the top, so 1 lands on the ground story and 2 on top of 1, while
    // basements are appended at the end. Make(2, 1) gives 2, 1, 0, -1, with the ground story at
    // index 2.
    for (int n = 1; n <= above; ++n) project_->InsertStory(0)->SetName(TevDefaultStoryName(n));
    for (int n = 1; n <= below; ++n)
      project_->InsertStory(project_->StoryCount())->SetName(TevDefaultStoryName(-n));
    project_->UpdateElevations();
    // Building the stories counts as a change. Clearing the mark lets a test see whether the
    // dialog itself changed the project.
    project_->SetModified(false);
  }
  int Run(TevScriptedUserInterface::DialogScript script) {
    CTevStorySettingsDialog dialog(nullptr, *project_, app_->StoryWindows());
    // The pointer is good only while the dialog runs, so Rows() and the cell checks belong inside
    // a script.
    dialog_ = &dialog;
    ui_.ExpectDialog(TEV_DLG_STORY_SETTINGS, std::move(script));
    int result = dialog.RunModal();
    dialog_ = nullptr;
    return result;
  }
  std::vector<std::string> Names(const TevProject& project) const {
    std::vector<std::string> names;
    for (int i = 0; i < project.StoryCount(); ++i) names.push_back(project.GetStory(i)->Name());
    return names;
  }
  // Number and name are joined without a separator; the spaces in the expected texts come from the
  // number's cell, which also marks the ground story with a star.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < dialog_->WorkingCopy().StoryCount(); ++i)
      rows.push_back(dialog_->CellText(i, TEV_STORY_COLUMN_NUMBER) + dialog_->CellText(i, TEV_STORY_COLUMN_NAME));
    return rows;
  }
  static int Row(TevMemoryDialogWindow& w) { return w.ListBox(TEV_IDC_STORY_LIST)->GetCurSel(); }
  CTevGraphWindow& Open(int index) {
    TevStory& story = *project_->GetStory(index);
    EXPECT_TRUE(story.OpenWindow(false));
    return *app_->StoryWindows()->WindowOf(story);
  }

  std::unique_ptr<TevProject> project_;
  CTevStorySettingsDialog* dialog_ = nullptr;
};

}  // namespace

TEST_F(StorySettings, AStoryBelowTheOnlyStoryIsTheFirstBasement) {
  EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
    EXPECT_EQ(Row(w), 0);
    EXPECT_EQ(w.ItemText(TEV_IDC_STORY_PROJECT_NAME), "Ev");
    w.ClickItem(TEV_IDC_STORY_ADD_BELOW);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"* 0   ZEMİN KAT", "  -1   1. BODRUM"}));
    EXPECT_EQ(Row(w), 0);
    EXPECT_EQ(project_->StoryCount(), 1) << "the project waits for OK";
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(Names(*project_), (std::vector<std::string>{"ZEMİN KAT", "1. BODRUM"}));
  EXPECT_EQ(project_->GetStory(1)->Number(), -1);
  // The new basement is 2.8 high and its top meets the ground story at 0, so it starts at -2.8.
  EXPECT_EQ(project_->GetStory(1)->Elevation(), -2.8);
  EXPECT_TRUE(project_->Modified());
}

TEST_F(StorySettings, DefaultNamesFollowTheNewNumbersAndTheUsersNamesAreKept) {
  Make(2, 1);  // 2, 1, 0, -1
  project_->GetStory(1)->SetName("ASMA KAT");
  Run([&](TevMemoryDialogWindow& w) {
    // Row 2 is the ground story. The story put above it becomes number 1, so ASMA KAT moves from 1
    // to 2 with its name kept, and the story named for 2 is renamed for 3.
    w.SelectItem(TEV_IDC_STORY_LIST, 2);
    w.ClickItem(TEV_IDC_STORY_ADD_ABOVE);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"  3   3. KAT", "  2   ASMA KAT", "  1   1. KAT", "* 0   ZEMİN KAT",
                                                "  -1   1. BODRUM"}));
    EXPECT_EQ(Row(w), 3) << "the row the user was on";
    w.SelectItem(TEV_IDC_STORY_LIST, 0);
    w.ClickItem(TEV_IDC_STORY_ADD_ABOVE);
    EXPECT_EQ(dialog_->CellText(0, TEV_STORY_COLUMN_NAME), "4. KAT");
    EXPECT_EQ(dialog_->CellText(1, TEV_STORY_COLUMN_NAME), "3. KAT");
    // Two stories were added above, so the list now has six rows and row 5 is the first basement.
    // The one added below it gets number -2.
    w.SelectItem(TEV_IDC_STORY_LIST, 5);
    w.ClickItem(TEV_IDC_STORY_ADD_BELOW);
    EXPECT_EQ(dialog_->CellText(6, TEV_STORY_COLUMN_NAME), "2. BODRUM");
    EXPECT_EQ(Row(w), 5);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(Names(*project_), (std::vector<std::string>{"4. KAT", "3. KAT", "ASMA KAT", "1. KAT", "ZEMİN KAT",
                                                       "1. BODRUM", "2. BODRUM"}));
  EXPECT_EQ(project_->BaseStoryIndex(), 4);
}

// The question comes even where the answer cannot matter: the ground story is asked about,
// answered Yes and still kept, without a second message. That is why three cases give exactly
// three boxes.
TEST_F(StorySettings, TheGroundStoryTheOnlyStoryAndANoAreNeverDeleted) {
  struct Case {
    const char* name;
    int above, row, answer;
  } cases[] = {
      {"ground story among others", 1, 1, TEV_IDYES},
      {"only story", 0, 0, TEV_IDYES},
      {"answered No", 1, 0, TEV_IDNO},
  };
  for (const Case& c : cases) {
    project_ = std::make_unique<TevProject>("Ev");
    Make(c.above, 0);
    Run([&](TevMemoryDialogWindow& w) {
      w.SelectItem(TEV_IDC_STORY_LIST, c.row);
      ui_.ExpectBox(c.answer);
      w.ClickItem(TEV_IDC_STORY_DELETE);
      EXPECT_EQ(dialog_->WorkingCopy().StoryCount(), c.above + 1) << c.name;
      w.ClickItem(TEV_IDOK);
    });
    EXPECT_EQ(project_->StoryCount(), c.above + 1) << c.name;
  }
  ASSERT_EQ(ui_.Boxes().size(), 3u);
  EXPECT_EQ(ui_.Boxes()[0].text, "Bu işlem geri alınamaz.\nEmin misiniz ?");
  EXPECT_EQ(ui_.Boxes()[0].style, TEV_MB_YESNO | TEV_MB_ICONQUESTION);
}

TEST_F(StorySettings, DeletingAStoryAsksItsWindowsCloseQuestionFirst) {
  Make(1, 0);
  CTevGraphWindow& window = Open(0);
  // Without this change the window would have nothing to save, and the close question that the
  // test waits for would not come.
  window.Viewport().ZoomWindow(1, 1, 5, 4, true);  // an unsaved change
  TevStory* floor = project_->GetStory(0);
  Run([&](TevMemoryDialogWindow& w) {
    w.SelectItem(TEV_IDC_STORY_LIST, 0);
    // A deletion asks twice, first whether the user is sure and then what to do with the window's
    // changes. Cancel at the second question stops the whole deletion, so both story and drawing
    // are still there.
    ui_.ExpectBox(TEV_IDYES);
    ui_.ExpectBox(TEV_IDCANCEL);  // the close question: keep the window
    w.ClickItem(TEV_IDC_STORY_DELETE);
    EXPECT_EQ(dialog_->WorkingCopy().StoryCount(), 2);
    EXPECT_TRUE(floor->HasDrawing());
    ui_.ExpectBox(TEV_IDYES);
    ui_.ExpectBox(TEV_IDNO);  // close without saving
    w.ClickItem(TEV_IDC_STORY_DELETE);
    EXPECT_EQ(dialog_->WorkingCopy().StoryCount(), 1);
    EXPECT_FALSE(floor->HasDrawing());
    w.ClickItem(TEV_IDCANCEL);
  });
  // Two clicks with two questions each make four boxes; index 1 is the first close question.
  ASSERT_EQ(ui_.Boxes().size(), 4u);
  EXPECT_NE(ui_.Boxes()[1].text.find("Değişti"), std::string::npos);
  // Cancel keeps the story, but its window stays closed.
  EXPECT_EQ(project_->StoryCount(), 2);
  EXPECT_EQ(project_->GetStory(0), floor);
  EXPECT_FALSE(floor->HasDrawing());
}

TEST_F(StorySettings, CellEditsRestackAndCancelLeavesTheProject) {
  Make(1, 1);  // 1, 0, -1
  std::vector<std::string> names = Names(*project_);
  EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
    w.SelectItem(TEV_IDC_STORY_LIST, 1);
    EXPECT_EQ(w.ItemText(TEV_IDC_STORY_HEIGHT), "2.8");
    w.SetItemText(TEV_IDC_STORY_NAME, "GİRİŞ");
    w.SetItemText(TEV_IDC_STORY_HEIGHT, "3.5");
    w.ClickItem(TEV_IDC_STORY_CHANGE);
    EXPECT_EQ(dialog_->CellText(1, TEV_STORY_COLUMN_NAME), "GİRİŞ");
    EXPECT_EQ(dialog_->CellText(0, TEV_STORY_COLUMN_ELEVATION), "3.5") << "the story above moves up";
    // This is an edit made in the list's cell itself, which goes past the boxes and the change
    // button. The lowest story is used, and the refused value leaves its 2.8 in place.
    dialog_->OnCellEdited(2, TEV_STORY_COLUMN_HEIGHT, "-1");
    EXPECT_EQ(dialog_->CellText(2, TEV_STORY_COLUMN_HEIGHT), "2.8") << "a negative height is refused";
    // The story started at 3.5 and was 2.8 high, so its top is at 6.3. Raising its floor to 4
    // leaves it 6.3 - 4 = 2.3 high, and the ground story below grows from 3.5 to 4 to meet it.
    dialog_->OnCellEdited(0, TEV_STORY_COLUMN_ELEVATION, "4");
    EXPECT_EQ(dialog_->CellText(0, TEV_STORY_COLUMN_HEIGHT), "2.3") << "its top stays";
    EXPECT_EQ(dialog_->CellText(1, TEV_STORY_COLUMN_HEIGHT), "4");
    w.TypeText(TEV_IDC_STORY_PROJECT_NAME, "Yeni");
    w.ClickItem(TEV_IDC_STORY_ADD_ABOVE);
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  // The new name, the heights and the added story lived in the dialog's working copy only, so the
  // project shows none of them.
  EXPECT_EQ(Names(*project_), names);
  EXPECT_EQ(project_->GetStory(1)->Height(), 2.8);
  EXPECT_EQ(project_->GetStory(0)->Elevation(), 2.8);
  EXPECT_EQ(project_->Name(), "Ev");
  EXPECT_FALSE(project_->Modified());
}

TEST_F(StorySettings, AHeightWithACommaIsReadWholeAndOneThatIsNoNumberIsRefused) {
  Make(1, 1);  // 1, 0, -1
  Run([&](TevMemoryDialogWindow& w) {
    w.SelectItem(TEV_IDC_STORY_LIST, 1);
    w.SetItemText(TEV_IDC_STORY_HEIGHT, "3,25");
    w.ClickItem(TEV_IDC_STORY_CHANGE);
    EXPECT_EQ(dialog_->CellText(1, TEV_STORY_COLUMN_HEIGHT), "3.25");
    // One comma is read as the decimal sign, two are not. An empty box and a number with a unit
    // behind it are refused as well, not read as 0 or 3.
    for (const char* typed : {"3,2,5", "", "3m"}) {
      SCOPED_TRACE(typed);
      w.SetItemText(TEV_IDC_STORY_NAME, "GİRİŞ");
      w.SetItemText(TEV_IDC_STORY_HEIGHT, typed);
      // The focus is moved away first, so finding it on the height box afterwards proves that the
      // refusal put it there.
      w.FocusItem(TEV_IDC_STORY_LIST);
      ui_.ExpectBox(TEV_IDOK);
      w.ClickItem(TEV_IDC_STORY_CHANGE);
      EXPECT_EQ(ui_.Boxes().back().text, "Geçerli bir sayı girin.");
      EXPECT_EQ(w.FocusedItem(), TEV_IDC_STORY_HEIGHT);
      EXPECT_EQ(dialog_->CellText(1, TEV_STORY_COLUMN_HEIGHT), "3.25");
      // The name was a good one, so its absence shows that the height is checked before anything
      // of the row is written.
      EXPECT_NE(dialog_->CellText(1, TEV_STORY_COLUMN_NAME), "GİRİŞ") << "nothing of the row changed";
    }
    w.ClickItem(TEV_IDCANCEL);
  });
}

// A height of zero or below, or beyond the kilometre the analyses take, and
// an elevation beyond the drawing's range are refused with a message that
// says what the box takes; the row stays as it was and the box has the
// focus for the user to mend it.
TEST_F(StorySettings, HeightsAndElevationsOutsideTheirRangeAreRefusedWithAMessage) {
  constexpr const char* kHeights = "Geçerli bir sayı girin: değer sıfırdan büyük ve en çok 1000 olmalı.";
  constexpr const char* kLevels = "Geçerli bir sayı girin: değer -10000000 ile 10000000 arasında olmalı.";
  struct Case {
    int box;
    const char* typed;
    const char* said;    // null: taken
    const char* height;  // the ground story's height after
  };
  // The upper bound belongs to the range: 1000 is taken and 1000,001 is not. At the lower end a
  // tiny height such as 0,00000001 is refused although it is above zero, while 0,05 passes. The
  // texts with many digits or an exponent are read as numbers and fail on their size.
  const Case cases[] = {
      {TEV_IDC_STORY_HEIGHT, "0", kHeights, "2.8"},
      {TEV_IDC_STORY_HEIGHT, "0,00000001", kHeights, "2.8"},
      {TEV_IDC_STORY_HEIGHT, "-3", kHeights, "2.8"},
      {TEV_IDC_STORY_HEIGHT, "1000000000000", kHeights, "2.8"},
      {TEV_IDC_STORY_HEIGHT, "1000,001", kHeights, "2.8"},
      {TEV_IDC_STORY_HEIGHT, "1000", nullptr, "1000"},
      {TEV_IDC_STORY_HEIGHT, "0,05", nullptr, "0.05"},
      {TEV_IDC_STORY_ELEVATION, "-20000000", kLevels, "2.8"},
      {TEV_IDC_STORY_ELEVATION, "1e12", kLevels, "2.8"},
  };
  Make(1, 1);  // 1, 0, -1
  // Each case ends with Cancel, so the next dialog starts again from the project's 2.8, even after
  // a case whose height was taken.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Run([&](TevMemoryDialogWindow& w) {
      w.SelectItem(TEV_IDC_STORY_LIST, 1);
      w.SetItemText(TEV_IDC_STORY_NAME, "GİRİŞ");
      w.SetItemText(c.box, c.typed);
      w.FocusItem(TEV_IDC_STORY_LIST);
      // The boxes add up over all cases, so each case compares with the count from just before its
      // own click.
      size_t shown = ui_.Boxes().size();
      if (c.said) ui_.ExpectBox(TEV_IDOK);
      w.ClickItem(TEV_IDC_STORY_CHANGE);
      EXPECT_EQ(dialog_->CellText(1, TEV_STORY_COLUMN_HEIGHT), c.height);
      if (c.said) {
        ASSERT_EQ(ui_.Boxes().size(), shown + 1);
        EXPECT_EQ(ui_.Boxes().back().text, c.said);
        EXPECT_EQ(w.FocusedItem(), c.box) << "the user mends the box";
        EXPECT_EQ(dialog_->CellText(1, TEV_STORY_COLUMN_NAME), "ZEMİN KAT") << "nothing of the row changed";
        EXPECT_EQ(dialog_->CellText(1, TEV_STORY_COLUMN_ELEVATION), "0");
      } else {
        EXPECT_EQ(ui_.Boxes().size(), shown);
        EXPECT_EQ(dialog_->CellText(1, TEV_STORY_COLUMN_NAME), "GİRİŞ");
      }
      w.ClickItem(TEV_IDCANCEL);
    });
  }
}

TEST_F(StorySettings, ApplyingKeepsTheStoriesWindowsAndRetitlesThem) {
  Make(1, 0);
  project_->SetFormworkMode();
  CTevGraphWindow& window = Open(0);
  TevStory* floor = project_->GetStory(0);
  Run([&](TevMemoryDialogWindow& w) {
    w.SelectItem(TEV_IDC_STORY_LIST, 1);
    w.SetItemText(TEV_IDC_STORY_HEIGHT, "5.6");
    w.ClickItem(TEV_IDC_STORY_CHANGE);
    // The row is selected again before the next click, since adding and opening both work on the
    // current row.
    w.SelectItem(TEV_IDC_STORY_LIST, 1);
    w.ClickItem(TEV_IDC_STORY_ADD_BELOW);  // a basement: the ground story's row stays current
    // Opening also applies the changes and ends the dialog, so the script needs no OK.
    w.ClickItem(TEV_IDC_STORY_OPEN);
  });
  ASSERT_EQ(project_->StoryCount(), 3);
  // The project must keep the same story object, not a copy of it, because the open window still
  // points to it.
  EXPECT_EQ(project_->GetStory(0), floor);
  EXPECT_EQ(window.Document().Story(), floor);
  EXPECT_EQ(floor->Elevation(), 5.6);
  // The ground story is now 5.6 high, so the story above starts at 5.6. Its own 2.8 puts its top
  // at 8.40, the level shown in the title.
  EXPECT_EQ(window.Title(), "1. KAT TAVANI,  8.40 KOTU");
  // "Aç" opened the ground story's window.
  CTevGraphWindow* ground = app_->StoryWindows()->WindowOf(*project_->GetStory(1));
  ASSERT_NE(ground, nullptr);
  EXPECT_FALSE(ground->Hidden());
  EXPECT_EQ(ground->Document().Story(), project_->GetStory(1));
  // Only the current row's story is opened; the basement added in the same run gets no drawing.
  EXPECT_FALSE(project_->GetStory(2)->HasDrawing());
}
