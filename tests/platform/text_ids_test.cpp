// Every text the program's code names by number is in the resources and
// says something: the numbers are gathered from the sources at test time,
// so a prompt or message added without its text cannot hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/program_resources.h"
#include "platform/resource_script.h"
#include "tests/platform/text_id_scan.h"

namespace {

// The functions that take a text's number, and which argument holds it;
// besides the ones that show or load a text, those that pass a number on
// to them, so their callers are followed too.
const std::vector<TevTextFunction> kTextFunctions = {
    {"TevShowPrompt", 0, ""},
    {"TevMessageBoxId", 0, ""},
    {"TevMessageBoxIdEx", 1, ""},
    {"TevLoadStringId", 1, ""},
    {"TevAppendStringId", 1, ""},
    {"TevFormatStringId", 1, ""},
    {"String", 0, ""},  // TevRes().String
    {"FindString", 0, "core/messages.cpp"},
    {"SetLineId", 1, ""},
    {"SetTitleId", 0, ""},
    {"SetTextId", 0, ""},
    {"SetPrompt", 0, ""},
    {"ShowStatus", 0, ""},
    {"CInputDialog", 0, ""},
    {"TevInputDouble", 3, ""},
    {"TevAskDouble", 2, ""},
    {"TevAskSaveFile", 0, ""},
    {"TevAskSaveFile", 1, ""},
    {"TevTellFileFailure", 1, ""},
    {"TevEntityRefusalText", 0, ""},
    {"TevAskSlabsGoWithMember", 1, ""},
    {"FindByStringId", 0, ""},
    {"AddPageHeaderLineId", 0, ""},
    {"AddHeaderItemId", 0, ""},
    {"SetSubTitleId", 0, ""},
    {"PrintDataId", 0, ""},
    {"Text", 0, "elements/quantity_takeoff.cpp"},
    {"OpeningText", 0, "elements/quantity_takeoff.cpp"},
    {"Section", 0, "elements/quantity_takeoff.cpp"},
    {"LoadResString", 0, ""},
    {"LoadResStringTo", 0, ""},
    // An undo step shows its text, its redo the text 10 on.
    {"TevEditTransaction", 1, "", {0, 10}},
    {"TEV_EDIT_STEP_ACTION", 2, "", {0, 10}},
    {"TEV_MESSAGE_ACTION", 1, "", {0, 10}},
    // The declaration tables hand their undo text to their edit.
    {"CTevDeclarationTable", 3, "", {0, 10}},
    {"CTevAxisMemberTable", 3, "", {0, 10}},
    // The mirror's and the scale's images commit with their undo text.
    {"Commit", 1, "tools/mirror_mode.cpp", {0, 10}},
    {"Commit", 1, "tools/scale_mode.cpp", {0, 10}},
    {"add", 0, "elements/dio_entity.cpp"},
    {"add", 0, "model/two_node_member.cpp"},
    {"FootingBarBox", 0, "structure/singular_foundation_mode_bar.cpp"},
    // A section's phases show their texts in the progress box.
    {"BeginPhase", 1, "scene/section_generator.cpp"},
    // A switch shows its first text when it goes on, the one 10 on when off.
    {"flip", 1, "view/input_router.cpp", {0, 10}},
};

// Where an id argument is a variable: the number its caller passed (the
// callers are followed as calls of the functions above), or one of the
// families checked below.
const std::set<std::pair<std::string, std::string>> kPassedOn = {
    // The band elimination names each phase's text (its policy's 22400 and
    // 22410) to the stage window showing it.
    {"stages/stage_band_progress.cpp", "textId"},
    {"controls/message_dialog.cpp", "stringId"},
    // The detail sheets' titles come from their generators' TEV_STR_SHEET_
    // constants; their progress text is the layout's own constant.
    {"annotation/detail_sheets.cpp", "titleId"},
    {"shell/detail_sheet_windows.cpp", "textId"},
    // The design header's caller names its text; the model check's texts
    // are the TEV_STR_ constants of its checks.
    {"design/design_header.cpp", "textId"},
    {"design/model_check.cpp", "textId"},
    // The foundation details name the beams they left out with their
    // TEV_STR_FOUNDATION_DETAILS_ constants.
    {"stages/detail_stages.cpp", "textId"},
    // The member design's progress lines: its beam and column line texts.
    {"design/member_design.cpp", "textId"},
    // Each declaration table names its undo text to the base's constructor.
    {"structure/declaration_dialog.cpp", "undoText_"},
    {"controls/status_dialog.cpp", "stringId"},
    {"controls/text_gadget.cpp", "stringId"},
    {"core/input_dialog.cpp", "promptId"},
    {"core/input_double.cpp", "promptId == - 1 ? TEV_STR_ENTER_NEW_VALUE : promptId"},
    {"core/messages.cpp", "id"},
    {"scene/section_generator.cpp", "text"},
    {"core/messages.cpp", "textId"},
    {"core/prompt_line.cpp", "id"},
    // The report writer's records of string-table texts, and the take-off's
    // helpers, take their callers' constants.
    {"core/report_writer.cpp", "id"},
    {"elements/quantity_takeoff.cpp", "id"},
    {"elements/quantity_takeoff.cpp", "title"},
    {"core/save_file_dialog.cpp", "filterId"},
    {"core/save_file_dialog.cpp", "titleId"},
    {"elements/dio_entity.cpp", "id"},
    {"model/edit_step_action.cpp", "message_"},
    {"model/edit_step_action.cpp", "message_ + TEV_STR_REDO_OFFSET"},
    {"model/edit_transaction.cpp", "message_"},
    {"model/layer_table.cpp", "id"},
    {"model/two_node_member.cpp", "id"},
    {"model/two_node_member.cpp", "questionId"},
    {"model/user_policy.cpp", "textId"},
    // The refusal texts of a save name their entity: 23298 and 23301.
    {"model/entity_registry.cpp", "textId"},
    {"shell/analysis_commands.cpp", "titleId"},
    {"shell/main_frame.cpp", "stringId"},
    {"shell/norva_app.cpp", "id"},
    {"structure/poly_edit_button.cpp", "textId"},
    {"structure/singular_foundation_mode_bar.cpp", "id"},
    {"view/input_router.cpp", "on ? onText : onText + 10"},
    {"view/view_history_actions.cpp", "message_"},
    {"view/view_history_actions.cpp", "message_ + TEV_STR_REDO_OFFSET"},
    // The trim and extend modes hand their prompts and undo text to their
    // shared base as TEV_STR_ constants.
    {"tools/cutting_set_mode.cpp", "choosePrompt_"},
    {"tools/cutting_set_mode.cpp", "workPrompt_"},
    {"tools/cutting_set_mode.cpp", "message_"},
    // The image set of the mirror and the scale takes its undo text from them.
    {"tools/image_set.cpp", "message"},
    // Their shared mode asks for the first point with the prompt each names.
    {"tools/image_transform_mode.cpp", "pointPrompt_"},
    // The roof modes' slope rules name their refusal prompts as TEV_STR_
    // constants.
    {"stairs_roofs/roof_slope_box.cpp", "rule . refusedPrompt"},
    // The fillet of curves tells why it failed as a TEV_STR_FILLET_ constant.
    {"tools/fillet_mode.cpp", "prompt"},
    // The text a file's read or write failed with: TEV_STR_FILE_ constants.
    {"model/binary_file.cpp", "id"},
    // The reason a picture was refused: the TEV_STR_DIB_ constants.
    {"core/dib.cpp", "failureTextId_"},
    {"annotation/bitmap_settings_dialog.cpp", "preview_ . Failure ( )"},
    // Questions and notices name their texts as TEV_STR_ constants.
    {"view/message_box_policy.cpp", "textId"},
    // The load combinations' names: 10500 + the combination's number.
    {"controls/combination_label.cpp", "TEV_STR_COMBINATION_NAME_BASE + n"},
    // The kinds' names: 10000 + type code.
    {"model/entity_types.cpp", "TEV_STR_TYPE_NAME_BASE + typeCode"},
    {"view/input_router.cpp", "TEV_STR_ENTITY_NAMES + ( entity ? entity -> typeCode : 0 )"},
    // A command's tool tip: the text of its number.
    {"platform/qt/qt_frame_window.cpp", "command"},
};

// The folders of the program's own code.
const std::vector<std::string> kProgramFolders = {"annotation", "app",    "controls", "core",     "elements",
                                                  "model",      "output", "platform", "shell",    "structure",
                                                  "tools",      "view",   "analysis", "design",   "stairs_roofs",
                                                  "scene",      "stages"};

std::string ReadSource(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scan on small sources: each way the code names a text is followed,
// what it cannot follow is reported, and comments, texts and declarations
// name nothing.
TEST(TextIdScan, FollowsEachWayOfNamingATextAndReportsTheRest) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::set<long long> ids;
    std::vector<std::string> unfollowed;
  } cases[] = {
      {"a literal", {{"a.cpp", "void f() { TevShowPrompt(20180); }"}}, {20180}, {}},
      {"an enum constant",
       {{"a.cpp", "enum : int { TEV_STR_X = 21970 };\nvoid f() { TevShowPrompt(TEV_STR_X); }"}},
       {21970},
       {}},
      {"a constant of a header, qualified",
       {{"a.h", "constexpr int TEV_STR_H = 88;"}, {"b.cpp", "void f() { TevShowPrompt(Tev::TEV_STR_H); }"}},
       {88},
       {}},
      {"a choice", {{"a.cpp", "constexpr int kA = 1, kB = 2;\nvoid f(bool on) { TevShowPrompt(on ? kA : kB); }"}},
       {1, 2}, {}},
      {"an array", {{"a.cpp", "constexpr int kP[][2] = {{5, 6}, {7, 8}};\nvoid f() { TevShowPrompt(kP[i][j == 1 ? 0 : 1]); }"}},
       {5, 6, 7, 8}, {}},
      {"a table of structs",
       {{"a.cpp",
         "struct S {\n  int command, on;\n  int off = 0;\n};\nconstexpr S kS[] = {{1, 7, 8}, {2, 9, 10}};\n"
         "void f(const S& s) { TevShowPrompt(s.off); }"}},
       {8, 10},
       {}},
      {"a named struct with a designated field",
       {{"a.cpp", "struct N { int kind; int textId; };\nconstexpr N kN{.kind = 3, .textId = 77};\n"
                  "void f() { TevShowPrompt(kN.textId); }"}},
       {77},
       {}},
      {"a sum", {{"a.cpp", "enum { TEV_STR_U = 3000, TEV_STR_R = 10 };\nvoid f() { TevShowPrompt(TEV_STR_U + TEV_STR_R); }"}},
       {3010}, {}},
      {"a function that shows two texts", {{"a.cpp", "void f() { auto t = std::make_unique<Wrap>(x, 40); }"}}, {40, 50}, {}},
      {"comments and texts",
       {{"a.cpp", "// TevShowPrompt(1);\n/* TevShowPrompt(2); */\nconst char* s = \"TevShowPrompt(3)\";"}},
       {},
       {}},
      {"a declaration", {{"a.h", "void TevShowPrompt(int id);\nvoid TevShowPrompt(int);"}}, {}, {}},
      {"a variable", {{"a.cpp", "void f(int n) { TevShowPrompt(n); TevShowPrompt(n + 1); }"}}, {}, {"n", "n + 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TevTextIdScan scan({{"TevShowPrompt", 0, ""}, {"Wrap", 1, "", {0, 10}}});
    for (const auto& [name, text] : c.files) scan.AddFile(name, text);
    scan.Scan();
    std::set<long long> ids;
    for (const TevTextIdUse& use : scan.Uses()) ids.insert(use.id);
    EXPECT_EQ(ids, c.ids);
    std::vector<std::string> unfollowed;
    for (const TevUnfollowedId& u : scan.Unfollowed()) unfollowed.push_back(u.expression);
    EXPECT_EQ(unfollowed, c.unfollowed);
  }
}

// Texts the string table holds empty on purpose: showing one clears the
// prompt line (a slab that cannot be turned into a ribbed one).
const std::set<long long> kDeliberatelyEmpty = {22190};

// The program's commands, 1000 to 1339, each with a tool tip; but for
// these, which are on no command list: the string table has no text for
// them.
constexpr long long kFirstCommand = 1000, kLastCommand = 1339;
const std::set<long long> kNoToolTip = {1015, 1016, 1086, 1103, 1156, 1157, 1185, 1276, 1298, 1299, 1317, 1326};

TevTextIdScan ScanTheProgram() {
  const std::string root = TEV_SOURCE_DIR;
  TevTextIdScan scan(kTextFunctions);
  for (const std::string& file : TevSourceFiles(root, kProgramFolders)) scan.AddFile(file, ReadSource(root + "/" + file));
  scan.Scan();
  return scan;
}

// Every number the program names as a text: the ids of the calls, the
// constants named TEV_STR_, each kind's name and each command's tool tip.
std::vector<TevTextIdUse> NamedTexts(const TevTextIdScan& scan) {
  std::vector<TevTextIdUse> uses = scan.Uses();
  for (const TevTextIdUse& use : scan.ConstantsNamed("TEV_STR_"))
    if (use.where.find(" TEV_STR_REDO_OFFSET") == std::string::npos) uses.push_back(use);
  const std::optional<long long> names = scan.Constant("model/entity_types.h", "TEV_STR_TYPE_NAME_BASE");
  EXPECT_TRUE(names.has_value());
  for (const TevTextIdUse& type : scan.ConstantsNamed("TEV_TYPE_", "model/entity_types.h"))
    if (type.where.find(" TEV_TYPE_COUNT") == std::string::npos)
      uses.push_back({names.value_or(0) + type.id, "the name of kind " + type.where});
  for (const TevTextIdUse& command : scan.ConstantsNamed("TEV_CMD_"))
    if (command.id >= kFirstCommand && command.id <= kLastCommand && !kNoToolTip.count(command.id))
      uses.push_back({command.id, "the tool tip of " + command.where});
  return uses;
}

TEST(TextIds, EveryTextTheCodeNamesIsThereAndSaysSomething) {
  TevTextIdScan scan = ScanTheProgram();
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  std::vector<TevTextIdUse> uses = NamedTexts(scan);
  ASSERT_GT(uses.size(), 500u);
  std::string missing, emptied;
  for (const TevTextIdUse& use : uses) {
    if (use.id == 0) continue;  // 0 stands for no text
    const std::string* text = TevRes().FindString(static_cast<int>(use.id));
    if (!text) missing += std::to_string(use.id) + " (" + use.where + ")\n";
    else if (text->empty() != (kDeliberatelyEmpty.count(use.id) == 1))
      emptied += std::to_string(use.id) + " (" + use.where + ")\n";
  }
  EXPECT_EQ(missing, "") << "texts missing from the resources";
  EXPECT_EQ(emptied, "") << "texts empty, or not empty though they should be";
  for (long long id : kDeliberatelyEmpty) EXPECT_NE(TevRes().FindString(static_cast<int>(id)), nullptr) << id;
}

TEST(TextIds, EveryIdTheScanCannotFollowComesFromItsCaller) {
  TevTextIdScan scan = ScanTheProgram();
  std::set<std::pair<std::string, std::string>> seen;
  std::string unfollowed;
  for (const TevUnfollowedId& u : scan.Unfollowed()) {
    seen.insert({u.file, u.expression});
    if (!kPassedOn.count({u.file, u.expression}))
      unfollowed += u.file + ":" + std::to_string(u.line) + " " + u.expression + "\n";
  }
  EXPECT_EQ(unfollowed, "") << "name the text as a constant, or list the function that passes it on";
  for (const auto& passed : kPassedOn)
    EXPECT_TRUE(seen.count(passed)) << passed.first << " " << passed.second << " is listed but no longer there";
}

}  // namespace
