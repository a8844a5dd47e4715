// The complex materials dialog driven by control id on a working copy of
// the program's list.
#include "elements/complex_material_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/list_controls.h"
#include "platform/program_resources.h"
#include "tests/support/scripted_user_interface.h"

namespace {

using Script = TevScriptedUserInterface::DialogScript;

// Each test queues a script that plays the user's clicks, runs the dialog to its end, then looks
// at what OK or Cancel left in the program's list. Checks inside a script see the dialog's working
// copy; checks after the run see the committed data.
class ComplexMaterialDialog : public ::testing::Test {
 protected:
  // Loaded once for the whole suite, before the first dialog is built.
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  // The script has to be queued before RunModal, and it must click OK or Cancel, whose id comes
  // back as the result. Every call builds a new dialog, so a second run starts from what the first
  // left in the list.
  int Run(Script script) {
    ui_.ExpectDialog(TEV_DLG_COMPLEX_MATERIALS, std::move(script));
    CTevComplexMaterialSettingsDialog dialog(nullptr, program_);
    return dialog.RunModal();
  }
  // A semicolon follows every entry, so one comparison covers order, duplicates and count; an
  // empty list gives an empty string.
  static std::string Entries(TevMemoryDialogWindow& w, int id) {
    std::string text;
    TevListBox* box = w.ListBox(id);
    for (int i = 0; i < box->GetCount(); ++i) text += box->GetText(i) + ";";
    return text;
  }
  static void AddMaterial(TevMemoryDialogWindow& w, const std::string& name) {
    w.TypeText(TEV_IDC_MATERIAL_NAME, name);
    w.ClickItem(TEV_IDC_MATERIAL_ADD);
  }
  // The layer goes into the selected material, right after the selected layer, so a test sets both
  // selections first.
  static void AddLayer(TevMemoryDialogWindow& w, const std::string& name) {
    w.TypeText(TEV_IDC_MATERIAL_LAYER_NAME, name);
    w.ClickItem(TEV_IDC_MATERIAL_LAYER_ADD);
  }
  // Same format as Entries, but read from the program's list rather than the list box.
  std::string ProgramNames() const {
    std::string names;
    for (const TevComplexMaterial& m : program_.items) names += m.name + ";";
    return names;
  }

  TevScriptedUserInterface ui_;
  TevComplexMaterialList program_;
};

TEST_F(ComplexMaterialDialog, ANameAddedTwiceGivesOneMaterialAndAnotherCaseASecond) {
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "Malzeme Çeşitleri");
    AddMaterial(w, "Tuğla");
    AddMaterial(w, "Tuğla");
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LIST), "Tuğla;");
    // Differs from the first name only in the case of its first letter, which is enough to make it
    // another material.
    AddMaterial(w, "tuğla");
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LIST), "Tuğla;tuğla;");
    EXPECT_EQ(w.ListBox(TEV_IDC_MATERIAL_LIST)->GetCurSel(), 1) << "the added material is selected";
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(ProgramNames(), "Tuğla;tuğla;");
}

TEST_F(ComplexMaterialDialog, ALayerAddedWhileTheSecondOfThreeIsSelectedLandsThird) {
  Run([](TevMemoryDialogWindow& w) {
    AddMaterial(w, "Duvar");
    for (const char* name : {"Sıva", "Tuğla", "Boya"}) {
      // Selecting the last layer makes each new one land at the end. On the first pass the count
      // is 0, so the index is -1: no selection.
      w.ListBox(TEV_IDC_MATERIAL_LAYERS)->SetCurSel(w.ListBox(TEV_IDC_MATERIAL_LAYERS)->GetCount() - 1);
      AddLayer(w, name);
    }
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LAYERS), "Sıva;Tuğla;Boya;");
    w.SelectItem(TEV_IDC_MATERIAL_LAYERS, 1);
    EXPECT_EQ(w.ItemText(TEV_IDC_MATERIAL_LAYER_NAME), "Tuğla");
    // With index 1 selected the new layer takes index 2 and pushes the old third layer to 3.
    AddLayer(w, "Yalıtım");
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LAYERS), "Sıva;Tuğla;Yalıtım;Boya;");
    EXPECT_EQ(w.ListBox(TEV_IDC_MATERIAL_LAYERS)->GetCurSel(), 2);
    w.ClickItem(TEV_IDOK);
  });
  ASSERT_EQ(program_.items.size(), 1u);
  std::string layers;
  for (const TevComplexMaterialLayer& l : program_.items[0].layers) layers += l.name + ";";
  EXPECT_EQ(layers, "Sıva;Tuğla;Yalıtım;Boya;") << "the material holds the layers in the list's order";
}

TEST_F(ComplexMaterialDialog, CancelKeepsThePreviousListWhichTheDialogShowsAgain) {
  TevComplexMaterialListAdd(program_, TevComplexMaterialCreate("Beton"));
  TevComplexMaterialInsertLayer(program_.items[0], TevComplexMaterialLayerCreate("Donatı"), -1);
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    // Cancel has to drop both kinds of change: a new material, and a layer added inside a material
    // that already existed. The second would leak through if the working copy shared its layers
    // with the program's list.
    AddMaterial(w, "Ahşap");
    w.SelectItem(TEV_IDC_MATERIAL_LIST, 0);
    AddLayer(w, "Kalıp");
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  EXPECT_EQ(ProgramNames(), "Beton;");
  EXPECT_EQ(program_.items[0].layers.size(), 1u);
  Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LIST), "Beton;");
    EXPECT_EQ(w.ListBox(TEV_IDC_MATERIAL_LIST)->GetCurSel(), 0);
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LAYERS), "Donatı;") << "the selected material's layers are shown";
    EXPECT_EQ(w.ItemText(TEV_IDC_MATERIAL_NAME), "Beton");
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(ComplexMaterialDialog, DeletingAfterARenameToAnotherNameRemovesTheSelectedMaterial) {
  for (const char* name : {"Tuğla", "Beton"}) TevComplexMaterialListAdd(program_, TevComplexMaterialCreate(name));
  // Only the first material gets a layer, which tells the two apart once they carry the same name.
  TevComplexMaterialInsertLayer(program_.items[0], TevComplexMaterialLayerCreate("Harç"), -1);
  Run([&](TevMemoryDialogWindow& w) {
    w.SelectItem(TEV_IDC_MATERIAL_LIST, 1);
    // Unlike adding, renaming accepts a name already in use. From here the name no longer
    // identifies a material, so deleting has to go by the selected position.
    w.TypeText(TEV_IDC_MATERIAL_NAME, "Tuğla");
    w.ClickItem(TEV_IDC_MATERIAL_RENAME);
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LIST), "Tuğla;Tuğla;");
    EXPECT_EQ(w.ListBox(TEV_IDC_MATERIAL_LIST)->GetCurSel(), 1);
    // The answer is queued before the click because the question is asked while the click is
    // handled.
    ui_.ExpectBox(TEV_IDNO);
    w.ClickItem(TEV_IDC_MATERIAL_DELETE);
    EXPECT_EQ(ui_.Boxes().back().text, "Emin misiniz ?");
    EXPECT_EQ(ui_.Boxes().back().style & TEV_MB_ICONMASK, TEV_MB_ICONQUESTION);
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LIST), "Tuğla;Tuğla;") << "No keeps it";
    ui_.ExpectBox(TEV_IDYES);
    w.ClickItem(TEV_IDC_MATERIAL_DELETE);
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LIST), "Tuğla;");
    EXPECT_EQ(w.ListBox(TEV_IDC_MATERIAL_LIST)->GetCurSel(), 0) << "the entry before it is selected";
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LAYERS), "Harç;");
    w.ClickItem(TEV_IDOK);
  });
  ASSERT_EQ(program_.items.size(), 1u);
  // A delete by name would have hit the first match and left the material without layers.
  EXPECT_EQ(program_.items[0].layers.size(), 1u) << "the material the user did not select keeps its layers";
}

TEST_F(ComplexMaterialDialog, LayersAreRenamedAndDeletedInPlace) {
  Run([&](TevMemoryDialogWindow& w) {
    AddLayer(w, "ignored");  // no material selected
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LAYERS), "");
    AddMaterial(w, "Döşeme");
    AddLayer(w, "Şap");
    AddLayer(w, std::string(80, 'k'));
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LAYERS), "Şap;" + std::string(75, 'k') + ";") << "cut to its record";
    w.SelectItem(TEV_IDC_MATERIAL_LAYERS, 0);
    // 60 letters lie between the two limits: adding keeps up to 75, renaming cuts to 53.
    w.TypeText(TEV_IDC_MATERIAL_LAYER_NAME, std::string(60, 'p'));
    w.ClickItem(TEV_IDC_MATERIAL_LAYER_RENAME);
    EXPECT_EQ(w.ListBox(TEV_IDC_MATERIAL_LAYERS)->GetText(0), std::string(53, 'p'));
    ui_.ExpectBox(TEV_IDYES);
    w.ClickItem(TEV_IDC_MATERIAL_LAYER_DELETE);
    // The remaining layer moves up to index 0 and its name fills the edit field.
    EXPECT_EQ(Entries(w, TEV_IDC_MATERIAL_LAYERS), std::string(75, 'k') + ";");
    EXPECT_EQ(w.ItemText(TEV_IDC_MATERIAL_LAYER_NAME), std::string(75, 'k'));
    // The layer's thickness, hatch and picture are shown and do nothing.
    for (int id : {TEV_IDC_MATERIAL_THICKNESS, TEV_IDC_MATERIAL_FIXED_THICKNESS, TEV_IDC_MATERIAL_HATCH,
                   TEV_IDC_MATERIAL_PICTURE})
      EXPECT_TRUE(w.IsItemVisible(id)) << id;
    w.ClickItem(TEV_IDOK);
  });
  ASSERT_EQ(program_.items.size(), 1u);
  ASSERT_EQ(program_.items[0].layers.size(), 1u);
  EXPECT_EQ(program_.items[0].layers[0].name, std::string(75, 'k'));
}

TEST_F(ComplexMaterialDialog, TheOneShotCommandEditsTheInstalledList) {
  TevRunComplexMaterials();  // nothing installed: nothing to edit, no dialog
  TevInstallComplexMaterials(&program_);
  ui_.ExpectDialog(TEV_DLG_COMPLEX_MATERIALS, [](TevMemoryDialogWindow& w) {
    AddMaterial(w, "Taş");
    w.ClickItem(TEV_IDOK);
  });
  TevRunComplexMaterials();
  // The installed pointer refers to a member of this fixture, so it is withdrawn before the
  // fixture is destroyed.
  TevInstallComplexMaterials(nullptr);
  EXPECT_EQ(ProgramNames(), "Taş;");
}

}  // namespace
