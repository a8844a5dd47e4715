/*
 * Runs TevInputDouble against a scripted user interface. A test queues a handler for the input
 * dialog and then makes the call, and the handler reads, fills and clicks the dialog's items while
 * the call is under way. The handler therefore has to be queued before the call. The checks cover
 * how text becomes a number, how bad text is refused, and which prompt, parent window and focus
 * change the call produces.
 */
#include "core/input_double.h"

#include <gtest/gtest.h>

#include <string>

#include "core/input_dialog.h"
#include "platform/program_resources.h"
#include "platform/resource_script.h"
#include "tests/support/scripted_user_interface.h"

namespace {

int mainFrame, ownerWidget;  // stand-ins for windows: only their addresses matter
TevWindowHandle MainHandle() { return reinterpret_cast<TevWindowHandle>(&mainFrame); }
TevWindowHandle OwnerHandle() { return reinterpret_cast<TevWindowHandle>(&ownerWidget); }

class InputDoubleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before the load so that TearDown can put the earlier resources back. If the load
    // fails, gtest skips the test body but still runs TearDown, so saved_ must be set by then.
    saved_ = TevRes();
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
    ui_.SetMainWindow(MainHandle());
  }
  void TearDown() override { TevSetResources(saved_); }

  // Queues the input dialog: checks what it shows, types text (unless
  // null) and presses button.
  void Answer(const char* typed, int button, const char* shown = nullptr) {
    // Captures by value because the handler runs after Answer has returned. The pointers still
    // refer to the caller's strings, which must last until TevInputDouble is done.
    ui_.ExpectDialog(TEV_DLG_INPUT, [=](TevMemoryDialogWindow& w) {
      if (shown) {
        EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_EDIT), shown);
      }
      if (typed) w.SetItemText(TEV_IDC_INPUT_EDIT, typed);
      w.ClickItem(button);
    });
  }

  TevScriptedUserInterface ui_;
  TevResources saved_;
};

TEST_F(InputDoubleTest, AnswersByButtonTextAndKeepFlag) {
  struct Case {
    const char* typed;
    int button;
    bool keep;
    double result;
  } cases[] = {
      {"12.5", TEV_IDOK, false, 12.5},
      {"12,5", TEV_IDOK, false, 12.5},        // the decimal comma
      {" -0,75 ", TEV_IDOK, false, -0.75},
      {"0", TEV_IDOK, false, 0},
      {"", TEV_IDOK, false, 0},               // where zero is taken, so is an empty box
      {"0", TEV_IDOK, true, 3.25},            // zero keeps the default
      {"0.00000001", TEV_IDOK, true, 3.25},   // within 1e-7 of zero
      {"0.001", TEV_IDOK, true, 0.001},
      {"99", TEV_IDCANCEL, false, 3.25},
  };
  for (const Case& c : cases) {
    Answer(c.typed, c.button, "3.25");
    EXPECT_EQ(TevInputDouble(3.25, c.keep, nullptr), c.result) << c.typed << " keep " << c.keep;
  }
}

TEST_F(InputDoubleTest, TextThatIsNoNumberIsRefusedAndTheBoxKeepsTheFocus) {
  struct Case {
    const char* typed;
    bool keep;
  } cases[] = {{" -0.75cm", false}, {"abc", false}, {"abc", true}, {"1,2,3", false}, {"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // ui_ gathers boxes over the whole loop, so each case counts from here.
    size_t shown = ui_.Boxes().size();
    ui_.ExpectDialog(TEV_DLG_INPUT, [&](TevMemoryDialogWindow& w) {
      w.SetItemText(TEV_IDC_INPUT_EDIT, c.typed);
      // Moves the focus off the edit box, so the check below proves that the refusal brought it
      // back.
      w.FocusItem(TEV_IDOK);
      // Queued before the click, which raises the box before it returns.
      ui_.ExpectBox(TEV_IDOK);
      w.ClickItem(TEV_IDOK);
      ASSERT_EQ(ui_.Boxes().size(), shown + 1);
      EXPECT_EQ(ui_.Boxes().back().text, "Geçerli bir sayı girin.");
      EXPECT_FALSE(w.Ended());
      EXPECT_EQ(w.FocusedItem(), TEV_IDC_INPUT_EDIT);
      // The dialog is still open, so a second, valid answer ends it and the call gives 2 instead
      // of the default 3.25.
      w.SetItemText(TEV_IDC_INPUT_EDIT, "2");
      w.ClickItem(TEV_IDOK);
    });
    EXPECT_EQ(TevInputDouble(3.25, c.keep, nullptr), 2);
  }
}

TEST_F(InputDoubleTest, DefaultPromptAndMainWindowAsOwner) {
  ui_.ExpectDialog(TEV_DLG_INPUT, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_PROMPT), "Yeni değeri girin:");
    EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_EDIT), "100") << "a whole number shows no point";
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(TevInputDouble(100, false, nullptr), 100);
  EXPECT_EQ(ui_.DialogParents(), std::vector<TevWindowHandle>{MainHandle()});
  EXPECT_TRUE(ui_.FocusedWindows().empty()) << "no owner, no focus change of its own";
}

TEST_F(InputDoubleTest, GivenOwnerAndPromptAndFocusReturn) {
  ui_.ExpectDialog(TEV_DLG_INPUT, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_PROMPT), TevRes().String(TEV_STR_ENTER_NEW_VALUE));
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(TevInputDouble(-2, false, OwnerHandle(), TEV_STR_ENTER_NEW_VALUE), -2);
  EXPECT_EQ(ui_.DialogParents(), std::vector<TevWindowHandle>{OwnerHandle()});
  // The focus goes back to the given owner even though the dialog was cancelled.
  EXPECT_EQ(ui_.FocusedWindows(), std::vector<TevWindowHandle>{OwnerHandle()});
}

TEST_F(InputDoubleTest, OtherPromptText) {
  ui_.SetMainWindow(nullptr);
  ui_.ExpectDialog(TEV_DLG_INPUT, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_PROMPT), TevRes().String(20100));
    EXPECT_EQ(w.ItemText(TEV_IDC_INPUT_EDIT), "0.000001") << "six decimals of %f";
    w.ClickItem(TEV_IDOK);
  });
  // Exact equality holds because "0.000001" reads back as the same double as 1e-6.
  EXPECT_EQ(TevInputDouble(1e-6, false, nullptr, 20100), 1e-6);
}

}  // namespace
