/*
 * Takes the application object through start, use and shutdown, with memory windows and a
 * temporary program directory. MakeApp yields an application whose settings are already reset or
 * read and whose caches are installed; StartApp goes on to the main frame and the splash. General
 * settings, pen widths, the symbol cache, the material list and the copy buffer are reached
 * through program-wide functions, so the tests change or fill them first and then check what a new
 * application, FreeCaches or the destructor leaves behind.
 */
#include "shell/norva_app.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "annotation/line_entity.h"
#include "model/complex_materials.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "shell/about_dialog.h"
#include "shell/main_frame.h"
#include "shell/mdi_child.h"
#include "shell/opening_window.h"
#include "shell/settings_file.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/dio_file_bytes.h"

namespace {

namespace fs = std::filesystem;

TEST_F(ShellTest, StartsInAnEmptyDirectoryWithDefaults) {
  // Both globals are changed before the application exists, so the default values found below,
  // such as 0.5 for pen 3 instead of 2, show that its construction resets them.
  TevGS().Wall().SetDouble(TevWallSettings::Thickness, 9);  // left over from elsewhere
  TevPens().SetWidth(3, 2);
  CTevNorvaApp& app = MakeApp();
  EXPECT_EQ(TevApp(), &app);
  EXPECT_EQ(app.ProgramDirectory(), dir_.Path().string());
  EXPECT_EQ(app.WorkingFolder(), "");
  EXPECT_EQ(TevGS(), TevGeneralSettings());
  EXPECT_EQ(TevPens().Width(3), 0.5);
  EXPECT_EQ(app.Project(), nullptr);
  EXPECT_TRUE(ui_.Boxes().empty()) << "a missing settings file is not reported";
  // Destroying the application also clears the global pointer to it; the local reference must not
  // be used from here on.
  app_.reset();
  EXPECT_EQ(TevApp(), nullptr);
}

TEST_F(ShellTest, ColourTableFollowsTheColourIndexRule) {
  CTevNorvaApp& app = MakeApp();
  struct Case {
    int index;
    uint8_t r, g, b;
  } cases[] = {{1, 255, 0, 0},     {11, 255, 130, 127}, {12, 165, 8, 0},
               {28, 210, 210, 210}, {236, 0, 0, 0},     {500, 0, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(app.ColorTable()[c.index], TevColorRef(c.r, c.g, c.b)) << c.index;
  // For index 1 the triple 255, 0, 0 packs to 0x0000FF. The literal pins the byte order, which the
  // comparisons through TevColorRef above would not notice.
  EXPECT_EQ(app.ColorTable()[1], 0x0000FFu) << "red in the low byte";
}

TEST_F(ShellTest, SettingsWrittenAtCloseAreReadAtTheNextStart) {
  StartApp();
  TevGS().Wall().SetDouble(TevWallSettings::Height, 3.1);
  TevPens().SetWidth(12, 0.7);
  // Closing the frame window is what writes the settings file, so the changed values must be set
  // before it.
  FrameWindow().Close();
  EXPECT_FALSE(FrameWindow().IsOpen());
  ASSERT_TRUE(fs::exists(dir_ / "norva.set"));

  // Wipes the values in memory, so 3.1 and 0.7 can only come back from the file. Constructing the
  // application is enough to read it; no frame is needed.
  TevGS().ResetAll();
  TevPens().Reset();
  CTevNorvaApp& app = MakeApp();
  EXPECT_EQ(TevGS().Wall().Double(TevWallSettings::Height), 3.1);
  EXPECT_EQ(TevPens().Width(12), 0.7);
  EXPECT_EQ(app.WorkingFolder(), fs::current_path().string())
      << "the working folder is the current directory at the close";
}

TEST_F(ShellTest, WorkingFolderOfAnotherDirectoryIsEnteredAtStart) {
  TevTempFolder elsewhere;
  fs::current_path(elsewhere.Path());
  ASSERT_TRUE(TevWriteSettingsFile(dir_ / "norva.set", elsewhere.Path().string()));
  // Going back to the program directory first means that the folder check below can only hold if
  // the start itself changed the current directory.
  fs::current_path(dir_.Path());

  CTevNorvaApp& app = StartApp();
  EXPECT_EQ(fs::current_path(), elsewhere.Path());
  EXPECT_EQ(app.ProgramDirectory(), dir_.Path().string()) << "data files stay where the program is";
  EXPECT_EQ(app.WorkingFolder(), elsewhere.Path().string());
}

TEST_F(ShellTest, ShowCommandsHiddenAndMinimisedAreKeptOthersMaximise) {
  // Each pair is the requested show command and the one the frame must end up with. A plain
  // minimise is maximised like the rest; only the variant that does not activate is kept.
  const int cases[][2] = {{TEV_SW_HIDE, TEV_SW_HIDE},
                          {TEV_SW_SHOWMINNOACTIVE, TEV_SW_SHOWMINNOACTIVE},
                          {TEV_SW_SHOWNORMAL, TEV_SW_SHOWMAXIMIZED},
                          {TEV_SW_SHOWMINIMIZED, TEV_SW_SHOWMAXIMIZED},
                          {TEV_SW_SHOWMAXIMIZED, TEV_SW_SHOWMAXIMIZED},
                          {5, TEV_SW_SHOWMAXIMIZED}};
  for (const auto& c : cases) {
    StartApp(c[0]);
    EXPECT_EQ(FrameWindow().ShowCommand(), c[1]) << c[0];
  }
}

TEST_F(ShellTest, FrameThatCannotBeMadeStopsTheStart) {
  CTevNorvaApp& app = MakeApp();
  // The failure is armed after the application is made and just before InitInstance, which is
  // called directly so that its false result can be checked. Neither a frame nor a splash may
  // remain.
  factory_.FailNextFrame();
  EXPECT_FALSE(app.InitInstance(factory_, TEV_SW_SHOWNORMAL));
  EXPECT_EQ(app.MainFrame(), nullptr);
  EXPECT_EQ(app.Splash(), nullptr);
}

TEST_F(ShellTest, StartShowsTheFrameThenTheSplash) {
  CTevNorvaApp& app = StartApp();
  ASSERT_TRUE(app.MainFrame());
  EXPECT_EQ(app.MainFrame()->WorkingModeName(0), "Mimari Plan");
  EXPECT_EQ(app.MainFrame()->WorkingModeName(1), "Kalıp Planı");
  ASSERT_TRUE(app.Splash());
  EXPECT_TRUE(app.Splash()->IsOpen());
  EXPECT_TRUE(factory_.Splash()->Captured());
}

TEST_F(ShellTest, AboutBoxShowsTheVersion) {
  CTevNorvaApp& app = StartApp();
  // The handler is queued before the command is triggered, because it has to act while the dialog
  // runs; its click on OK ends the dialog.
  ui_.ExpectDialog(TEV_DLG_ABOUT, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "tevNORVA OXL 98");
    EXPECT_EQ(w.ItemText(TEV_IDC_ABOUT_VERSION), "2.131");
    EXPECT_TRUE(w.HasItem(12003)) << "the picture control";
    EXPECT_EQ(w.ButtonPictures(TEV_IDOK), std::make_pair(12000, 12001));
    w.ClickItem(TEV_IDOK);
  });
  // The enabled state is read from what the window shows, so the states have to be refreshed
  // first.
  FrameWindow().UpdateCommandStates();
  EXPECT_TRUE(FrameWindow().ShownState(TEV_CMD_ABOUT).enabled);
  FrameWindow().TriggerCommand(TEV_CMD_ABOUT);
  EXPECT_EQ(ui_.DialogParents().back(), app.MainFrame()->Window().Handle());
}

TEST_F(ShellTest, TheApplicationOwnsTheSymbolCacheItInstalls) {
  // The file lies in the WINDOW folder of the program directory, yet the lookups below name it
  // without a folder.
  dir_.Write("WINDOW/pen2.dio", TevDioFileBytes::Titled("Pencere"));
  CTevNorvaApp& app = MakeApp();
  EXPECT_EQ(TevInstalledDioSymbols(), &app.DioSymbols());
  TevDioDefinition* symbol = TevGetDioDefinition("pen2.dio");
  ASSERT_TRUE(symbol);
  // The global lookup and the application's own must return the same pointer, and the count of 1
  // confirms that the second lookup loaded no second copy.
  EXPECT_EQ(app.GetDioDefinition("pen2.dio"), symbol) << "one cache for the model and the shell";
  EXPECT_EQ(app.DioDefinitionCount(), 1u);
  app.FreeCaches();
  EXPECT_EQ(app.DioDefinitionCount(), 0u);
  app_.reset();
  EXPECT_EQ(TevInstalledDioSymbols(), nullptr) << "no cache is left installed past its owner";
}

TEST_F(ShellTest, ShutdownEmptiesTheProgramsCopyBuffer) {
  CTevNorvaApp& app = MakeApp();
  TevDrawing drawing;
  TEV_ENTITY* line = TevAddLineEntity(drawing, {0, 0}, {1, 1});
  TevProgramCopyBuffer().Copy(drawing, {line}, {0, 0});
  // Without this check the final one would also pass if the copy had put nothing into the buffer.
  ASSERT_FALSE(TevProgramCopyBuffer().Empty());
  app.FreeCaches();
  EXPECT_TRUE(TevProgramCopyBuffer().Empty());
}

TEST_F(ShellTest, StringLoadersKeepTheirLimits) {
  TevResources resources;
  std::string error;
  std::string text(600, 'x');
  std::string script = "STRINGTABLE BEGIN 5 \"" + text + "\" 6 \"kısa\" END";
  ASSERT_TRUE(resources.AddScript(script, "t.rc", &error)) << error;
  TevSetResources(resources);
  // The text of 600 characters exceeds both limits: one loader cuts it to 511, the other to 255.
  EXPECT_EQ(CTevNorvaApp::LoadResString(5).size(), 511u);
  EXPECT_EQ(CTevNorvaApp::LoadResStringTo(5).size(), 255u);
  EXPECT_EQ(CTevNorvaApp::LoadResStringTo(6), "kısa");
  EXPECT_EQ(CTevNorvaApp::LoadResString(7), "") << "a missing entry is empty";
}

// A child window that records what reaches it.
class KeyChild final : public CTevMDIChild {
 public:
  using CTevMDIChild::CTevMDIChild;
  // Key code and pressed state, in order of arrival.
  std::vector<std::pair<int, bool>> keys;
  void OnModifierKey(int key, bool down) override { keys.emplace_back(key, down); }
};

TEST_F(ShellTest, ShiftAndCtrlReachTheActiveChildWhereverTheFocusIs) {
  CTevNorvaApp& app = StartApp();
  FrameWindow().PressModifier(16, true);  // no child: nowhere to go
  KeyChild child(*app.MainFrame());
  ASSERT_TRUE(child.Create("Kat 1", false));
  FrameWindow().PressModifier(16, true);
  FrameWindow().PressModifier(17, true);
  FrameWindow().PressModifier(17, false);
  FrameWindow().PressModifier(65, true);  // other keys are not forwarded
  // The exact list also proves that the press sent before the child existed was not delivered
  // later and that key 65 was dropped.
  EXPECT_EQ(child.keys, (std::vector<std::pair<int, bool>>{{16, true}, {17, true}, {17, false}}));
}

}  // namespace

TEST_F(ShellTest, TheComplexMaterialsLiveForOneRunOfTheApplication) {
  CTevNorvaApp& app = MakeApp();
  EXPECT_EQ(TevComplexMaterials(), &app.ComplexMaterials());
  EXPECT_EQ(TevComplexMaterialListCount(app.ComplexMaterials()), 0);
  // The entry makes the zero count of the next run meaningful.
  TevComplexMaterialListAdd(app.ComplexMaterials(), TevComplexMaterialCreate("Tuğla"));
  app_.reset();
  EXPECT_EQ(TevComplexMaterials(), nullptr) << "no list is left installed past its owner";
  CTevNorvaApp& again = MakeApp();
  EXPECT_EQ(TevComplexMaterialListCount(again.ComplexMaterials()), 0) << "nothing is kept between runs";
}
