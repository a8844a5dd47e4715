// The Qt dialog windows built from templates, driven through the plain
// interface as the program's dialogs drive them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTimer>
#include <QWidget>

#include "platform/dialog_window.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_user_interface.h"
#include "platform/resource_script.h"

namespace {

// Template 500 has a control of each kind and serves most tests. Template 501 has no caption, and
// 502 has the labels and narrow boxes for the text layout tests. Positions and sizes are in dialog
// units, not pixels, and WS_GROUP on 110 and 112 splits the three radio buttons into two groups.
const char kScript[] = R"(
500 DIALOG 10, 10, 200, 150
CAPTION "Ayarlar"
FONT 8, "MS Sans Serif"
BEGIN
  LTEXT "&Uzunluk :", -1, 4, 4, 40, 10
  EDITTEXT 100, 50, 4, 60, 12, ES_AUTOHSCROLL
  AUTOCHECKBOX "Sıva", 101, 4, 20, 60, 10
  CHECKBOX "Elle", 102, 70, 20, 60, 10
  AUTORADIOBUTTON "A", 110, 4, 34, 30, 10, WS_GROUP
  AUTORADIOBUTTON "B", 111, 40, 34, 30, 10
  AUTORADIOBUTTON "C", 112, 80, 34, 30, 10, WS_GROUP
  COMBOBOX 120, 4, 50, 80, 60, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL
  LISTBOX 121, 100, 50, 80, 40, LBS_NOTIFY
  SCROLLBAR 122, 4, 100, 100, 10
  CONTROL "TAMAM", 1, "Button", BS_OWNERDRAW, 40, 120, 50, 18
  CONTROL "İptal", 2, "Button", BS_OWNERDRAW, 110, 120, 50, 18
  CONTROL "", 130, "BorBtn", WS_TABSTOP, 4, 120, 20, 18
  CONTROL "", 140, "Button", BS_OWNERDRAW, 120, 4, 40, 20
END
502 DIALOG 0, 0, 390, 180
CAPTION "Obje Bilgileri"
BEGIN
  LTEXT "", 10000, 12, 12, 320, 160
  LTEXT "", 10001, 120, 2, 50, 8
  EDITTEXT 100, 4, 4, 30, 12, ES_AUTOHSCROLL
  EDITTEXT 101, 40, 4, 30, 12, ES_AUTOHSCROLL
END
501 DIALOG 0, 0, 40, 40
STYLE WS_POPUP | WS_BORDER
BEGIN
  CONTROL "", 140, "Button", BS_OWNERDRAW, 0, 0, 40, 40
END
)";

// A drawer that paints its control red and notes what the mouse did.
struct Drawer : TevOwnerDraw {
  std::vector<std::string> events;
  // The selected state is painted blue instead of red, so a test can read from a single pixel
  // whether the button counts as held down.
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool) override {
    canvas.FillRect(client, selected ? TevArgb(0, 0, 255) : TevArgb(255, 0, 0));
  }
  void OnLButtonDown(TevDialogWindow&, const TevMouse& m) override { Note("down", m); }
  void OnLButtonUp(TevDialogWindow&, const TevMouse& m) override { Note("up", m); }
  void OnLButtonDblClk(TevDialogWindow&, const TevMouse& m) override { Note("double", m); }
  void OnRButtonDown(TevDialogWindow&, const TevMouse& m) override { Note("right", m); }
  // Each event becomes one short string, such as "up 3,4 shift", so a test can compare the whole
  // sequence, its order included, with one list.
  void Note(const char* what, const TevMouse& m) {
    events.push_back(std::string(what) + " " + std::to_string(m.x) + "," + std::to_string(m.y) +
                     (m.shift ? " shift" : ""));
  }
};

void Send(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at,
          Qt::KeyboardModifiers keys = Qt::NoModifier) {
  // A mouse of the test's own, never destroyed: at exit Qt's device
  // registry goes before it, and its destructor would unregister from it.
  static QPointingDevice* mouse =
      new QPointingDevice("test", 1, QInputDevice::DeviceType::Mouse, QPointingDevice::PointerType::Generic,
                          QInputDevice::Capability::Position, 1, 3);
  // The argument after the button is the set of buttons still held once the event has happened:
  // none after a release, the button itself after a press or double click.
  QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, keys, mouse);
  // sendEvent returns only after the widget has handled the event, so callers can check the effect
  // on the next line.
  QApplication::sendEvent(widget, &event);
}

struct Recorder : TevDialogHandler {
  std::vector<std::pair<int, int>> commands;
  std::vector<int> scrolls;
  // Tests look for this text to see that the handler was initialised before they got hold of the
  // window.
  void OnInitDialog(TevDialogWindow& w) override { w.SetItemText(100, "2.5"); }
  void OnCommand(TevDialogWindow& w, int id, int notification) override {
    // Noted before it is passed on, so that a command which ends the dialog is in the list as
    // well. The base class still gets each command and does its usual work with it.
    commands.emplace_back(id, notification);
    TevDialogHandler::OnCommand(w, id, notification);
  }
  void OnVScroll(TevDialogWindow&, int code, int, int id) override { scrolls.push_back(code * 1000 + id); }
  void OnHScroll(TevDialogWindow&, int code, int, int id) override { scrolls.push_back(code * 1000 + id); }
};

// Puts the test script and a Qt user interface in place of the program's own for the length of one
// test. Both are global, so TearDown must put the former ones back; the interface above all,
// because ui_ is destroyed with the fixture and the global pointer must not outlive it.
class QtDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TevEnsureQtApplication();
    // Must be taken before TevSetResources below replaces the current resources.
    saved_ = TevRes();
    TevResources resources;
    std::string error;
    ASSERT_TRUE(resources.AddScript(kScript, "t.rc", &error)) << error;
    TevSetResources(resources);
    previous_ = TevSetUI(&ui_);
  }
  void TearDown() override {
    TevSetUI(previous_);
    TevSetResources(saved_);
  }
  TevQtUserInterface ui_;
  TevUserInterface* previous_ = nullptr;
  TevResources saved_;
};

TEST_F(QtDialogTest, ControlsAreReachedByIdAndOkEndsTheRun) {
  Recorder handler;
  // The hook runs while RunDialog has the window open and plays the part of the user. RunDialog
  // returns once the hook has brought the dialog to an end.
  ui_.SetModalHook([](TevDialogWindow& w) {
    EXPECT_EQ(w.TemplateId(), 500);
    EXPECT_EQ(w.ItemText(100), "2.5");
    w.LimitText(100, 3);
    w.SetItemText(100, "123456");
    // The limit also holds for text set by the program, which is cut to its first three
    // characters.
    EXPECT_EQ(w.ItemText(100), "123");
    EXPECT_TRUE(w.HasItem(130)) << "controls of the program's own classes exist too";
    // The label in the template has the id -1, which marks a control nobody asks for, so it cannot
    // be reached by it.
    EXPECT_FALSE(w.HasItem(-1));

    w.ClickItem(101);
    EXPECT_EQ(w.CheckState(101), TEV_BST_CHECKED);
    w.ClickItem(102);
    EXPECT_EQ(w.CheckState(102), TEV_BST_UNCHECKED) << "a plain check box is set by the program";

    w.ClickItem(110);
    w.ClickItem(111);
    w.ClickItem(112);
    EXPECT_EQ(w.CheckState(110), TEV_BST_UNCHECKED) << "radios of one group exclude each other";
    EXPECT_EQ(w.CheckState(111), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(112), TEV_BST_CHECKED) << "a new group starts at WS_GROUP";

    TevComboBox* combo = w.ComboBox(120);
    ASSERT_NE(combo, nullptr);
    // The box has CBS_SORT, and the order ignores case: BORDER, center, DASHED. Sorted by
    // character codes, the small "center" would come last and index 1 would be DASHED.
    combo->AddString("DASHED");
    combo->AddString("center");
    combo->AddString("BORDER");
    EXPECT_EQ(combo->GetText(1), "center");
    EXPECT_EQ(combo->GetCurSel(), TEV_LB_ERR) << "adding selects nothing";
    // The search takes the start of an entry and ignores case, so "das" finds DASHED. The -1 means
    // it begins at the first entry.
    EXPECT_EQ(combo->SelectString(-1, "das"), 2);
    EXPECT_EQ(w.ItemText(120), "DASHED");

    TevListBox* list = w.ListBox(121);
    ASSERT_NE(list, nullptr);
    list->AddString("b");
    list->AddString("a");
    EXPECT_EQ(list->GetText(0), "b") << "unsorted list keeps the order";
    EXPECT_EQ(list->SetCurSel(1), 1);
    EXPECT_EQ(list->GetCurSel(), 1);
    // Id 100 exists but is an edit field, so asking for it as a list gives null.
    EXPECT_EQ(w.ListBox(100), nullptr);

    // The same click is made twice, first disabled and then enabled, so it is the disabling alone
    // that stops the first one.
    w.EnableItem(1, false);
    w.ClickItem(1);
    EXPECT_FALSE(w.Ended()) << "a disabled button cannot be clicked";
    w.EnableItem(1, true);
    w.ClickItem(1);
  });
  EXPECT_EQ(ui_.RunDialog(500, nullptr, handler), TEV_IDOK);
  // Field 100 is changed only through SetItemText, so this shows that text set by the program is
  // reported as a change too.
  EXPECT_NE(std::find(handler.commands.begin(), handler.commands.end(),
                      std::make_pair(100, static_cast<int>(TEV_EN_CHANGE))),
            handler.commands.end());
  EXPECT_EQ(handler.commands.back(), std::make_pair(1, static_cast<int>(TEV_BN_CLICKED)));
}

TEST_F(QtDialogTest, LayoutInDialogUnitsAndMoving) {
  Recorder handler;
  ui_.SetModalHook([](TevDialogWindow& w) {
    TevRect edit = w.ItemRect(100);
    // A horizontal dialog unit is a quarter of the font's average character width and a vertical
    // one an eighth of its height, 6 and 13 pixels here. 60 units across give 90 pixels; 12 units
    // down give 156 / 8 = 19.5, cut to 19.
    EXPECT_EQ(edit.Width(), 60 * 6 / 4);
    EXPECT_EQ(edit.Height(), 12 * 13 / 8);
    w.MoveWindow({100, 50, 100 + w.WindowRect().Width(), 50 + 120});
    EXPECT_EQ(w.WindowRect().top, 50);
    w.EndDialog(TEV_IDCANCEL);
  });
  EXPECT_EQ(ui_.RunDialog(500, nullptr, handler), TEV_IDCANCEL);
}

TEST_F(QtDialogTest, MissingTemplateAndModelessDialogs) {
  Recorder handler;
  // A template that does not exist gives -1 from the modal call, which is neither of the results a
  // user can choose, and null from the modeless one.
  EXPECT_EQ(ui_.RunDialog(4711, nullptr, handler), -1);
  EXPECT_EQ(ui_.CreateDialogWindow(4711, nullptr, handler), nullptr);
  auto window = ui_.CreateDialogWindow(500, nullptr, handler);
  ASSERT_NE(window, nullptr);
  // The initialising call has already been made when CreateDialogWindow returns, with no run of
  // the dialog needed.
  EXPECT_EQ(window->ItemText(100), "2.5");
  window->ClickItem(2);
  // A modeless window that has ended stays with its owner, who can still ask it for the result.
  EXPECT_TRUE(window->Ended());
  EXPECT_EQ(window->Result(), TEV_IDCANCEL);
}

TEST_F(QtDialogTest, OwnerDrawnButtonsPaintThroughTheirDrawerAndHearTheMouse) {
  Recorder handler;
  Drawer drawer;
  ui_.SetModalHook([&](TevDialogWindow& w) {
    // The plain interface gives no access to widgets. The cast to the Qt class does, and by
    // reference it throws if the window is of another kind.
    auto& dialog = dynamic_cast<TevQtDialogWindow&>(w);
    QWidget* button = dialog.ItemWidget(140);
    ASSERT_TRUE(button);
    // grab paints the widget anew at each call, so the pictures before and after setting the
    // drawer show the state at that very moment.
    QImage plain = button->grab().toImage();
    w.SetItemDrawer(140, &drawer);
    QImage drawn = button->grab().toImage();
    EXPECT_NE(plain, drawn);
    EXPECT_EQ(drawn.pixelColor(5, 5), QColor(255, 0, 0));

    Send(button, QEvent::MouseButtonPress, Qt::LeftButton, {3, 4});
    EXPECT_EQ(button->grab().toImage().pixelColor(5, 5), QColor(0, 0, 255)) << "held down";
    Send(button, QEvent::MouseButtonRelease, Qt::LeftButton, {3, 4}, Qt::ShiftModifier);
    // For a second quick press Qt sends the double click in place of the press, and a release
    // follows as usual. That makes two releases for the left button in all, and the right button
    // adds no click.
    Send(button, QEvent::MouseButtonDblClick, Qt::LeftButton, {7, 8});
    Send(button, QEvent::MouseButtonRelease, Qt::LeftButton, {7, 8});
    Send(button, QEvent::MouseButtonPress, Qt::RightButton, {1, 2});
    EXPECT_EQ(drawer.events, (std::vector<std::string>{"down 3,4", "up 3,4 shift", "double 7,8",
                                                       "up 7,8", "right 1,2"}));
    // Each release inside after a press was a click of the button.
    EXPECT_EQ(std::count(handler.commands.begin(), handler.commands.end(),
                         std::pair<int, int>{140, TEV_BN_CLICKED}),
              2);
    // Moving a control takes screen pixels.
    TevRect rect = w.ItemRect(140);
    // The right edge moves 10 further than the left one, so the control grows wider by 10 while
    // its height stays the same. A move that dropped the new size would fail.
    w.MoveItem(140, {rect.left + 10, rect.top + 5, rect.right + 20, rect.bottom + 5});
    EXPECT_EQ(w.ItemRect(140), (TevRect{rect.left + 10, rect.top + 5, rect.right + 20, rect.bottom + 5}));
    w.SetItemDrawer(140, nullptr);
    w.EndDialog(TEV_IDOK);
  });
  EXPECT_EQ(ui_.RunDialog(500, nullptr, handler), TEV_IDOK);
}

TEST_F(QtDialogTest, TemplateWithoutCaptionIsABorderlessPopup) {
  Recorder handler;
  ui_.SetModalHook([](TevDialogWindow& w) {
    auto& dialog = dynamic_cast<TevQtDialogWindow&>(w);
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    w.EndDialog(TEV_IDCANCEL);
  });
  ui_.RunDialog(501, nullptr, handler);
  // The same question for a template with a caption shows that the missing frame comes from the
  // template and is not given to every dialog.
  ui_.SetModalHook([](TevDialogWindow& w) {
    EXPECT_FALSE(dynamic_cast<TevQtDialogWindow&>(w).windowFlags() & Qt::FramelessWindowHint);
    w.EndDialog(TEV_IDCANCEL);
  });
  ui_.RunDialog(500, nullptr, handler);
}

// Starts timer 1 at once; after its second tick kills it and starts
// timer 2, and ends the dialog on the third tick of that one.
struct TickingHandler : TevDialogHandler {
  std::vector<int> ticks;
  void OnInitDialog(TevDialogWindow& w) override { w.SetTimer(1, 1); }
  void OnTimer(TevDialogWindow& w, int id) override {
    // Noted before counting, so the count includes the present tick: it is 2 on the second tick of
    // timer 1, which is when the second timer takes over.
    ticks.push_back(id);
    int seen = static_cast<int>(std::count(ticks.begin(), ticks.end(), id));
    if (id == 1 && seen == 2) {
      w.KillTimer(1);
      w.SetTimer(2, 1);
    }
    if (id == 2 && seen == 3) w.EndDialog(TEV_IDOK);
  }
};

TEST_F(QtDialogTest, TimersTickIntoTheHandlerUntilKilled) {
  TickingHandler handler;
  // Should the ticks never come, the run is closed rather than left hanging.
  QTimer guard;
  guard.setSingleShot(true);
  // The dialog's own event loop also serves this timer, so it can fire while RunDialog is waiting.
  // Closing the window lets RunDialog return, and the test then fails on the short list of ticks.
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  // Ten seconds is far longer than the five ticks need. When the test ends sooner, the guard is
  // destroyed on leaving the function and never fires.
  guard.start(10000);
  EXPECT_EQ(ui_.RunDialog(500, nullptr, handler), TEV_IDOK);
  // The order proves the handover: a tick of timer 1 after its KillTimer would stand among the 2s.
  EXPECT_EQ(handler.ticks, (std::vector<int>{1, 1, 2, 2, 2})) << "the killed timer stays silent";
}

}  // namespace

// Lines of columns parted by tabs, as the object information writes them,
// are laid out for tab stops eight average characters apart: each line
// that fits its label so stays one line, and the text reads back as given.
TEST_F(QtDialogTest, ALabelsTabbedLinesKeepToTheirLines) {
  struct Case {
    const char* text;
    // One more than the number of line breaks in the text, that is, the height expected when
    // nothing wraps.
    int lines;
  } cases[] = {
      {"DX\t\t\t= 3.000000      \t\t\tDY = 4.000000", 1},
      {"Tür\t\t\t= DUVAR\nDX\t\t\t= -12.500000      \t\t\tDY = 1004.000000\nKalınlık\t\t= 0.200000", 3},
      {"a\tb\tc", 1},
  };
  Recorder handler;
  ui_.SetModalHook([&](TevDialogWindow& w) {
    auto* label = qobject_cast<QLabel*>(dynamic_cast<TevQtDialogWindow&>(w).ItemWidget(10000));
    ASSERT_NE(label, nullptr);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      w.SetItemText(10000, c.text);
      // Tab stops may change how the label shows the text, but not what is read back from it.
      EXPECT_EQ(w.ItemText(10000), c.text);
      // heightForWidth gives the height the text would need at the label's present width. Every
      // wrapped line would add another lineSpacing, so an equal height means that the lines are
      // just those in the text.
      EXPECT_EQ(label->heightForWidth(label->width()), c.lines * label->fontMetrics().lineSpacing())
          << "no line wraps";
    }
    // A number too long for its label shows its start on the one line the
    // label has, not a part cut at its point.
    auto* number = qobject_cast<QLabel*>(dynamic_cast<TevQtDialogWindow&>(w).ItemWidget(10001));
    ASSERT_NE(number, nullptr);
    w.SetItemText(10001, "6.5294117647");
    // Makes sure the number really is wider than its label; if it fitted, the check on a single
    // line would prove nothing.
    ASSERT_GT(number->fontMetrics().horizontalAdvance(number->text()), number->width());
    // Either way of keeping to one line will do: wrapping switched off, or wrapping that finds no
    // place to break.
    EXPECT_TRUE(!number->wordWrap() || number->heightForWidth(number->width()) <= number->fontMetrics().lineSpacing())
        << "one line";
    // Set on the same label after the long number, so wrapping must be decided anew for each text
    // and not stay off.
    w.SetItemText(10001, "bir iki");
    EXPECT_TRUE(number->wordWrap()) << "words still wrap";
    w.EndDialog(TEV_IDCANCEL);
  });
  EXPECT_EQ(ui_.RunDialog(502, nullptr, handler), TEV_IDCANCEL);
}

// A number longer than its box shows its start, the box the user types in
// its cursor after what is typed.
TEST_F(QtDialogTest, ABoxTooNarrowForItsNumberShowsTheNumbersStart) {
  Recorder handler;
  ui_.SetModalHook([&](TevDialogWindow& w) {
    auto& window = dynamic_cast<TevQtDialogWindow&>(w);
    window.show();
    // The focus can only settle in a window that is shown, and the event loop has to run once for
    // that. Both must come before the texts are set, because the expected cursor depends on which
    // box has the focus.
    w.FocusItem(101);
    QApplication::processEvents();
    for (int id : {100, 101}) {
      SCOPED_TRACE(id);
      auto* edit = qobject_cast<QLineEdit*>(window.ItemWidget(id));
      ASSERT_NE(edit, nullptr);
      w.SetItemText(id, "-17.6470588235");
      ASSERT_GT(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width()) << "the box is too narrow";
      // The box without the focus has its cursor at 0, which scrolls the start of the number into
      // view. Box 101 has the focus and keeps its cursor behind the last of the 14 characters of
      // "-17.6470588235".
      EXPECT_EQ(edit->cursorPosition(), id == 100 ? 0 : 14);
    }
    w.EndDialog(TEV_IDCANCEL);
  });
  EXPECT_EQ(ui_.RunDialog(502, nullptr, handler), TEV_IDCANCEL);
}
