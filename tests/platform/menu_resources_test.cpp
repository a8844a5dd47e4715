// The main menu, the command list, the keys and the command texts as the
// program's own scripts define them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/program_resources.h"
#include "platform/resource_script.h"

namespace {

// The resources are loaded once for all the tests, which only read them. The lookups below return
// references and so must always have something to give: a missing menu or item is reported as a
// failure and replaced by an empty one, and the test runs on to its other checks.
class MenuResources : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }

  static const TevMenu& Menu(int id) {
    const TevMenu* menu = TevRes().FindMenu(id);
    if (!menu) {
      // ADD_FAILURE and not ASSERT, because the ASSERT macros return without a value and cannot be
      // used in a function that returns one.
      ADD_FAILURE() << "menu " << id << " missing";
      // Static, as the reference returned must outlive the call.
      static const TevMenu empty;
      return empty;
    }
    return *menu;
  }

  // The item reached by a path of indices from the menu bar down; a missing
  // one fails the test and gives an empty item.
  static const TevMenuItem& Item(const std::vector<size_t>& path) {
    static const TevMenuItem none;
    const std::vector<TevMenuItem>* items = &Menu(100).items;
    const TevMenuItem* item = &none;
    for (size_t index : path) {
      // Separators take an index as well. In the first popup, laid out "ccc-cc-c...", index 7 is
      // the command after the second separator.
      if (index >= items->size()) {
        ADD_FAILURE() << "no item " << index << " on the way";
        return none;
      }
      item = &(*items)[index];
      // One level down for the next index. The path {2, 12, 1} goes from the bar to the third
      // popup, to its submenu at 12 and to the second entry there.
      items = &item->items;
    }
    return *item;
  }

  // The command list: the one popup of menu 101.
  static const std::vector<TevMenuItem>& CommandList() {
    static const std::vector<TevMenuItem> empty;
    const TevMenu& menu = Menu(101);
    // The size is tested first, so items[0] is not touched in an empty menu.
    if (menu.items.size() != 1 || !menu.items[0].popup) {
      ADD_FAILURE() << "menu 101 must hold exactly one popup";
      return empty;
    }
    return menu.items[0].items;
  }
};

// Walks the submenus in place, so the commands come in the order the menu shows them. A submenu
// adds its contents but no entry of its own, and out is appended to, not cleared.
void CollectCommands(const std::vector<TevMenuItem>& items, std::vector<int>* out) {
  for (const TevMenuItem& item : items) {
    if (item.popup) CollectCommands(item.items, out);
    else if (!item.separator) out->push_back(item.command);
  }
}

// 'c' a command, '-' a separator, 'P' a submenu.
std::string Layout(const std::vector<TevMenuItem>& items) {
  std::string layout;
  // The popup test comes first, so an entry is a separator or a command only if it opens nothing.
  for (const TevMenuItem& item : items) layout += item.popup ? 'P' : item.separator ? '-' : 'c';
  return layout;
}

TEST_F(MenuResources, MainMenuPopupsAndTheirLayout) {
  struct Popup {
    const char* title;
    const char* layout;
  } expected[] = {
      {"&Proje", "ccc-cc-ccc-cc-cc-cc-c-cc-c"},
      {"&Bildirim", "cc-ccc-ccccccc"},
      {"&Destek", "ccccc-cc-cc-P-ccc-cc-cccc-ccc"},
      {"&Oluştur", "ccc-cc-cc-c-cccccc-cc-cc"},
      {"&Çiz", "cPPccccPPP-ccccc-cPcP-ccc-c"},
      {"D&eğiştir", "c-cccccccccc-ccc-ccc-cccc-cc"},
      {"&Ayarlar", "ccccccccccccccccccc-cccc-c-ccc-c"},
      {"&Görüntü", "cc-cccc-c"},
      {"&3 Boyut", "Pc-cc-cc-ccc-ccc"},
      {"&Analiz", "c-ccccc-ccccccc-ccc-ccc"},
      {"Pe&ncere", "cccccc"},
      {"&Yardım", "c-c"},
  };
  const std::vector<TevMenuItem>& bar = Menu(100).items;
  // Must stop the test when it fails, since the loop indexes expected with the positions of the
  // bar.
  ASSERT_EQ(bar.size(), std::size(expected));
  for (size_t i = 0; i < bar.size(); ++i) {
    EXPECT_TRUE(bar[i].popup) << i;
    EXPECT_EQ(bar[i].text, expected[i].title) << i;
    // Layout looks at one level only. What lies behind each 'P' is sampled by path in the next
    // test.
    EXPECT_EQ(Layout(bar[i].items), expected[i].layout) << expected[i].title;
  }
}

TEST_F(MenuResources, MainMenuItemsAndSubmenus) {
  struct Case {
    // Indices from the menu bar down, separators counted, so adding or removing a line in a popup
    // shifts every path after it.
    std::vector<size_t> path;
    int command;  // 0 for a submenu
    const char* text;
  } cases[] = {
      {{0, 0}, 1067, "&Yeni Proje"},
      {{0, 7}, 1276, "Yen&i Genel Çizim Penceresi"},
      {{0, 25}, 57665, "Çıkış \tAlt+F4"},
      {{1, 0}, 1133, "&Proje Genel"},
      {{1, 5}, 1059, "Aks Sı&nırı"},
      {{2, 0}, 1082, "&Gelişmiş Yakalama \tF12"},
      {{2, 4}, 1065, "&Kesişim  \tF5"},
      {{2, 12}, 0, "&Referans"},
      {{2, 12, 1}, 1217, "&Paralel"},
      {{2, 14}, 1034, "&Undo\tAlt+BkSpace"},
      {{2, 15}, 1035, "&Redo\tAlt+Shift+BkSpace"},
      {{2, 26}, 1103, "Çalışma Modu"},
      {{3, 2}, 1141, "Blok &yerleştir\tShift+Ins"},
      {{3, 23}, 1319, "Aks Tanımla"},
      {{4, 1}, 0, "&Duvar"},
      {{4, 1, 0}, 1044, "&Tek Duvar"},
      {{4, 1, 2}, 1042, "&Dörtgen Duvar"},
      {{4, 2, 0}, 1215, "&Dikdörtgen Kolon"},
      {{4, 3}, 1045, "K&iriş"},
      {{4, 7}, 0, "D&öşeme"},
      {{4, 7, 8}, 1159, "Kaset"},
      {{4, 9}, 0, "Ö&lçülendirme"},
      {{4, 9, 6}, 1172, "E&tiket"},
      {{4, 15}, 1053, "K&apı / Pencere"},
      {{4, 20, 1}, 1006, "&Merkez-yarıçap-açılar"},
      {{4, 22}, 1099, "Ke&sit"},
      {{4, 23}, 1343, "&Taşıyıcı Kesit Bloğu"},
      {{4, 24}, 1344, "T&emel Kesit Bloğu"},
      {{4, 26}, 1189, "Bitmap"},
      {{5, 0}, 1030, "&Sil\tDelete"},
      {{5, 8}, 1305, "Ölçekle (Referans)"},
      {{5, 17}, 1214, "Duvar &Uzat - Böl"},
      {{5, 27}, 1324, "Obje Trim Yöntemi"},
      {{6, 0}, 1056, "&Duvar Ayarları"},
      {{6, 31}, 1317, "Ayarları İlk Haline Getir"},
      {{7, 5}, 1010, "Zoom &Hepsi"},
      {{8, 0}, 0, "&Işık Kaynağı Tanımla"},
      {{8, 0, 2}, 1147, "&Spot"},
      {{8, 10}, 1204, "Kesit &Render"},
      {{8, 11}, 1205, "Kesit P&erspektif"},
      {{8, 15}, 1119, "&Render"},
      {{9, 0}, 1330, "&Tam Analiz"},
      {{9, 2}, 1331, "&Yük Analizi"},
      {{9, 8}, 1336, "Kat &Döşemeleri Analizi"},
      {{9, 9}, 1345, "Döşeme &Kuvvetleri"},
      {{9, 10}, 1346, "&Tekil Temel Deplasmanları"},
      {{9, 11}, 1352, "&Nervür Açılımları"},
      {{9, 12}, 1353, "K&aset Açılımları"},
      {{9, 13}, 1356, "Temel &Açılımları"},
      {{9, 14}, 1357, "Bütün Katların Temel Açı&lımları"},
      {{9, 18}, 1339, "Tek Mo&dlu Analiz"},
      {{10, 2}, 57649, "&İkonları düzenle"},
      {{10, 3}, 12465, "&Hepsini Kapat"},
      {{11, 2}, 24389, "&Tevnorva Hakkında"},
  };
  for (const Case& c : cases) {
    const TevMenuItem& item = Item(c.path);
    EXPECT_EQ(item.text, c.text) << c.text;
    EXPECT_EQ(item.command, c.command) << c.text;
    // Command 0 in the table stands for a submenu, so an entry must either open a popup or carry a
    // command.
    EXPECT_EQ(item.popup, c.command == 0) << c.text;
    // The scripts leave these entries plain: none of them starts greyed, checked or inactive.
    EXPECT_FALSE(item.grayed || item.checked || item.inactive) << c.text;
  }
}

TEST_F(MenuResources, CommandListHoldsEveryCommandOnce) {
  const std::vector<TevMenuItem>& list = CommandList();
  // The popup only holds the list together, so it has no title.
  EXPECT_EQ(Menu(101).items[0].text, "");
  ASSERT_EQ(list.size(), 224u);
  std::set<int> seen;
  for (const TevMenuItem& item : list) {
    EXPECT_FALSE(item.popup || item.separator) << item.text;
    EXPECT_TRUE(item.command >= 1000 && item.command <= 1357) << item.command;
    EXPECT_FALSE(item.text.empty()) << item.command;
    // insert reports false in second when the number is already in the set, which names the
    // repeated command itself rather than just a wrong total.
    EXPECT_TRUE(seen.insert(item.command).second) << item.command << " listed twice";
  }
  struct Case {
    // The position in the list. The entries are not in order of their numbers: 1316 stands between
    // 1119 and 1120.
    size_t index;
    int command;
    const char* text;
  } cases[] = {
      {0, 1093, "Kesişen duvarları böl"},
      {11, 1053, "Kapı/Pencere"},
      {21, 1312, "Fillet"},
      {114, 1119, "Render"},
      {115, 1316, "OpenGL Render"},
      {116, 1120, "Perspektif"},
      {171, 1192, "Santimetre"},
      {172, 1193, "Metre"},
      {173, 1204, "Kesit render"},
      {174, 1205, "Kesit perspektif"},
      {202, 1324, "Obje trim yöntemi"},
      {203, 1330, "Tam analiz"},
      {212, 1339, "Tek modlu analiz"},
      {216, 1343, "Taşıyıcı kesit bloğu"},
      {217, 1344, "Temel kesit bloğu"},
      {219, 1346, "Tekil temel deplasmanları"},
      {220, 1352, "Nervür açılımları"},
      {221, 1353, "Kaset açılımları"},
      {222, 1356, "Temel açılımları"},
      {223, 1357, "Bütün katların temel açılımları"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list[c.index].command, c.command) << c.index;
    EXPECT_EQ(list[c.index].text, c.text) << c.index;
  }
}

// Besides the listed commands only the buttons the modes put on their
// settings bar have tool tips (the axis offset and the door flips), and
// the settings buttons of the fillet and chamfer modes.
TEST_F(MenuResources, EveryListedCommandHasItsToolTipAndSoHaveTheSettingsBarButtonsAlone) {
  // The two units are listed with a capital, "Santimetre" and "Metre", while their tips are in
  // small letters, so the rule below would not fit them.
  const std::map<int, std::string> lowerCase = {{1192, "\n santimetre"}, {1193, "\n metre"}};
  for (const TevMenuItem& item : CommandList()) {
    auto special = lowerCase.find(item.command);
    // A tip is a line break, a space and the text of the list with nothing in front: "Render"
    // becomes "\n Render".
    std::string expected = special != lowerCase.end() ? special->second : "\n " + item.text;
    const std::string* text = TevRes().FindString(item.command);
    // The pointer is followed on the next line, so a missing text has to end the test here.
    ASSERT_NE(text, nullptr) << item.command << " " << item.text;
    EXPECT_EQ(*text, expected) << item.command;
  }
  const std::map<int, std::string> barButtons = {
      {1000, "\n Aks ofset"},        {1222, "\n Etiket simetri"},   {1223, "\n X simetri"},
      {1224, "\n Y simetri"},        {1314, "\n Fillet ayarları"}, {1315, "\n Chamfer ayarları"}};
  for (const auto& [command, tip] : barButtons) EXPECT_EQ(TevRes().String(command), tip) << command;
  const auto& strings = TevRes().Strings();
  // The strings are ordered by number, and upper_bound gives the place after 1357, so both ends of
  // the range are counted.
  size_t commandStrings = std::distance(strings.lower_bound(1000), strings.upper_bound(1357));
  // 224 listed commands and 6 buttons make 230. Each of those was found above, so a larger count
  // means a text in this range that belongs to neither group.
  EXPECT_EQ(commandStrings, CommandList().size() + barButtons.size());
}

// Commands of the main menu that have no name in the command list, so no
// tool tip either; everything else must be listed.
TEST_F(MenuResources, MainMenuCommandsAreInTheCommandList) {
  const std::set<int> unnamed = {1015, 1016, 1103, 1156, 1157, 1233,
                                 1266, 1276, 1298, 1317, 1326};
  std::set<int> listed;
  for (const TevMenuItem& item : CommandList()) listed.insert(item.command);
  std::vector<int> commands;
  CollectCommands(Menu(100).items, &commands);
  EXPECT_EQ(commands.size(), 215u);
  std::set<int> missing;
  for (int command : commands) {
    // Numbers such as 57665, 12465 and 24389 lie outside the range of the list, so their absence
    // from it is no fault.
    if (command < 1000 || command > 1357) continue;  // framework, window and help commands
    if (!listed.count(command)) missing.insert(command);
  }
  // Compared as whole sets, so it fails both ways: when a menu command is missing from the list,
  // and when one of the exceptions gets a name or leaves the menu and is still noted here.
  EXPECT_EQ(missing, unnamed);
  EXPECT_EQ(std::set<int>(commands.begin(), commands.end()).size(), commands.size())
      << "a command appears twice in the main menu";
}

// One key with the modifiers that must be held, all three compared exactly. The command is left 0
// where only the key matters.
struct Key {
  int key;
  bool shift, control, alt;
  int command;
};

constexpr int kBack = 0x08, kInsert = 0x2D, kDelete = 0x2E, kNumpad5 = 0x65, kNumpad7 = 0x67,
              kNumpad8 = 0x68, kAdd = 0x6B, kSubtract = 0x6D, kDivide = 0x6F;
// The function keys have consecutive codes, with F1 at 0x70: F(4) is 0x6F + 4 = 0x73.
constexpr int F(int n) { return 0x6F + n; }

// In the order of the script's table, as the test compares position by position. A command may
// stand here twice with different keys: 1007 has both Ctrl+F11 and Ctrl+Z.
const Key kMainKeys[] = {
    {kInsert, true, false, false, 1141},  {F(2), false, false, false, 1063},
    {F(3), false, false, false, 1066},    {F(4), false, false, false, 1064},
    {F(5), false, false, false, 1065},    {F(6), false, false, false, 1000},
    {F(9), false, false, false, 1186},    {F(12), false, false, false, 1082},
    {F(11), false, true, false, 1007},    {kNumpad7, false, true, false, 1009},
    {kNumpad8, false, true, false, 1121}, {F(4), false, true, false, 1008},
    {kDelete, false, false, false, 1030}, {F(1), false, true, false, 1011},
    {kDivide, false, true, false, 1020},  {253, false, true, false, 1022},
    {F(3), false, true, false, 1089},     {kNumpad5, false, true, false, 1094},
    {kAdd, false, true, false, 1021},     {'Z', false, true, false, 1007},
    {'G', false, true, false, 1009},      {'H', false, true, false, 1121},
    {'S', false, true, false, 1008},      {'P', false, true, false, 1011},
    {'O', false, true, false, 1020},      {'I', false, true, true, 1022},
    {'M', false, true, false, 1088},      {'R', false, true, false, 1089},
    {'E', false, true, false, 1094},      {'K', false, true, false, 1021},
    {kBack, false, false, true, 1034},    {kBack, true, false, true, 1035},
    {kSubtract, false, true, false, 1088}, {F(4), false, false, true, 57665},
};

TEST_F(MenuResources, MainAcceleratorsEntryByEntry) {
  const TevAcceleratorTable* table = TevRes().FindAccelerators(100);
  ASSERT_NE(table, nullptr);
  // Equal lengths first, because the loop reads both tables with one index.
  ASSERT_EQ(table->entries.size(), std::size(kMainKeys));
  for (size_t i = 0; i < std::size(kMainKeys); ++i) {
    const TevAccelerator& got = table->entries[i];
    const Key& want = kMainKeys[i];
    EXPECT_EQ(got.key, want.key) << i;
    // Letters too are given as key codes and not as characters, so the modifiers are judged by
    // their own flags.
    EXPECT_TRUE(got.virtKey) << i;
    EXPECT_EQ(got.shift, want.shift) << i;
    EXPECT_EQ(got.control, want.control) << i;
    EXPECT_EQ(got.alt, want.alt) << i;
    EXPECT_FALSE(got.noInvert) << i;
    EXPECT_EQ(got.command, want.command) << i;
  }
}

// The key named after the tab of a menu text must be a key of the table for
// that command (Alt+F4 too: a window manager need not close on it).
TEST_F(MenuResources, KeyTextsInTheMenuMatchTheKeys) {
  // The command stays 0 in these entries: it is taken from the menu item that shows the text, so
  // this table only translates words into keys.
  const std::map<std::string, Key> named = {
      {"F2", {F(2), false, false, false, 0}},       {"F3", {F(3), false, false, false, 0}},
      {"F4", {F(4), false, false, false, 0}},       {"F5", {F(5), false, false, false, 0}},
      {"F9", {F(9), false, false, false, 0}},       {"F12", {F(12), false, false, false, 0}},
      {"Delete", {kDelete, false, false, false, 0}}, {"Shift+Ins", {kInsert, true, false, false, 0}},
      {"Alt+BkSpace", {kBack, false, false, true, 0}},
      {"Alt+Shift+BkSpace", {kBack, true, false, true, 0}},
      {"Alt+F4", {F(4), false, false, true, 0}},
  };
  const TevAcceleratorTable* table = TevRes().FindAccelerators(100);
  ASSERT_NE(table, nullptr);
  int checked = 0;
  // A lambda cannot call itself by name while its type is being deduced, so it gets itself as a
  // second argument. The return type is void because ASSERT_NE needs it.
  auto check = [&](const TevMenuItem& item, auto& self) -> void {
    // Submenus come before the test for a tab, so a title without a key does not hide the items
    // below it.
    for (const TevMenuItem& sub : item.items) self(sub, self);
    size_t tab = item.text.find('\t');
    if (tab == std::string::npos) return;
    auto key = named.find(item.text.substr(tab + 1));
    // A key text not in the table above fails here instead of being skipped, so a new one in the
    // menu must be added to named. Only this call is left; the other items are still checked.
    ASSERT_NE(key, named.end()) << item.text;
    // One matching entry is enough, as a command may have further keys that the menu does not
    // show.
    bool found = false;
    for (const TevAccelerator& a : table->entries)
      found = found || (a.key == key->second.key && a.shift == key->second.shift &&
                        a.control == key->second.control && a.alt == key->second.alt &&
                        a.command == item.command);
    EXPECT_TRUE(found) << item.text;
    ++checked;
  };
  for (const TevMenuItem& popup : Menu(100).items) check(popup, check);
  // Without the count the test would also pass if the menu had lost its key texts and nothing had
  // been compared.
  EXPECT_EQ(checked, 11);
}

// The texts are compared whole, so the parts the code depends on are fixed along with the words:
// the %s and the six %d to be filled in, the line breaks, and the bars between the parts of the
// file filter, the closing one included.
TEST_F(MenuResources, ShellTexts) {
  struct Case {
    int id;
    const char* text;
  } cases[] = {
      {20890, "Hızlı çizim modu açık."},
      {20910, "Otomatik kayıt !"},
      {20920, "isimsiz.prj"},
      {21460, "Proje Dosyaları (*.prj)|*.prj|"},
      {21610, "İSİMSİZ PROJE"},
      {22780, "Mimari Plan"},
      {22790, "Kalıp Planı"},
      {22830, "Ayarlar %s \nDosyasından yüklendi."},
      {24020, "Menü veya toolbar ismini giriniz."},
      {24021, "Özel menüyü düzenle..."},
      {24120, "Genel Proje Datası Yükle"},
      {24580, "Sol=%d, alt = %d\nSağ=%d, üst = %d\nKağıt eni = %d\nKağıt boyu = %d (mm.)"},
      {24830, "Düğüm noktalarına kilitlenme inaktif."},
  };
  for (const Case& c : cases) EXPECT_EQ(TevRes().String(c.id), c.text) << c.id;
}

}  // namespace
