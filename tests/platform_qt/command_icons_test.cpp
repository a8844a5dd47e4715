// The command pictures: every command of the command list, the main menu
// and the toolbars has one, none is blank, and no two look the same.
#include "platform/qt/command_icons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/program_resources.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_image.h"
#include "platform/resource_script.h"

namespace {

// The standard toolbar and the four drawing-toolbar button sets (separators
// left out).
const std::vector<int> kToolbarCommands = {
    1034, 1035, 1126, 1007, 1009, 1008, 1011, 1171, 1124, 1216, 1217, 1014, 1021, 1020,
    1022, 1081, 1082, 1088, 1089, 1091, 1062, 1186, 1187, 1214, 1094, 1120, 1119, 1316,  // standard
    1067, 1068,                                                                          // set 0
    1043, 1053, 1041, 1215, 1090, 1212, 1078, 1096, 1073, 1095, 1099, 1105, 1114,        // set 1
    1051, 1012, 1002, 1005, 1006, 1096, 1073, 1105, 1029, 1028, 1207, 1208, 1176, 1183,
    1227, 1304, 1311, 1312, 1313,  // set 2
    1144};                         // set 3

void CollectCommands(const std::vector<TevMenuItem>& items, std::set<int>* out) {
  for (const TevMenuItem& item : items) {
    if (item.command) out->insert(item.command);
    CollectCommands(item.items, out);
  }
}

class CommandIcons : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    TevEnsureQtApplication();
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }

  // Every command of the command list, the main menu and the toolbars.
  static std::set<int> AllCommands() {
    std::set<int> commands(kToolbarCommands.begin(), kToolbarCommands.end());
    for (int menu : {100, 101}) {
      const TevMenu* found = TevRes().FindMenu(menu);
      EXPECT_NE(found, nullptr) << "menu " << menu;
      if (found) CollectCommands(found->items, &commands);
    }
    return commands;
  }
};

size_t PixelHash(const TevImage& image) {
  size_t hash = std::hash<int>()(image.width) ^ (std::hash<int>()(image.height) << 1);
  for (uint32_t pixel : image.pixels) hash = hash * 1099511628211u ^ pixel;
  return hash;
}

TEST_F(CommandIcons, EveryCommandHasAPictureWithInkAndBackground) {
  const std::set<int> commands = AllCommands();
  EXPECT_GE(commands.size(), 201u);
  for (int command : commands) {
    ASSERT_TRUE(TevHasCommandIcon(command)) << command;
    const TevImage image = TevCommandImage(command);
    ASSERT_EQ(image.width, 20) << command;
    ASSERT_EQ(image.height, 20) << command;
    int ink = 0, clear = 0;
    for (uint32_t pixel : image.pixels) {
      ink += (pixel >> 24) >= 0x80;
      clear += (pixel >> 24) == 0;
    }
    // A readable picture covers a fair part of its square and leaves some
    // of it free.
    EXPECT_GE(ink, 30) << command;
    EXPECT_GE(clear, 20) << command;
  }
}

TEST_F(CommandIcons, NoTwoCommandsLookTheSame) {
  std::map<size_t, int> seen;
  for (int command : TevCommandIconList()) {
    const auto [at, added] = seen.emplace(PixelHash(TevCommandImage(command)), command);
    EXPECT_TRUE(added) << command << " looks like " << at->second;
  }
}

TEST_F(CommandIcons, PicturesScaleAndUnknownCommandsHaveNone) {
  for (int size : {16, 24, 32}) {
    const TevImage image = TevCommandImage(1044, size);
    EXPECT_EQ(image.width, size);
    EXPECT_EQ(image.height, size);
  }
  EXPECT_FALSE(TevHasCommandIcon(0));
  EXPECT_FALSE(TevHasCommandIcon(4711));
  EXPECT_TRUE(TevCommandImage(4711).Empty());
  EXPECT_TRUE(TevCommandImage(1044, 0).Empty());
  const std::vector<int> list = TevCommandIconList();
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
}

// Writes the sheet of every picture into the build folder for people to
// look at: command_icons.png (actual size doubled).
TEST_F(CommandIcons, ContactSheetIsWritten) {
  const std::vector<int> list = TevCommandIconList();
  const TevImage sheet = TevCommandIconSheet(list, 20, 2);
  ASSERT_TRUE(sheet.Valid());
  EXPECT_GT(sheet.width, 0);
  EXPECT_TRUE(TevSaveImagePng(sheet, "command_icons.png"));
  EXPECT_TRUE(TevSaveImagePng(TevCommandIconSheet(list, 20, 1), "command_icons_actual_size.png"));
}

}  // namespace
