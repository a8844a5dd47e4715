// The export command of a drawing window: it reaches story and general
// drawing windows and is enabled there, Cancel in either dialog writes
// nothing, and a file that cannot be opened or written is reported, leaves
// no half file and keeps an old file of that name whole; the drawing draws
// on its screen again on every path out, and nothing of the export reaches
// the screen.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/save_faults.h"
#include "model/drawing.h"
#include "platform/user_interface.h"
#include "tests/support/recording_canvas.h"
#include "tests/view/canvas_host.h"
#include "tests/view/dxf/dxf_export_support.h"
#include "view/dxf_dialog.h"
#include "view/graph_commands.h"

namespace {

constexpr const char* kOldContent = "the old file\n";

class DxfExportCommand : public DxfExportTest {
 protected:
  void SetUp() override {
    UseSmallLayerTable();
    AddProbe({0, 0, 1, 1}, [](TevDrawingView& output) { output.DrawWorldLine(0, 0, 1, 1); });
  }
  void TearDown() override { TevClearSaveFaults(); }

  void ExpectOptions(int button) {
    ui_.ExpectDialog(TEV_DLG_DXF_OPTIONS, [button](TevMemoryDialogWindow& d) { d.ClickItem(button); });
  }
  // Runs the command on w with OK in the options and path chosen.
  void RunExport(CTevGraphWindow& w, const std::string& path) {
    ExpectOptions(TEV_IDOK);
    ui_.ExpectFile(path);
    EXPECT_TRUE(TevRunGraphCommand(w, TEV_CMD_EXPORT_DXF));
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
      names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(DxfExportCommand, ItRunsOnAStoryWindowAndAGeneralDrawingWindowAndIsEnabledThere) {
  CTevGraphWindow general;
  for (CTevGraphWindow* w : {&Window(), &general}) {
    bool checked = true;
    EXPECT_TRUE(TevGraphCommandState(*w, TEV_CMD_EXPORT_DXF, &checked));
    EXPECT_FALSE(checked);
    EXPECT_TRUE(TevGraphCommandEnabled(*w, TEV_CMD_EXPORT_DXF));
  }
  RunExport(Window(), folder_ / "story.dxf");
  RunExport(general, folder_ / "general.dxf");
  for (const char* name : {"story.dxf", "general.dxf"}) {
    std::string dxf = TevTempFolder::Read(folder_ / name);
    EXPECT_TRUE(dxf.starts_with("  0\nSECTION\n  2\nHEADER\n")) << name;
    EXPECT_TRUE(dxf.ends_with("  0\nEOF\n")) << name;
  }
  EXPECT_NE(TevTempFolder::Read(folder_ / "story.dxf").find("0\nLINE\n"), std::string::npos);
  ASSERT_EQ(ui_.FileDialogs().size(), 2u);
  const TevFileDialogSpec& spec = ui_.FileDialogs()[0];
  EXPECT_TRUE(spec.save);
  EXPECT_EQ(spec.title, "DXF Olarak Kaydet");
  EXPECT_EQ(spec.filter, "DXF Dosyaları (*.dxf)|*.dxf|");
  EXPECT_EQ(spec.defaultExtension, "dxf");
  EXPECT_TRUE(ui_.Boxes().empty());
  EXPECT_TRUE(prompts_.empty() || prompts_.back() != "Bu komut henüz kullanılamıyor.");
}

TEST_F(DxfExportCommand, CancelInEitherDialogWritesNothing) {
  ExpectOptions(TEV_IDCANCEL);
  EXPECT_TRUE(TevRunGraphCommand(Window(), TEV_CMD_EXPORT_DXF));
  EXPECT_TRUE(ui_.FileDialogs().empty()) << "no file asked for after Cancel in the options";

  ExpectOptions(TEV_IDOK);
  ui_.ExpectFile("");
  EXPECT_TRUE(TevRunGraphCommand(Window(), TEV_CMD_EXPORT_DXF));
  EXPECT_EQ(ui_.FileDialogs().size(), 1u);
  EXPECT_TRUE(FolderEntries().empty());
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(DxfExportCommand, AFailedStepIsShownAndKeepsTheOldFileWhole) {
  struct Case {
    TevSaveStep step;
    const char* named;
  } cases[] = {
      {TevSaveStep::Write, "(yazma: "},
      {TevSaveStep::Sync, "(diske eşitleme: "},
      {TevSaveStep::Rename, "(yeniden adlandırma: "},
  };
  std::string path = folder_.Write("old.dxf", kOldContent);
  size_t boxes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(TevSaveStepText(c.step));
    TevFailSaveStepAt(c.step, 1);
    ui_.ExpectBox(TEV_IDOK);
    RunExport(Window(), path);
    TevClearSaveFaults();
    EXPECT_EQ(TevTempFolder::Read(path), kOldContent);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"old.dxf"}) << "no temporary left behind";
    ASSERT_EQ(ui_.Boxes().size(), ++boxes);
    const std::string& text = ui_.Boxes().back().text;
    EXPECT_TRUE(text.starts_with("Dosya " + path + "\nyazılamadı.\n")) << text;
    EXPECT_NE(text.find(c.named), std::string::npos) << text;
    EXPECT_EQ(ui_.Boxes().back().style & TEV_MB_ICONMASK, unsigned(TEV_MB_ICONERROR));
  }
  // Without a fault the same export replaces it.
  RunExport(Window(), path);
  EXPECT_TRUE(TevTempFolder::Read(path).starts_with("  0\nSECTION\n"));
}

TEST_F(DxfExportCommand, AFullDiskIsShownAndLeavesNoFileUnderTheName) {
  // A write failing once the stream has handed over more than the save's
  // buffer holds: the export stops short, nothing takes the name.
  CTevGraphWindow& w = Window();
  AddProbe({0, 0, 1, 1}, [](TevDrawingView& output) {
    for (int i = 0; i < 40000; ++i) output.DrawWorldLine(0, i, 1, i);
  });
  TevFailSaveStepAt(TevSaveStep::Write, 1);
  ui_.ExpectBox(TEV_IDOK);
  RunExport(w, folder_ / "full.dxf");
  EXPECT_TRUE(FolderEntries().empty());
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_NE(ui_.Boxes()[0].text.find("full.dxf\nyazılamadı.\n(yazma: "), std::string::npos) << ui_.Boxes()[0].text;
}

TEST_F(DxfExportCommand, AFileThatCannotBeCreatedIsShownByName) {
  std::vector<std::string> paths = {folder_ / "missing/x.dxf"};
  // A folder without write permission, unless the test runs as root.
  std::string locked = folder_ / "locked";
  std::filesystem::create_directory(locked);
  chmod(locked.c_str(), 0500);
  if (access(locked.c_str(), W_OK) != 0) paths.push_back(locked + "/x.dxf");
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    ui_.ExpectBox(TEV_IDOK);
    RunExport(Window(), path);
    ASSERT_FALSE(ui_.Boxes().empty());
    EXPECT_EQ(ui_.Boxes().back().text, "Dosya Açılamadı.\n" + path);
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  chmod(locked.c_str(), 0700);
}

// The export draws the window's entities into the file alone: what an
// entity shows on a screen only (its marks in pixels) stays off the
// window's canvas.
TEST_F(DxfExportCommand, NothingOfTheExportReachesTheScreen) {
  AddProbe({0, 0, 2, 2}, [](TevDrawingView& output) {
    output.SelectPen(3);
    const int mark[] = {0, 0, 5, 5};
    output.DrawScreenPolyline(mark, 2);
    output.DrawWorldLine(0, 2, 2, 0);
  });
  TevRecordingCanvas canvas;
  TevCanvasHost host;
  host.canvas = &canvas;
  Window().AttachHost(&host);
  RunExport(Window(), folder_ / "screen.dxf");
  Window().AttachHost(nullptr);
  EXPECT_TRUE(canvas.PenShapes().empty());
  EXPECT_NE(TevTempFolder::Read(folder_ / "screen.dxf").find(" 10\n0.000000\n 20\n2.000000\n"), std::string::npos);
}

}  // namespace
