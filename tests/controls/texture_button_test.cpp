// The texture button and the texture selection driven by control id: the
// definitions offered from "textures.ini", the picture a name loads, the
// choice a click makes, and the sizes written back (only positive ones,
// and never on Cancel).
#include "controls/texture_button.h"

#include <gtest/gtest.h>

#include "controls/texture_select_dialog.h"
#include "core/profile_file.h"
#include "tests/controls/controls_fixture.h"
#include "tests/support/bmp_builder.h"
#include "tests/support/recording_canvas.h"

namespace {

// A dialog with one texture button on its owner-drawn control.
class TextureHostDialog : public CTevDialog {
 public:
  TextureHostDialog() : CTevDialog(nullptr, kHostDialog) {}
  void OnInitDialog(TevDialogWindow& window) override {
    CTevDialog::OnInitDialog(window);
    // The button is attached before it gets its texture. The start name is read only here, so it
    // has to be set before RunModal.
    button.Attach(window, kFontButtonId);
    button.SetTexture(start);
  }
  void OnOK(TevDialogWindow& window) override {
    // Read before the base class handles OK, so the choice is stored by the time RunModal returns.
    chosen = button.GetTexture();
    CTevDialog::OnOK(window);
  }
  CTevTextureButton button;
  std::string start;
  // Tells a dialog that was never confirmed from one confirmed without a texture, which leaves an
  // empty string.
  std::string chosen = "(unset)";
};

class TextureControls : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    TevBmpSpec spec;
    spec.width = 4;
    spec.height = 2;
    // Eight pixels for 4 by 2. Each file below gets this same picture, so the tests expect width 4
    // and height 2 whichever texture is chosen.
    spec.pixels = TevPackBmpRows(4, 2, 24, std::vector<uint32_t>(8, 0x804020));
    std::vector<uint8_t> bmp = TevBuildBmp(spec);
    for (const char* name : {"tugla.bmp", "beton.bmp", "ahsap.bmp", "cam.bmp", "mermer.bmp", "sifir.bmp",
                             "tas.bmp", "kiremit.bmp"})
      dir_.Write(std::string("TEXTURES/") + name, std::string(bmp.begin(), bmp.end()));
  }
  void WriteDefinitions(const std::string& lines) {
    // The header has to name the same section as TEV_TEXTURE_SECTION, through which Value reads
    // the lines back.
    dir_.Write(TEV_TEXTURE_FILE, "[tevNorva Texture Definitions]\n" + lines);
  }
  std::string Value(const std::string& key) {
    return TevGetProfileString(TevTextureDefinitionPath(), TEV_TEXTURE_SECTION, key);
  }
  int RunHost(const std::string& start, const TevScriptedUserInterface::DialogScript& script) {
    host_.start = start;
    ui_.ExpectDialog(kHostDialog, script);
    return host_.RunModal();
  }
  TextureHostDialog host_;
};

// Seven of the eleven are offered, in file order: tugla 0, beton 1, ahsap 2, cam 3, mermer 4, tas
// 5, kiremit 6. Dropped are a size of 0, a size that is no number, a line without a comma and a
// name of 19 characters. The tests below rely on these positions, so a new line belongs at the
// end.
const char kDefinitions[] =
    "tugla.bmp=Tuğla duvar,0.5\n"
    "beton.bmp=Beton,2\n"
    "sifir.bmp=Boyutsuz,0\n"
    "yazi.bmp=Sayısız,abc\n"
    "virgulsuz.bmp=Açıklama\n"
    "cok_uzun_bir_ad.bmp=Uzun,1\n"
    "ahsap.bmp=Ahşap,-2\n"
    "cam.bmp=Cam,10001.5\n"
    "mermer.bmp=Mermer,1\n"
    "tas.bmp=Taş,1\n"
    "kiremit.bmp=Kiremit,0.25\n";

}  // namespace

TEST_F(TextureControls, DefinitionsOfferedAreThoseWithACommaAShortNameAndASize) {
  WriteDefinitions(kDefinitions);
  std::vector<TevTextureDefinition> found = TevReadTextureDefinitions();
  std::vector<std::string> names;
  for (const auto& d : found) names.push_back(d.name);
  EXPECT_EQ(names, (std::vector<std::string>{"tugla.bmp", "beton.bmp", "ahsap.bmp", "cam.bmp", "mermer.bmp",
                                             "tas.bmp", "kiremit.bmp"}));
  EXPECT_EQ(found[0].description, "Tuğla duvar");
  EXPECT_DOUBLE_EQ(found[0].size, 0.5);
  EXPECT_DOUBLE_EQ(found[2].size, -2);  // kept signed
  // A large size is passed on as it stands, not cut to a limit.
  EXPECT_DOUBLE_EQ(found[3].size, 10001.5);
}

TEST_F(TextureControls, TheButtonShowsAPictureOnlyForAFileThatIsThere) {
  CTevTextureButton button;
  button.SetTexture("tugla.bmp");
  EXPECT_TRUE(button.HasPicture());
  EXPECT_EQ(button.GetTexture(), "tugla.bmp");
  EXPECT_EQ(button.PictureWidth(), 4);
  TevRecordingCanvas canvas;
  button.DrawItem(canvas, {0, 0, 40, 30}, false, false);
  EXPECT_FALSE(canvas.Calls().empty()) << "the picture is tiled over the face";

  button.SetTexture("yok.bmp");
  EXPECT_FALSE(button.HasPicture());
  EXPECT_EQ(button.Name(), "yok.bmp");
  // Name keeps what was asked for even when no file answers to it, while GetTexture gives only a
  // texture that could be loaded.
  EXPECT_EQ(button.GetTexture(), "");
  TevRecordingCanvas empty;
  button.DrawItem(empty, {0, 0, 40, 30}, false, false);
  EXPECT_TRUE(empty.Calls().empty());

  // 21 characters are cut to the first 14, so the extension is lost as well.
  button.SetTexture("abcdefghijklmnopq.bmp");
  EXPECT_EQ(button.Name(), "abcdefghijklmn");
  button.SetTexture("tugla.bmp");
  button.Clear();
  EXPECT_EQ(button.Name(), "");
  EXPECT_FALSE(button.HasPicture());
}

TEST_F(TextureControls, AClickOnTheButtonChoosesATextureFromTheSelection) {
  WriteDefinitions(kDefinitions);
  bool disabled = false;
  TevMemoryDialogWindow* host = nullptr;
  // Two scripts nest here: the outer one drives the host dialog, and its click on the button opens
  // the selection, which the inner one drives. The host pointer lets the inner script look at the
  // outer window while the selection is open.
  EXPECT_EQ(RunHost("yok.bmp", [&](TevMemoryDialogWindow& w) {
    host = &w;
    ui_.ExpectDialog(TEV_DLG_TEXTURE_SELECT, [&](TevMemoryDialogWindow& s) {
      disabled = !host->IsWindowEnabled();
      EXPECT_EQ(s.ItemText(TEV_IDC_TEXTURE_FILE), "");  // a name it does not define
      // The control ids of the picture slots count downwards from TEV_IDC_TEXTURE_FIRST_LIST, so
      // slot n has that id less n.
      s.ClickAt(TEV_IDC_TEXTURE_FIRST_LIST - 1, 2, 2);  // the second: beton.bmp
      s.ClickItem(TEV_IDOK);
    });
    // The selection is modal: this click returns only after the inner script has pressed OK, so
    // the script must be registered before it and the host is enabled again after it.
    w.ClickAt(kFontButtonId, 5, 5);
    EXPECT_TRUE(w.IsWindowEnabled());
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  // Set only inside the inner script, so this also proves that the selection did open.
  EXPECT_TRUE(disabled);
  EXPECT_EQ(host_.chosen, "beton.bmp");
}

TEST_F(TextureControls, TheSelectionOpensAtTheCurrentTextureAndScrollsBySix) {
  WriteDefinitions(kDefinitions);
  CTevTextureSelectDlg select(nullptr, "kiremit.bmp");
  ui_.ExpectDialog(TEV_DLG_TEXTURE_SELECT, [&](TevMemoryDialogWindow& s) {
    // kiremit.bmp is the seventh: the second six are shown, from it on.
    EXPECT_EQ(select.FirstShown(), 6);
    // The scroll position counts pages of six, not textures: index 6 / 6 = 1.
    EXPECT_EQ(s.ScrollPos(TEV_IDC_TEXTURE_SCROLL), 1);
    EXPECT_EQ(s.ItemText(TEV_IDC_TEXTURE_FILE), "kiremit.bmp");
    EXPECT_EQ(s.ItemText(TEV_IDC_TEXTURE_DESCRIPTION), "Kiremit");
    EXPECT_EQ(s.ItemText(TEV_IDC_TEXTURE_WIDTH), "4");
    EXPECT_EQ(s.ItemText(TEV_IDC_TEXTURE_HEIGHT), "2");
    EXPECT_EQ(s.ItemText(TEV_IDC_TEXTURE_SIZE), "0.25");
    // With the first shown at 6, slot 2 stands for index 8, but the last definition has index 6.
    s.ClickAt(TEV_IDC_TEXTURE_FIRST_LIST - 2, 2, 2);  // past the last definition: nothing
    EXPECT_EQ(select.CurrentName(), "kiremit.bmp");
    // One line up moves a whole page, from 6 to 0, after which the same slot 2 stands for index 2.
    select.OnVScroll(s, TEV_SB_LINEUP, 0, TEV_IDC_TEXTURE_SCROLL);
    EXPECT_EQ(select.FirstShown(), 0);
    s.ClickAt(TEV_IDC_TEXTURE_FIRST_LIST - 2, 2, 2);  // the third: ahsap.bmp
    EXPECT_EQ(s.ItemText(TEV_IDC_TEXTURE_DESCRIPTION), "Ahşap");
    EXPECT_EQ(s.ItemText(TEV_IDC_TEXTURE_SIZE), "-2");
    s.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(select.RunModal(), TEV_IDOK);
  EXPECT_EQ(select.CurrentName(), "ahsap.bmp");
}

TEST_F(TextureControls, OnlyPositiveSizesAreWrittenBackAndCancelWritesNone) {
  WriteDefinitions(kDefinitions);
  int cleared = 0;
  // The callback refers to a local counter, so it has to be taken out again before the test
  // returns.
  TevSetTextureCacheClear([&] { ++cleared; });
  CTevTextureSelectDlg select(nullptr, "tugla.bmp");
  ui_.ExpectDialog(TEV_DLG_TEXTURE_SELECT, [&](TevMemoryDialogWindow& s) {
    s.TypeText(TEV_IDC_TEXTURE_SIZE, "0.75");
    // Leaving a texture for another stores the size typed for the one left. The description is
    // kept and the number is written with six decimals.
    s.ClickAt(TEV_IDC_TEXTURE_FIRST_LIST - 1, 2, 2);  // beton.bmp: tugla's size goes to the file
    EXPECT_EQ(Value("tugla.bmp"), "Tuğla duvar,0.750000");
    s.TypeText(TEV_IDC_TEXTURE_SIZE, "0");
    s.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(select.RunModal(), TEV_IDOK);
  // The 0 typed before OK is not stored. The line still reads 2 and not 2.000000, so it was not
  // written anew either.
  EXPECT_EQ(Value("beton.bmp"), "Beton,2");
  EXPECT_EQ(cleared, 1) << "loaded textures drop their old sizes";

  CTevTextureSelectDlg cancelled(nullptr, "beton.bmp");
  ui_.ExpectDialog(TEV_DLG_TEXTURE_SELECT, [&](TevMemoryDialogWindow& s) {
    s.TypeText(TEV_IDC_TEXTURE_SIZE, "3");
    s.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(cancelled.RunModal(), TEV_IDCANCEL);
  // The 3 typed before Cancel leaves no trace, and the cache is not cleared a second time.
  EXPECT_EQ(Value("beton.bmp"), "Beton,2");
  EXPECT_EQ(cleared, 1);
  TevSetTextureCacheClear(nullptr);
}
