// A story of a room (four walls, columns, beams, a panel), a text with
// Turkish letters and a dashed line, exported through the command as a user
// runs it, read back by a strict outside DXF reader (ezdxf, not its
// recovering loader) and audited: the file declares R12 and is read as
// such, the texts come back as written and the audit finds no error, with
// the blocks option on and off and texts as outlines and as TEXT records,
// and as TEXT records when no font outlines them.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "annotation/hatch_entity.h"
#include "annotation/line_entity.h"
#include "annotation/steel_entity.h"
#include "annotation/steel_makers.h"
#include "annotation/text_entity.h"
#include "core/dxf_document.h"
#include "core/line_types.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "platform/qt/qt_font_service.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/structure_kinds.h"
#include "tests/view/dxf/dxf_export_support.h"
#include "view/drawing_extents.h"
#include "view/dxf_dialog.h"
#include "view/graph_commands.h"
#include "view/text_record.h"

extern char** environ;

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf";
constexpr const char* kTurkishText = "DUVAR-Ğ İŞÇİ";

std::string Python() { return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3"; }

// Runs a program without a shell, its output kept in a file; the exit
// status, or -1 when it could not start.
int RunProgram(const std::vector<std::string>& arguments, const std::string& outputFile, std::string* output) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  *output = TevTempFolder::Read(outputFile);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DxfOutsideReader : public DxfExportTest {
 protected:
  void SetUp() override {
    std::string output;
    if (RunProgram({Python(), "-c", "import ezdxf"}, folder_ / "probe.txt", &output) != 0)
      GTEST_SKIP() << "Python 3 with ezdxf is not installed: the outside reader check cannot run";
    if (std::filesystem::exists(kFontFile)) {
      fonts_ = std::make_unique<TevQtFontService>(kFontFile);
      TevSetFontService(fonts_.get());
    }
    TevRegisterWallEntity();
    TevRegisterStructureKinds();
    BuildStory();
  }
  void TearDown() override { TevSetFontService(nullptr); }

  void BuildStory() {
    CTevGraphWindow& w = Window();
    // A room of 6 by 4 metres: walls, columns at the corners, beams over
    // the walls and a panel beside it.
    const GeoPoint2 corners[] = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
    for (int i = 0; i < 4; ++i) {
      GeoPoint2 a = corners[i], b = corners[(i + 1) % 4];
      auto* wall = new TEV_WALL_ENTITY(&drawing_, TEV_TYPE_WALL);
      wall->SetPointXY(0, a.x, a.y);
      wall->SetPointXY(1, b.x, b.y);
      wall->thickness = 0.2;
      wall->NormalizeDirection();
      wall->AssignHandle();
      wall->AddToDrawing(&drawing_);
      AddMember(TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_BEAM, a, b);
      auto* column = new TEV_COLUMN_ENTITY(&drawing_);
      column->AssignHandle();
      column->origin = a;
      column->xLength = column->yLength = 0.3;
      column->deltaX = column->deltaY = 0.15;
      column->BuildOutline();
      column->AddToDrawing(&drawing_);
      column->AttachToNodes();
    }
    AddMember(TEV_TYPE_PANEL, TEV_BEAM_SUBTYPE_PANEL, {8, 0}, {10, 0});
    AddProbe({1, 1, 4, 1.5}, [](TevDrawingView& output) {
      output.SelectLayer(0);
      TevTextRecord text;
      TevInitTextRecord(&text);
      text.text = kTurkishText;
      text.x = 1;
      text.y = 1;
      text.height = 0.4;
      output.DrawTextRecord(text);
    });
    TEV_LINE_ENTITY* dashed = AddLine(0, -2, 6, -2);
    dashed->SetLineType(TevFindLineType("DASHED"));
    ASSERT_NE(dashed->LineType(), nullptr);
    w.Document().Regenerate(drawing_);
    TevComputeExtents(w.Drawing());
  }

  void AddMember(int typeCode, int subtype, GeoPoint2 a, GeoPoint2 b) {
    auto* beam = new TEV_BEAM_ENTITY(&drawing_, typeCode, subtype);
    beam->SetPointXY(0, a.x, a.y);
    beam->SetPointXY(1, b.x, b.y);
    beam->thickness = 0.25;
    beam->delta = 0.125;
    beam->NormalizeDirection();
    beam->AssignHandle();
    beam->AddToDrawing(&drawing_);
  }

  // The export command, its options chosen in the dialog.
  std::string ExportThroughCommand(bool blocks, bool outlines, const std::string& name) {
    ui_.ExpectDialog(TEV_DLG_DXF_OPTIONS, [blocks, outlines](TevMemoryDialogWindow& d) {
      d.SetCheck(TEV_IDC_DXF_AS_BLOCKS, blocks ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
      d.SetCheck(TEV_IDC_DXF_AS_LINES, blocks ? TEV_BST_UNCHECKED : TEV_BST_CHECKED);
      d.SetCheck(TEV_IDC_DXF_TEXT_OUTLINES, outlines ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
      d.SetCheck(TEV_IDC_DXF_TEXT_RECORDS, outlines ? TEV_BST_UNCHECKED : TEV_BST_CHECKED);
      d.ClickItem(TEV_IDOK);
    });
    std::string path = folder_ / name;
    ui_.ExpectFile(path);
    EXPECT_TRUE(TevRunGraphCommand(Window(), TEV_CMD_EXPORT_DXF));
    return path;
  }

  std::unique_ptr<TevQtFontService> fonts_;
};

TEST_F(DxfOutsideReader, AStrictReaderReadsTheStoryAndItsAuditFindsNoError) {
  struct Case {
    bool blocks, outlines;
    int workingMode;
  } cases[] = {
      {true, true, TEV_MODE_FORMWORK},
      {false, true, TEV_MODE_ARCHITECTURAL},
      {true, false, TEV_MODE_FORMWORK},
      {false, false, TEV_MODE_ARCHITECTURAL},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "blocks " << c.blocks << ", outlines " << c.outlines << ", mode "
                                    << c.workingMode);
    drawing_.Counters().workingMode = c.workingMode;
    std::string path = ExportThroughCommand(c.blocks, c.outlines, "story " + std::to_string(++n) + " (ş).dxf");
    std::string dxf = TevTempFolder::Read(path);
    ASSERT_FALSE(dxf.empty()) << path;
    EXPECT_NE(dxf.find("\n0\nLINE\n"), std::string::npos);
    std::vector<std::string> command = {Python(), TEV_DXF_READER_SCRIPT, "--version", "AC1009", path};
    if (!c.outlines) command.push_back(kTurkishText);
    std::string report;
    EXPECT_EQ(RunProgram(command, folder_ / "report.txt", &report), 0) << report;
    std::cout << report;
  }
}

// A text saved while it was typed (its caret shown, a character just taken
// off) goes out as the same TEXT records with the blocks option and
// without it, as the strict reader reads them: the lines, the last line
// again in the background over the character taken off, the old caret in
// the background and the new one, five records in all, and the block of
// the text holds the same five.
TEST_F(DxfOutsideReader, ATextBeingTypedGoesOutTheSameWithAndWithoutBlocks) {
  auto* text = new TEV_TEXT_ENTITY(&drawing_);
  text->SetText("Birinci\rIkinci");
  text->SetHeight(0.5);
  text->SetPointXY(0, 2, -8);
  text->SetPointXY(1, 3, -8);
  text->SetCaret(true);
  text->SetEraseLast(true);
  text->AssignHandle();
  drawing_.AddEntity(text);
  text->ComputeExtents();
  TevComputeExtents(Window().Drawing());
  // Without blocks first: a copy taken before would leave its mark on the
  // text here.
  std::string plain = ExportThroughCommand(false, false, "text plain.dxf");
  std::string blocks = ExportThroughCommand(true, false, "text blocks.dxf");
  const char* script =
      "import sys, ezdxf\n"
      "typed = ('Birinci', 'Ikinci', '_')\n"
      "def records(layout):\n"
      "    return [(t.dxf.text, t.dxf.color, t.dxf.layer, round(t.dxf.height, 9), round(t.dxf.rotation, 9),\n"
      "             round(t.dxf.insert.x, 6), round(t.dxf.insert.y, 6)) for t in layout.query('TEXT')]\n"
      "with_blocks = ezdxf.readfile(sys.argv[1])\n"
      "without = ezdxf.readfile(sys.argv[2])\n"
      "a, b = records(with_blocks.modelspace()), records(without.modelspace())\n"
      "mine = [r for r in b if r[0] in typed]\n"
      "block = [r[:5] for r in records(with_blocks.blocks.get(sys.argv[3]))]\n"
      "print('with blocks', a)\n"
      "print('without', b)\n"
      "print('block', block)\n"
      "faults = []\n"
      "if a != b: faults.append('the two exports differ')\n"
      "if len(mine) != 5: faults.append('%d records of the text, wanted 5' % len(mine))\n"
      "if block != [r[:5] for r in mine]: faults.append('the block holds other records')\n"
      "print(faults)\n"
      "sys.exit(1 if faults else 0)\n";
  std::string report;
  EXPECT_EQ(RunProgram({Python(), "-c", script, blocks, plain, std::to_string(text->handle)}, folder_ / "text.txt",
                       &report),
            0)
      << report;
}

// A font service that measures but outlines no character, as a face
// without the text's glyphs.
class NoOutlineFonts final : public TevFontService {
 public:
  TevTextExtent TextExtent(const TevFontFace&, int pixelHeight, const std::string& text, int) override {
    return {pixelHeight * 0.5 * static_cast<double>(text.size()), static_cast<double>(pixelHeight)};
  }
  std::vector<TevOutlineContour> GlyphOutline(const TevFontFace&, int, char32_t) override { return {}; }
};

// Texts as outlines, but nothing can outline the text: no font service, or
// one without its glyphs. The text still reaches the file, as a TEXT record
// the reader takes with its letters and height.
TEST_F(DxfOutsideReader, ATextNoFontOutlinesComesBackAsATextRecord) {
  NoOutlineFonts noOutlines;
  struct Case {
    const char* name;
    TevFontService* fonts;
  } cases[] = {{"no font service", nullptr}, {"no glyphs", &noOutlines}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TevSetFontService(c.fonts);
    std::string path = ExportThroughCommand(false, true, "unoutlined " + std::to_string(++n) + ".dxf");
    std::string report;
    EXPECT_EQ(RunProgram({Python(), TEV_DXF_READER_SCRIPT, "--version", "AC1009", "--height", "0.4", path,
                          kTurkishText},
                         folder_ / "report.txt", &report),
              0)
        << report;
  }
}

// A style hatch goes out as the lines of its pattern, which the strict
// reader takes back where the style puts them: the square grid of pitch 1
// over (20.5, 0.5)-(22.5, 1.5) in seven pieces.
TEST_F(DxfOutsideReader, AStyleHatchComesBackAsItsPatternLines) {
  auto* hatch = new TEV_HATCH_ENTITY(&drawing_);
  hatch->hatchKind = TEV_HATCH_STYLE;
  hatch->loaded.fileName = "KARE.STY";
  hatch->loaded.defaultScale = 0.5;
  hatch->loaded.lines = {{0, 0, 1, 0}, {0, 0, 0, 1}};
  hatch->scale = 2;
  hatch->angle = 0;
  hatch->color = 3;
  hatch->BuildPatternLines();
  const GeoPoint2 corners[] = {{20.5, 0.5}, {22.5, 0.5}, {22.5, 1.5}, {20.5, 1.5}};
  hatch->AddPoints(4);
  for (int i = 0; i < 4; ++i) hatch->SetPointXY(i, corners[i].x, corners[i].y);
  hatch->AssignHandle();
  drawing_.AddEntity(hatch);
  hatch->MarkForRegeneration();
  hatch->Regenerate();
  ASSERT_EQ(hatch->Segments().size(), 7u);
  TevComputeExtents(Window().Drawing());
  std::string path = ExportThroughCommand(false, true, "hatch.dxf");
  const char* script =
      "import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "found = sorted((round(min(l.dxf.start.x, l.dxf.end.x), 6), round(min(l.dxf.start.y, l.dxf.end.y), 6),\n"
      "                round(max(l.dxf.start.x, l.dxf.end.x), 6), round(max(l.dxf.start.y, l.dxf.end.y), 6))\n"
      "               for l in doc.modelspace().query('LINE') if min(l.dxf.start.x, l.dxf.end.x) > 20)\n"
      "print(found)\n"
      "want = sorted([(20.5, 0.9, 20.9, 0.9), (20.9, 0.5, 20.9, 0.9), (20.9, 0.9, 21.9, 0.9), (20.9, 0.9, 20.9, 1.5),\n"
      "               (21.9, 0.5, 21.9, 0.9), (21.9, 0.9, 22.5, 0.9), (21.9, 0.9, 21.9, 1.5)])\n"
      "sys.exit(0 if found == want else 1)\n";
  std::string report;
  EXPECT_EQ(RunProgram({Python(), "-c", script, path}, folder_ / "hatch.txt", &report), 0) << report;
  EXPECT_EQ(RunProgram({Python(), TEV_DXF_READER_SCRIPT, "--version", "AC1009", path}, folder_ / "audit.txt", &report), 0)
      << report;
}

// A reinforcing bar goes out as its segments and its texts: the strict
// reader finds the legs and the main length where the bar lies, the
// lengths in centimetres, the total, and the ribbed bar's sign as the
// diameter code, and its audit finds no error.
TEST_F(DxfOutsideReader, ABarComesBackAsItsSegmentsAndTexts) {
  // Hooks 0.05, legs 0.3 and 0.4 up, main 2 drawn 2.2 long from (30, 10).
  TEV_STEEL_ENTITY* bar = TevMakeBarEntity(drawing_, 0, 0.05, 0.3, 2, 0.4, true, 30, 10, 0.1, 0.12,
                                           TevBarMarkText(3, 16, false).c_str(), 5, 6, 2, true);
  ASSERT_NE(bar, nullptr);
  bar->ComputeExtents();
  TevComputeExtents(Window().Drawing());
  std::string path = ExportThroughCommand(false, false, "bar.dxf");
  const char* script =
      "import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "found = set((round(l.dxf.start.x, 6), round(l.dxf.start.y, 6), round(l.dxf.end.x, 6), round(l.dxf.end.y, 6))\n"
      "            for l in doc.modelspace().query('LINE') if l.dxf.start.x > 29)\n"
      "want = {(30.0, 10.3, 30.0, 10.0), (30.0, 10.0, 32.2, 10.0), (32.2, 10.0, 32.2, 10.4)}\n"
      "print(sorted(found))\n"
      "sys.exit(0 if want <= found and len(found) == 5 else 1)\n";
  std::string report;
  EXPECT_EQ(RunProgram({Python(), "-c", script, path}, folder_ / "bar.txt", &report), 0) << report;
  EXPECT_EQ(RunProgram({Python(), TEV_DXF_READER_SCRIPT, "--version", "AC1009", "--height", "0.12", path, "200",
                        "30", "40", "L=290", "3%%C16"},
                       folder_ / "audit.txt", &report),
            0)
      << report;
}

}  // namespace
