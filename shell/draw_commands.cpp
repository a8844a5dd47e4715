// The frame's drawing and editing commands: each becomes a mode of the
// active drawing window (or reaches its running mode), the switches of
// snapping and display flip, and the working mode changes. Which command
// follows which state rule is listed here once.
#include <utility>
#include <vector>

#include "core/dxf_document.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/user_interface.h"
#include "shell/graph_child.h"
#include "shell/main_frame.h"
#include "shell/pen_thickness_dialog.h"
#include "shell/norva_app.h"
#include "shell/primitive_object_dialog.h"
#include "shell/settings_commands.h"
#include "shell/shell_project.h"
#include "view/base_mode.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/small_modes.h"

namespace {

using Rule = TevCommandState (CTevMainFrame::*)() const;

// The drawing and editing commands by the rule that enables them; the last
// group is always enabled.
const std::vector<std::pair<Rule, std::vector<int>>>& DrawCommandRules() {
  static const std::vector<std::pair<Rule, std::vector<int>>> rules = {
      {&CTevMainFrame::OnUpdateNeedsProject, {1155, 1317, 1326}},
      {&CTevMainFrame::OnUpdateDrawingCommand,
       {1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1014, 1015, 1016, 1018,
        1023, 1028, 1029, 1030, 1034, 1035, 1036, 1062, 1073, 1080, 1088, 1089, 1091, 1092, 1096,
        1098, 1104, 1105, 1106, 1107, 1112, 1124, 1126, 1140, 1141, 1142, 1143, 1171, 1172, 1173,
        1176, 1177, 1189, 1190, 1191, 1207, 1208, 1209, 1210, 1216, 1217, 1219, 1225, 1226, 1227,
        1233, 1244, 1280, 1303, 1306, 1311, 1312, 1313, 1314, 1315, 1320, 1324}},
      {&CTevMainFrame::OnUpdatePlanCommand,
       {1013, 1019, 1041, 1048, 1049, 1050, 1052, 1057, 1058, 1059, 1060, 1074, 1075,
        1076, 1087, 1099, 1100, 1108, 1109, 1110, 1111, 1122, 1123, 1146, 1147, 1148,
        1149, 1150, 1153, 1182, 1185, 1187, 1212, 1215, 1218, 1296, 1298, 1319}},
      {&CTevMainFrame::OnUpdateArchitecturalCommand,
       {1042, 1043, 1044, 1053, 1054, 1056, 1077, 1078, 1079, 1085, 1093, 1094, 1095, 1097, 1114, 1115,
        1116, 1118, 1135, 1136, 1137, 1138, 1139, 1151, 1174, 1175, 1213, 1214, 1267, 1268, 1278, 1284}},
      {&CTevMainFrame::OnUpdateFormworkCommand, {1045, 1046, 1090, 1158, 1159, 1277}},
      {&CTevMainFrame::OnUpdateGeneralDrawingCommand, {1101, 1102, 1183, 1184, 1304, 1305}},
      {&CTevMainFrame::OnUpdateSelectionCommand, {1125}},
      {nullptr, {1000, 1222, 1223, 1224}},
  };
  return rules;
}

// The switches: the first five follow the drawing-command rule.
constexpr int kRuledSwitches[] = {1020, 1021, 1022, 1081, 1082};
constexpr int kFreeSwitches[] = {1083, 1084, 1121};

// Prompts of a switch now on and now off.
struct SwitchPrompts {
  int command, on, off;
};
constexpr SwitchPrompts kSwitchPrompts[] = {{1021, 24800, 24810}, {1121, 20890, 20900}};

constexpr int kFirstModeControl = 15000, kLastModeControl = 15050;

// Flips a byte switch and returns its new state.
bool Flip(uint8_t& value) {
  value = value ? 0 : 1;
  return value != 0;
}

bool Flip(int32_t& value) {
  value = value ? 0 : 1;
  return value != 0;
}

bool FlipSetting(size_t offset) {
  TevByteView aids = TevGS().DrawingAids();
  aids.SetFlag(offset, !aids.Flag(offset));
  return aids.Flag(offset);
}

}  // namespace

void CTevMainFrame::AddDrawCommands() {
  auto draw = [this](int command) { return OnDrawCommand(command); };
  for (const auto& [rule, commands] : DrawCommandRules()) {
    TevCommandTable::StateRule state;
    if (rule) state = [this, rule = rule](int) { return (this->*rule)(); };
    for (int command : commands) commands_.Add(command, draw, state);
  }
  auto toggle = [this](int command) { return OnToggleCommand(command); };
  for (int command : kRuledSwitches)
    commands_.Add(command, toggle, [this](int) { return OnUpdateDrawingCommand(); });
  for (int command : kFreeSwitches) commands_.Add(command, toggle);
  for (int control = kFirstModeControl; control <= kLastModeControl; ++control)
    commands_.Add(control, [this](int c) {
      OnModeControl(c);
      return true;
    });
  commands_.Add(TEV_CMD_WORKING_MODE, [this](int) {
    OnWorkingMode();
    return true;
  }, [this](int) { return OnUpdateWorkingMode(); });
}

CTevGraphWindow* CTevMainFrame::ActiveGraphWindow() const {
  auto* child = dynamic_cast<CTevGraphChild*>(activeDrawing_);
  return child ? &child->GraphWindow() : nullptr;
}

bool CTevMainFrame::OnDrawCommand(int command) {
  bool modeReady = TevCommandModeAvailability(command) != TevModeAvailability::NotYet;
  CTevGraphWindow* window = ActiveGraphWindow();
  if (!window) return OnProjectCommandWithoutWindow(command);
  if (!modeReady) {
    // Known, but its mode comes with a later part of the program: the
    // running mode and the window stay exactly as they are.
    TevReportCommandNotReady();
    return true;
  }
  StartMode(*window, command);
  window->Screen().BeginDraw();
  if (TEV_BASE_MODE* main = window->Modes().Main()) {
    main->OnCommand(command);
    if (window->Modes().Main() == main && main->finished) window->Modes().EndFinished();
  }
  window->Screen().EndDraw();
  return true;
}

// The one-shot commands enabled by an open project alone run as modes of a
// window; with every story window closed they do their work here, so an
// enabled item never does nothing.
bool CTevMainFrame::OnProjectCommandWithoutWindow(int command) {
  switch (command) {
    case TEV_CMD_PEN_THICKNESS: {
      CTevPenThicknessDialog dialog(TevUI().MainWindow());
      dialog.RunModal();
      return true;
    }
    case TEV_CMD_RESET_SETTINGS: TevAskAndResetSettings(); return true;
    case TEV_CMD_STRUCTURAL_CONTOUR: return true;  // no story window is open to fit
    default: return false;
  }
}

void CTevMainFrame::RunPrimitiveObjectSettings() {
  CTevPrimitiveObjectEditDialog dialog(TevUI().MainWindow());
  dialog.RunModal();
}

bool CTevMainFrame::RunSettingsDialog(int command, CTevGraphWindow& window) {
  return TevRunSettingsDialog(app_, command, window);
}

void CTevMainFrame::StartMode(CTevGraphWindow& window, int command) {
  // A command the table has no mode for reaches the running mode only.
  if (std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, window))
    window.Modes().Start(std::move(mode));
}

bool CTevMainFrame::OnToggleCommand(int command) {
  CTevGraphWindow* window = ActiveGraphWindow();
  if (!window || !window->Modes().Current()) return false;
  // Ortho, node lock and advanced capture are the window's own switches;
  // they reach it here while another kind of window is in front.
  if (TevRunGraphCommand(*window, command)) return true;
  TevDrawingAids& aids = window->Aids();
  bool on = false;
  bool repaint = false;
  switch (command) {
    case 1021: on = Flip(window->Drawing().Document()->header->snapMode); break;
    case 1022: Flip(aids.gridOn), repaint = true; break;
    case 1083: FlipSetting(TevDrawingAidsSettings::BlockCoordinates); break;
    case 1084: Flip(aids.showNodes), repaint = true; break;
    case 1121: on = FlipSetting(TevDrawingAidsSettings::FastDrawing); break;
    default: return false;
  }
  for (const SwitchPrompts& prompts : kSwitchPrompts)
    if (prompts.command == command) TevShowPrompt(on ? prompts.on : prompts.off);
  if (repaint && window->Host()) window->Host()->Invalidate();
  return true;
}

void CTevMainFrame::OnModeControl(int control) {
  CTevGraphWindow* window = ActiveGraphWindow();
  if (!window || !window->Modes().Main()) return;
  window->Screen().BeginDraw();
  TEV_BASE_MODE* main = window->Modes().Main();
  main->OnCommand(control);
  if (window->Modes().Main() == main && main->finished) window->Modes().EndFinished();
  window->Screen().EndDraw();
}

void CTevMainFrame::OnWorkingMode() {
  TevShellProject* project = app_.Project();
  if (!project) return;
  // Every drawing window goes idle first: a right click with the last
  // command cleared finishes a selection or drops pending points and
  // repeats nothing.
  for (CTevMDIChild* child : children_) {
    auto* drawing = dynamic_cast<CTevGraphChild*>(child);
    if (!drawing || !drawing->GraphWindow().Document().IsStory()) continue;
    CTevGraphWindow& window = drawing->GraphWindow();
    window.Screen().BeginDraw();
    GeoPoint2 origin{0, 0};
    window.Input().TrackCursor(&origin);
    window.Modes().SetLastCommand(0);
    if (TEV_BASE_MODE* mode = window.Modes().Main()) mode->OnRButton();
    window.Modes().EndFinished();
    window.Screen().EndDraw();
  }
  project->ToggleWorkingMode();
  SetupModeBar();
  UpdateTitle();
}
