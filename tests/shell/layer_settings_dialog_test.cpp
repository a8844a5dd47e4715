// The layer settings of a drawing window, driven by control id: the main
// and sub layer lists with their letters, double clicks that flip a layer
// (a main layer its sub layers too), all on and all off, and the window's
// table changed on OK only.
#include "shell/layer_settings_dialog.h"

#include <gtest/gtest.h>

#include "model/drawing.h"
#include "tests/shell/shell_fixture.h"
#include "view/graph_window.h"

namespace {

// Holds one drawing window and opens the layer dialog on it with a script that plays the user.
// Checks inside the script see the dialog's working state; checks after Run see what has reached
// the window.
class LayerSettings : public ShellTest {
 protected:
  // The window's default layers are named from the resources.
  void SetUp() override {
    ShellTest::SetUp();
    window_ = std::make_unique<CTevGraphWindow>();
  }
  void TearDown() override {
    window_.reset();
    ShellTest::TearDown();
  }
  // Runs the dialog on the window with the script.
  int Run(TevScriptedUserInterface::DialogScript script) {
    CTevLayerSettingsDlg dialog(nullptr, *window_);
    dialog_ = &dialog;
    // The script must be waiting before RunModal, which plays it and returns once the dialog is
    // closed. dialog_ points to a local and is valid only while the script runs, so DoubleClick
    // may be used nowhere else.
    ui_.ExpectDialog(TEV_DLG_LAYER_SETTINGS, std::move(script));
    int result = dialog.RunModal();
    dialog_ = nullptr;
    return result;
  }
  static std::vector<std::string> Lines(TevMemoryDialogWindow& w, int id) {
    std::vector<std::string> lines;
    for (int i = 0; i < w.ListBox(id)->GetCount(); ++i) lines.push_back(w.ListBox(id)->GetText(i));
    return lines;
  }
  // The line is matched whole, state letter included, so a caller must know the layer's present
  // state: "A   KOLON" is no longer found once the layer is off and reads "K   KOLON".
  void Select(TevMemoryDialogWindow& w, const std::string& line) {
    int index = w.ListBox(TEV_IDC_LAYER_MAIN_LIST)->FindStringExact(-1, line);
    ASSERT_GE(index, 0) << line;
    w.SelectItem(TEV_IDC_LAYER_MAIN_LIST, index);
  }
  // Sends the list's notification straight to the dialog. It carries no line, so the layer to flip
  // must have been selected before.
  void DoubleClick(TevMemoryDialogWindow& w, int list) { dialog_->OnCommand(w, list, TEV_LBN_DBLCLK); }
  // Reads the window's table, not the dialog's lists, and so tells what OK has carried over.
  bool On(const std::string& name) const {
    const TevLayerTable& table = window_->Drawing().Layers();
    return table.IsOn(table.FindByName(name));
  }

  std::unique_ptr<CTevGraphWindow> window_;
  CTevLayerSettingsDlg* dialog_ = nullptr;
};

// A marks a layer that is on and K one that is off, followed by three spaces; the first four
// characters of a line are its state.
const std::vector<std::string> kColumnSubLayers = {"A   KOLON TARAMASI", "A   KOLON ADI", "A   KOLON BOYUTU",
                                                   "A   KOLON SIVASI"};

}  // namespace

TEST_F(LayerSettings, DoubleClickingAMainLayerTakesItsSubLayersAlong) {
  // A copy, to be compared with the window's table while the dialog already shows changes.
  TevLayerTable before = window_->Drawing().Layers();
  EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
    std::vector<std::string> main = Lines(w, TEV_IDC_LAYER_MAIN_LIST);
    ASSERT_EQ(main.size(), 19u);
    EXPECT_EQ(main[0], "A   0");
    for (const std::string& line : main) EXPECT_EQ(line.substr(0, 4), "A   ");
    EXPECT_EQ(w.ListBox(TEV_IDC_LAYER_MAIN_LIST)->GetCurSel(), 0);
    EXPECT_TRUE(Lines(w, TEV_IDC_LAYER_SUB_LIST).empty());

    Select(w, "A   KOLON");
    EXPECT_EQ(Lines(w, TEV_IDC_LAYER_SUB_LIST), kColumnSubLayers);
    DoubleClick(w, TEV_IDC_LAYER_MAIN_LIST);
    TevListBox* list = w.ListBox(TEV_IDC_LAYER_MAIN_LIST);
    // The line is replaced in place: the selection stays on it and the count remains 19.
    EXPECT_EQ(list->GetText(list->GetCurSel()), "K   KOLON");
    EXPECT_EQ(list->GetCount(), 19);
    EXPECT_TRUE(Lines(w, TEV_IDC_LAYER_SUB_LIST).empty());
    // A switched-off main layer shows no sub layers when selected again.
    Select(w, "A   0");
    Select(w, "K   KOLON");
    EXPECT_TRUE(Lines(w, TEV_IDC_LAYER_SUB_LIST).empty());
    DoubleClick(w, TEV_IDC_LAYER_MAIN_LIST);
    EXPECT_EQ(Lines(w, TEV_IDC_LAYER_SUB_LIST), kColumnSubLayers);

    // A sub layer flips alone.
    w.SelectItem(TEV_IDC_LAYER_SUB_LIST, 1);
    DoubleClick(w, TEV_IDC_LAYER_SUB_LIST);
    EXPECT_EQ(w.ListBox(TEV_IDC_LAYER_SUB_LIST)->GetText(1), "K   KOLON ADI");
    EXPECT_EQ(w.ListBox(TEV_IDC_LAYER_SUB_LIST)->GetCurSel(), 1);
    EXPECT_EQ(window_->Drawing().Layers(), before) << "the window waits for OK";
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_TRUE(On("KOLON"));
  EXPECT_FALSE(On("KOLON ADI"));
  EXPECT_TRUE(On("KOLON BOYUTU"));
  EXPECT_EQ(window_->Drawing().Layers().Count(), before.Count());
}

TEST_F(LayerSettings, AllOffAndAllOnReachTheWindowOnOkOnly) {
  // The buttons are clicked in order, then the answer closes the dialog. Cancel after all off
  // leaves the window's layers on, while OK passes on the state after the last button.
  struct Case {
    const char* name;
    std::vector<int> buttons;
    int answer;
    bool on;
  } cases[] = {
      {"all off, cancelled", {TEV_IDC_LAYER_HIDE_ALL}, TEV_IDCANCEL, true},
      {"all off then all on", {TEV_IDC_LAYER_HIDE_ALL, TEV_IDC_LAYER_SHOW_ALL}, TEV_IDOK, true},
      {"all off", {TEV_IDC_LAYER_HIDE_ALL}, TEV_IDOK, false},
  };
  for (const Case& c : cases) {
    // One window serves all the rounds, so the layers are put back on first; Select also needs the
    // line to begin with A.
    window_->Drawing().Layers().SetAllOn(true);
    Run([&](TevMemoryDialogWindow& w) {
      Select(w, "A   DUVAR");
      for (int button : c.buttons) w.ClickItem(button);
      TevListBox* main = w.ListBox(TEV_IDC_LAYER_MAIN_LIST);
      // The last button decides the letter, A after all on and K after all off, and the same line
      // must still be selected.
      EXPECT_EQ(main->GetText(main->GetCurSel()), (c.buttons.back() == TEV_IDC_LAYER_SHOW_ALL ? "A" : "K") +
                                                      std::string("   DUVAR"))
          << c.name << ": the selection stays";
      // With its main layer off, DUVAR lists no sub layers; after all on they are listed again.
      EXPECT_EQ(Lines(w, TEV_IDC_LAYER_SUB_LIST).empty(), c.buttons.back() == TEV_IDC_LAYER_HIDE_ALL) << c.name;
      w.ClickItem(c.answer);
    });
    for (const TevLayer& layer : window_->Drawing().Layers().Layers()) EXPECT_EQ(layer.IsOn(), c.on) << c.name;
  }
}
