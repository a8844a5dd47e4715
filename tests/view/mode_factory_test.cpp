// The command table of the modes: every command of the range with its
// keyword and class, the commands that make no mode, and the classes that
// later kinds register.
#include "view/mode_factory.h"

#include <gtest/gtest.h>

#include "view/base_mode.h"
#include "view/graph_window.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The mode classes with their commands and keywords, class by class; a
// "|" between two commands.
const std::vector<std::pair<std::string, std::string>> kClasses = {
    {"TEV_DRAW_LINE", "1002 LINE SINGLE|1003 LINE MULTI|1004 LINE RECTANGLE"},
    {"TEV_DRAW_CIRCLE", "1005 CIRCLE"},
    {"TEV_DRAW_ARC", "1006 ARC NORM|1219 ARC 3P"},
    {"TEV_ZOOMING_MODE", "1007 @ZOOM WINDOW|1008 @ZOOM EXTENTS|1009 @ZOOM PREVIOUS|1010 @ZOOM ALL"},
    {"TEV_PANNING_MODE", "1011 @PAN"},
    {"TEV_DRAW_TEXT", "1012 TEXT|1018 TEXT SETTINGS"},
    {"TEV_SMALL_MODES",
     "1014 DDLMODES|1015 LIMITS|1016 DDRMODES|1023 PLOT|1034 UNDO|1035 REDO"
     "|1059 AXISBORDER|1062 REGEN|1092 RENODES|1093 TRIMINT|1112 PREF"
     "|1125 ARRAY|1155 PENTHICK|1185 CMATERIALS|1187 GCHECK|1303 FASTCOPY"
     "|1317 RESETSET|1319 DEFAXIS|1326 CALCCONT"},
    {"TEV_DRAW_SLAB", "1019 SLAB SETTINGS|1085 FOUNDATION_SLAB|1212 SLAB"},
    {"TEV_ROTATE_MODE", "1028 ROTATE"},
    {"TEV_MOVE_MODE", "1029 MOVE"},
    {"TEV_ERASE_MODE", "1030 ERASE"},
    {"TEV_CHANGE_TEXT_MODE", "1036 CHANGE TEXT"},
    {"TEV_DRAW_AXIS", "1041 AXIS|1060 AXIS SETTINGS"},
    {"TEV_DRAW_WALL", "1042 WALL RECTANGLE|1043 WALL MULTI|1044 WALL SINGLE|1056 WALL SETTINGS"},
    {"TEV_DRAW_BEAM",
     "1045 BEAM|1046 BEAM SETTINGS|1087 PANEL|1090 BEAM MULTI"
     "|1298 PANEL PSETTINGS"},
    {"TEV_DRAW_COLUMN",
     "1048 COLUMN CIRCLE|1049 COLUMN POLY|1050 COLUMN PEDIT"
     "|1057 COLUMN SETTINGS|1074 COLUMN RECT LEFTMID"
     "|1075 COLUMN RECT LEFTTOP|1076 COLUMN RECT CENTER|1215 COLUMN RECT"},
    {"TEV_DRAW_SLAB_HOLE", "1052 SHOLE"},
    {"TEV_DRAW_DIO", "1053 DIO|1054 DIO SETTINGS"},
    {"TEV_GET_CONTOUR", "1058 CONTOUR"},
    {"TEV_DRAW_LIBRARY", "1073 LIBRARY|1080 LIBRARY SETTINGS"},
    {"TEV_DRAW_FOUNDATION", "1077 FOUNDATION|1078 FOUNDATION MULTI|1079 FOUNDATION SETTINGS"},
    {"TEV_STRETCH_NODE", "1088 STRNODE"},
    {"TEV_ROTATE_NODE", "1089 ROTNODE"},
    {"TEV_END_EDIT", "1091 ENDEDIT"},
    {"TEV_WALL_EDIT_MODE", "1094 WALLEDIT"},
    {"TEV_DRAW_ROOF", "1095 ROOF|1151 ROOF SETTINGS"},
    {"TEV_DRAW_DIMENSION",
     "1096 DIMENSION FREE|1097 DIMENSION INSIDE|1098 DIMENSION SETTINGS"
     "|1213 DIMENSION OUTSIDE"},
    {"TEV_GET_SECTION", "1099 SECTION"},
    {"TEV_DRAW_ELEVATION", "1101 SELEV|1102 SELEV SETTINGS"},
    {"TEV_DRAW_HATCH", "1104 HATCH USER|1105 HATCH|1106 HATCH SETTINGS|1107 HATCH BITMAP"},
    {"TEV_DRAW_SLABEDGE",
     "1108 SEDGE SINGLE|1109 SEDGE MULTI|1267 SEDGE SINGLE FOUND"
     "|1268 SEDGE MULTI FOUND"},
    {"TEV_DRAW_LEVEL_DIMENSION", "1110 LDIM|1111 LDIM SETTINGS"},
    {"TEV_DRAW_STAIR", "1114 STAIR|1116 STAIR SETTINGS"},
    {"TEV_STAIR_EDIT_MODE", "1115 STAIR EDIT"},
    {"TEV_DRAW_SARCHI_TEXT", "1118 SLAB_ARCHITEXT"},
    {"TEV_COPY_MODE", "1122 COPY CONTOUR|1140 COPY|1142 COPY FILE"},
    {"TEV_PASTE_MODE", "1123 PASTE CONTOUR|1141 PASTE|1143 PASTE FILE"},
    {"TEV_DEFINE_LOCAL_PNT", "1124 @LOCALPNT"},
    {"TEV_OBJECT_EDIT_MODE", "1126 OBJEDIT"},
    {"TEV_DRAW_SINGULAR_FOUNDATION",
     "1135 SBSMN|1136 SBSMN CENTER|1137 SBSMN CORNER|1138 SBSMN MID"
     "|1139 SBSMN SETTINGS"},
    {"TEV_DRAW_LIGHT_SOURCE",
     "1146 LS DIRECTED|1147 LS CONE|1148 LS CAMERA|1149 LS SETTINGS"
     "|1150 LS CSET|1218 LS POINT"},
    {"TEV_DEFINE_CAMERA_PATH", "1153 DEFPATH"},
    {"TEV_SLAB_TRANSFORM_MODE", "1158 STRANS NERVUR|1159 STRANS CASETTE"},
    {"TEV_GET_SETTINGS_FROM_ENTITY", "1171 GETSET"},
    {"TEV_DRAW_LABEL", "1172 LABEL|1173 LABEL SETTINGS"},
    {"TEV_DRAW_ROOF_PLANE", "1174 RFPLN|1175 RFPLN SETTINGS"},
    {"TEV_OFFSET_MODE", "1176 OFFSET|1177 OFFSET SETTINGS"},
    {"TEV_EXPLODE_ROOF_MODE", "1182 EXPROOF"},
    {"TEV_MIRROR_MODE", "1183 MIRROR|1184 MIRROR SETTINGS"},
    {"TEV_DRAW_BMP", "1189 BMP|1190 BMP SETTINGS"},
    {"TEV_GENERAL_EXPLODE_MODE", "1191 GENEXPLODE"},
    {"TEV_TRIM_MODE", "1207 TRIM"},
    {"TEV_EXTEND_MODE", "1208 EXTEND"},
    {"TEV_OBJECT_INFO_MODE", "1210 OINFO"},
    {"TEV_NODE_SELECT_MODE", "1211 @NODESEL"},
    {"TEV_WALL_TRIM_MODE", "1214 WALLTRIM"},
    {"TEV_GET_REFERENCE", "1216 @REF PERP|1217 @REF PARL"},
    {"TEV_INQUIRY_MODE", "1225 INQ AREA|1226 INQ DISTANCE"},
    {"TEV_CLONING_MODE", "1227 CLONE"},
    {"TEV_QUANTITY_REPORT_MODE", "1233 QREPORT"},
    {"TEV_CROSS_DIM_MODE", "1244 CRSDIM|1280 CRSDIM SETTINGS"},
    {"TEV_SET_FOUND_DISPS", "1284 FNDDSP"},
    {"TEV_ORDER_OBJECT_NAME", "1296 ORDERNAME"},
    {"TEV_SCALE_MODE", "1304 SCALE DISTANCE|1305 SCALE REFERANCE"},
    {"TEV_IMPORT_TEXT", "1306 IMPORTTEXT"},
    {"TEV_BREAK_MODE", "1311 BREAK"},
    {"TEV_FILLET_MODE", "1312 FILLET|1314 FILLET SETTINGS"},
    {"TEV_CHAMFER_MODE", "1313 CHAMFER|1315 CHAMFER SETTINGS"},
    {"TEV_FIND_ENTITY", "1320 FIND"},
    {"TEV_CHANGE_OBJECT_TRIM_STATUS", "1324 TRIMSTAT"},
};

// The commands of the range that make no mode, as ranges.
const std::vector<std::pair<int, int>> kNoMode = {
    {1013, 1013}, {1017, 1017}, {1020, 1022}, {1024, 1027}, {1031, 1033}, {1037, 1040},
    {1047, 1047}, {1051, 1051}, {1055, 1055}, {1061, 1061}, {1063, 1072}, {1081, 1084},
    {1086, 1086}, {1100, 1100}, {1103, 1103}, {1113, 1113}, {1117, 1117}, {1119, 1121},
    {1127, 1134}, {1144, 1145}, {1152, 1152}, {1154, 1154}, {1156, 1157}, {1160, 1170},
    {1178, 1181}, {1186, 1186}, {1188, 1188}, {1192, 1206}, {1209, 1209}, {1220, 1224},
    {1228, 1232}, {1234, 1243}, {1245, 1266}, {1269, 1279}, {1281, 1283}, {1285, 1295},
    {1297, 1297}, {1299, 1302}, {1307, 1310}, {1316, 1316}, {1318, 1318}, {1321, 1323},
    {1325, 1325}};

// What the table must hold for one command: its keyword, inner blanks included, and the name of
// its class.
struct Expected {
  std::string keyword, className;
};

// Turns kClasses into a map keyed by command. The text up to an item's first blank is the number
// and the rest is the keyword, so "1075 COLUMN RECT LEFTTOP" gives 1075 with "COLUMN RECT
// LEFTTOP". A command listed twice overwrites its earlier entry without a word and shows only in
// the map's size, which the range test checks.
std::map<int, Expected> ExpectedRows() {
  std::map<int, Expected> rows;
  for (const auto& [className, list] : kClasses) {
    // Long lists are written as adjacent literals that join into one string, so each continuation
    // line has to begin with "|". Without it "1035 REDO" and "1059 AXISBORDER" would run together
    // into one item, and 1059 would be lost.
    std::stringstream items(list);
    std::string item;
    while (std::getline(items, item, '|')) {
      size_t blank = item.find(' ');
      rows[std::stoi(item.substr(0, blank))] = {item.substr(blank + 1), className};
    }
  }
  return rows;
}

// Puts the registrations back as a test found them.
class ModeFactoryTest : public ::testing::Test {
 protected:
  // Registrations outlive the fixture object, so a class left behind would still be available to
  // the next test in the same process. A name may already have been unregistered by the test
  // itself, as TEV_DRAW_WALL is, and is then unregistered a second time here.
  void TearDown() override {
    for (const std::string& name : registered_) TevUnregisterModeClass(name);
  }
  // Registers a maker that returns null, which is enough for tests that ask about availability and
  // create no mode. A refused name is not remembered, so TearDown leaves it alone.
  bool Register(const std::string& className) {
    bool done = TevRegisterModeClass(className, [](CTevGraphWindow&, const std::string&) {
      return std::unique_ptr<TEV_BASE_MODE>();
    });
    if (done) registered_.push_back(className);
    return done;
  }
  std::vector<std::string> registered_;
};

}  // namespace

TEST_F(ModeFactoryTest, EveryCommandOfTheRangeHasItsKeywordAndClassOrNone) {
  const std::map<int, Expected> expected = ExpectedRows();
  ASSERT_EQ(expected.size(), 154u);
  std::set<int> noMode;
  // Both ends of a range belong to it: {1020, 1022} adds 1020, 1021 and 1022.
  for (const auto& [first, last] : kNoMode)
    for (int command = first; command <= last; ++command) noMode.insert(command);

  // Every command of the range must be accounted for: one found in kClasses needs a matching row,
  // and one missing there needs a place in kNoMode. A command added to the table alone therefore
  // fails here until kClasses lists it too.
  for (int index = 0; index < TEV_MODE_TABLE_SIZE; ++index) {
    int command = TEV_MODE_FIRST_COMMAND + index;
    SCOPED_TRACE(command);
    const TevModeRow* row = TevFindModeRow(command);
    auto it = expected.find(command);
    if (it == expected.end()) {
      EXPECT_EQ(row, nullptr);
      EXPECT_EQ(TevModeKeyword(command), "");
      EXPECT_TRUE(noMode.count(command)) << "neither a row nor a listed gap";
      continue;
    }
    // The checks below read through row, so a missing row has to end the test here.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->command, command);
    EXPECT_EQ(TevModeKeyword(command), it->second.keyword);
    // Both sides are C strings, so their characters are compared and not their addresses.
    EXPECT_STREQ(row->className, it->second.className.c_str());
  }
  // Catches a command that stands in both lists, since the loop above finds its row and never
  // looks at kNoMode. It also covers listed gaps outside the table's range, which that loop does
  // not reach.
  for (int command : noMode) EXPECT_EQ(TevFindModeRow(command), nullptr) << command;
}

TEST_F(ModeFactoryTest, KeywordsAreUpperCaseWordsOfAtMostNineteenCharacters) {
  int transparent = 0;
  for (const TevModeRow& row : TevModeRows()) {
    std::string keyword = row.keyword;
    SCOPED_TRACE(keyword);
    // The limit is reached exactly: "FOUNDATION SETTINGS" and "COLUMN RECT LEFTTOP" have 19
    // characters each.
    EXPECT_LE(keyword.size(), 19u);
    EXPECT_EQ(keyword.find("  "), std::string::npos);
    EXPECT_NE(keyword.front(), ' ');
    EXPECT_NE(keyword.back(), ' ');
    // Only the small letters a to z are refused, so digits, underscores and the "@" sign pass, as
    // in "ARC 3P" and "SLAB_ARCHITEXT".
    for (char c : keyword) EXPECT_FALSE(c >= 'a' && c <= 'z');
    if (keyword.front() == '@') ++transparent;
  }
  // The nine are the four @ZOOM commands, @PAN, @LOCALPNT, @NODESEL and the two @REF commands. A
  // new keyword with a leading "@" has to raise this number.
  EXPECT_EQ(transparent, 9);
}

TEST_F(ModeFactoryTest, CommandsOutsideTheRangeMakeNoMode) {
  // 1001 and 1327 lie right beside the lowest and highest commands listed, 1002 and 1326, so a
  // bound that is off by one shows here. 0 and -1 would give a negative index if the first command
  // were subtracted without a check.
  for (int command : {0, -1, 1000, 1001, 1327, 15000, 57665}) {
    EXPECT_EQ(TevFindModeRow(command), nullptr) << command;
    EXPECT_EQ(TevCommandModeAvailability(command), TevModeAvailability::None) << command;
  }
  EXPECT_EQ(TevModeKeyword(1305), "SCALE REFERANCE") << "spelt as the mode reads it";
}

TEST_F(ModeFactoryTest, AClassRegisteredMakesAllItsCommandsAvailable) {
  // 1044 has a row but no registered maker yet, which is NotYet; None is the answer for a command
  // without a row, such as 1209 below.
  EXPECT_EQ(TevCommandModeAvailability(1044), TevModeAvailability::NotYet);
  EXPECT_FALSE(Register("TEV_NO_SUCH_MODE")) << "only classes of the table";
  // Called directly because Register always supplies a maker of its own.
  EXPECT_FALSE(TevRegisterModeClass("TEV_DRAW_WALL", nullptr)) << "a maker is needed";
  ASSERT_TRUE(Register("TEV_DRAW_WALL"));
  for (int command : {1042, 1043, 1044, 1056})
    EXPECT_EQ(TevCommandModeAvailability(command), TevModeAvailability::Available) << command;
  EXPECT_EQ(TevCommandModeAvailability(1045), TevModeAvailability::NotYet) << "another class";
  EXPECT_EQ(TevCommandModeAvailability(1209), TevModeAvailability::None) << "no row";
  // Unregistering takes effect at once: the row stays in the table, and the command falls back
  // from Available to NotYet.
  TevUnregisterModeClass("TEV_DRAW_WALL");
  EXPECT_EQ(TevCommandModeAvailability(1044), TevModeAvailability::NotYet);
}

TEST_F(ModeFactoryTest, AClassServesOnlyTheCommandsItSaysItServes) {
  // The maker holds a reference to this local, so it must not run once the test body has ended.
  // TearDown removes the registration after that, and no mode is made in between.
  int made = 0;
  // The third argument decides command by command what the class serves. Register passes none, and
  // the wall class above then serves all four of its commands.
  ASSERT_TRUE(TevRegisterModeClass(
      "TEV_SMALL_MODES",
      [&made](CTevGraphWindow& window, const std::string& keyword) {
        ++made;
        return std::make_unique<TEV_BASE_MODE>(&window, keyword);
      },
      [](int command) { return command == 1062; }));
  // Register was bypassed, so the name is noted by hand for TearDown.
  registered_.push_back("TEV_SMALL_MODES");
  EXPECT_EQ(TevCommandModeAvailability(1062), TevModeAvailability::Available);
  EXPECT_EQ(TevCommandModeAvailability(1187), TevModeAvailability::NotYet) << "a row of the class it does not serve";
  // The mode made below is given this window's address, so the window is declared first and
  // destroyed last.
  CTevGraphWindow window;
  EXPECT_EQ(TevCreateCommandMode(1187, window), nullptr);
  // A null result could also come from a maker that returned null; the counter shows that the
  // maker was not even called.
  EXPECT_EQ(made, 0) << "nothing made for a command not served";
  std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(1062, window);
  ASSERT_NE(mode, nullptr);
  // The maker is handed the window and the keyword but not the number, so commandId has to come
  // from somewhere other than its arguments.
  EXPECT_EQ(mode->commandId, 1062);
  EXPECT_EQ(mode->name, "REGEN");
}
