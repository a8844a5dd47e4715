/*
 * Turns command numbers into mode objects through a fixed table and a run-time registry keyed by
 * class name. A request goes from the command to its row, from the row's class name to a
 * registration, through that registration's optional filter, and only then to the maker that
 * builds the mode. Classes have to be registered before their commands can start; until then a
 * known command reports NotYet and creation gives null. Availability and creation share the same
 * check, so they agree as long as the registry and the filters do not change between the two
 * calls.
 */
#include "view/mode_factory.h"

#include <map>

#include "core/prompt_line.h"
#include "platform/user_interface.h"
#include "view/base_mode.h"

namespace {

// Command, keyword, class. Keywords stand exactly as the modes read them.
const std::vector<TevModeRow> kRows = {
    {1002, "LINE SINGLE", "TEV_DRAW_LINE"},
    {1003, "LINE MULTI", "TEV_DRAW_LINE"},
    {1004, "LINE RECTANGLE", "TEV_DRAW_LINE"},
    {1005, "CIRCLE", "TEV_DRAW_CIRCLE"},
    {1006, "ARC NORM", "TEV_DRAW_ARC"},
    {1007, "@ZOOM WINDOW", "TEV_ZOOMING_MODE"},
    {1008, "@ZOOM EXTENTS", "TEV_ZOOMING_MODE"},
    {1009, "@ZOOM PREVIOUS", "TEV_ZOOMING_MODE"},
    {1010, "@ZOOM ALL", "TEV_ZOOMING_MODE"},
    {1011, "@PAN", "TEV_PANNING_MODE"},
    {1012, "TEXT", "TEV_DRAW_TEXT"},
    {1014, "DDLMODES", "TEV_SMALL_MODES"},
    {1015, "LIMITS", "TEV_SMALL_MODES"},
    {1016, "DDRMODES", "TEV_SMALL_MODES"},
    {1018, "TEXT SETTINGS", "TEV_DRAW_TEXT"},
    {1019, "SLAB SETTINGS", "TEV_DRAW_SLAB"},
    {1023, "PLOT", "TEV_SMALL_MODES"},
    {1028, "ROTATE", "TEV_ROTATE_MODE"},
    {1029, "MOVE", "TEV_MOVE_MODE"},
    {1030, "ERASE", "TEV_ERASE_MODE"},
    {1034, "UNDO", "TEV_SMALL_MODES"},
    {1035, "REDO", "TEV_SMALL_MODES"},
    {1036, "CHANGE TEXT", "TEV_CHANGE_TEXT_MODE"},
    {1041, "AXIS", "TEV_DRAW_AXIS"},
    {1042, "WALL RECTANGLE", "TEV_DRAW_WALL"},
    {1043, "WALL MULTI", "TEV_DRAW_WALL"},
    {1044, "WALL SINGLE", "TEV_DRAW_WALL"},
    {1045, "BEAM", "TEV_DRAW_BEAM"},
    {1046, "BEAM SETTINGS", "TEV_DRAW_BEAM"},
    {1048, "COLUMN CIRCLE", "TEV_DRAW_COLUMN"},
    {1049, "COLUMN POLY", "TEV_DRAW_COLUMN"},
    {1050, "COLUMN PEDIT", "TEV_DRAW_COLUMN"},
    {1052, "SHOLE", "TEV_DRAW_SLAB_HOLE"},
    {1053, "DIO", "TEV_DRAW_DIO"},
    {1054, "DIO SETTINGS", "TEV_DRAW_DIO"},
    {1056, "WALL SETTINGS", "TEV_DRAW_WALL"},
    {1057, "COLUMN SETTINGS", "TEV_DRAW_COLUMN"},
    {1058, "CONTOUR", "TEV_GET_CONTOUR"},
    {1059, "AXISBORDER", "TEV_SMALL_MODES"},
    {1060, "AXIS SETTINGS", "TEV_DRAW_AXIS"},
    {1062, "REGEN", "TEV_SMALL_MODES"},
    {1073, "LIBRARY", "TEV_DRAW_LIBRARY"},
    {1074, "COLUMN RECT LEFTMID", "TEV_DRAW_COLUMN"},
    {1075, "COLUMN RECT LEFTTOP", "TEV_DRAW_COLUMN"},
    {1076, "COLUMN RECT CENTER", "TEV_DRAW_COLUMN"},
    {1077, "FOUNDATION", "TEV_DRAW_FOUNDATION"},
    {1078, "FOUNDATION MULTI", "TEV_DRAW_FOUNDATION"},
    {1079, "FOUNDATION SETTINGS", "TEV_DRAW_FOUNDATION"},
    {1080, "LIBRARY SETTINGS", "TEV_DRAW_LIBRARY"},
    {1085, "FOUNDATION_SLAB", "TEV_DRAW_SLAB"},
    {1087, "PANEL", "TEV_DRAW_BEAM"},
    {1088, "STRNODE", "TEV_STRETCH_NODE"},
    {1089, "ROTNODE", "TEV_ROTATE_NODE"},
    {1090, "BEAM MULTI", "TEV_DRAW_BEAM"},
    {1091, "ENDEDIT", "TEV_END_EDIT"},
    {1092, "RENODES", "TEV_SMALL_MODES"},
    {1093, "TRIMINT", "TEV_SMALL_MODES"},
    {1094, "WALLEDIT", "TEV_WALL_EDIT_MODE"},
    {1095, "ROOF", "TEV_DRAW_ROOF"},
    {1096, "DIMENSION FREE", "TEV_DRAW_DIMENSION"},
    {1097, "DIMENSION INSIDE", "TEV_DRAW_DIMENSION"},
    {1098, "DIMENSION SETTINGS", "TEV_DRAW_DIMENSION"},
    {1099, "SECTION", "TEV_GET_SECTION"},
    {1101, "SELEV", "TEV_DRAW_ELEVATION"},
    {1102, "SELEV SETTINGS", "TEV_DRAW_ELEVATION"},
    {1104, "HATCH USER", "TEV_DRAW_HATCH"},
    {1105, "HATCH", "TEV_DRAW_HATCH"},
    {1106, "HATCH SETTINGS", "TEV_DRAW_HATCH"},
    {1107, "HATCH BITMAP", "TEV_DRAW_HATCH"},
    {1108, "SEDGE SINGLE", "TEV_DRAW_SLABEDGE"},
    {1109, "SEDGE MULTI", "TEV_DRAW_SLABEDGE"},
    {1110, "LDIM", "TEV_DRAW_LEVEL_DIMENSION"},
    {1111, "LDIM SETTINGS", "TEV_DRAW_LEVEL_DIMENSION"},
    {1112, "PREF", "TEV_SMALL_MODES"},
    {1114, "STAIR", "TEV_DRAW_STAIR"},
    {1115, "STAIR EDIT", "TEV_STAIR_EDIT_MODE"},
    {1116, "STAIR SETTINGS", "TEV_DRAW_STAIR"},
    {1118, "SLAB_ARCHITEXT", "TEV_DRAW_SARCHI_TEXT"},
    {1122, "COPY CONTOUR", "TEV_COPY_MODE"},
    {1123, "PASTE CONTOUR", "TEV_PASTE_MODE"},
    {1124, "@LOCALPNT", "TEV_DEFINE_LOCAL_PNT"},
    {1125, "ARRAY", "TEV_SMALL_MODES"},
    {1126, "OBJEDIT", "TEV_OBJECT_EDIT_MODE"},
    {1135, "SBSMN", "TEV_DRAW_SINGULAR_FOUNDATION"},
    {1136, "SBSMN CENTER", "TEV_DRAW_SINGULAR_FOUNDATION"},
    {1137, "SBSMN CORNER", "TEV_DRAW_SINGULAR_FOUNDATION"},
    {1138, "SBSMN MID", "TEV_DRAW_SINGULAR_FOUNDATION"},
    {1139, "SBSMN SETTINGS", "TEV_DRAW_SINGULAR_FOUNDATION"},
    {1140, "COPY", "TEV_COPY_MODE"},
    {1141, "PASTE", "TEV_PASTE_MODE"},
    {1142, "COPY FILE", "TEV_COPY_MODE"},
    {1143, "PASTE FILE", "TEV_PASTE_MODE"},
    {1146, "LS DIRECTED", "TEV_DRAW_LIGHT_SOURCE"},
    {1147, "LS CONE", "TEV_DRAW_LIGHT_SOURCE"},
    {1148, "LS CAMERA", "TEV_DRAW_LIGHT_SOURCE"},
    {1149, "LS SETTINGS", "TEV_DRAW_LIGHT_SOURCE"},
    {1150, "LS CSET", "TEV_DRAW_LIGHT_SOURCE"},
    {1151, "ROOF SETTINGS", "TEV_DRAW_ROOF"},
    {1153, "DEFPATH", "TEV_DEFINE_CAMERA_PATH"},
    {1155, "PENTHICK", "TEV_SMALL_MODES"},
    {1158, "STRANS NERVUR", "TEV_SLAB_TRANSFORM_MODE"},
    {1159, "STRANS CASETTE", "TEV_SLAB_TRANSFORM_MODE"},
    {1171, "GETSET", "TEV_GET_SETTINGS_FROM_ENTITY"},
    {1172, "LABEL", "TEV_DRAW_LABEL"},
    {1173, "LABEL SETTINGS", "TEV_DRAW_LABEL"},
    {1174, "RFPLN", "TEV_DRAW_ROOF_PLANE"},
    {1175, "RFPLN SETTINGS", "TEV_DRAW_ROOF_PLANE"},
    {1176, "OFFSET", "TEV_OFFSET_MODE"},
    {1177, "OFFSET SETTINGS", "TEV_OFFSET_MODE"},
    {1182, "EXPROOF", "TEV_EXPLODE_ROOF_MODE"},
    {1183, "MIRROR", "TEV_MIRROR_MODE"},
    {1184, "MIRROR SETTINGS", "TEV_MIRROR_MODE"},
    {1185, "CMATERIALS", "TEV_SMALL_MODES"},
    {1187, "GCHECK", "TEV_SMALL_MODES"},
    {1189, "BMP", "TEV_DRAW_BMP"},
    {1190, "BMP SETTINGS", "TEV_DRAW_BMP"},
    {1191, "GENEXPLODE", "TEV_GENERAL_EXPLODE_MODE"},
    {1207, "TRIM", "TEV_TRIM_MODE"},
    {1208, "EXTEND", "TEV_EXTEND_MODE"},
    {1210, "OINFO", "TEV_OBJECT_INFO_MODE"},
    {1211, "@NODESEL", "TEV_NODE_SELECT_MODE"},
    {1212, "SLAB", "TEV_DRAW_SLAB"},
    {1213, "DIMENSION OUTSIDE", "TEV_DRAW_DIMENSION"},
    {1214, "WALLTRIM", "TEV_WALL_TRIM_MODE"},
    {1215, "COLUMN RECT", "TEV_DRAW_COLUMN"},
    {1216, "@REF PERP", "TEV_GET_REFERENCE"},
    {1217, "@REF PARL", "TEV_GET_REFERENCE"},
    {1218, "LS POINT", "TEV_DRAW_LIGHT_SOURCE"},
    {1219, "ARC 3P", "TEV_DRAW_ARC"},
    {1225, "INQ AREA", "TEV_INQUIRY_MODE"},
    {1226, "INQ DISTANCE", "TEV_INQUIRY_MODE"},
    {1227, "CLONE", "TEV_CLONING_MODE"},
    {1233, "QREPORT", "TEV_QUANTITY_REPORT_MODE"},
    {1244, "CRSDIM", "TEV_CROSS_DIM_MODE"},
    {1267, "SEDGE SINGLE FOUND", "TEV_DRAW_SLABEDGE"},
    {1268, "SEDGE MULTI FOUND", "TEV_DRAW_SLABEDGE"},
    {1280, "CRSDIM SETTINGS", "TEV_CROSS_DIM_MODE"},
    {1284, "FNDDSP", "TEV_SET_FOUND_DISPS"},
    {1296, "ORDERNAME", "TEV_ORDER_OBJECT_NAME"},
    {1298, "PANEL PSETTINGS", "TEV_DRAW_BEAM"},
    {1303, "FASTCOPY", "TEV_SMALL_MODES"},
    {1304, "SCALE DISTANCE", "TEV_SCALE_MODE"},
    {1305, "SCALE REFERANCE", "TEV_SCALE_MODE"},
    {1306, "IMPORTTEXT", "TEV_IMPORT_TEXT"},
    {1311, "BREAK", "TEV_BREAK_MODE"},
    {1312, "FILLET", "TEV_FILLET_MODE"},
    {1313, "CHAMFER", "TEV_CHAMFER_MODE"},
    {1314, "FILLET SETTINGS", "TEV_FILLET_MODE"},
    {1315, "CHAMFER SETTINGS", "TEV_CHAMFER_MODE"},
    {1317, "RESETSET", "TEV_SMALL_MODES"},
    {1319, "DEFAXIS", "TEV_SMALL_MODES"},
    {1320, "FIND", "TEV_FIND_ENTITY"},
    {1324, "TRIMSTAT", "TEV_CHANGE_OBJECT_TRIM_STATUS"},
    {1326, "CALCCONT", "TEV_SMALL_MODES"},
};

// What one class registered. The pair is replaced or erased as a whole, so a maker never runs
// behind the filter of another registration.
struct Registration {
  TevModeMaker maker;
  TevModeServes serves;  // empty: every row of the class
};

// Created on first use. A std::map keeps its elements in place while others come and go, so the
// pointer Serving returns holds until its own class is unregistered.
std::map<std::string, Registration>& Makers() {
  static std::map<std::string, Registration> makers;
  return makers;
}

// The registration that serves the command now, or null.
const Registration* Serving(const TevModeRow& row) {
  auto found = Makers().find(row.className);
  if (found == Makers().end()) return nullptr;
  const Registration& registration = found->second;
  // The filter is asked again on each lookup, so a class can begin to serve a command later
  // without registering a second time.
  if (registration.serves && !registration.serves(row.command)) return nullptr;
  return &registration;
}

// Compares the characters of the names, not their addresses. The scan over the rows is run for
// registrations alone; commands are looked up by index.
bool TableNames(const std::string& className) {
  for (const TevModeRow& row : kRows)
    if (className == row.className) return true;
  return false;
}

}  // namespace

// The rows TevFindModeRow hands out point into this same vector. It is const and so never
// reallocates, which keeps those pointers good.
const std::vector<TevModeRow>& TevModeRows() { return kRows; }

const TevModeRow* TevFindModeRow(int command) {
  // Guards the index below. The command becomes an offset, 1002 giving slot 0 and 1326 giving slot
  // 324, the last of 325.
  if (command < TEV_MODE_FIRST_COMMAND || command > TEV_MODE_LAST_COMMAND) return nullptr;
  // Filled once, on the first call. A number inside the range that has no row, such as 1013, keeps
  // its null and reads as a command that makes no mode.
  static const std::vector<const TevModeRow*> byIndex = [] {
    std::vector<const TevModeRow*> index(TEV_MODE_TABLE_SIZE, nullptr);
    // The write is not range-checked: a new row must lie between the two limits, or the limits in
    // the header must be widened with it. Of two rows with the same number the later would win.
    for (const TevModeRow& row : kRows) index[row.command - TEV_MODE_FIRST_COMMAND] = &row;
    return index;
  }();
  return byIndex[command - TEV_MODE_FIRST_COMMAND];
}

std::string TevModeKeyword(int command) {
  const TevModeRow* row = TevFindModeRow(command);
  return row ? row->keyword : "";
}

// Call it once static initialisation is over, because the name check reads kRows, which is itself
// filled during that phase.
bool TevRegisterModeClass(const std::string& className, TevModeMaker maker, TevModeServes serves) {
  // Refuses before the map is touched, so a failed call leaves an earlier registration working. It
  // also keeps empty makers out, which lets TevCreateCommandMode call the maker without testing
  // it.
  if (!maker || !TableNames(className)) return false;
  // Overwrites the filter along with the maker: registering again without serves opens every row
  // of the class, even if the earlier registration held some back.
  Makers()[className] = {std::move(maker), std::move(serves)};
  return true;
}

// Erasing a name that is not registered does nothing.
void TevUnregisterModeClass(const std::string& className) { Makers().erase(className); }

// Tells only that a maker exists. The filter may still turn down a given command, so ask
// TevCommandModeAvailability about a single one.
bool TevModeClassRegistered(const std::string& className) {
  return Makers().count(className) != 0;
}

// For example, 1013 gives None, while 1028 gives NotYet until TEV_ROTATE_MODE is registered with
// no filter or one that accepts 1028, and Available from then on.
TevModeAvailability TevCommandModeAvailability(int command) {
  const TevModeRow* row = TevFindModeRow(command);
  if (!row) return TevModeAvailability::None;
  return Serving(*row) ? TevModeAvailability::Available : TevModeAvailability::NotYet;
}

// Null stands for three cases the caller cannot tell apart here: no row, no class serving the
// command now, or a maker that returned null itself.
std::unique_ptr<TEV_BASE_MODE> TevCreateCommandMode(int command, CTevGraphWindow& window) {
  const TevModeRow* row = TevFindModeRow(command);
  const Registration* registration = row ? Serving(*row) : nullptr;
  if (!registration) return nullptr;
  // The keyword is what tells apart commands that share a class: 1002 and 1003 both reach
  // TEV_DRAW_LINE, as "LINE SINGLE" and "LINE MULTI". The string is a temporary that ends with
  // this statement, so a mode that keeps it must copy it.
  std::unique_ptr<TEV_BASE_MODE> mode = registration->maker(window, row->keyword);
  // Set after construction, so a mode's constructor cannot rely on it. TevModeStack::Start reads
  // it later to remember the last repeatable command.
  if (mode) mode->commandId = command;
  return mode;
}

// Makes no check of its own; the caller decides that the command is not available.
void TevReportCommandNotReady() {
  TevShowPrompt(TEV_STR_COMMAND_NOT_READY);
  TevUI().Beep(TEV_MB_ICONWARNING);
}
