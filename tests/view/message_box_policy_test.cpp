#include "view/message_box_policy.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/user_interface.h"
#include "tests/support/program_resources.h"
#include "tests/support/scripted_user_interface.h"

namespace {

class MessageBoxPolicyTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(resources_.loaded); }

  TevTestProgramResources resources_;
  TevScriptedUserInterface ui_;
};

// A notice is an OK box with its kind's icon, the string table's text or
// the text given, over the main window as the model's boxes always were.
TEST_F(MessageBoxPolicyTest, NoticesAreOkBoxesWithTheirKindsIcon) {
  struct Case {
    TevNotice notice;
    const char* text;
    unsigned style;
  } cases[] = {
      {{24520, "", TevNoticeKind::kInformation}, "Döşeme bağlı olan obje bölünemedi !", TEV_MB_ICONINFORMATION},
      {{24520, "formatted", TevNoticeKind::kWarning}, "formatted", TEV_MB_ICONWARNING},
      {{0, "Dosya x\nyazılamadı.", TevNoticeKind::kError}, "Dosya x\nyazılamadı.", TEV_MB_ICONERROR},
  };
  ui_.SetMainWindow(reinterpret_cast<TevWindowHandle>(0x1234));
  for (const Case& c : cases) {
    ui_.ExpectBox(TEV_IDOK);
    TevMessageBoxes().Tell(c.notice);
    EXPECT_EQ(ui_.Boxes().back().text, c.text);
    EXPECT_EQ(ui_.Boxes().back().style, static_cast<unsigned>(TEV_MB_OK) | c.style) << c.text;
    EXPECT_EQ(ui_.Boxes().back().owner, ui_.MainWindow()) << c.text;
  }
}

// A question is a yes/no box whatever its default; only Yes answers yes.
TEST_F(MessageBoxPolicyTest, QuestionsAreYesNoBoxes) {
  struct Case {
    TevQuestion question;
    int button;
    bool answer;
  } cases[] = {
      {{22220, "", false}, TEV_IDYES, true},
      {{22220, "", true}, TEV_IDNO, false},
      {{0, "K8 silinsin mi?", false}, TEV_IDYES, true},
  };
  for (const Case& c : cases) {
    ui_.ExpectBox(c.button);
    EXPECT_EQ(TevMessageBoxes().Ask(c.question), c.answer);
    EXPECT_EQ(ui_.Boxes().back().style, static_cast<unsigned>(TEV_MB_YESNO | TEV_MB_ICONQUESTION));
  }
  EXPECT_EQ(ui_.Boxes()[0].text, "duvar silindiği takdirde döşeme de silinecektir.\n duvarı silmek istiyor musumuz ?");
  EXPECT_EQ(ui_.Boxes()[2].text, "K8 silinsin mi?");
}

}  // namespace
