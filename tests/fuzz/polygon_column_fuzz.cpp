// Feeds arbitrary bytes to the polygon column file reader (NAME.POL in the
// KOLON folder). A refused file leaves the definition as it was; one that
// reads writes a file that reads back into the same definition. Then the
// file is used as the program uses it: shown in the polygon column editor
// (selected, painted, zoomed) and loaded into a column standing where a
// beam and a wall meet, in a story that regenerates and paints in both
// working modes.
//
// Needs: tev_structure (and through it tev_elements, tev_view, tev_model,
// tev_core, tev_platform).
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/program_directory.h"
#include "elements/wall_entity.h"
#include "model/fixed_answers.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/memory_dialog_window.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/poly_edit_dialog.h"
#include "structure/polygon_column_file.h"
#include "tests/fuzz/fuzz_support.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameDefinition(const TevPolygonColumnDefinition& a, const TevPolygonColumnDefinition& b) {
  if (a.displayName != b.displayName || a.minorAxisFrame != b.minorAxisFrame || a.gridLock != b.gridLock ||
      a.gridShown != b.gridShown || !SameBits(a.gridX, b.gridX) || !SameBits(a.gridY, b.gridY) ||
      !SameBits(a.minorAxisAngle, b.minorAxisAngle) || a.points.size() != b.points.size())
    return false;
  for (size_t i = 0; i < a.points.size(); ++i)
    if (!SameBits(a.points[i].x, b.points[i].x) || !SameBits(a.points[i].y, b.points[i].y)) return false;
  return true;
}

void ReadAndWriteAgain(const std::string& folder) {
  TevFixedAnswers policy;
  TevPolygonColumnDefinition definition;
  definition.displayName = "unchanged";
  if (!TevReadPolygonColumnFile(folder + "/FUZZ", definition, &policy)) {
    if (definition.displayName != "unchanged") __builtin_trap();
    return;
  }
  if (definition.displayName.size() >= TEV_POLYGON_NAME_ROOM) __builtin_trap();
  if (definition.PlanPoints().size() != definition.points.size()) __builtin_trap();
  if (!TevWritePolygonColumnFile(folder + "/AGAIN", definition)) __builtin_trap();
  TevPolygonColumnDefinition again;
  if (!TevReadPolygonColumnFile(folder + "/AGAIN", again, &policy) || !SameDefinition(again, definition))
    __builtin_trap();
  TevDeletePolygonColumnFile(folder + "/AGAIN");
}

// The editor of the KOLON folder with the definition selected.
void ShowInEditor(TevFuzzQuietUI& ui) {
  TevFuzzCanvas canvas;
  ui.script = [&canvas](TevMemoryDialogWindow& window) {
    TevListBox* list = window.ListBox(TEV_IDC_POLY_LIST);
    int index = list ? list->FindStringExact(-1, "FUZZ") : TEV_LB_ERR;
    if (index != TEV_LB_ERR) window.SelectItem(TEV_IDC_POLY_LIST, index);
    window.PaintItem(TEV_IDC_POLY_AREA, canvas);
    for (int button : {TEV_IDC_POLY_ZOOM_IN, TEV_IDC_POLY_FIT, TEV_IDC_POLY_ZOOM_OUT}) {
      window.ClickItem(button);
      window.PaintItem(TEV_IDC_POLY_AREA, canvas);
    }
    window.ClickItem(TEV_IDCANCEL);
  };
  TevRunPolyEditDialog(nullptr, nullptr);
  ui.script = nullptr;
}

// The definition as a column's section, where a beam and a wall meet.
void StandInStory() {
  TevStoryWindows windows;
  TevProject project("FUZZ");
  TevStory& story = *project.GetStory(0);
  if (!story.OpenWindow(false)) __builtin_trap();
  CTevGraphWindow& window = *windows.WindowOf(story);
  TevDrawing& drawing = window.Drawing();
  TevFuzzPlaceMember(drawing, new TEV_BEAM_ENTITY(&drawing, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_BEAM), {0, 0}, {4, 0},
                     0.25, 0.5);
  TevFuzzPlaceMember(drawing, new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL), {0, 0}, {0, 3}, 0.2, 2.3);
  auto* column = new TEV_COLUMN_ENTITY(&drawing);
  column->AssignHandle();
  TevFixedAnswers policy;
  if (!TevLoadPolygonColumn(*column, "FUZZ", policy)) {
    delete column;
    return;
  }
  column->AddToDrawing(&drawing);
  column->AttachToNodes();
  window.Document().Regenerate(drawing);
  TevFuzzCanvas canvas;
  window.Viewport().Resize(64, 48);
  window.Paint(canvas);
  project.ToggleWorkingMode();
  window.Paint(canvas);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevFuzzInstallProgram();
  static const std::string program = TevFuzzPath("-program");
  static const std::string folder = program + "/KOLON";
  static const bool made = std::filesystem::create_directories(folder) || std::filesystem::is_directory(folder);
  if (!made || !TevFuzzWrite(folder + "/FUZZ.POL", data, size)) return 0;
  TevFuzzKeepSettings keep;
  TevFuzzQuietUI quiet;
  const std::string previous = TevProgramDirectory();
  TevSetProgramDirectory(program);
  ReadAndWriteAgain(folder);
  ShowInEditor(quiet);
  StandInStory();
  TevSetProgramDirectory(previous);
  return 0;
}
